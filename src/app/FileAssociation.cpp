#include "app/FileAssociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "files/FileBytes.h"
#include "files/HitFileError.h"
#include "printing/WriteFailure.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString DefaultsSection = QStringLiteral("[Default Applications]");

// The mark of the files the association writes: only files that carry it are
// replaced or removed, so that a desktop entry or a MIME package the user wrote
// under the same name stays.
const QString Mark = QStringLiteral("X-Zendro-File-Association");

// Writes text to path as every file of the program is written, creating the
// folder; an empty result on success, else the reason.
QString WriteText(const QString& path, const QString& text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QCoreApplication::translate("TFileAssociation", "%1: フォルダを作成できません.")
            .arg(QFileInfo(path).absolutePath());
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), text.toStdString());
    } catch (const THitFileError& error) {
        return TWriteFailure::Text(path, error);
    }
    return {};
}

// The text of a file of ours, or of a file that is not there: empty. Nothing
// for a file that cannot be read, with the reason.
std::optional<QString> ReadText(const QString& path, QString* error) {
    if (!QFileInfo::exists(path))
        return QString();
    try {
        return QString::fromStdString(ReadFileBytes(QFile::encodeName(path).toStdString()));
    } catch (const THitFileError&) {
        *error = QCoreApplication::translate("TFileAssociation", "%1 を読み込めません。")
                     .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
}

// Whether the file at path is missing or one the association wrote.
bool IsOursOrMissing(const QString& path) {
    QString error;
    const std::optional<QString> text = ReadText(path, &error);
    return text && (text->isEmpty() || text->contains(Mark));
}

// Removes a file the association wrote; another file of that name stays.
QString RemoveOwnFile(const QString& path) {
    if (!QFileInfo::exists(path) || !IsOursOrMissing(path))
        return {};
    QFile file(path);
    if (!file.remove())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}

// The program's path as one argument of the Exec key, as the desktop entry
// specification has it: in double quotes with ", `, $ and \ escaped by a
// backslash, % doubled as the key's field codes require, and then the escapes
// of every string value applied (a backslash doubled again).
QString DesktopExecArgument(QString path) {
    for (const char* special : {"\\", "\"", "`", "$"})
        path.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    path = QLatin1Char('"') + path + QLatin1Char('"');
    path.replace(QLatin1Char('%'), QLatin1String("%%"));
    path.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return path;
}

// A line break or another control character cannot stand in a desktop entry's value.
bool HasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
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
    if (HasControlCharacter(ProgramPath))
        return tr("プログラムのパスに改行などの制御文字があるため、関連付けできません: %1")
            .arg(ProgramPath.simplified());
    const QString lower = kind.Extension.toLower();
    const QString package =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!-- %5 -->\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"%1\">\n"
            "    <comment>%2</comment>\n"
            "    <icon name=\"zendro\"/>\n"
            "    <glob pattern=\"*.%3\" case-sensitive=\"true\"/>\n"
            "    <glob pattern=\"*.%4\" case-sensitive=\"true\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n")
            .arg(kind.MimeType, XmlEscaped(kind.Description), lower, kind.Extension, Mark);
    // The package, by which a kind counts as associated, is written last: a
    // try that fails on the way is taken up again by the next.
    QString error = WriteDesktopEntry();
    if (error.isEmpty())
        error = SetDefaultApplication(kind.MimeType, true);
    if (error.isEmpty())
        error = WriteText(MimePackagePath(kind), package);
    UpdateMimeDatabase();
    return error;
}

QString TFileAssociation::UnregisterExtension(const TKind& kind) const {
    if (!Exists(kind))
        return {};
    QString error = RemoveOwnFile(MimePackagePath(kind));
    if (error.isEmpty())
        error = SetDefaultApplication(kind.MimeType, false);
    if (error.isEmpty() && !Exists(HitFile()) && !Exists(GroupFile()))
        error = RemoveOwnFile(DesktopEntryPath());
    UpdateMimeDatabase();
    return error;
}

// A desktop entry of the same name that the user wrote is theirs: it stays and
// starts the program as they set it up.
QString TFileAssociation::WriteDesktopEntry() const {
    if (!IsOursOrMissing(DesktopEntryPath()))
        return {};
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Zendro\n"
                                         "Comment=%1\n"
                                         "Exec=%2 %F\n"
                                         "Icon=zendro\n"
                                         "Terminal=false\n"
                                         "Categories=Sports;Utility;\n"
                                         "MimeType=%3;%4;\n"
                                         "%5=true\n")
                              .arg(tr("アーチェリーの的中記録と解析"),
                                   DesktopExecArgument(ProgramPath), HitFile().MimeType,
                                   GroupFile().MimeType, Mark);
    return WriteText(DesktopEntryPath(), entry);
}

// The default of a MIME type is a list of desktop entries, the first preferred.
// Ours goes first, or comes out; every other entry and line stays as it was.
QString TFileAssociation::SetDefaultApplication(const QString& mimeType, bool ours) const {
    QString error;
    const std::optional<QString> text = ReadText(MimeAppsListPath(), &error);
    if (!text)
        return error;
    QStringList lines = text->split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype section = lines.indexOf(DefaultsSection);
    if (section < 0 && ours) {
        lines << DefaultsSection;
        section = lines.size() - 1;
    }
    if (section >= 0) {
        qsizetype end = section + 1;
        while (end < lines.size() && !lines[end].startsWith(QLatin1Char('[')))
            ++end;
        QStringList others;
        qsizetype at = end;
        for (qsizetype i = end - 1; i > section; --i) {
            if (lines[i].section(QLatin1Char('='), 0, 0).trimmed() != mimeType)
                continue;
            for (const QString& application :
                 lines[i].section(QLatin1Char('='), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (application.trimmed() != QLatin1String(DesktopEntryName) &&
                    !others.contains(application.trimmed()))
                    others << application.trimmed();
            lines.removeAt(i);
            at = i;
            --end;
        }
        if (ours)
            others.prepend(QLatin1String(DesktopEntryName));
        if (!others.isEmpty())
            lines.insert(std::min(at, end),
                         mimeType + QLatin1Char('=') + others.join(QLatin1Char(';')) +
                             QLatin1Char(';'));
    }
    return WriteText(MimeAppsListPath(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TFileAssociation::UpdateMimeDatabase() const {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    const QString folder = QDir(DataHome).filePath(QStringLiteral("mime"));
    if (!tool.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/packages")))
        QProcess::execute(tool, {folder});
}
