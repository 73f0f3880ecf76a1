/*
 * Decides between Japanese and English and installs the one translation that choice needs.
 * LoadTranslations joins the two steps, and both loaders go through Install, which differs only in
 * file name and folders.
 */
#include "app/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The first folder that yields the file wins, so the order of folders matters. The application
// owns an installed translator, and one that loaded nothing is deleted.
bool Install(const QString& name, const QStringList& folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders)
        if (translator->load(name, folder))
            return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

bool SpeaksJapanese(TLanguage language, const QLocale& system) {
    if (language != TLanguage::Automatic)
        return language == TLanguage::Japanese;
    const QStringList preferred = system.uiLanguages();
    // Only the user's first preference counts: "en-US" before "ja-JP" gives English. The system's
    // locale decides when the list is empty.
    const QLocale::Language first =
        preferred.isEmpty() ? system.language() : QLocale(preferred.first()).language();
    return first == QLocale::Japanese || first == QLocale::C || first == QLocale::AnyLanguage;
}

bool LoadQtTranslations() {
    return Install(QStringLiteral("qtbase_ja"),
                   {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

QStringList TranslationFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            program.filePath(QStringLiteral("../share/zendro/translations"))};
}

bool LoadEnglishTranslations() {
    return Install(QStringLiteral("zendro_en"), TranslationFolders());
}

bool LoadTranslations(TLanguage language) {
    return SpeaksJapanese(language) ? LoadQtTranslations() : LoadEnglishTranslations();
}
