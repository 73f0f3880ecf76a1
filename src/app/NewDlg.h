// The "新規作成" dialog: the memo items of a new shoot record and which floating
// panels its document window shows.
#pragma once

#include "views/HitValueList.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;
class TValueListGrid;

class TNewFace : public QDialog {
    Q_OBJECT

public:
    explicit TNewFace(QWidget* parent = nullptr);
    ~TNewFace() override;

    // The memo list controller: SetFileName before showing, GetFileName and
    // ReadShootRec after OK.
    THitValueList& MemoList() { return *FMemoList; }
    TValueListGrid* ShootValueListGrid() const { return FGrid; }
    QPushButton* OkButton() const { return BitBtn1; }
    QPushButton* CancelButton() const { return BitBtn2; }
    bool ShowScoreBoard() const;
    bool ShowScoreNote() const;

    // OK closes the dialog only when every item can be read into a record;
    // otherwise the item becomes current and a warning says what is wrong.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TValueListGrid* FGrid;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QCheckBox* ChkBox_ShowScoreBoard;
    QCheckBox* ChkBox_ShowScoreNote;
    std::unique_ptr<THitValueList> FMemoList;
};
