#include "app/ProgramStyle.h"

#include <QGuiApplication>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {

// The pictures Qt's tool bars and document windows ask for while they are made
// and painted.
constexpr std::array KeptPictures{
    QStyle::SP_ToolBarHorizontalExtensionButton,
    QStyle::SP_ToolBarVerticalExtensionButton,
    QStyle::SP_TitleBarMenuButton,
    QStyle::SP_TitleBarMinButton,
    QStyle::SP_TitleBarMaxButton,
    QStyle::SP_TitleBarNormalButton,
    QStyle::SP_TitleBarCloseButton,
};

// The styles whose pictures for these depend on the layout direction alone.
const std::array QtStyles{QStringLiteral("fusion"), QStringLiteral("windows")};

} // namespace

bool TProgramStyle::Keeps(StandardPixmap which) const {
    return std::ranges::find(KeptPictures, which) != KeptPictures.end() &&
           std::ranges::find(QtStyles, baseStyle()->name().toLower()) != QtStyles.end();
}

QIcon TProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (!Keeps(which))
        return QProxyStyle::standardIcon(which, option, widget);
    const auto direction = option ? option->direction : QGuiApplication::layoutDirection();
    auto kept = Kept.find({which, direction});
    if (kept == Kept.end())
        kept = Kept.emplace(std::pair{which, direction},
                            QProxyStyle::standardIcon(which, option, widget))
                   .first;
    return kept->second;
}
