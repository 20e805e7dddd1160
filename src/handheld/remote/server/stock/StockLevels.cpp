/*
 * Loads the catalogue, stock and location rows of a set of materials into three hashes, then hands
 * out pointers and references through which callers change them in memory. Nothing here writes to
 * the database: a row's stored flag tells a row that was read from one added later. The reading
 * and the lookups build their keys with the same keyOf(), so codes differing in letter case or
 * outer spaces meet on one entry. read() comes first, as it creates the object the other methods
 * work on.
 */
#include "handheld/remote/server/stock/StockLevels.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

#include <functional>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

// Materials per statement: well below every backend's limit of parameters.
constexpr int batchSize = 500;

// These names serve both as the SELECT list and as the keys of Row::values. A column missing here
// reads as an invalid value, and as 0 through number(), without an error.
const QStringList catalogueColumns{
    u"KodMat"_s,     u"NazevMat"_s,   u"Prijem"_s,     u"PrijemKc"_s,   u"Vydej"_s,
    u"VydejKc"_s,    u"Cena"_s,       u"PocStav"_s,    u"PocStavKc"_s,  u"Mnozstvi"_s,
    u"PoslPrijPC"_s, u"DatPocPrij"_s, u"MinLimit"_s,   u"MaxLimit"_s,   u"KritLimit"_s,
    u"ObjDoba"_s,    u"Kategorie1"_s, u"Kategorie2"_s, u"JinyKodMat"_s, u"Specifikace"_s,
    u"SklUcet"_s};
// KodMat and CisSklad have to stay in this list, because the hash key is built from the values
// read, not from the materials asked for.
const QStringList stockColumns{
    u"KodMat"_s,   u"CisSklad"_s,  u"Mnozstvi"_s,   u"Cena"_s,       u"PocStav"_s,
    u"PocStavKc"_s, u"Prijem"_s,   u"PrijemKc"_s,   u"Vydej"_s,      u"VydejKc"_s,
    u"PrevodVyd"_s, u"PrevodPrij"_s, u"PrijemBezPrevodekKc"_s, u"VydejBezPrevodekKc"_s};
const QStringList locationColumns{u"KodMat"_s, u"CisSklad"_s, u"Umisteni"_s, u"Mnozstvi"_s,
                                  u"Prijem"_s, u"Vydej"_s,    u"PrevodVyd"_s, u"PrevodPrij"_s};

// Reads the rows of the materials, keyed by the columns named; the codes are
// compared as the table's index on KodMat compares them.
void readInto(core::db::Connection &connection, const QString &table, const QString &index,
              const QStringList &columns, const QStringList &materials,
              const QStringList &keyColumns, QHash<QString, StockLevels::Row> &rows,
              const std::function<QString(const QStringList &)> &keyOf)
{
    // 1200 materials take three statements of 500, 500 and 200. An empty list runs none and leaves
    // the hash as it was.
    for (qsizetype from = 0; from < materials.size(); from += batchSize) {
        const QStringList batch = materials.mid(from, batchSize);
        QStringList quoted;
        for (const QString &column : columns)
            quoted << connection.dialect().identifier(column);
        // The codes are bound as parameters, one question mark for each, while table and column
        // names go into the text. The dialect's locking clause has to end the statement.
        QSqlQuery query =
            connection.exec(u"SELECT "_s + quoted.join(u", "_s) + u" FROM "_s + table + u" WHERE "_s
                                + core::schema::keyColumn(table, index) + u" IN ("_s
                                + QStringList(batch.size(), u"?"_s).join(u", "_s) + u')'
                                + connection.dialect().lockRowsSql(),
                            QVariantList(batch.cbegin(), batch.cend()));
        while (query.next()) {
            StockLevels::Row row;
            for (int i = 0; i < columns.size(); ++i)
                row.values.insert(columns.at(i), query.value(i));
            QStringList key;
            for (const QString &column : keyColumns)
                key << row.values.value(column).toString();
            // If two rows give the same key after trimming and upper-casing, the one read last
            // replaces the other.
            rows.insert(keyOf(key), row);
        }
    }
}

} // namespace

// Turns {" ab1 ", "s1"} into "AB1", the separator, "S1". The separator keeps neighbouring parts
// apart: without it {"A", "BC"} and {"AB", "C"} would share a key.
QString StockLevels::keyOf(const QStringList &parts)
{
    QStringList trimmed;
    for (const QString &part : parts)
        trimmed << part.trimmed().toUpper();
    return trimmed.join(QChar(u'\x1f'));
}

// The tables are read in a fixed order: catalogue, stock, locations. Without locations their hash
// stays empty, so location() returns null until addLocation() puts a row in.
StockLevels StockLevels::read(core::db::Connection &connection, const QStringList &materials,
                              bool locations)
{
    StockLevels levels;
    readInto(connection, u"MatCis"_s, u"byKodMat"_s, catalogueColumns, materials, {u"KodMat"_s},
             levels.m_catalogue, keyOf);
    readInto(connection, u"SkladStav"_s, u"byKodMat"_s, stockColumns, materials,
             {u"KodMat"_s, u"CisSklad"_s}, levels.m_stock, keyOf);
    if (locations)
        readInto(connection, u"SkladStavUmist"_s, u"byDefault"_s, locationColumns, materials,
                 {u"KodMat"_s, u"CisSklad"_s, u"Umisteni"_s}, levels.m_locations, keyOf);
    return levels;
}

StockLevels::Row *StockLevels::catalogue(const QString &kodMat)
{
    const auto it = m_catalogue.find(keyOf({kodMat}));
    return it == m_catalogue.end() ? nullptr : &*it;
}

// The pointer leads into the hash, so changes made through it are seen by the next lookup. Don't
// keep it across addStock(), since an insertion may move the entries.
StockLevels::Row *StockLevels::stock(const QString &kodMat, const QString &sklad)
{
    const auto it = m_stock.find(keyOf({kodMat, sklad}));
    return it == m_stock.end() ? nullptr : &*it;
}

StockLevels::Row *StockLevels::location(const QString &kodMat, const QString &sklad,
                                        const QString &umisteni)
{
    const auto it = m_locations.find(keyOf({kodMat, sklad, umisteni}));
    return it == m_locations.end() ? nullptr : &*it;
}

// An entry already under this key is overwritten, its values lost and its stored flag cleared, so
// look with stock() first. The new row holds just its two codes, as given; its quantities read as
// 0 through number() until they are set.
StockLevels::Row &StockLevels::addStock(const QString &kodMat, const QString &sklad)
{
    Row &row = m_stock[keyOf({kodMat, sklad})];
    row.stored = false;
    row.values = {{u"KodMat"_s, kodMat}, {u"CisSklad"_s, sklad}};
    return row;
}

// Works as addStock() does, with the location as third key part. It may likewise invalidate
// pointers got earlier from location().
StockLevels::Row &StockLevels::addLocation(const QString &kodMat, const QString &sklad,
                                           const QString &umisteni)
{
    Row &row = m_locations[keyOf({kodMat, sklad, umisteni})];
    row.stored = false;
    row.values = {{u"KodMat"_s, kodMat}, {u"CisSklad"_s, sklad}, {u"Umisteni"_s, umisteni}};
    return row;
}

} // namespace handheld::remote
