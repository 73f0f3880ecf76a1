#include "app/LazyIconEngine.h"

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
        const QString file = QStringLiteral(":/rendered/%1-%2.png")
                                 .arg(QFileInfo(FileName).completeBaseName())
                                 .arg(size.width());
        rendered = Rendered.emplace(size.width(), QFile::exists(file) ? QIcon(file) : QIcon()).first;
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
