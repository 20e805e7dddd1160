#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace handheld::remote {

// The rows a stock document changes, read in batches at its start: the
// catalogue rows of its materials, their stock per store and, with
// locations kept, per location. The rules change them here as each row is
// posted, so a later row of the same material sees the earlier ones, and no
// row is read twice. On PostgreSQL they are read FOR UPDATE: a desktop or
// device changing them meanwhile waits for this document.
class StockLevels
{
public:
    // A row by its column names as the rules name them; `stored` is false
    // for one the rules add.
    struct Row
    {
        QHash<QString, QVariant> values;
        bool stored = true;

        QVariant value(const QString &column) const { return values.value(column); }
        double number(const QString &column) const { return values.value(column).toDouble(); }
    };

    static StockLevels read(core::db::Connection &connection, const QStringList &materials,
                            bool locations);

    // Null when there is none.
    Row *catalogue(const QString &kodMat);
    Row *stock(const QString &kodMat, const QString &sklad);
    Row *location(const QString &kodMat, const QString &sklad, const QString &umisteni);
    // A stock or location row the rules insert.
    Row &addStock(const QString &kodMat, const QString &sklad);
    Row &addLocation(const QString &kodMat, const QString &sklad, const QString &umisteni);

private:
    static QString keyOf(const QStringList &parts);

    QHash<QString, Row> m_catalogue;
    QHash<QString, Row> m_stock;
    QHash<QString, Row> m_locations;
};

} // namespace handheld::remote
