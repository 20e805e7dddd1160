/*
 * Holds rows of store stock, location stock and the catalogue in memory while movements are
 * applied, then writes the changed ones back in batches. read() fetches and locks the rows ahead,
 * apply() changes them one movement after another, and stockBefore() and averagePrice() answer
 * from the same rows, so they see the movements applied so far. Rows are kept by their sequence,
 * seqOf leads from a key's text to it, and `changed` names the rows still to be written. Changes
 * to existing rows reach the database only with write(), whereas a missing store or location row
 * is inserted at once.
 */
#include "stock/StockUpdate.h"

#include "core/schema/tables/IndexKeys.h"
#include "stock/closing/BatchWrite.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"
#include "core/services/StockQuantity.h"

using namespace Qt::StringLiterals;
using core::db::ResultRows;
using core::services::Money;
using core::services::roundQuantity;
using core::services::StockTotals;
using stock::closing::BatchType;

namespace stock {

namespace {

double number(const ResultRows &row, int column)
{
    return row.value(column).toDouble();
}

Money money(const ResultRows &row, int column)
{
    return Money::fromSqlValue(row.value(column));
}

// The totals the average price is computed from, in six columns from
// `from`: PocStav, PocStavKc, Prijem, PrijemKc, Vydej, VydejKc.
StockTotals totalsOf(const ResultRows &row, int from)
{
    StockTotals t;
    t.pocStav = number(row, from);
    t.pocStavKc = money(row, from + 1);
    t.prijem = number(row, from + 2);
    t.prijemKc = money(row, from + 3);
    t.vydej = number(row, from + 4);
    t.vydejKc = money(row, from + 5);
    return t;
}

// Adds a movement to the totals; the quantity left, to 4 decimals.
double move(StockTotals &t, double stock, bool in, double quantity, Money value)
{
    // Only the returned stock is rounded; the totals add up the quantity as given. With stock 10,
    // an issue of 2.5 adds 2.5 to vydej and returns 7.5.
    if (in) {
        t.prijem += quantity;
        t.prijemKc += value;
        return roundQuantity(stock + quantity);
    }
    t.vydej += quantity;
    t.vydejKc += value;
    return roundQuantity(stock - quantity);
}

// How the rows of a table are found and read: the first column read is the
// row's sequence, the row's own columns follow from column `from`.
template<typename Row>
struct Table
{
    QString name;
    QString index;
    QList<BatchType> keyTypes;
    QString columns;
    Row (*read)(const ResultRows &row, int from);
};

const Table<StockUpdate::StoreRow> &storeTable()
{
    // Built once, at the first call. The offsets in the reader below count from the column after
    // row_seq, so a column added to or moved in the text must be matched there: Mnozstvi is from +
    // 0, the six totals from + 2 to from + 7, Umisteni from + 12.
    static const Table<StockUpdate::StoreRow> table{
        u"SkladStav"_s,
        u"byKodMat"_s,
        {BatchType::Text, BatchType::Text},
        u"t.row_seq, t.Mnozstvi, t.Cena, t.PocStav, t.PocStavKc, t.Prijem, t.PrijemKc, t.Vydej, "
        "t.VydejKc, t.PrevodPrij, t.PrevodVyd, t.PrijemBezPrevodekKc, t.VydejBezPrevodekKc, "
        "t.Umisteni, t.JinyKodMat, t.Specifikace"_s,
        [](const ResultRows &row, int from) {
            StockUpdate::StoreRow r;
            r.mnozstvi = number(row, from);
            r.cena = row.value(from + 1);
            r.totals = totalsOf(row, from + 2);
            r.prevodPrij = number(row, from + 8);
            r.prevodVyd = number(row, from + 9);
            r.prijemBez = money(row, from + 10);
            r.vydejBez = money(row, from + 11);
            r.umisteni = row.value(from + 12);
            // The held texts remember what the database has, so that write() can tell whether a
            // movement changed them.
            r.heldUmisteni = r.umisteni.toString();
            r.heldJinyKod = row.value(from + 13).toString();
            r.heldSpecifikace = row.value(from + 14).toString();
            return r;
        }};
    return table;
}

const Table<StockUpdate::LocationRow> &locationTable()
{
    static const Table<StockUpdate::LocationRow> table{
        u"SkladStavUmist"_s,
        u"byDefault"_s,
        {BatchType::Text, BatchType::Text, BatchType::Text},
        u"t.row_seq, t.Mnozstvi, t.Prijem, t.Vydej, t.PrevodPrij, t.PrevodVyd"_s,
        [](const ResultRows &row, int from) {
            StockUpdate::LocationRow r;
            r.mnozstvi = number(row, from);
            r.prijem = number(row, from + 1);
            r.vydej = number(row, from + 2);
            r.prevodPrij = number(row, from + 3);
            r.prevodVyd = number(row, from + 4);
            return r;
        }};
    return table;
}

const Table<StockUpdate::MaterialRow> &materialTable()
{
    // The totals start at from + 1 here, not from + 2 as in the store table, because the price is
    // read last.
    static const Table<StockUpdate::MaterialRow> table{
        u"MatCis"_s,
        u"byKodMat"_s,
        {BatchType::Text},
        u"t.row_seq, t.Mnozstvi, t.PocStav, t.PocStavKc, t.Prijem, t.PrijemKc, t.Vydej, t.VydejKc, "
        "t.JinyKodMat, t.Specifikace, t.Cena"_s,
        [](const ResultRows &row, int from) {
            StockUpdate::MaterialRow r;
            r.mnozstvi = number(row, from);
            r.totals = totalsOf(row, from + 1);
            r.jinyKod = row.value(from + 7).toString();
            r.specifikace = row.value(from + 8).toString();
            // Kept as the raw value, since write() must tell a null price and its type from a real
            // one.
            r.heldCena = row.value(from + 9);
            return r;
        }};
    return table;
}

// The catalogue rows of one kind of movement, those whose price changes
// apart from those whose price stays.
struct MaterialWrites
{
    // Two lists, because a batch has one set of columns for all its rows.
    QList<QVariantList> withPrice, samePrice;

