/*
 * Edits a list of "key=value" lines as a two-column grid with a title row. SetStrings splits the
 * lines into rows and resets the per-row properties, which then decide the editor, the cell flags
 * and how presses are handled. The delegate paints through the grid, creates the editors and
 * writes their text back to the model, from where ValueChanged raises StringsChange. Changes made
 * by the grid's own methods raise the counter Quiet to mute that path. Enter takes one route,
 * EnterPressed, whether an editor or the grid has the focus.
 */
#include "views/ValueListGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
constexpr int TextInset = 2;

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Values are single lines: a pasted line break becomes a blank.
QString OneLine(QString text) {
    // The pair goes first, so that CR LF becomes one blank and not two.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Draws through the grid and edits values: a combo box for pick-list items, a
// line edit otherwise. Enter in an editor goes to the grid.
class TValueDelegate : public QStyledItemDelegate {
public:
    // The grid is passed as parent because a view does not take ownership of its item delegate.
    explicit TValueDelegate(TValueListGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // PaintCell changes pen and font on the view's shared painter, so its state is restored
        // for the next cell.
        painter->save();
        Grid->PaintCell(*painter, option.rect, index.column(), index.row());
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = nullptr;
        if (Grid->ItemEditStyle(index.row()) == TValueListGrid::TEditStyle::PickList) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            // What is typed is taken as typed: "4" ends must not become "48" from the
            // list. An item that takes only its entries keeps the combo box's own
            // completion, which finds an entry in any letter case.
            if (!Grid->ItemListOnly(index.row()))
                combo->setCompleter(nullptr);
            combo->addItems(Grid->PickList(index.row()));
            // Picking a value takes it over at once.
            connect(combo, &QComboBox::activated, this,
                    [this, combo] { emit const_cast<TValueDelegate*>(this)->commitData(combo); });
            editor = combo;
        } else {
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        }
        Grid->EditorOpened(editor);
        return editor;
    }

    // A pick list starts on the value shown, so that stepping through it goes
    // on from there, and with the value selected, so that typing replaces it
    // as it does in a plain item.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!combo) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        const QString text = index.data().toString();
        // A text missing from the list gives index -1, which clears the edit field. The text is
        // therefore set afterwards, and a value outside the list still shows.
        combo->setCurrentIndex(combo->findText(text));
        combo->setEditText(text);
        combo->lineEdit()->selectAll();
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, OneLine(combo->currentText()));
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            model->setData(index, OneLine(edit->text()));
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        editor->setGeometry(option.rect);
    }

protected:
    // Up and Down move between items from a pick list as from a plain item, and
    // the wheel over it scrolls nothing: neither steps through its values,
    // which would take one over unasked. Alt+Down still opens the list.
    bool eventFilter(QObject* object, QEvent* event) override {
        const bool pickList = qobject_cast<QComboBox*>(object) != nullptr;
        if (event->type() == QEvent::Wheel && pickList)
            return true;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsEnter(key->key())) {
                // EnterPressed commits and closes the editor itself. Returning true keeps the base
                // delegate from doing so a second time.
                Grid->EnterPressed(key->modifiers());
                return true;
            }
            if (pickList && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
                !(key->modifiers() & Qt::AltModifier)) {
                // The grid gets the key as if it had the focus, and the combo box never sees it.
                QCoreApplication::sendEvent(Grid, event);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TValueListGrid* Grid;
};

// Gives null for no editor or one without a line edit, so callers must test the result.
QLineEdit* LineEditOf(QWidget* editor) {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}
} // namespace

TValueListGrid::TValueListGrid(QWidget* parent) : TOwnerDrawGrid(parent) {
    SetColCount(2);
    SetRowCount(1);
    SetFixedRows(1);
    horizontalHeader()->setStretchLastSection(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new TValueDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, &TValueListGrid::ValueChanged);
}

void TValueListGrid::SetWordWrap(bool on) {
    if (WrapText == on)
        return;
    WrapText = on;
    viewport()->update();
}

bool TValueListGrid::RowWordWrap(int row) const {
    // Wrap flags exist for the first WordWrapRows rows, title row included; later rows never wrap.
    // DrawCell also needs WrapText to be on.
    return row >= 0 && row < WordWrapRows && RowWrap[row];
}

void TValueListGrid::SetRowWordWrap(int row, bool on) {
    if (row < 0 || row >= WordWrapRows)
        return;
    RowWrap[row] = on;
    viewport()->update();
}

void TValueListGrid::SetTitleCaptions(const QString& keyTitle, const QString& valueTitle) {
    SetCells(0, 0, keyTitle);
    SetCells(1, 0, valueTitle);
}

void TValueListGrid::SetStrings(const QStringList& lines) {
    ++Quiet;
    SetRowCount(static_cast<int>(lines.size()) + 1);
    // Index 0 belongs to the title row, so properties are indexed by grid row. Edit styles,
    // read-only and list-only marks are lost here and must be set again after each call.
    ItemProps.assign(RowCount(), TItemProps{});
    for (int i = 0; i < lines.size(); ++i) {
        // Only the first equals sign splits: "a=b=c" gives key "a" and value "b=c". A line without
        // one becomes a key with an empty value.
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        SetCells(0, i + 1, equals < 0 ? lines[i] : lines[i].left(equals));
        SetCells(1, i + 1, equals < 0 ? QString() : lines[i].mid(equals + 1));
    }
    // Follows the reset of ItemProps, since CellFlags reads the read-only marks from there.
    RefreshItemFlags();
    --Quiet;
    MoveTo(1, std::max(1, Row()));
    emit StringsChange();
}

// Compares keys exactly, letter case included. With duplicate keys the topmost row wins, for
// reading and for writing.
int TValueListGrid::FindRow(const QString& key) const {
    for (int row = 1; row < RowCount(); ++row)
        if (Keys(row) == key)
            return row;
    return -1;
}

