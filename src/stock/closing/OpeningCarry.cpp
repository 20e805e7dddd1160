/*
 * Each row of the closed period is turned into a closing quantity and value by
 * `ClosingFields::Period`, and the rows for the next period are gathered in memory before a single
 * `insertRows` call writes them. Reading and writing use the same table, `SkladSmStavUco`, under
 * two different values of `UcO`. No existing row of the next period is looked for or updated here.
 */
#include "stock/closing/OpeningCarry.h"

#include "stock/closing/BatchWrite.h"
#include "stock/closing/CodeKey.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/tdmsklad/ClosingFields.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

OpeningCarry::OpeningCarry(const core::db::Connection &connection, bool fifo,
                           std::optional<Rounded> rounded)
    : m_connection(connection)
    , m_fifo(fifo)
    , m_rounded(std::move(rounded))
{
}

int OpeningCarry::run(const QString &closed, const QString &next)
{
    // The account comes from a subquery, not a join, so a material the catalogue does not know
    // still returns a row, with a null account.
    const auto rows = m_connection.select(
        u"SELECT s.KodMat, (SELECT m.SklUcet FROM MatCis m WHERE %1 = s.KodMat), s.PocStav, "
        u"s.Prijem, s.StorVydMi, s.Vydej, s.StorPriMi, s.PocStavKc, s.PrijemKc, s.StorVydMiKc, "
        u"s.PrumCena, s.VydejKcFIFO, s.StorPriMiKcFIFO, s.DatPoslVyd, s.DatPoslPri "
        u"FROM SkladSmStavUco s WHERE s.UcO = ? ORDER BY s.KodMat"_s.arg(
            core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s)),
        {closed});
    const QVariant zero = Money().toSqlValue();
    // The key stays empty unless the exception names exactly the period being opened; an empty key
    // switches the rounding off below.
    const QString roundedKey =
        m_rounded && m_rounded->period == next ? codeKey(m_rounded->material) : QString();
    QList<QVariantList> opening;
    while (rows->next()) {
        core::modules::tdmsklad::ClosingFields::Period state;
        state.pocStav = rows->value(2).toDouble();
        state.prijem = rows->value(3).toDouble();
        state.storVydMi = rows->value(4).toDouble();
        state.vydej = rows->value(5).toDouble();
        state.storPriMi = rows->value(6).toDouble();
        state.pocStavKc = Money::fromSqlValue(rows->value(7));
        state.prijemKc = Money::fromSqlValue(rows->value(8));
        state.storVydMiKc = Money::fromSqlValue(rows->value(9));
        state.prumCena = Money::fromSqlValue(rows->value(10));
        state.vydejKcFIFO = Money::fromSqlValue(rows->value(11));
        state.storPriMiKcFIFO = Money::fromSqlValue(rows->value(12));
        const double quantity = state.closingQuantity();
        const Money value = state.closingValue(m_fifo);
        // Both must be nil to skip a material. Quantity 0 with value 0.001 is dropped, quantity 0
        // with 3.00 is carried, and quantity 0 with -3.00 still gets a row, opening at 0.
        if (quantity == 0 && value.hundredths() == Money())
            continue;
        Money carried = value.hundredths() > Money() ? value : Money();
        if (!roundedKey.isEmpty() && codeKey(rows->value(0).toString()) == roundedKey)
            carried = carried.hundredths();
        // The values match the column list of `insertRows` by position, so both must change
        // together. Movements start at zero, and `PrumCena` is given no value.
        opening.append({next, rows->value(0), rows->value(1), quantity, carried.toSqlValue(),
                        rows->value(13), rows->value(14), 0.0, zero, 0.0, zero, 0.0, 0.0, 0, zero,
                        zero});
    }
    insertRows(m_connection, u"SkladSmStavUco"_s,
               {u"UcO"_s, u"KodMat"_s, u"SklUcet"_s, u"PocStav"_s, u"PocStavKc"_s, u"DatPoslVyd"_s,
                u"DatPoslPri"_s, u"Prijem"_s, u"PrijemKc"_s, u"StorVydMi"_s, u"StorVydMiKc"_s,
                u"Vydej"_s, u"StorPriMi"_s, u"PocDoklR"_s, u"VydejKcFIFO"_s, u"StorPriMiKcFIFO"_s},
               opening);
    return int(opening.size());
}

} // namespace stock::closing