    // head: the row's sequence, quantity and price; then the kind's own values.
    void add(bool priceStays, const QVariantList &head, const QVariantList &own)
    {
        if (priceStays) {
            // Drops head[2], the price, so that the values match the shorter column list in
            // write().
            samePrice.append(QVariantList{head[0], head[1]} + own);
            return;
        }
        withPrice.append(head + own);
    }

    void write(const core::db::Connection &connection, const QList<closing::BatchColumn> &own)
    {
        using core::schema::sqlnames::rowId;
        const QList<closing::BatchColumn> quantity{{u"Mnozstvi"_s, BatchType::Real}};
        // The columns must stand in the order in which add() joined the values: quantity, price,
        // then the kind's own. The sequence in front of them is the key.
        closing::updateByKey(connection, u"MatCis"_s, rowId,
                             quantity + QList<closing::BatchColumn>{{u"Cena"_s, BatchType::Integer}}
                                 + own,
                             withPrice);
        closing::updateByKey(connection, u"MatCis"_s, rowId, quantity + own, samePrice);
    }
};

QString exactKey(const QVariantList &key)
{
    QStringList parts;
    for (const QVariant &part : key)
        parts.append(part.toString());
    // The separator keeps the parts apart: "AB" with "C" and "A" with "BC" would otherwise give
    // the same text. Case is kept, so two spellings of a code have two entries in seqOf, which
    // lead to one row when the index's collation treats them as equal.
    return parts.join(u'\x1f');
}

// Keeps a row read from the database unless the fix already changed it.
template<typename Row>
void keep(StockUpdate::Rows<Row> &rows, qint64 seq, Row row)
{
    // A row can be read again, to lock it or under another spelling of its key. Without this test,
    // such a read would put the stored values over movements that are not written yet.
    if (!rows.changed.contains(seq))
        rows.rows.insert(seq, std::move(row));
}

// The sequence of the row with that key, read into `rows` when it is not
// there yet (and, when asked, locked on PostgreSQL); 0 when there is none.
template<typename Row>
qint64 find(const core::db::Connection &connection, const Table<Row> &table,
            StockUpdate::Rows<Row> &rows, const QVariantList &key, bool lock)
{
    const QString exact = exactKey(key);
    // Empty when no lock is asked for, and also where the dialect has no clause for it; a known
    // row is then good enough.
    const QString lockSql = lock ? connection.dialect().lockRowsSql() : QString();
    // A row known only from an unlocked read is selected once more when a lock is wanted, which
    // also refreshes its values unless it has changed.
    if (const auto seq = rows.seqOf.constFind(exact);
        seq != rows.seqOf.cend() && (lockSql.isEmpty() || rows.locked.contains(*seq)))
        return *seq;
    const auto found = connection.select(
        u"SELECT "_s + table.columns + u" FROM "_s + table.name + u" t WHERE "_s
            + core::schema::keyCondition(table.name, table.index, u"t"_s) + lockSql,
        key);
    // A miss is not remembered, so the next call asks the database again. moveStore() and
    // moveLocation() rely on this: the row they insert for one line is found here when a later
    // line has the same key.
    if (!found->next())
        return 0;
    const qint64 seq = found->value(0).toLongLong();
    rows.seqOf.insert(exact, seq);
    if (!lockSql.isEmpty())
        rows.locked.insert(seq);
    // Column 0 is the sequence, so the row's own columns start at 1.
    keep(rows, seq, table.read(*found, 1));
    return seq;
}

// Reads the rows of every key at once; read for update, they are locked on
// PostgreSQL.
template<typename Row>
void readAll(const core::db::Connection &connection, const Table<Row> &table,
             StockUpdate::Rows<Row> &rows, const QList<QVariantList> &keys, closing::RowsRead read)
{
    // Keys already known and repeats within the list are left out. Ten lines of one material in
    // one store ask for a single row. A key known from an unlocked read is left out too, and gets
    // its lock later, when find() is asked for one.
    QList<QVariantList> wanted;
    QSet<QString> seen;
    for (const QVariantList &key : keys) {
        const QString exact = exactKey(key);
        if (!rows.seqOf.contains(exact) && !seen.contains(exact)) {
            seen.insert(exact);
            wanted.append(key);
        }
    }
    closing::selectByKeys(connection, table.name, table.index, table.keyTypes, table.columns,
                          wanted, read, [&](qsizetype tuple, const ResultRows &row) {
                              // The sequence is in column 1 and the row's own columns start at 2,
                              // one further than in find(). `tuple` counts within `wanted`, not
                              // within `keys`. A key without a row gets no entry in seqOf.
                              const qint64 seq = row.value(1).toLongLong();
                              rows.seqOf.insert(exactKey(wanted[tuple]), seq);
                              if (read == closing::RowsRead::ForUpdate)
                                  rows.locked.insert(seq);
                              keep(rows, seq, table.read(row, 2));
                          });
}

} // namespace

StockUpdate::StockUpdate(const core::db::Connection &connection, bool withLocations)
    : m_connection(connection)
    , m_withLocations(withLocations)
{
}

void StockUpdate::read(const QList<StockMovement> &movements)
{
    // Repeated keys may be collected freely, as readAll() drops them.
    QList<QVariantList> stores, locations, materials;
    for (const StockMovement &m : movements) {
        stores.append({m.material, m.store});
        materials.append({m.material});
        if (m_withLocations)
            locations.append({m.material, m.store, m.location});
        // A transfer also changes the store it goes to, so that row is read and locked as well.
        if (m.zn == u"M") {
            stores.append({m.material, m.targetStore});
            if (m_withLocations)
                locations.append({m.material, m.targetStore, m.targetLocation});
        }
    }
    readAll(m_connection, storeTable(), m_stores, stores, closing::RowsRead::ForUpdate);
    readAll(m_connection, locationTable(), m_locations, locations, closing::RowsRead::ForUpdate);
    readAll(m_connection, materialTable(), m_materials, materials, closing::RowsRead::ForUpdate);
}

void StockUpdate::readLevels(const QList<StockMovement> &movements)
{
    // Reads just the table that stockBefore() will look at, without locks and without the target
    // side of a transfer. Anything left out is fetched singly by find() when it is needed.
    QList<QVariantList> keys;
    for (const StockMovement &m : movements)
        keys.append(m_withLocations ? QVariantList{m.material, m.store, m.location}
                                    : QVariantList{m.material, m.store});
    if (m_withLocations)
        readAll(m_connection, locationTable(), m_locations, keys, closing::RowsRead::Unlocked);
    else
        readAll(m_connection, storeTable(), m_stores, keys, closing::RowsRead::Unlocked);
}

double StockUpdate::stockBefore(const QString &material, const QString &store,
                                const QString &location)
{
    // With locations kept, the stock is that of the one location, not of the whole store. The
    // value includes the movements applied before, so a caller must ask before it applies its own
    // line: with 10 in stock and two issues of 3, the second line sees 7.
    if (m_withLocations) {
        const qint64 seq =
            find(m_connection, locationTable(), m_locations, {material, store, location}, false);
        return seq ? roundQuantity(m_locations.rows[seq].mnozstvi) : 0;
    }
    const qint64 seq = find(m_connection, storeTable(), m_stores, {material, store}, false);
    return seq ? roundQuantity(m_stores.rows[seq].mnozstvi) : 0;
}

QVariant StockUpdate::averagePrice(const QString &material, const QString &store)
{
    const qint64 seq = find(m_connection, storeTable(), m_stores, {material, store}, false);
    // A null value when the store has no row for the material. Otherwise it is the price as
    // moveStore() last computed it, even if that is not written yet.
    return seq ? m_stores.rows[seq].cena : QVariant();
}

void StockUpdate::apply(const StockMovement &m, const std::function<void(int)> &at)
{
    const auto part = [&at](int label) {
        if (at)
            at(label);
    };
    const bool receipt = m.zn == u"P";
    const bool transfer = m.zn == u"M";
    // Any kind other than "P" and "M" is treated as an issue.
    const Side side = receipt ? Side::In : Side::Out;
    part(7);
    // A transfer takes nothing from a store (a location) that never held the material.
    if (!transfer || find(m_connection, storeTable(), m_stores, {m.material, m.store}, true))
        moveStore(m.material, m.store, side, transfer, m.quantity, m.value, m.date,
                  receipt ? m.location : QString());
    part(8);
    if (m_withLocations
        && (!transfer
            || find(m_connection, locationTable(), m_locations, {m.material, m.store, m.location},
                    true)))
        moveLocation(m.material, m.store, m.location, side, transfer, m.quantity, m.date);
    part(9);
    // The target side needs no check for an existing row: moveStore() and moveLocation() insert
    // one when it is missing. The same goes for receipts and issues above.
    if (transfer) {
        // A transfer moves stock between stores; the catalogue's totals stay.
        moveStore(m.material, m.targetStore, Side::In, true, m.quantity, m.value, m.date,
                  m.targetLocation);
        if (m_withLocations)
            moveLocation(m.material, m.targetStore, m.targetLocation, Side::In, true, m.quantity,
                         m.date);
    }
    part(10);
    if (!transfer)
        moveCatalogue(m.material, side, m.quantity, m.value, m.date);
}

void StockUpdate::moveStore(const QString &material, const QString &store, Side side, bool transfer,
                            double quantity, Money value, const QDateTime &date,
                            const QString &defaultLocation)
{
    // Locks the row if read() did not get it, for instance because another line of the same
    // document has just inserted it.
    const qint64 seq = find(m_connection, storeTable(), m_stores, {material, store}, true);
    // A copy is changed and put back further down, so nothing in the cache moves for a row that
    // does not exist yet.
    StoreRow row = seq ? m_stores.rows.value(seq) : StoreRow();
    // Transfers count in the store's receipt and issue totals too, and so in its average price.
    row.mnozstvi = move(row.totals, row.mnozstvi, side == Side::In, quantity, value);
    // Beside the totals, a transfer is kept as a quantity and any other movement as a value. A
    // receipt of 10 worth 500 adds 500 to prijemBez, while a transfer in of the same adds 10 to
    // prevodPrij. The casts to void give both branches one type, as one adds a double and the
    // other Money.
    if (side == Side::In)
        transfer ? void(row.prevodPrij += quantity) : void(row.prijemBez += value);
    else
        transfer ? void(row.prevodVyd += quantity) : void(row.vydejBez += value);
    // Computed at each movement and not only in write(), because averagePrice() must give the next
    // line of the same material the price as it stands by then.
    row.cena = core::services::averagePrice(row.totals).toSqlValue();
    // The texts follow the catalogue at each movement, so a text changed there reaches the stock
    // row with its next movement. Without a catalogue row they become empty.
    const qint64 known = find(m_connection, materialTable(), m_materials, {material}, false);
    row.jinyKod = known ? m_materials.rows[known].jinyKod : QString();
    row.specifikace = known ? m_materials.rows[known].specifikace : QString();
    row.date = date;
    // Issues and the giving side of a transfer pass no location, which leaves the row's own as it
    // is.
    if (!defaultLocation.isEmpty())
        row.umisteni = defaultLocation;
    // An existing row only changes in memory here; without the mark in `changed`, write() would
    // pass it over.
    if (seq) {
        m_stores.rows.insert(seq, row);
        m_stores.changed.insert(seq);
        return;
    }
    // No location is stored as a null of string type, not as an empty text.
    const QVariant location =
        defaultLocation.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : defaultLocation;
    // Written at once because write() can only update rows that have a sequence. The new row is
    // not put in the cache: the next movement with this key reads it back through find(), and from
    // then on it is an ordinary changed row.
    m_connection.exec(
        u"INSERT INTO SkladStav (Mnozstvi, Cena, Prijem, PrijemKc, Vydej, VydejKc, PrevodPrij, "
        "PrevodVyd, PrijemBezPrevodekKc, VydejBezPrevodekKc, JinyKodMat, Specifikace, "
        "DatPoslPoh, Umisteni, KodMat, CisSklad) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {row.mnozstvi, row.cena, row.totals.prijem, row.totals.prijemKc.toSqlValue(),
         row.totals.vydej, row.totals.vydejKc.toSqlValue(), row.prevodPrij, row.prevodVyd,
         row.prijemBez.toSqlValue(), row.vydejBez.toSqlValue(), row.jinyKod, row.specifikace, date,
         location, material, store});
}

