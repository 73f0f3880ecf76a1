// What a user does with a memo list grid in the widget tests.
#pragma once

#include "views/ValueListGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

// The value shown for a memo item.
inline QString Value(const TValueListGrid& grid, int item) {
    return grid.Cells(1, item + 1);
}

inline QPoint CellCentre(const TValueListGrid& grid, int col, int row) {
    return grid.visualRect(grid.model()->index(row, col)).center();
}

inline void Click(TValueListGrid& grid, int col, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, col, row));
}

// The user opens an item's editor and types a value over its text, no Enter
// yet; the editor, or null when none opened.
inline QLineEdit* StartTyping(TValueListGrid& grid, int item, const QString& text) {
    Click(grid, 1, item + 1);
    QWidget* focus = QApplication::focusWidget();
    auto* combo = qobject_cast<QComboBox*>(focus);
    auto* editor = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(focus);
    if (editor) {
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }
    return editor;
}

// The user types a value into an item and presses Enter.
inline void TypeValue(TValueListGrid& grid, int item, const QString& text) {
    QLineEdit* editor = StartTyping(grid, item, text);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
}
