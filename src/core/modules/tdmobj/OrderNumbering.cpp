/*
 * Builds the next number of an order series and, for a stored order, uses up its counter. Both
 * public methods go through compose, which also leaves fftRadyObj on the row it took the counter
 * from; assign depends on that position. In assign the order is fixed: lock, compose, check the
 * limit, advance.
 */
#include "core/modules/tdmobj/OrderNumbering.h"

#include "core/app/Prompt.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmobj/OrderNumberPattern.h"

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

namespace {

constexpr int counterMaximum = 65535;

} // namespace

OrderNumbering::OrderNumbering(TDMobj &dm)
    : m_dm(dm)
{
}

QString OrderNumbering::PriradIntCisObj(int series)
{
    return compose(series).number;
}

OrderNumbering::Source OrderNumbering::compose(int series)
{
    data::TableDataset &rows = m_dm.fftRadyObj;
    // Another workstation may have numbered an order of the series meanwhile.
    rows.isActive() ? rows.refresh() : rows.open();
    if (!rows.locate(u"ID"_s, {series}))
        return {};
    const OrderNumberPattern own = OrderNumberPattern::of(rows);
    const QVariant shared = rows[u"IDcisRady"_s].value();
    // A series with its own Vzorec and JeCisObj on borrows only the counter of the series in
    // IDcisRady. Without either of them, the other series' whole pattern is used as well.
    const bool sharedCounterOnly =
        !rows[u"Vzorec"_s].asString().isEmpty() && rows[u"JeCisObj"_s].asBool() && !shared.isNull();
    const QDate today = m_dm.context().now().date();

    OrderNumberPattern pattern = own;
    QVariant counterRow = series;
    if (!shared.isNull() && rows.locate(u"ID"_s, {shared})) {
        counterRow = shared;
        if (!sharedCounterOnly)
            pattern = OrderNumberPattern::of(rows);
    } else if (sharedCounterOnly) {
        // The counter series is gone or inactive: no counter part.
        rows.locate(u"ID"_s, {series});
        return {own.compose({}, today), {}};
    } else {
        rows.locate(u"ID"_s, {series});
    }
    // The cursor now stands on the shared series if it was found, otherwise on the series itself,
    // so this flag and the counter fields below belong to that row. The null counterRow returned
    // here tells assign that there is nothing to advance.
    if (!rows[u"JeCisObj"_s].asBool())
        return {pattern.compose({}, today), {}};
    const QString counter = OrderNumberPattern::counterPart(rows[u"DalsiIntCis"_s].asInt(),
                                                            rows[u"VzorCisObjNuly"_s].asBool(),
                                                            rows[u"VzorCisObjMist"_s].asInt());
    return {pattern.compose(counter, today), counterRow};
}

QString OrderNumbering::assign(int series)
{
    db::Connection &connection = m_dm.context().connection;
    // Lock the rows the number can come from before reading them: the series
    // and the series it shares its counter with.
    connection.exec(
        db::quotedSql(connection,
                      u"UPDATE {RadyObj} SET {DalsiIntCis} = {DalsiIntCis} WHERE {ID} = ? "
                      u"OR {ID} = (SELECT {IDcisRady} FROM {RadyObj} WHERE {ID} = ?)"_s),
        {series, series});
    // The number is built afresh here, so it can differ from one PriradIntCisObj returned earlier.
    const Source source = compose(series);
    if (source.counterRow.isNull())
        return source.number;
    const int next = m_dm.fftRadyObj[u"DalsiIntCis"_s].asInt();
    // The last number given is 65534, which moves the stored counter to 65535; from then on the
    // series is refused before anything is advanced.
    if (next >= counterMaximum) {
        data::refuse(m_dm.context().prompt,
                     tr("Nelze! Číselná řada objednávek je vyčerpána (%1).\r\n"
                        "Uložte v řadě nový vzorec čísla.")
                         .arg(next));
    }
    data::boundWrite(connection, u"RadyObj"_s,
                     u"UPDATE {RadyObj} SET {DalsiIntCis} = {DalsiIntCis} + 1 WHERE {ID} = ?"_s,
                     {source.counterRow});
    return source.number;
}

} // namespace core::modules::tdmobj
