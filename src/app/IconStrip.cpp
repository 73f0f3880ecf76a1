#include "app/IconStrip.h"

#include <QFile>

#include <map>

TIconStrip::TIconStrip(int size) {
    const QString base = QStringLiteral(":/rendered/icons-%1").arg(size);
    QFile list(base + QStringLiteral(".txt"));
    if (!list.open(QIODevice::ReadOnly))
        return;
    Strip.load(base + QStringLiteral(".png"));
    const QList<QByteArray> names = list.readAll().split('\n');
    for (int place = 0; place < names.size(); ++place)
        if (!names[place].isEmpty())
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
    const QRect cell(*place * size, 0, size, size);
    if (!strip->second.Strip.rect().contains(cell))
        return {};
    return QPixmap::fromImage(strip->second.Strip.copy(cell));
}
