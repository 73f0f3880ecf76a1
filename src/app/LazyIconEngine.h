// An icon whose picture is read from its file only when it is first drawn or
// measured. The frame has some fifty commands with pictures, and most show only
// once their menu opens; reading every picture up front made the start slower
// than the first paint needs.
#pragma once

#include <QIcon>
#include <QIconEngine>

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

    QString FileName;
    std::optional<QIcon> Picture;
};
