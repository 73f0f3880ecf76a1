// Pictures and images on the clipboard: a vector picture goes as SVG with a PNG
// rendering beside it for programs that cannot read SVG; a screen image as PNG.
#pragma once

#include "printing/TargetPreview.h"

#include <QByteArray>
#include <QImage>

class QMimeData;

inline constexpr char SvgMimeType[] = "image/svg+xml";
inline constexpr char PngMimeType[] = "image/png";

// The picture as an SVG document of its size, its units mapped by the view box.
QByteArray SvgOf(const TPicture& picture);
// The picture drawn on white at its size.
QImage ImageOf(const TPicture& picture);
// The clipboard contents of a picture, and of a screen image.
QMimeData* PictureMimeData(const TPicture& picture);
QMimeData* ImageMimeData(const QImage& image);
void PutPictureOnClipboard(const TPicture& picture);
void PutImageOnClipboard(const QImage& image);
