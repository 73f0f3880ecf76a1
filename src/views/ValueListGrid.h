// A key/value grid: row 0 holds the two titles, each further row one item with
// its key in column 0 and its value in column 1. Values are edited in place,
// with a drop-down list for pick-list items; read-only items ignore presses.
#pragma once

#include "views/OwnerDrawGrid.h"

#include <QPointer>

#include <array>

class TValueListGrid : public TOwnerDrawGrid {
    Q_OBJECT

public:
    enum class TEditStyle { Simple, PickList };
    static constexpr int WordWrapRows = 19;

    explicit TValueListGrid(QWidget* parent = nullptr);

    bool WordWrap() const { return WrapText; }
    void SetWordWrap(bool on);
    bool RowWordWrap(int row) const;
    void SetRowWordWrap(int row, bool on);

    void SetTitleCaptions(const QString& keyTitle, const QString& valueTitle);
    // Replaces the items by lines of the form "key=value".
    void SetStrings(const QStringList& lines);
    QString Keys(int row) const { return Cells(0, row); }
    int FindRow(const QString& key) const;
    QString Values(const QString& key) const;
    void SetValues(const QString& key, const QString& value);

    TEditStyle ItemEditStyle(int row) const;
    void SetItemEditStyle(int row, TEditStyle style);
    bool ItemReadOnly(int row) const;
    void SetItemReadOnly(int row, bool readOnly);
    // A pick-list item that takes only an entry of its list: typing completes
    // to the first entry it begins, in any letter case.
    bool ItemListOnly(int row) const;
    void SetItemListOnly(int row, bool listOnly);
    // The values offered for the item of row, as GetPickList answers them.
    QStringList PickList(int row);

    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
    // Enter: takes over an open editor's text, raises KeyDown, closes the editor
    // and moves to the next item, from the last back to the first.
    void EnterPressed(Qt::KeyboardModifiers modifiers);
    // Takes over an open editor's text and closes the editor, as leaving the
    // item would: text typed and not yet entered is not lost to a command given
    // from a menu or tool bar, which does not take the focus.
    void CommitEdit();
    // Remembers the editor just opened, so that key handling can reach it.
    void EditorOpened(QWidget* editor) { Editor = editor; }

signals:
    void GetPickList(const QString& key, QStringList& values);
    // Raised after any item's value changed, by the user or by SetValues.
    void StringsChange();

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                  TCellState state) override;
    Qt::ItemFlags CellFlags(int col, int row) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TItemProps {
        TEditStyle EditStyle = TEditStyle::Simple;
        bool ReadOnly = false;
        bool ListOnly = false;
    };
    void ValueChanged(QTableWidgetItem* item);
    void UnselectEditorText();
    const TItemProps* Props(int row) const;

    bool WrapText = true;
    std::array<bool, WordWrapRows> RowWrap{};
    std::vector<TItemProps> ItemProps; // one per grid row
    int Quiet = 0;                     // changes made while positive raise nothing
    QPointer<QWidget> Editor;
};
