#include "app/ProgramFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace {

const QString Tahoma = QStringLiteral("Tahoma");
// Installed by the Debian package fonts-wine. Its bold face draws strokes no
// thicker than the regular one, so bold Tahoma is emboldened from the regular
// face instead, with the regular widths.
const QString TahomaFile = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

} // namespace

void LoadProgramFonts() {
    if (!QFontDatabase::hasFamily(Tahoma))
        QFontDatabase::addApplicationFont(TahomaFile);
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"),
                              QStringLiteral("Noto Sans CJK JP"));
}
