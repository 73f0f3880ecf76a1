#include "app/FileListPanel.h"

#include "app/LazyIconEngine.h"
#include "datamanager/FilesTreeView.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

TFileListPanel::TFileListPanel(QMdiArea* documents, QAction* toggle)
    : FSplitter(new QSplitter(Qt::Horizontal)), ToggleAction(toggle) {
    FSplitter->setObjectName(QStringLiteral("SplitterOfFileList"));
    FSplitter->setHandleWidth(5);
    FSplitter->setChildrenCollapsible(false);
    setObjectName(QStringLiteral("PanelOfFileList"));
    Rows = new QVBoxLayout(this);
    Rows->setContentsMargins(0, 0, 0, 0);
    Rows->setSpacing(0);
    auto* caption = new QHBoxLayout;
    // The caption keeps the frame's translation, where it was always found.
    auto* label = new QLabel(QCoreApplication::translate("TMainForm", "  データマネージャ"));
    label->setObjectName(QStringLiteral("LabelOfFileList"));
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("ImageOfFileListPanelClose"));
    close->setIcon(TLazyIconEngine::Icon(QStringLiteral(":/icons/panelclose.svg")));
    close->setIconSize(QSize(12, 12));
    close->setFixedSize(12, 12);
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [this] {
        SetShown(false);
        FWanted = false;
    });
    caption->addWidget(label, 1);
    caption->addWidget(close, 0, Qt::AlignTop | Qt::AlignRight);
    Rows->addLayout(caption);
    FTree = new TFilesTreeView;
    FTree->setObjectName(QStringLiteral("TreeViewOfFiles"));
    // The caption row stays at the top; what the data manager adds fills the rest.
    Rows->setAlignment(caption, Qt::AlignTop);
    FSplitter->addWidget(documents);
    FSplitter->addWidget(this);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    hide();
}

void TFileListPanel::AddTree(QWidget* toolBar) {
    Rows->addWidget(toolBar);
    Rows->addWidget(FTree, 1);
}

bool TFileListPanel::IsShown() const {
    return isVisibleTo(window());
}

void TFileListPanel::SetShown(bool show) {
    if (show == IsShown()) {
        ToggleAction->setChecked(show);
        return;
    }
    // The panel comes back as wide as it was when it closed.
    if (!show)
        FReopenWidth = width();
    setVisible(show);
    if (show) {
        const int total = FSplitter->width() - FSplitter->handleWidth();
        FSplitter->setSizes({total - FReopenWidth, FReopenWidth});
    }
    // The document area takes its new width now, not at the splitter's next
    // layout, so that windows tiled again right after fill it.
    FSplitter->refresh();
    ToggleAction->setChecked(show);
}

bool TFileListPanel::Toggle() {
    SetShown(isHidden());
    FWanted = IsShown();
    return FWanted;
}

int TFileListPanel::KeptWidth() const {
    return IsShown() ? width() : FReopenWidth;
}
