/*
 * Renders a picture through its Paint callback, once as SVG and once as a bitmap, and offers the
 * results on the clipboard. PictureMimeData starts from the image formats of ImageMimeData and
 * adds the SVG, so a reader can choose among them. A plain image goes the same way without the
 * SVG.
 */
#include "printing/PictureClipboard.h"

#include "printing/PageText.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace {

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The generator names one family for a font, which a reader without it
// replaces by a face of its own choice, often one without Japanese: each
// family named is followed by the CJK face the program draws its Japanese with.
QByteArray WithFamilyList(const QByteArray& svg) {
    static const QRegularExpression attribute(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString cjk = TPageText::FontFamilies().constLast();
    const QString text = QString::fromUtf8(svg);
    QString listed;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(text)) {
        // A skipped match leaves done alone, so its text is copied unchanged with the next
        // stretch.
        if (match.captured(1) == cjk)
            continue;
        listed += QStringView(text).mid(done, match.capturedStart(1) - done);
        // Single quotes, because the attribute's value is itself enclosed in double quotes.
        listed += QStringLiteral("'%1', '%2'").arg(match.captured(1), cjk);
        done = match.capturedEnd(1);
    }
    listed += QStringView(text).mid(done);
    return listed.toUtf8();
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
    // The generator completes the document when painting ends, so this must come before bytes is
    // read.
    painter.end();
    return WithFamilyList(bytes);
}

QImage ImageOf(const TPicture& picture) {
    QImage image(picture.Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the picture need not cover them all.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Maps the picture's own units onto pixels: an extent of 2000 in a size of 1000 is scaled by
    // 0.5.
    painter.scale(double(picture.Size.width()) / picture.Extent.width(),
                  double(picture.Size.height()) / picture.Extent.height());
    picture.Paint(painter);
    painter.end();
    return image;
}

// The caller owns the returned object until it hands it on.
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
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(PictureMimeData(picture));
}

void PutImageOnClipboard(const QImage& image) {
    QGuiApplication::clipboard()->setMimeData(ImageMimeData(image));
}
