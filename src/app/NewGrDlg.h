// The "新規グループの作成" dialog, which asks for the name of a new group, and
// the new group command that uses it.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TTvManager;

class TNewGroup : public QDialog {
    Q_OBJECT

public:
    explicit TNewGroup(QWidget* parent = nullptr);

    QLineEdit* TitleEdit() const { return LabeledEdit_TitleGr; }
    QPushButton* OkButton() const { return BitBtn1; }
    QPushButton* CancelButton() const { return BitBtn2; }

private:
    QLineEdit* LabeledEdit_TitleGr;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

// Asks for a name ("NonameGroup" and the next number offered) and adds the new
// group: inside the selected top-level group, else at the top level. A cancelled
// dialog gives its number back.
void TreeViewNewGrExecute(QWidget* parent, TTvManager& tvMgr, int& newGroupNumber);