void StockUpdate::moveLocation(const QString &material, const QString &store,
                               const QString &location, Side side, bool transfer, double quantity,
                               const QDateTime &date)
{
    // Works as moveStore() does, but a location keeps quantities only, with no values and no
    // price.
    const qint64 seq =
        find(m_connection, locationTable(), m_locations, {material, store, location}, true);
    LocationRow row = seq ? m_locations.rows.value(seq) : LocationRow();
    // At a location a transfer counts only as moved, not as received or issued.
    if (side == Side::In) {
        // With 10 at a location, a transfer out of 4 leaves 6 and adds 4 to prevodVyd, while vydej
        // stays. At the store, the same transfer does add to vydej.
        row.mnozstvi = roundQuantity(row.mnozstvi + quantity);
        transfer ? void(row.prevodPrij += quantity) : void(row.prijem += quantity);
    } else {
        row.mnozstvi = roundQuantity(row.mnozstvi - quantity);
        transfer ? void(row.prevodVyd += quantity) : void(row.vydej += quantity);
    }
    const qint64 known = find(m_connection, materialTable(), m_materials, {material}, false);
    row.jinyKod = known ? m_materials.rows[known].jinyKod : QString();
    row.specifikace = known ? m_materials.rows[known].specifikace : QString();
    row.date = date;
    if (seq) {
        m_locations.rows.insert(seq, row);
        m_locations.changed.insert(seq);
        return;
    }
    // As with a new store row, this goes to the database at once and is read back when the
    // location is met again.
    m_connection.exec(
        u"INSERT INTO SkladStavUmist (Mnozstvi, Prijem, Vydej, PrevodPrij, PrevodVyd, "
        "JinyKodMat, Specifikace, DatPoslPoh, KodMat, CisSklad, Umisteni) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {row.mnozstvi, row.prijem, row.vydej, row.prevodPrij, row.prevodVyd, row.jinyKod,
         row.specifikace, date, material, store, location});
}

