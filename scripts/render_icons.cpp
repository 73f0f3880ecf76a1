// Renders the command pictures (src/app/icons/*.svg) into the strips the frame
// draws at screen resolution: every picture at 16 pixels, and the panel's close
// box at 10, the size its 12-pixel button draws it. The pictures of one size
// stand side by side in src/app/icons/rendered/icons-SIZE.rgba, in the order
// icons-SIZE.txt names them, a name a line (both listed in src/app/icons.qrc).
// The strip is bare pixels, premultiplied RGBA bytes row after row, which the
// program draws from without decoding anything.
// Run it again after adding or changing a picture; tst_lazyicon checks that each
// picture is in its strip and that each strip's pictures are their renderings.
//
//   g++ -std=c++20 -fPIC scripts/render_icons.cpp -o render_icons \
//       $(pkg-config --cflags --libs Qt6Gui Qt6Svg) && ./render_icons src/app/icons
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <map>

namespace {

bool WriteStrip(const QDir& icons, int size, const QStringList& names) {
    QImage strip(size * names.size(), size, QImage::Format_RGBA8888_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < names.size(); ++i) {
        const QPixmap picture = QIcon(icons.filePath(names[i] + QStringLiteral(".svg")))
                                    .pixmap(QSize(size, size), 1.0);
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: not rendered\n", qPrintable(names[i]));
            return false;
        }
        painter.drawPixmap(i * size, 0, picture);
    }
    painter.end();
    const QString base = icons.filePath(QStringLiteral("rendered/icons-%1").arg(size));
    QFile pixels(base + QStringLiteral(".rgba"));
    QFile list(base + QStringLiteral(".txt"));
    const QByteArray bytes(reinterpret_cast<const char*>(strip.constBits()), strip.sizeInBytes());
    if (!pixels.open(QIODevice::WriteOnly) || pixels.write(bytes) != bytes.size() ||
        !list.open(QIODevice::WriteOnly) || list.write(names.join(u'\n').toUtf8() + '\n') < 0) {
        std::fprintf(stderr, "%s: not written\n", qPrintable(base));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icons ICON_FOLDER\n");
        return 2;
    }
    const QDir icons(QString::fromLocal8Bit(argv[1]));
    icons.mkpath(QStringLiteral("rendered"));
    std::map<int, QStringList> namesBySize;
    for (const QString& file : icons.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        const QString name = QFileInfo(file).completeBaseName();
        namesBySize[name == QLatin1String("panelclose") ? 10 : 16] << name;
    }
    for (const auto& [size, names] : namesBySize)
        if (!WriteStrip(icons, size, names))
            return 1;
    return 0;
}
