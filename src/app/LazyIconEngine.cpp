#include "app/LazyIconEngine.h"

#include <QFile>

TLazyIconEngine::TLazyIconEngine(const QString& fileName) : FileName(fileName) {}

QIcon TLazyIconEngine::Icon(const QString& fileName) {
    return QIcon(new TLazyIconEngine(fileName));
}

const QIcon& TLazyIconEngine::Loaded() {
    if (!Picture)
        Picture.emplace(FileName);
    return *Picture;
}

void TLazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state) {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize TLazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Loaded().actualSize(size, mode, state);
}

// The size asked for is in device pixels already, so the picture is made at ratio 1.
QPixmap TLazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Loaded().pixmap(size, 1.0, mode, state);
}

QList<QSize> TLazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Loaded().availableSizes(mode, state);
}

// Whether there is a picture at all is known without reading it.
bool TLazyIconEngine::isNull() {
    return Picture ? Picture->isNull() : !QFile::exists(FileName);
}

QString TLazyIconEngine::key() const {
    return QStringLiteral("TLazyIconEngine");
}

QIconEngine* TLazyIconEngine::clone() const {
    return new TLazyIconEngine(*this);
}
