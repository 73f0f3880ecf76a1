#include "app/NewRecordCommand.h"

#include "app/NewDlg.h"
#include "datamanager/DatManager.h"
#include "document/ChildWin.h"
#include "document/GtFloatWindow.h"
#include "target/Target.h"
#include "views/HitValueList.h"
#include "views/ScoreGrid.h"

TNewRecordCommand::TNewRecordCommand(QWidget* frame, TDatManager* data)
    : Frame(frame), Data(data) {}

void TNewRecordCommand::Run() {
    if (!Data->PrepareTargetGroup())
        return;
    ++NewHitNumber;
    TNewFace dialog(Frame);
    dialog.MemoList().SetFileName(QStringLiteral("NONAMEHIT%1").arg(NewHitNumber).toStdString());
    if (dialog.exec() != QDialog::Accepted) {
        --NewHitNumber; // the next new record offers the same name
        return;
    }
    const QString name = QString::fromStdString(dialog.MemoList().GetFileName());
    NewHitFileName = (name.isEmpty() ? QStringLiteral("NONAMEHIT%1").arg(NewHitNumber) : name) +
                     QStringLiteral(".hit");
    // The dialog closes with OK only on values that read.
    const TShootRec rec = dialog.MemoList().ReadShootRec();
    TMDIChild* child = Data->CreateChildWindow(NewHitFileName, true);
    if (!child)
        return;
    Data->AddRecordNode(child, NewHitFileName);
    TShootRec& held = child->Target()->Record();
    CopyMemoItems(rec, held);
    // Scored with every ring and the X ring, as loaded records are.
    held.RingCount = 10;
    held.XTen = true;
    child->ApplyScoreSize(rec);
    child->ScoreGrid()->AttachShootRec(&held);
    child->UpdateTally();
    ShowNewChildPanels(child, dialog);
}

void TNewRecordCommand::ShowNewChildPanels(TMDIChild* child, const TNewFace& dialog) {
    child->ShowScorePage();
    // The panels not asked for stay as the display defaults left them.
    if (dialog.ShowScoreNote()) {
        child->ScoreNote()->ShowPanel();
        child->MemoList()->ShowShootRec(&child->Target()->Record());
    }
    if (dialog.ShowScoreBoard()) {
        child->ScoreBoard()->ShowPanel();
        child->ArrangeFloatWindows(child->ScoreBoard());
    }
}
