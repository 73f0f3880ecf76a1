// Command pictures read on first use look exactly as the files read up front,
// in every mode and at the device pixel ratio of the screen.
#include "app/LazyIconEngine.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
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

    void aMissingFileIsNoPicture() {
        QVERIFY(TLazyIconEngine::Icon(QStringLiteral(":/icons/none.svg")).isNull());
        QVERIFY(TLazyIconEngine::Icon(QStringLiteral(":/icons/none.svg")).pixmap(16).isNull());
    }
};

QTEST_MAIN(TestLazyIcon)
#include "tst_lazyicon.moc"
