// The data manager panel right of the document windows: a caption row with
// its close button, then the tree of open records and groups with its tool
// bar, in a splitter with the document area. It opens and closes as the
// command that shows it asks (and keeps that command checked while it shows),
// comes back as wide as it was when it closed, and remembers whether the user
// wants it open, for it to open with data then.
#pragma once

#include <QFrame>

class QAction;
class QMdiArea;
class QSplitter;
class QVBoxLayout;
class TFilesTreeView;

class TFileListPanel : public QFrame {
public:
    // A hidden panel right of documents in a new splitter, its tree empty;
    // toggle is the command that shows it.
    TFileListPanel(QMdiArea* documents, QAction* toggle);

    // The document area and the panel side by side, for the frame's centre.
    QSplitter* Splitter() const { return FSplitter; }
    TFilesTreeView* Tree() const { return FTree; }
    // Puts the tree's tool bar and then the tree under the caption row.
    void AddTree(QWidget* toolBar);

    // Whether the panel is open in the frame.
    bool IsShown() const;
    void SetShown(bool show);
    // Opens a closed panel and closes an open one, as the user asks; true when open now.
    bool Toggle();
    // Whether the user has the panel open: it opens with data then.
    bool Wanted() const { return FWanted; }
    void SetWanted(bool wanted) { FWanted = wanted; }
    // The width it comes back with.
    int ReopenWidth() const { return FReopenWidth; }
    void SetReopenWidth(int width) { FReopenWidth = width; }
    // The width to keep for the next run: as it is while open, as it was when closed.
    int KeptWidth() const;

private:
    QSplitter* FSplitter;
    QVBoxLayout* Rows;
    TFilesTreeView* FTree;
    QAction* ToggleAction;
    int FReopenWidth = 198;
    bool FWanted = true;
};
