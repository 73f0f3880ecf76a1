// What the main window tests do as a user: answer message boxes and the new
// record dialog, write hit files and place shots.
#pragma once

#include "app/MainWin.h"
#include "app/NewDlg.h"
#include "datamanager/DatManager.h"
#include "document/ChildWin.h"
#include "files/HitSaveAndLoad.h"
#include "target/Target.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

// Answers the next message box with `button` and keeps its text.
class TMessageBoxAnswer {
public:
    explicit TMessageBoxAnswer(QMessageBox::StandardButton button) : Button(button) { Arm(); }
    QString Text;
    int Count = 0;

private:
    void Arm() {
        QTimer::singleShot(10, qApp, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Text = box->text();
                ++Count;
                box->button(Button)->click();
            } else {
                Arm();
            }
        });
    }
    QMessageBox::StandardButton Button;
};

// Answers the next new-data dialog: sets the file name item when one is given,
// then OK or Cancel; keeps the name the dialog offered.
class TNewDialogAnswer {
public:
    TNewDialogAnswer(bool ok, std::optional<std::string> name = std::nullopt)
        : Ok(ok), Name(std::move(name)) {
        Arm();
    }
    std::string Offered;

private:
    void Arm() {
        QTimer::singleShot(10, qApp, [this] {
            auto* dialog = qobject_cast<TNewFace*>(QApplication::activeModalWidget());
            if (!dialog) {
                Arm();
                return;
            }
            Offered = dialog->MemoList().GetFileName();
            if (Name)
                dialog->MemoList().SetFileName(*Name);
            (Ok ? dialog->OkButton() : dialog->CancelButton())->click();
        });
    }
    bool Ok;
    std::optional<std::string> Name;
};

inline TShootRec Record(int shotsPerEnd, int ends, int shots, std::uint8_t kind = Practice) {
    TShootRec rec;
    rec.SetGridSize(shotsPerEnd, ends);
    rec.Memo.FileName = "round.hit";
    rec.Memo.Version = "1.2";
    rec.Memo.Date = 45000.5;
    rec.Memo.RecordKind = kind;
    for (int i = 1; i <= shots; ++i)
        rec.PlaceArrow(i, {50 * i, -30 * i});
    rec.ShotCount = shots;
    return rec;
}

inline QString WriteHitFile(const QString& path, const TShootRec& rec) {
    THitSaver(rec).SaveToFile(path.toStdString());
    return path;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Places a shot at face position pos by moving the mouse there and pressing space.
inline void PlaceShot(TTarget& target, TPoint pos) {
    const TPoint p = FaceToPixel(pos, {target.FaceCenter().fcPosX(), target.FaceCenter().fcPosY()},
                                 target.FaceZoom(), target.FaceSize());
    QMouseEvent move(QEvent::MouseMove, QPointF(p.x, p.y), target.mapToGlobal(QPointF(p.x, p.y)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QTest::keyClick(&target, Qt::Key_Space);
}

// A shown main window and a temporary folder for one test function.
class TMainFormSession {
public:
    std::unique_ptr<TMainForm> Form;
    std::unique_ptr<QTemporaryDir> Dir;

    void Start() {
        Dir = std::make_unique<QTemporaryDir>();
        Form = std::make_unique<TMainForm>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }
    void Stop() {
        Form.reset();
        Dir.reset();
    }
    QAction* Action(const char* name) const { return Form->findChild<QAction*>(name); }
    QString InDir(const QString& name) const { return Dir->filePath(name); }
    // A new record through File > New, answered with OK (and the name, when given).
    TMDIChild* NewRecord(std::optional<std::string> name = std::nullopt) {
        TNewDialogAnswer answer(true, std::move(name));
        Action("FileNew")->trigger();
        // The frame becomes the active window again once the dialog is gone.
        Form->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(Form.get())); }();
        return Form->ActiveChild();
    }
};
