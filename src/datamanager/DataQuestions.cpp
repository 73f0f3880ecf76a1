/*
 * Puts the data manager's questions to the user and waits for the answer. Ask takes the question's
 * row from a constant table, fills the names into its translated text and returns the button
 * pressed; ConfirmOverwrite reduces that to yes or no. A new question needs its enum value and its
 * row at the same position.
 */
#include "datamanager/DataQuestions.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

// Text and Caption stay untranslated here: QT_TRANSLATE_NOOP only marks them, and Ask translates
// them each time, with the language then in use.
struct TQuestionSpec {
    const char* Text; // %1 the name, %2 the group
    const char* Caption;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
};

// Indexed by TDataQuestions::TQuestion.
const TQuestionSpec Questions[] = {
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1.hit\" は変更されています。\nHitデータを保存しますか？"),
     QT_TRANSLATE_NOOP("TDatManager", "変更を保存の確認"), QMessageBox::Warning,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1.hit\" を削除しますか？\nファイルは削除されません。"),
     QT_TRANSLATE_NOOP("TDatManager", "削除の確認"), QMessageBox::Question,
     QMessageBox::Ok | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager",
                       "\"%1\" のデータ構成は変更されています。\nグループを保存しますか？"),
     QT_TRANSLATE_NOOP("TDatManager", "変更を保存の確認"), QMessageBox::Warning,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1\" を削除しますか？\nファイルは削除されません。"),
     QT_TRANSLATE_NOOP("TDatManager", "削除の確認"), QMessageBox::Question,
     QMessageBox::Ok | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1\" をグループ \"%2\"\nから削除しますか？"),
     QT_TRANSLATE_NOOP("TDatManager", "グループから削除の確認"), QMessageBox::Question,
     QMessageBox::Ok | QMessageBox::Cancel},
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1\" は既に存在します。\n上書きしますか?"),
     QT_TRANSLATE_NOOP("TDatManager", "上書き保存の確認"), QMessageBox::Warning,
     QMessageBox::Ok | QMessageBox::Cancel},
    // Save (relabelled) saves under another name.
    {QT_TRANSLATE_NOOP("TDatManager", "\"%1\" は他のプログラムで変更されています。上書きしますか？"),
     QT_TRANSLATE_NOOP("TDatManager", "上書き保存の確認"), QMessageBox::Warning,
     QMessageBox::Yes | QMessageBox::Save | QMessageBox::Cancel},
};

} // namespace

int TDataQuestions::Ask(TQuestion question, const QString& name, const QString& group) const {
    const TQuestionSpec& spec = Questions[question];
    // Both names in one substitution, so that a "%1" in a name stays as it is.
    const QString text = question == AskRemoveFromGroup ? tr(spec.Text).arg(name, group)
                                                        : tr(spec.Text).arg(name);
    QMessageBox box(spec.Icon, QString(), text, spec.Buttons, Frame);
    box.setWindowTitle(tr(spec.Caption));
    // Only AskChangedOnDisk offers Save; for the other questions button returns null and nothing
    // is relabelled.
    if (QAbstractButton* saveAs = box.button(QMessageBox::Save))
        saveAs->setText(tr("名前を付けて保存(&A)"));
    // Every row has a Cancel button, so Escape or closing the box comes back as Cancel.
    return box.exec();
}

// Anything but OK counts as a refusal, closing the box included.
bool TDataQuestions::ConfirmOverwrite(const QString& name) const {
    return Ask(AskOverwrite, name) == QMessageBox::Ok;
}
