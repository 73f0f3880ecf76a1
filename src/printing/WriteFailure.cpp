/*
 * Turns an exception raised while writing a file into the message for the user: the file's native
 * path, then a reason chosen by the write fault the error carries. An error without such a fault
 * gives its own text instead.
 */
#include "printing/WriteFailure.h"

#include "files/HitFileError.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <iterator>

namespace {

// Indexed by TWriteFault; None and Other have the system's own words.
const char* const Reasons[] = {
    nullptr,
    QT_TRANSLATE_NOOP("TWriteFailure", "ディスクの空き容量が足りません。"),
    QT_TRANSLATE_NOOP("TWriteFailure", "書き込む権限がありません。"),
    QT_TRANSLATE_NOOP("TWriteFailure", "読み取り専用です。"),
    QT_TRANSLATE_NOOP("TWriteFailure",
                      "通常のファイルではありません（デバイス、パイプ、フォルダなど）。"),
    QT_TRANSLATE_NOOP("TWriteFailure",
                      "共有フォルダにある他のユーザーのリンクです。リンク先には書き込みません。"),
    QT_TRANSLATE_NOOP("TWriteFailure", "保存先のフォルダがありません。"),
    nullptr,
};
// A fault added before Other without a row here stops the build; the order of the rows is not
// checked.
static_assert(std::size(Reasons) == static_cast<std::size_t>(TWriteFault::Other) + 1);

} // namespace

QString TWriteFailure::Text(const QString& fileName, const std::exception& error) {
    const auto* failure = dynamic_cast<const THitFileError*>(&error);
    const QString name = QDir::toNativeSeparators(fileName);
    if (!failure || failure->Fault() == TWriteFault::None)
        return QStringLiteral("%1\n%2").arg(name, QString::fromLocal8Bit(error.what()));
    // A null row has no fixed wording, so the text comes from the stored system error number.
    const char* reason = Reasons[static_cast<int>(failure->Fault())];
    const QString text = reason ? QCoreApplication::translate("TWriteFailure", reason)
                                : QString::fromLocal8Bit(std::strerror(failure->SystemError()));
    return tr("%1 に書き込めません: %2").arg(name, text);
}
