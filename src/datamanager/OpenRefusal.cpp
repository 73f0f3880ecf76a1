/*
 * Builds the warning shown when a file does not open. Both public entries end in ShowMessage: one
 * derives the reason from the outcome of the read, the other goes straight to the content reason
 * and passes on the caller's details. The kind of file in the headline comes from the file's name
 * alone, and no state is kept between calls.
 */
#include "datamanager/OpenRefusal.h"

#include "files/OpenedFile.h"

#include <QFileInfo>
#include <QMessageBox>

void TOpenRefusal::Show(QWidget* parent, const QString& fileName, const TOpenedFile& opened) {
    ShowMessage(parent, fileName, Reason(fileName, opened), QString::fromStdString(opened.Details));
}

void TOpenRefusal::ShowBadContent(QWidget* parent, const QString& fileName,
                                  const QString& details) {
    ShowMessage(parent, fileName, ContentReason(fileName), details);
}

void TOpenRefusal::ShowMessage(QWidget* parent, const QString& fileName, const QString& reason,
                               const QString& details) {
    const std::string name = fileName.toStdString();
    const QString kind = IsHitFileName(name)     ? tr("このHitファイルは開けません")
                         : IsGroupFileName(name) ? tr("このHgrファイルは開けません")
                                                 : tr("このファイルは開けません");
    // One arg call fills the three places together, so a %1 inside a file name stays as it is.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zendro"),
                    QStringLiteral("%1\n%2\n%3").arg(kind, QFileInfo(fileName).fileName(), reason),
                    QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

QString TOpenRefusal::Reason(const QString& fileName, const TOpenedFile& opened) {
    switch (opened.Outcome) {
    case TOpenedFile::Missing:
        return tr("ファイルが見つかりません。");
    case TOpenedFile::Unreadable:
        return tr("ファイルを読み込めません。");
    case TOpenedFile::TooLarge:
        return tr("ファイルが大きすぎます。");
    case TOpenedFile::NotAHitFile:
        return tr("的中ファイル(.hit)ではありません。");
    case TOpenedFile::OtherVersion:
        // Relies on the memo's version being filled in although the record is refused.
        return tr("バージョン「%1」のHitファイルには対応していません（対応: 1.2）。")
            .arg(QString::fromStdString(opened.Rec.Memo.Version));
    // These outcomes leave the switch for the reason chosen by file name below.
    case TOpenedFile::BadContent:
    case TOpenedFile::Record:
    case TOpenedFile::Group:
        break;
    }
    return ContentReason(fileName);
}

// A file whose bytes are no record or group, by the kind its name gives.
QString TOpenRefusal::ContentReason(const QString& fileName) {
    return IsGroupFileName(fileName.toStdString())
               ? tr("グループか、その中の的中データに読めない箇所があります。")
               : tr("Hitファイルの内容として読めない箇所があります。");
}