QString TValueListGrid::Values(const QString& key) const {
    const int row = FindRow(key);
    // An unknown key and an empty value both give an empty string; FindRow tells them apart.
    return row < 0 ? QString() : Cells(1, row);
}

void TValueListGrid::SetValues(const QString& key, const QString& value) {
    const int row = FindRow(key);
    if (row < 0)
        return;
    // Mutes ValueChanged, so that the write is reported once, by the emit below. That one is
    // raised even if the value is the same as before.
    ++Quiet;
    SetCells(1, row, value);
    --Quiet;
    emit StringsChange();
}

const TValueListGrid::TItemProps* TValueListGrid::Props(int row) const {
    if (row < 0 || row >= static_cast<int>(ItemProps.size()))
        return nullptr;
    // The pointer goes into the vector and must not be kept across SetStrings, which refills it.
    return &ItemProps[row];
}

TValueListGrid::TEditStyle TValueListGrid::ItemEditStyle(int row) const {
    const TItemProps* props = Props(row);
    return props ? props->EditStyle : TEditStyle::Simple;
}

void TValueListGrid::SetItemEditStyle(int row, TEditStyle style) {
    if (Props(row))
        ItemProps[row].EditStyle = style;
}

bool TValueListGrid::ItemReadOnly(int row) const {
    const TItemProps* props = Props(row);
    return props && props->ReadOnly;
}

void TValueListGrid::SetItemReadOnly(int row, bool readOnly) {
    if (!Props(row))
        return;
    ItemProps[row].ReadOnly = readOnly;
    // Changing an item's flags also raises itemChanged, which would otherwise pass for a changed
    // value.
    ++Quiet;
    RefreshItemFlags();
    --Quiet;
}

bool TValueListGrid::ItemListOnly(int row) const {
    const TItemProps* props = Props(row);
    return props && props->ListOnly;
}

void TValueListGrid::SetItemListOnly(int row, bool listOnly) {
    if (Props(row))
        ItemProps[row].ListOnly = listOnly;
}

QStringList TValueListGrid::PickList(int row) {
    QStringList values;
    // The list is returned right after the emit, so a slot must be connected directly to fill it
    // in time. Without a slot it stays empty.
    emit GetPickList(Keys(row), values);
    return values;
}

Qt::ItemFlags TValueListGrid::CellFlags(int col, int row) const {
    if (col == 0 || row < FixedRows())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A read-only value can still be current and selected; it merely loses its editor.
    return ItemReadOnly(row) ? flags : flags | Qt::ItemIsEditable;
}

void TValueListGrid::ValueChanged(QTableWidgetItem* item) {
    if (Quiet == 0 && item->column() == 1)
        emit StringsChange();
}

void TValueListGrid::EnterPressed(Qt::KeyboardModifiers modifiers) {
    QWidget* editor = IsEditing() ? Editor.data() : nullptr;
    // The value is committed before KeyDown, so that a slot reads the new text, and the editor
    // closes after it. The numeric pad's Enter is reported as Key_Return too.
    if (editor)
        commitData(editor);
    emit KeyDown(Qt::Key_Return, modifiers);
    if (editor) {
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        setFocus();
    }
    // Moves one row down, and from the last row back to row 1: with 4 rows, 2 leads to 3 and 3
    // leads to 1.
    MoveTo(1, Row() < RowCount() - 1 ? Row() + 1 : 1);
}

// Takes over an open edit without raising KeyDown or moving the current cell; does nothing when no
// editor is open.
void TValueListGrid::CommitEdit() {
    QWidget* editor = IsEditing() ? Editor.data() : nullptr;
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TValueListGrid::UnselectEditorText() {
    if (QLineEdit* line = LineEditOf(Editor)) {
        line->deselect();
        // Puts the cursor behind the last character without selecting, so that typing appends.
        line->end(false);
    }
}

// Presses on read-only items are ignored; a press on a value starts its editor.
void TValueListGrid::mousePressEvent(QMouseEvent* event) {
    const TCellPos cell = MouseCell(event->position().toPoint());
    // Tests the row alone, so a press on the key of a read-only item is swallowed as well.
    if (cell.IsValid() && ItemReadOnly(cell.Row)) {
        IgnorePress(event);
        return;
    }
    // The base class handles the press first; opening the editor before that would let the press
    // handling take the focus from it.
    TOwnerDrawGrid::mousePressEvent(event);
    if (cell.IsValid() && cell.Col == 1 && cell.Row >= FixedRows())
        edit(model()->index(cell.Row, cell.Col));
}

void TValueListGrid::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event->key())) {
        EnterPressed(event->modifiers());
        return;
    }
    TOwnerDrawGrid::keyPressEvent(event);
    // F2 opens the editor in the base call with its text selected. Only then can the selection be
    // dropped, so that F2 continues the value where other ways of editing replace it.
    if (event->key() == Qt::Key_F2 && IsEditing())
        UnselectEditorText();
}

void TValueListGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                              TCellState state) {
    // Keys are not fixed cells of the grid, but are drawn in the title colours.
    const bool title = state.Fixed || col == 0;
    QColor background = title ? FixedColor() : Color();
    QColor text = title ? palette().color(QPalette::WindowText) : FontColor();
    // While an editor has the focus the grid itself has none, and the selected cell goes back to
    // its normal colours.
    if (state.Selected && hasFocus()) {
        background = palette().color(QPalette::Highlight);
        text = palette().color(QPalette::HighlightedText);
    }
    painter.fillRect(rect, background);
    painter.setFont(font());
    painter.setPen(text);
    DrawTextLines(painter, rect, Cells(col, row), WrapText && RowWordWrap(row), TextInset);
}
