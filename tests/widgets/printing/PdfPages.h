// The number of pages of a PDF file, from its page objects.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

inline int PdfPageCount(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(text.count(page));
}
