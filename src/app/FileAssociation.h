// The association of hit files and group files with the program on a
// freedesktop desktop, all under the user's data folder (XDG_DATA_HOME, else
// ~/.local/share), so no administrator rights are needed: one MIME package per
// file kind (glob patterns in both letter cases) in mime/packages, the
// program's desktop entry in applications, and the program as the kind's
// default application in applications/mimeapps.list. The MIME package of a kind
// is what makes the kind count as associated.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class TFileAssociation {
    Q_DECLARE_TR_FUNCTIONS(TFileAssociation)

public:
    // One file kind: its MIME type, the extension (upper case), the description.
    struct TKind {
        QString MimeType;
        QString Extension;
        QString Description;
    };
    static TKind HitFile();
    static TKind GroupFile();

    // programPath: the program the desktop entry starts; dataHome: where the
    // files go, by default the user's data folder.
    explicit TFileAssociation(QString programPath, QString dataHome = DefaultDataHome());

    static QString DefaultDataHome();
    static constexpr const char* DesktopEntryName = "zendro.desktop";

    bool Exists(const TKind& kind) const;
    // Writes the kind's MIME package, the desktop entry and the default (the
    // program first, before any other program named there); a kind that is
    // already associated stays as it is. An empty result means success, else
    // it says what could not be written and why; a program path with a line
    // break is refused, as no desktop entry can hold it.
    QString RegisterExtension(const TKind& kind) const;
    // Takes back what it wrote: the package, the program as the default, and
    // the desktop entry once no kind is associated any more. Files the user
    // wrote under these names and the other programs named as defaults stay.
    QString UnregisterExtension(const TKind& kind) const;

    QString MimePackagePath(const TKind& kind) const;
    QString DesktopEntryPath() const;
    QString MimeAppsListPath() const;

private:
    QString WriteDesktopEntry() const;
    // Puts the program first among the defaults of a MIME type, or takes it out.
    QString SetDefaultApplication(const QString& mimeType, bool ours) const;
    // Lets the desktop's MIME database take the packages in; tolerated when
    // the tool is missing, as the packages are read again at the next login.
    void UpdateMimeDatabase() const;

    QString ProgramPath;
    QString DataHome;
};
