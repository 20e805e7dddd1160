/*
 * Loads the closing values of one period into a hash, so that many cards can be valued without a
 * query for each. A missing entry is told apart from a value of 0.
 */
#include "stock/taking/PeriodStates.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "stock/closing/StoreStateRebuild.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::taking {

PeriodStates PeriodStates::read(const core::db::Connection &connection, const QString &period,
                                bool fifo)
{
    PeriodStates states;
    const auto rows = connection.select(
        u"SELECT KodMat, CisSklad, PocStav, Prijem, PrevodPrij, Vydej, PrevodVyd, PocStavKc, "
        "PrijemKc, PrevodPrijKcFIFO, VydejKcFIFO, PrevodVydKcFIFO, PrumCena FROM SkladStavUco "
        "WHERE UcO = ?"_s,
        {period});
    while (rows->next()) {
        // The 2 is the position of PocStav, where the figures begin after the two key columns; the
        // column order of the SELECT must stay in step with it.
        const Money value = closing::StoreClosing::of(*rows, 2, fifo).value;
        states.m_values.insert(keyOf(rows->value(0).toString(), rows->value(1).toString()), value);
    }
    return states;
}

std::optional<Money> PeriodStates::closingValue(const QString &kodMat, const QString &sklad) const
{
    const auto found = m_values.constFind(keyOf(kodMat, sklad));
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

// Material first, then store, unlike rowKey, so keys of the two kinds must not be mixed.
QString PeriodStates::keyOf(const QString &kodMat, const QString &sklad)
{
    return kodMat.toCaseFolded() + u'\x1f' + sklad.toCaseFolded();
}

} // namespace stock::taking
