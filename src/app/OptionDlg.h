// The display options dialog "表示オプション": its first page sets the display
// options of every document window at once (arrow holes, arrow index, the
// target's grid, the score note and board, the face colours), its second page
// associates hit and group files with the program. OK writes or removes the
// association first, then lets the main frame apply the display options, even
// when the association failed (which is shown, never silently dropped).
#pragma once

#include "app/ProgramTranslations.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TFileAssociation;

class TOptionForm : public QDialog {
    Q_OBJECT

public:
    // The association is written through association; by default for this
    // program in the user's data folder.
    explicit TOptionForm(QWidget* parent = nullptr, const TFileAssociation* association = nullptr);
    ~TOptionForm() override;

    // The face colour code of the colour box's text: 0 "Skeleton", 1 "Default",
    // 2 "Light", -2 any other text.
    int FaceColorOfOption() const;
    // The title and body of the association balloon, from the system's name
    // and whether the box is ticked.
    static QString RegiHint(const QString& osName, bool ticked);
    // The language chosen in "言語 / Language".
    TLanguage LanguageOfOption() const;
    // Writes or removes the association as the box says; the failures, if any.
    QStringList ApplyAssociation();

    QTabWidget* PageControl_Option;
    QCheckBox* CB_ArrowHoles;
    QCheckBox* CB_Index;
    QCheckBox* CB_Grid;
    QCheckBox* CB_ShowNote;
    QCheckBox* CB_ShowBoard;
    QCheckBox* CB_FitFace;
    QCheckBox* CB_ConfirmOverwrite;
    QComboBox* ComboBox_Face;
    QComboBox* ComboBox_Language;
    // Says that a changed language applies at the next start; shown once changed.
    QLabel* Lbl_LanguageNote;
    QCheckBox* CB_Regi;
    QPushButton* BitBtn_OK;
    QPushButton* BitBtn_Cancel;

private:
    void BitBtn_OKClick();
    void ShowRegiBalloon();

    const TFileAssociation* Association;
    std::unique_ptr<TFileAssociation> OwnAssociation;
};
