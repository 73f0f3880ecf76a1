/*
 * Creates the labels once, then only rewrites their texts from the window passed in. Nothing here
 * listens for changes, so Update has to be called again whenever another window becomes active or
 * a shown mode or flag changes. The labels have Qt parents and are not deleted here.
 */
#include "app/StatusPanels.h"

#include "document/ChildWin.h"
#include "target/Target.h"
#include "views/HitAnalyzer.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

TStatusPanels::TStatusPanels(QMainWindow* frame) {
    AnalyzerPanel = new QLabel(frame);
    ArrowHolesPanel = new QLabel(frame);
    ArrowIndexPanel = new QLabel(frame);
    for (QLabel* panel : {AnalyzerPanel, ArrowHolesPanel, ArrowIndexPanel}) {
        // 80 pixels each, the text 2 pixels in from the panel's left edge.
        panel->setFixedWidth(80);
        panel->setIndent(2);
        // Permanent widgets line up from left to right in the order they are added.
        frame->statusBar()->addPermanentWidget(panel);
    }
    auto* last = new QLabel(frame);
    last->setFixedWidth(22);
    frame->statusBar()->addPermanentWidget(last);
}

void TStatusPanels::Update(const TMDIChild* child) {
    // A window can be without an analyzer, so this is tested apart from the target below.
    const THitAnalyzer* analyzer = child ? child->Analyzer() : nullptr;
    AnalyzerPanel->setText(!analyzer                              ? QString()
                           : analyzer->GetCalcMode() == CalcTotal ? tr("Total解析")
                                                                  : tr("End解析"));
    const TTarget* target = child ? child->Target() : nullptr;
    ArrowHolesPanel->setText(!target                    ? QString()
                             : target->ShowArrowHoles() ? tr("的中孔表示")
                                                        : tr("End的中表示"));
    ArrowIndexPanel->setText(target && target->ShowArrowIndex() ? tr("Index表示") : QString());
}
