// Why a file named to be opened does not open, told in the program's words:
// the kind of file its name gives, the file's name and the reason, with the
// reader's own words, where there are any, under the message's details.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
struct TOpenedFile;

class TOpenRefusal {
    // The texts are the data manager's, in its translation context.
    Q_DECLARE_TR_FUNCTIONS(TDatManager)

public:
    // A file that was read and is no record or group this program opens.
    static void Show(QWidget* parent, const QString& fileName, const TOpenedFile& opened);
    // A file whose record or group could not be taken in; details are the reader's words.
    static void ShowBadContent(QWidget* parent, const QString& fileName, const QString& details);

private:
    static void ShowMessage(QWidget* parent, const QString& fileName, const QString& reason,
                            const QString& details);
    static QString Reason(const QString& fileName, const TOpenedFile& opened);
    static QString ContentReason(const QString& fileName);
};
