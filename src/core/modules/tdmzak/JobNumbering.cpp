#include "core/modules/tdmzak/JobNumbering.h"

#include "core/data/DatasetError.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmobj/FreshReads.h"
#include "core/modules/tdmobj/OrderNumberPattern.h"

#include <QCoreApplication>

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using tdmobj::OrderNumberPattern;

namespace {

const QString counterPosition = u"PorCisZak"_s;
// DalsiIntCis is an unsigned 16-bit field.
constexpr int lastCounter = 65535;

bool isSet(const QVariant &series)
{
    return !series.isNull() && series.toInt() != 0;
}

} // namespace

JobNumbering::JobNumbering(TDMzak &dm)
    : m_dm(dm)
{
}

QString JobNumbering::PriradIntCisZak(int series)
{
    return compose(series).number;
}

JobNumbering::Source JobNumbering::compose(int series)
{
    data::TableDataset &rows = m_dm.fftRadyZak;
    // Another workstation may have numbered a job of the series meanwhile.
    tdmobj::openFresh(rows);
    if (!rows.locate(u"ID"_s, {series}))
        return {};
    const QDate today = m_dm.context().now().date();
    const QVariant shared = rows[u"IDcisRady"_s].value();
    const auto counterOf = [&rows] {
        return rows[u"JeCisZak"_s].asBool() ? QString::number(rows[u"DalsiIntCis"_s].asInt())
                                            : QString();
    };
    Source source;
    if (!rows[u"Vzorec"_s].asString().isEmpty() && rows[u"JeCisZak"_s].asBool() && isSet(shared)) {
        // The series' own formula with the shared series' counter.
        QString counter;
        const bool sharedFound = rows.locate(u"ID"_s, {shared});
        if (sharedFound)
            counter = counterOf();
        source.counterRow = sharedFound ? shared : QVariant(series);
        if (rows.locate(u"ID"_s, {series}))
            source.number = OrderNumberPattern::of(rows, counterPosition).compose(counter, today);
        if (sharedFound)
            rows.locate(u"ID"_s, {shared});
    } else {
        if (isSet(shared) && rows.locate(u"ID"_s, {shared})) {
            source.counterRow = shared;
        } else {
            rows.locate(u"ID"_s, {series});
            source.counterRow = series;
        }
        source.number = OrderNumberPattern::of(rows, counterPosition).compose(counterOf(), today);
    }
    source.number.truncate(numberSize);
    return source;
}

bool JobNumbering::taken(const QString &number, int series, const QVariant &counterRow) const
{
    // The jobs numbered from the same counter: the series', the counter
    // series' and those of every series sharing it. The number is found
    // through its index by the index's collation, then compared exactly.
    db::Connection &connection = m_dm.context().connection;
    const schema::IndexDef &byNumber = *m_dm.fftZakH.table().index(u"byPCisZak"_s);
    const QString indexed = u"{PCisZak} COLLATE "_s
        + db::collationName(byNumber.fields.front().collation) + u" = ? AND "_s;
    return connection
        .exec(db::quotedSql(connection,
                            u"SELECT 1 FROM {ZakH} WHERE "_s + indexed
                                + u"{PCisZak} = ? AND ({IDradyZak} = ? OR "
                                  u"{IDradyZak} IN (SELECT {ID} FROM {RadyZak} WHERE {ID} = ? "
                                  u"OR {IDcisRady} = ?)) LIMIT 1"_s),
              {number, number, series, counterRow, counterRow})
        .next();
}

QString JobNumbering::assign(int series)
{
    db::Connection &connection = m_dm.context().connection;
    // Lock the rows the number can come from before reading them: the series
    // and the series it shares its counter with.
    connection.exec(
        db::quotedSql(connection,
                      u"UPDATE {RadyZak} SET {DalsiIntCis} = {DalsiIntCis} WHERE {ID} = ? "
                      u"OR {ID} = (SELECT {IDcisRady} FROM {RadyZak} WHERE {ID} = ?)"_s),
        {series, series});
    // A counter at its top cannot be advanced: the job is refused with its
    // series named, before the field's range check would refuse the write.
    const auto advance = [&connection](const QVariant &row) {
        QSqlQuery counter = connection.exec(
            db::quotedSql(connection,
                          u"SELECT {DalsiIntCis}, {Nazev} FROM {RadyZak} WHERE {ID} = ?"_s),
            {row});
        if (counter.next() && counter.value(0).toInt() >= lastCounter)
            throw data::DatasetError(
                QCoreApplication::translate(
                    "core::modules::TDMzak",
                    "Řada zakázek \"%1\" už nemá další číslo (čítač je na %2). Zakázku nelze "
                    "uložit; upravte vzorec řady.")
                    .arg(counter.value(1).toString())
                    .arg(lastCounter));
        data::boundWrite(connection, u"RadyZak"_s,
                         u"UPDATE {RadyZak} SET {DalsiIntCis} = {DalsiIntCis} + 1 WHERE {ID} = ?"_s,
                         {row});
    };
    Source source = compose(series);
    // A counter set back (a formula saved again) moves on past the numbers
    // jobs of the same counter already have; a number without a counter
    // part cannot.
    while (!source.counterRow.isNull() && !source.number.isEmpty()
           && taken(source.number, series, source.counterRow)) {
        advance(source.counterRow);
        Source next = compose(series);
        if (next.number == source.number)
            break;
        source = std::move(next);
    }
    if (!source.counterRow.isNull())
        advance(source.counterRow);
    return source.number;
}

} // namespace core::modules::tdmzak
