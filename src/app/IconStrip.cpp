/*
 * Loads one strip per size on first demand, keeps it while the program runs and cuts single
 * pictures from it by name.
 */
#include "app/IconStrip.h"

#include <QFile>
#include <QResource>

#include <map>

TIconStrip::TIconStrip(int size) {
    const QString base = QStringLiteral(":/rendered/icons-%1").arg(size);
    QFile list(base + QStringLiteral(".txt"));
    if (!list.open(QIODevice::ReadOnly))
        return;
    QList<QByteArray> names = list.readAll().split('\n');
    names.removeAll(QByteArray());
    const int count = static_cast<int>(names.size());
    // A strip that is not as long as its list names is not used at all.
    Pixels = QResource(base + QStringLiteral(".rgba")).uncompressedData();
    // Thirty names at 16 pixels need 30 * 16 * 16 * 4 = 30720 bytes. At any other length Places
    // stays empty, so no name is found.
    if (Pixels.size() != qsizetype(count) * size * size * 4)
        return;
    // QImage does not copy these bytes, so Pixels must live as long as Strip.
    Strip = QImage(reinterpret_cast<const uchar*>(Pixels.constData()), count * size, size,
                   count * size * 4, QImage::Format_RGBA8888_Premultiplied);
    for (int place = 0; place < count; ++place)
        Places.insert(QString::fromUtf8(names[place]), place);
}

QPixmap TIconStrip::Picture(const QString& name, int size) {
    static std::map<int, TIconStrip> strips;
    auto strip = strips.find(size);
    if (strip == strips.end())
        strip = strips.emplace(size, TIconStrip(size)).first;
    const auto place = strip->second.Places.constFind(name);
    if (place == strip->second.Places.cend())
        return {};
    // Place 2 at size 16 starts at x = 32.
    return QPixmap::fromImage(strip->second.Strip.copy(*place * size, 0, size, size));
}
