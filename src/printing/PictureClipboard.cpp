#include "printing/PictureClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace {

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QByteArray SvgOf(const TPicture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture.Size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.Extent));
    QPainter painter(&svg);
    picture.Paint(painter);
    painter.end();
    return bytes;
}

QImage ImageOf(const TPicture& picture) {
    QImage image(picture.Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(double(picture.Size.width()) / picture.Extent.width(),
                  double(picture.Size.height()) / picture.Extent.height());
    picture.Paint(painter);
    painter.end();
    return image;
}

QMimeData* PictureMimeData(const TPicture& picture) {
    QMimeData* data = ImageMimeData(ImageOf(picture));
    data->setData(QString::fromLatin1(SvgMimeType), SvgOf(picture));
    return data;
}

QMimeData* ImageMimeData(const QImage& image) {
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QString::fromLatin1(PngMimeType), PngBytes(image));
    return data;
}

void PutPictureOnClipboard(const TPicture& picture) {
    QGuiApplication::clipboard()->setMimeData(PictureMimeData(picture));
}

void PutImageOnClipboard(const QImage& image) {
    QGuiApplication::clipboard()->setMimeData(ImageMimeData(image));
}
