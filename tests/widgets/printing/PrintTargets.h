// Target controls holding test records, as the page renderer takes them.
#pragma once

#include "../views/ShotRecords.h"
#include "printing/PrintJob.h"
#include "printing/TargetPreview.h"
#include "target/Target.h"

#include <QImage>
#include <QList>
#include <QPainter>

#include <memory>
#include <vector>

// Owns the targets; List() hands them out in order.
class TTestTargets {
public:
    TTarget& Add(const TShootRec& rec) {
        Targets.push_back(TargetOfRecord(rec));
        return *Targets.back();
    }
    QList<TTarget*> List() const {
        QList<TTarget*> list;
        for (const auto& target : Targets)
            list.append(target.get());
        return list;
    }

private:
    std::vector<std::unique_ptr<TTarget>> Targets;
};

// A page drawn on white at a scale of the page units, without smoothing, so
// that colours at known places are exact.
inline QImage RenderPage(TTargetPreview& preview, int page, double scale) {
    QImage image(qRound(TPageLayout::PageWidth * scale), qRound(TPageLayout::PageHeight * scale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    preview.DrawPage(painter, page);
    return image;
}
