// Qt's own texts (standard buttons, file dialogs, context menus) in Japanese,
// like the rest of the program.
#pragma once

// Installs Qt's Japanese translation (qtbase_ja from Qt's translations folder,
// Debian package qt6-translations-l10n) into the application. Returns false
// when it cannot be found; Qt's texts then stay in English. Call once the
// application object exists.
bool LoadQtTranslations();
