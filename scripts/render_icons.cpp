// Renders the command pictures (src/app/icons/*.svg) into the PNG files the frame
// draws at screen resolution: every picture at 16 pixels, and the panel's close
// box at 10, the size its 12-pixel button draws it (src/app/icons/rendered/NAME-SIZE.png,
// listed in src/app/icons.qrc). Run it again after adding or changing a picture;
// tst_lazyicon checks that each picture has its PNG and that each PNG is its
// picture's rendering.
//
//   g++ -std=c++20 -fPIC scripts/render_icons.cpp -o render_icons \
//       $(pkg-config --cflags --libs Qt6Gui Qt6Svg) && ./render_icons src/app/icons
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icons ICON_FOLDER\n");
        return 2;
    }
    const QDir icons(QString::fromLocal8Bit(argv[1]));
    icons.mkpath(QStringLiteral("rendered"));
    for (const QString& file : icons.entryList({QStringLiteral("*.svg")})) {
        const QString name = QFileInfo(file).completeBaseName();
        const int size = name == QLatin1String("panelclose") ? 10 : 16;
        const QPixmap picture = QIcon(icons.filePath(file)).pixmap(QSize(size, size), 1.0);
        const QString out = icons.filePath(QStringLiteral("rendered/%1-%2.png").arg(name).arg(size));
        if (picture.isNull() || !picture.save(out)) {
            std::fprintf(stderr, "%s: not rendered\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
