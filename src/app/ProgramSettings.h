// The settings kept between runs, in the user's configuration folder
// ($XDG_CONFIG_HOME/zendro/zendro.conf, an INI file). Every value is read on
// its own and checked: one that is missing, of the wrong kind or out of range
// gives the caller's default, so a damaged file or one written by a newer
// version never stops the program and costs only what cannot be read. Writing
// goes through a temporary file that replaces the old one whole (QSettings'
// atomic save), so the file is never left half-written.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

class TProgramSettings {
public:
    // The version of the layout this program writes; a newer file keeps its number.
    static constexpr int Version = 1;

    explicit TProgramSettings(const QString& fileName = DefaultFileName());

    // $XDG_CONFIG_HOME/zendro/zendro.conf (~/.config when the variable is unset).
    static QString DefaultFileName();
    QString FileName() const { return Store.fileName(); }

    bool Bool(const QString& key, bool fallback) const;
    // The fallback for a value that is no whole number or lies outside min..max.
    int Int(const QString& key, int fallback, int min, int max) const;
    QString Text(const QString& key) const;
    // The texts of a list; an entry that is no text is left out.
    QStringList Texts(const QString& key) const;
    QByteArray Bytes(const QString& key) const;

    void Set(const QString& key, const QVariant& value);
    // Writes every change to the file now; false when it could not be written.
    bool Save();

private:
    QSettings Store;
};
