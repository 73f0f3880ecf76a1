// Command pictures read on first use look exactly as the files read up front,
// in every mode and at the device pixel ratio of the screen.
#include "app/IconStrip.h"
#include "app/LazyIconEngine.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QtTest>

class TestLazyIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(icons); }

    void drawsAsTheFileDoes() {
        QStringList files;
        for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();)
            files << it.next();
        QVERIFY(files.size() > 20);
        for (const QString& file : files) {
            const QIcon lazy = TLazyIconEngine::Icon(file);
            const QIcon eager(file);
            QVERIFY2(!lazy.isNull(), qPrintable(file));
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                for (qreal ratio : {1.0, 2.0}) {
                    const QImage got = lazy.pixmap(QSize(16, 16), ratio, mode).toImage();
                    const QImage want = eager.pixmap(QSize(16, 16), ratio, mode).toImage();
                    QCOMPARE(got.size(), QSize(16, 16) * ratio);
                    QVERIFY2(got == want, qPrintable(file));
                }
            }
            QCOMPARE(lazy.actualSize(QSize(24, 24)), eager.actualSize(QSize(24, 24)));
            // Painted straight onto a surface, as tool buttons do.
            QImage painted(20, 20, QImage::Format_ARGB32_Premultiplied);
            QImage wanted = painted;
            for (auto [icon, image] : {std::pair{&lazy, &painted}, std::pair{&eager, &wanted}}) {
                image->fill(Qt::white);
                QPainter painter(image);
                icon->paint(&painter, QRect(2, 2, 16, 16));
            }
            QVERIFY2(painted == wanted, qPrintable(file));
        }
    }

    // Each picture comes pre-rendered at the size the frame draws it: 16 pixels,
    // the panel's close box 10.
    void everyPictureIsPreRendered() {
        for (const QString& svg : QDir(QStringLiteral(":/icons")).entryList()) {
            const QString name = QFileInfo(svg).completeBaseName();
            const int size = name == QLatin1String("panelclose") ? 10 : 16;
            QVERIFY2(!TIconStrip::Picture(name, size).isNull(), qPrintable(name));
        }
        QVERIFY(TIconStrip::Picture(QStringLiteral("none"), 16).isNull());
        QVERIFY(TIconStrip::Picture(QStringLiteral("open"), 24).isNull());
    }

    // Each strip holds as many pictures as its list names, and each is its SVG
    // drawn at that size; the SVG is still drawn at every other size.
    void preRenderedPicturesAreTheirSvgs() {
        for (int size : {10, 16}) {
            QFile list(QStringLiteral(":/rendered/icons-%1.txt").arg(size));
            QVERIFY(list.open(QIODevice::ReadOnly));
            const QStringList names = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
            QVERIFY(!names.isEmpty());
            const QResource strip(QStringLiteral(":/rendered/icons-%1.rgba").arg(size));
            QCOMPARE(strip.uncompressedSize(), qint64(size) * size * 4 * names.size());
            // Drawn from in place: no copy to inflate first.
            QCOMPARE(strip.compressionAlgorithm(), QResource::NoCompression);
            for (const QString& name : names) {
                const QString file = QStringLiteral(":/icons/%1.svg").arg(name);
                const QIcon svg(file);
                const QImage want = svg.pixmap(QSize(size, size), 1.0).toImage();
                const QImage got = TIconStrip::Picture(name, size).toImage();
                QVERIFY2(got.convertToFormat(want.format()) == want, qPrintable(name));
                const QIcon lazy = TLazyIconEngine::Icon(file);
                QCOMPARE(lazy.pixmap(QSize(size, size), 1.0).toImage(), want);
                QCOMPARE(lazy.pixmap(QSize(size + 8, size + 8), 1.0).toImage(),
                         svg.pixmap(QSize(size + 8, size + 8), 1.0).toImage());
            }
        }
    }

    void aMissingFileIsNoPicture() {
        QVERIFY(TLazyIconEngine::Icon(QStringLiteral(":/icons/none.svg")).isNull());
        QVERIFY(TLazyIconEngine::Icon(QStringLiteral(":/icons/none.svg")).pixmap(16).isNull());
    }
};

QTEST_MAIN(TestLazyIcon)
#include "tst_lazyicon.moc"
