#include "app/FileAssociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace {

const QString DefaultsSection = QStringLiteral("[Default Applications]");

// Writes text to path through a temporary file, creating the folder; an empty
// result on success, else the reason.
QString WriteText(const QString& path, const QString& text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QCoreApplication::translate("TFileAssociation", "%1: フォルダを作成できません.")
            .arg(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 ||
        !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}

QString RemoveFile(const QString& path) {
    QFile file(path);
    if (file.exists() && !file.remove())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}

// Quotes a path for the Exec key of a desktop entry.
QString DesktopQuoted(QString path) {
    for (const char* special : {"\\", "\"", "`", "$"})
        path.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    return QLatin1Char('"') + path + QLatin1Char('"');
}

QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

TFileAssociation::TKind TFileAssociation::HitFile() {
    return {QStringLiteral("application/x-zendro-hit"), QStringLiteral("HIT"), tr("的中ファイル")};
}

TFileAssociation::TKind TFileAssociation::GroupFile() {
    return {QStringLiteral("application/x-zendro-hgr"), QStringLiteral("HGR"), tr("的中Grデータ")};
}

TFileAssociation::TFileAssociation(QString programPath, QString dataHome)
    : ProgramPath(std::move(programPath)), DataHome(std::move(dataHome)) {}

QString TFileAssociation::DefaultDataHome() {
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    return QDir::isAbsolutePath(configured) ? configured
                                            : QDir::home().filePath(QStringLiteral(".local/share"));
}

QString TFileAssociation::MimePackagePath(const TKind& kind) const {
    return QDir(DataHome).filePath(
        QStringLiteral("mime/packages/zendro-%1.xml").arg(kind.Extension.toLower()));
}

QString TFileAssociation::DesktopEntryPath() const {
    return QDir(DataHome).filePath(QStringLiteral("applications/") +
                                   QLatin1String(DesktopEntryName));
}

QString TFileAssociation::MimeAppsListPath() const {
    return QDir(DataHome).filePath(QStringLiteral("applications/mimeapps.list"));
}

bool TFileAssociation::Exists(const TKind& kind) const {
    return QFileInfo::exists(MimePackagePath(kind));
}

QString TFileAssociation::RegisterExtension(const TKind& kind) const {
    if (Exists(kind))
        return {};
    const QString lower = kind.Extension.toLower();
    const QString package =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"%1\">\n"
            "    <comment>%2</comment>\n"
            "    <icon name=\"zendro\"/>\n"
            "    <glob pattern=\"*.%3\" case-sensitive=\"true\"/>\n"
            "    <glob pattern=\"*.%4\" case-sensitive=\"true\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n")
            .arg(kind.MimeType, XmlEscaped(kind.Description), lower, kind.Extension);
    // The package, by which a kind counts as associated, is written last: a
    // try that fails on the way is taken up again by the next.
    QString error = WriteDesktopEntry();
    if (error.isEmpty())
        error = SetDefaultApplication(kind.MimeType, QLatin1String(DesktopEntryName));
    if (error.isEmpty())
        error = WriteText(MimePackagePath(kind), package);
    UpdateMimeDatabase();
    return error;
}

QString TFileAssociation::UnregisterExtension(const TKind& kind) const {
    if (!Exists(kind))
        return {};
    QString error = RemoveFile(MimePackagePath(kind));
    if (error.isEmpty())
        error = SetDefaultApplication(kind.MimeType, {});
    if (error.isEmpty() && !Exists(HitFile()) && !Exists(GroupFile()))
        error = RemoveFile(DesktopEntryPath());
    UpdateMimeDatabase();
    return error;
}

QString TFileAssociation::WriteDesktopEntry() const {
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Zendro\n"
                                         "Comment=%1\n"
                                         "Exec=%2 %F\n"
                                         "Icon=zendro\n"
                                         "Terminal=false\n"
                                         "Categories=Sports;Utility;\n"
                                         "MimeType=%3;%4;\n")
                              .arg(tr("アーチェリーの的中記録と解析"), DesktopQuoted(ProgramPath),
                                   HitFile().MimeType, GroupFile().MimeType);
    return WriteText(DesktopEntryPath(), entry);
}

QString TFileAssociation::SetDefaultApplication(const QString& mimeType,
                                                const QString& application) const {
    QStringList lines;
    if (QFile file(MimeAppsListPath()); file.exists()) {
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    // The line of this type goes; the section keeps every other line as it was.
    qsizetype section = lines.indexOf(DefaultsSection);
    if (section < 0 && !application.isEmpty()) {
        lines << DefaultsSection;
        section = lines.size() - 1;
    }
    if (section >= 0) {
        qsizetype end = section + 1;
        while (end < lines.size() && !lines[end].startsWith(QLatin1Char('[')))
            ++end;
        for (qsizetype i = end - 1; i > section; --i)
            if (lines[i].section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
                lines.removeAt(i);
                --end;
            }
        if (!application.isEmpty())
            lines.insert(end, mimeType + QLatin1Char('=') + application + QLatin1Char(';'));
    }
    return WriteText(MimeAppsListPath(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TFileAssociation::UpdateMimeDatabase() const {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    const QString folder = QDir(DataHome).filePath(QStringLiteral("mime"));
    if (!tool.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/packages")))
        QProcess::execute(tool, {folder});
}