void StockUpdate::moveCatalogue(const QString &material, Side side, double quantity, Money value,
                                const QDateTime &date)
{
    const qint64 seq = find(m_connection, materialTable(), m_materials, {material}, true);
    if (!seq)
        return; // the line rules refuse a material the catalogue lacks
    // A reference, so the cached row itself changes. The price is left for write(), since nothing
    // reads the catalogue's price between two movements.
    MaterialRow &row = m_materials.rows[seq];
    row.mnozstvi = move(row.totals, row.mnozstvi, side == Side::In, quantity, value);
    if (side == Side::In) {
        // The flags tell write() which group of columns to store; a row with neither would not be
        // written at all.
        row.received = true;
    } else {
        row.issued = true;
        row.lastIssue = date;
    }
    m_materials.changed.insert(seq);
}

void StockUpdate::write()
{
    using core::schema::sqlnames::rowId;
    // The store rows' texts index the table: a row whose texts stay is
    // written without them, so that those indexes are left alone.
    QList<QVariantList> stores, storesWithTexts;
    // The changed rows come in no particular order, which does no harm, as each is written by its
    // own sequence.
    for (const qint64 seq : std::as_const(m_stores.changed)) {
        StoreRow &r = m_stores.rows[seq];
        // The order must match storeColumns below, with the sequence in front as the key.
        QVariantList values{seq,
                            r.mnozstvi,
                            r.cena,
                            r.totals.prijem,
                            r.totals.prijemKc.toSqlValue(),
                            r.totals.vydej,
                            r.totals.vydejKc.toSqlValue(),
                            r.prevodPrij,
                            r.prevodVyd,
                            r.prijemBez.toSqlValue(),
                            r.vydejBez.toSqlValue(),
                            r.date};
        // A null text and an empty one compare as equal here, so that difference alone does not
        // cause the texts to be written.
        if (r.jinyKod == r.heldJinyKod && r.specifikace == r.heldSpecifikace
            && r.umisteni.toString() == r.heldUmisteni) {
            stores.append(values);
            continue;
        }
        values << r.jinyKod << r.specifikace << r.umisteni;
        storesWithTexts.append(values);
        // The held texts move on with the row, so that a second write() compares with what this
        // one stored.
        r.heldJinyKod = r.jinyKod;
        r.heldSpecifikace = r.specifikace;
        r.heldUmisteni = r.umisteni.toString();
    }
    QList<closing::BatchColumn> storeColumns{{u"Mnozstvi"_s, BatchType::Real},
                                             {u"Cena"_s, BatchType::Integer},
                                             {u"Prijem"_s, BatchType::Real},
                                             {u"PrijemKc"_s, BatchType::Integer},
                                             {u"Vydej"_s, BatchType::Real},
                                             {u"VydejKc"_s, BatchType::Integer},
                                             {u"PrevodPrij"_s, BatchType::Real},
                                             {u"PrevodVyd"_s, BatchType::Real},
                                             {u"PrijemBezPrevodekKc"_s, BatchType::Integer},
                                             {u"VydejBezPrevodekKc"_s, BatchType::Integer},
                                             {u"DatPoslPoh"_s, BatchType::Timestamp}};
    closing::updateByKey(m_connection, u"SkladStav"_s, rowId, storeColumns, stores);
    // Added only after the first batch has gone out with the shorter list. The three texts stand
    // in the order in which they were appended to the values above.
    storeColumns << closing::BatchColumn{u"JinyKodMat"_s, BatchType::Text}
                 << closing::BatchColumn{u"Specifikace"_s, BatchType::Text}
                 << closing::BatchColumn{u"Umisteni"_s, BatchType::Text};
    closing::updateByKey(m_connection, u"SkladStav"_s, rowId, storeColumns, storesWithTexts);
    QList<QVariantList> locations;
    for (const qint64 seq : std::as_const(m_locations.changed)) {
        // Location rows go out in one batch, with their texts whether these changed or not.
        const LocationRow &r = m_locations.rows[seq];
        locations.append({seq, r.mnozstvi, r.prijem, r.vydej, r.prevodPrij, r.prevodVyd, r.jinyKod,
                          r.specifikace, r.date});
    }
    closing::updateByKey(m_connection, u"SkladStavUmist"_s, rowId,
                         {{u"Mnozstvi"_s, BatchType::Real},
                          {u"Prijem"_s, BatchType::Real},
                          {u"Vydej"_s, BatchType::Real},
                          {u"PrevodPrij"_s, BatchType::Real},
                          {u"PrevodVyd"_s, BatchType::Real},
                          {u"JinyKodMat"_s, BatchType::Text},
                          {u"Specifikace"_s, BatchType::Text},
                          {u"DatPoslPoh"_s, BatchType::Timestamp}},
                         locations);
    // A material's receipt totals change only with a receipt, its issue
    // totals and last issue only with an issue. The catalogue's price indexes
    // the table twice: a row whose price stays is written without it.
    MaterialWrites received, issued;
    for (const qint64 seq : std::as_const(m_materials.changed)) {
        MaterialRow &r = m_materials.rows[seq];
        const Money cena = core::services::averagePrice(r.totals);
        // An empty price reads as a null of its type on PostgreSQL: it is
        // written, whatever the average.
        const bool priceStays = !r.heldCena.isNull() && r.heldCena.typeId() == QMetaType::LongLong
            && Money::fromSqlValue(r.heldCena) == cena;
        // Set after the comparison, which needs the old price, and before the rows are built,
        // which take the new one from here.
        r.heldCena = cena.toSqlValue();
        if (r.received)
            received.add(priceStays, {seq, r.mnozstvi, r.heldCena},
                         {r.totals.prijem, r.totals.prijemKc.toSqlValue()});
        // Not an "else": a material both received and issued since the last write goes into both
        // batches. Quantity and price are then the same in each, so their order does not matter.
        if (r.issued)
            issued.add(priceStays, {seq, r.mnozstvi, r.heldCena},
                       {r.totals.vydej, r.totals.vydejKc.toSqlValue(), r.lastIssue});
    }
    // The column lists here and below must match the own values passed to add() above, in number
    // and order.
    received.write(m_connection,
                   {{u"Prijem"_s, BatchType::Real}, {u"PrijemKc"_s, BatchType::Integer}});
    issued.write(m_connection,
                 {{u"Vydej"_s, BatchType::Real},
                  {u"VydejKc"_s, BatchType::Integer},
                  {u"DatPoslVyd"_s, BatchType::Timestamp}});
    // The rows themselves stay cached for further movements. Now that the database has their
    // values, keep() may replace them again with what a later read brings.
    m_stores.changed.clear();
    m_locations.changed.clear();
    m_materials.changed.clear();
}

} // namespace stock
