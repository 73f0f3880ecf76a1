// The File menu's "新規作成": after the data manager has made room for a new
// record, the new-data dialog offers the next "NONAMEHITn" name, and on OK a
// new document window holds the record as the dialog filled it in, scored
// with every ring and the X ring, its panels shown as the dialog asked. A
// cancelled dialog leaves the number for the next new record.
#pragma once

#include <QString>

class QWidget;
class TDatManager;
class TMDIChild;
class TNewFace;

class TNewRecordCommand {
public:
    // Asks on frame; data makes the window and its node.
    TNewRecordCommand(QWidget* frame, TDatManager* data);

    void Run();
    // The file name of the record made last, the title of its window.
    const QString& FileName() const { return NewHitFileName; }

private:
    // The panels of a new window as the new-data dialog asked for them.
    static void ShowNewChildPanels(TMDIChild* child, const TNewFace& dialog);

    QWidget* Frame;
    TDatManager* Data;
    int NewHitNumber = 0;
    QString NewHitFileName;
};
