// The program's style keeps the standard pictures that every tool bar and
// document window asks for, only where the base style draws them the same for
// every widget, and hands out the pictures the base style draws.
#include "app/ProgramStyle.h"

#include <QCommonStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// A style of the user's own, whose pictures may depend on anything.
class TCountingStyle : public QCommonStyle {
public:
    mutable int Asked = 0;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++Asked;
        return QCommonStyle::standardIcon(which, option, widget);
    }
};

QImage Picture(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage();
}

QStyleOption WithDirection(Qt::LayoutDirection direction) {
    QStyleOption option;
    option.direction = direction;
    return option;
}

} // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    void toolBarsShareTheFusionPictures() {
        auto* style = new TProgramStyle;
        style->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(style);
        QToolBar first, second;
        auto arrow = [](QToolBar& bar) {
            return bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))->icon();
        };
        QCOMPARE(arrow(first).cacheKey(), arrow(second).cacheKey());

        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                           QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMinButton}) {
            for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                const QStyleOption option = WithDirection(direction);
                const QIcon kept = style->standardIcon(which, &option, nullptr);
                QCOMPARE(style->standardIcon(which, &option, nullptr).cacheKey(), kept.cacheKey());
                QCOMPARE(Picture(kept), Picture(fusion->standardIcon(which, &option, nullptr)));
            }
        }
        // The arrow points the other way from right to left.
        const QStyleOption left = WithDirection(Qt::LeftToRight),
                           right = WithDirection(Qt::RightToLeft);
        QVERIFY(Picture(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &left,
                                            nullptr)) !=
                Picture(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &right,
                                            nullptr)));
    }

    void asksAgainWhereThePictureMayDiffer() {
        // Fusion's other pictures are made anew for each caller.
        TProgramStyle fusion;
        fusion.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion.standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr).cacheKey() !=
                fusion.standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr).cacheKey());
        // A style of the user's own is asked every time, even for the arrows.
        auto* counting = new TCountingStyle;
        TProgramStyle own;
        own.setBaseStyle(counting);
        for (int time = 0; time < 3; ++time)
            own.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
        QCOMPARE(counting->Asked, 3);
    }
};

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
