// The language the program speaks: Japanese, its own, with Qt's texts
// (standard buttons, file dialogs, context menus) in Japanese too; or English,
// from the program's translation zendro_en.qm, with Qt's own English texts.
#pragma once

#include <QLocale>
#include <QStringList>

// The choice of the display options' "言語 / Language".
enum class TLanguage { Automatic, Japanese, English };

// Automatic speaks Japanese where the user's interface language is Japanese or
// unset (C, POSIX), English anywhere else.
bool SpeaksJapanese(TLanguage language, const QLocale& system = QLocale::system());

// Installs Qt's Japanese translation (qtbase_ja from Qt's translations folder,
// Debian package qt6-translations-l10n) into the application. Returns false
// when it cannot be found; Qt's texts then stay in English. Call once the
// application object exists.
bool LoadQtTranslations();

// Where zendro_en.qm is looked for: beside the program (the build tree), then
// in its installed data folder.
QStringList TranslationFolders();

// Installs the program's English texts; false when zendro_en.qm is not found,
// and the program then speaks Japanese.
bool LoadEnglishTranslations();

// Installs what the language needs; false when its translation is missing.
bool LoadTranslations(TLanguage language);
