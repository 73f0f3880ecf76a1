// The program's words for a file it could not write: the file named once and
// the reason in the user's language, for the common causes (a full disk, no
// permission, a read-only file, something other than a file in its place).
// Writers in the core report the cause as a TWriteFault; every window that
// saves, prints to a file or writes the file association says it this way.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>

class TWriteFailure {
    Q_DECLARE_TR_FUNCTIONS(TWriteFailure)

public:
    // The message for an error raised while writing fileName; an error that is
    // no write fault (a record that cannot be stored) keeps its own text.
    static QString Text(const QString& fileName, const std::exception& error);
};
