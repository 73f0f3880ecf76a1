// An icon whose picture is read from its file only when it is first drawn or
// measured. The frame has some fifty commands with pictures, and most show only
// once their menu opens; reading every picture up front made the start slower
// than the first paint needs. At the sizes the frame draws them on a screen of
// ordinary resolution the pictures come pre-rendered (TIconStrip), which is far
// quicker than rendering an SVG; any other size, and a screen of high
// resolution, gets the SVG.
#pragma once

#include <QIcon>
#include <QIconEngine>

#include <map>
#include <optional>

class TLazyIconEngine : public QIconEngine {
public:
    explicit TLazyIconEngine(const QString& fileName);

    // The icon of this file, read when first needed.
    static QIcon Icon(const QString& fileName);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    const QIcon& Loaded();
    // The icon for a size in device pixels: the pre-rendered one where there is one.
    const QIcon& For(const QSize& size);

    QString FileName;
    std::optional<QIcon> Picture;
    std::optional<bool> Exists; // whether the file is there, once asked
    std::map<int, QIcon> Rendered; // by size; a null icon where there is no file
};
