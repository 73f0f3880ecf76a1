#include "app/LazyIconEngine.h"

#include "app/IconStrip.h"

#include <QFile>
#include <QFileInfo>
#include <QPaintDevice>
#include <QPainter>

TLazyIconEngine::TLazyIconEngine(const QString& fileName) : FileName(fileName) {}

QIcon TLazyIconEngine::Icon(const QString& fileName) {
    return QIcon(new TLazyIconEngine(fileName));
}

const QIcon& TLazyIconEngine::Loaded() {
    if (!Picture)
        Picture.emplace(FileName);
    return *Picture;
}

const QIcon& TLazyIconEngine::For(const QSize& size) {
    if (size.width() != size.height())
        return Loaded();
    auto rendered = Rendered.find(size.width());
    if (rendered == Rendered.end()) {
        const QPixmap picture =
            TIconStrip::Picture(QFileInfo(FileName).completeBaseName(), size.width());
        rendered = Rendered.emplace(size.width(), picture.isNull() ? QIcon() : QIcon(picture)).first;
    }
    return rendered->second.isNull() ? Loaded() : rendered->second;
}

void TLazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QIcon& icon = ratio == 1.0 ? For(rect.size()) : Loaded();
    icon.paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize TLazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return For(size).actualSize(size, mode, state);
}

// The size asked for is in device pixels already, so the picture is made at ratio 1.
QPixmap TLazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return For(size).pixmap(size, 1.0, mode, state);
}

QList<QSize> TLazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Loaded().availableSizes(mode, state);
}

// Whether there is a picture at all is known without reading it; tool buttons
// ask at every measure and paint, so the answer is kept.
bool TLazyIconEngine::isNull() {
    if (Picture)
        return Picture->isNull();
    if (!Exists)
        Exists = QFile::exists(FileName);
    return !*Exists;
}

QString TLazyIconEngine::key() const {
    return QStringLiteral("TLazyIconEngine");
}

QIconEngine* TLazyIconEngine::clone() const {
    return new TLazyIconEngine(*this);
}
