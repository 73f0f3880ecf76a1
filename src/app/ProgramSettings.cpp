#include "app/ProgramSettings.h"

#include <QDir>
#include <QStandardPaths>

#include <climits>

namespace {

const QString VersionKey = QStringLiteral("Version");

} // namespace

TProgramSettings::TProgramSettings(const QString& fileName)
    : Store(fileName, QSettings::IniFormat) {}

QString TProgramSettings::DefaultFileName() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("zendro/zendro.conf"));
}

bool TProgramSettings::Bool(const QString& key, bool fallback) const {
    const QVariant value = Store.value(key);
    // An INI file holds text: only the words QSettings writes for a Boolean count.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    if (value.typeId() == QMetaType::QString && (text == u"true" || text == u"false"))
        return text == u"true";
    return fallback;
}

int TProgramSettings::Int(const QString& key, int fallback, int min, int max) const {
    const QVariant value = Store.value(key);
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Int)
        return fallback;
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    return ok && number >= min && number <= max ? number : fallback;
}

QString TProgramSettings::Text(const QString& key) const {
    const QVariant value = Store.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QStringList TProgramSettings::Texts(const QString& key) const {
    const QVariant value = Store.value(key);
    if (value.typeId() == QMetaType::QString)
        return {value.toString()}; // a list of one is written as its one text
    QStringList texts;
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QVariantList)
        return texts;
    for (const QVariant& entry : value.toList())
        if (entry.typeId() == QMetaType::QString)
            texts << entry.toString();
    return texts;
}

QByteArray TProgramSettings::Bytes(const QString& key) const {
    const QVariant value = Store.value(key);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void TProgramSettings::Set(const QString& key, const QVariant& value) {
    Store.setValue(key, value);
}

bool TProgramSettings::Save() {
    // A file from a newer version keeps its number, so that it is not read as ours.
    if (Int(VersionKey, 0, 0, INT_MAX) < Version)
        Store.setValue(VersionKey, Version);
    Store.sync();
    // A format error only says that part of the file read before could not be
    // read; what could be read was written back with the changes.
    return Store.status() != QSettings::AccessError;
}
