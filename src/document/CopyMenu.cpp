/*
 * Builds one copy sub-menu from two constant tables: CopyMenus gives the subject's caption and
 * name, CopyItems the forms, and triggering an item calls the caller's request with that subject
 * and form.
 */
#include "document/CopyMenu.h"

#include "document/TgtManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

struct TCopyMenuSpec {
    TCopySubject Subject;
    const char* Name;
    const char* Caption;
};
// Indexed by the enum's value, so the rows must stay in the order of TCopySubject.
const TCopyMenuSpec CopyMenus[] = {
    {TCopySubject::Target, "Target", QT_TRANSLATE_NOOP("TCopyMenu", "ターゲットのコピー")},
    {TCopySubject::Score, "Score", QT_TRANSLATE_NOOP("TCopyMenu", "スコアのコピー")},
    {TCopySubject::Stat, "Stat", QT_TRANSLATE_NOOP("TCopyMenu", "集計結果のコピー")},
    {TCopySubject::Analysis, "Analysis", QT_TRANSLATE_NOOP("TCopyMenu", "解析結果のコピー")},
    {TCopySubject::Memo, "Memo", QT_TRANSLATE_NOOP("TCopyMenu", "メモのコピー")},
};
struct TCopyItem {
    TCopyForm Form;
    const char* Prefix;
    const char* Caption;
};
const TCopyItem CopyItems[] = {
    {TCopyForm::Image, "CpyHard_", QT_TRANSLATE_NOOP("TCopyMenu", "画面コピー")},
    {TCopyForm::Metafile, "CpyMeta_", QT_TRANSLATE_NOOP("TCopyMenu", "メタファイルコピー")},
    {TCopyForm::Data, "CpyData_", QT_TRANSLATE_NOOP("TCopyMenu", "データコピー")},
};

// QT_TRANSLATE_NOOP only marks the captions for extraction; the lookup happens here, under the
// same context name.
QString Translated(const char* text) {
    return QCoreApplication::translate("TCopyMenu", text);
}

} // namespace

void AddCopyMenu(QMenu* popup, TCopySubject subject, const TCopyRequest& copy) {
    const TCopyMenuSpec& menu = CopyMenus[static_cast<int>(subject)];
    QMenu* copies = popup->addMenu(Translated(menu.Caption));
    for (const TCopyItem& item : CopyItems) {
        if (menu.Subject == TCopySubject::Target && item.Form == TCopyForm::Data)
            continue; // a target has no data to copy
        QAction* action = copies->addAction(Translated(item.Caption));
        // Joins prefix and name, for example CpyMeta_Score.
        action->setObjectName(QLatin1String(item.Prefix) + QLatin1String(menu.Name));
        // The lambda holds its own copy of the request, so the caller's may be gone by then; with
        // popup as context the connection ends when the popup is destroyed.
        QObject::connect(action, &QAction::triggered, popup,
                         [copy, subject, form = item.Form] { copy(subject, form); });
    }
}
