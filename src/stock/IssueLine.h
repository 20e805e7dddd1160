#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace stock {

// A line of an unfixed issue as its checks and the report of stock before
// the fix see it: the stock before is what the store (or the location) holds
// now, rounded to 4 decimals; the stock after takes this line alone away.
struct IssueLine
{
    QString kodPol;
    QString nazev;
    QString umisteni;
    QVariant por;
    double vydej = 0;
    double before = 0;
    double after = 0;

    // The lines of the document in their order.
    static QList<IssueLine> read(core::db::Connection &connection, qint64 cDokl,
                                 const QString &store, bool withLocations);
};

} // namespace stock
