// The questions the data manager asks before data is saved, closed, deleted
// or taken out of a group: each one's text, caption, icon and buttons, kept as
// a table, and the message box that asks it over the frame.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

class TDataQuestions {
    // The texts are the data manager's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(TDatManager)

public:
    enum TQuestion {
        AskHitChanged,
        AskHitDelete,
        AskGroupChanged,
        AskGroupDelete,
        AskRemoveFromGroup,
        AskOverwrite,
        AskChangedOnDisk,
    };

    explicit TDataQuestions(QWidget* frame) : Frame(frame) {}

    // The answer (its standard button) to a question about name; group is the
    // group a record is taken out of.
    int Ask(TQuestion question, const QString& name, const QString& group = {}) const;
    // Whether the user lets the file name be overwritten.
    bool ConfirmOverwrite(const QString& name) const;

private:
    QWidget* Frame;
};
