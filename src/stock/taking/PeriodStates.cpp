#include "stock/taking/PeriodStates.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/StockQuantity.h"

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
        const double quantity = core::services::roundQuantity(
            rows->value(2).toDouble() + rows->value(3).toDouble() + rows->value(4).toDouble()
            - rows->value(5).toDouble() - rows->value(6).toDouble());
        Money value;
        if (quantity != 0 && fifo) {
            value = Money::fromSqlValue(rows->value(7)) + Money::fromSqlValue(rows->value(8))
                + Money::fromSqlValue(rows->value(9)) - Money::fromSqlValue(rows->value(10))
                - Money::fromSqlValue(rows->value(11));
        } else if (quantity != 0) {
            value = Money::product(quantity, Money::fromSqlValue(rows->value(12)));
        }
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

QString PeriodStates::keyOf(const QString &kodMat, const QString &sklad)
{
    return kodMat.toCaseFolded() + u'\x1f' + sklad.toCaseFolded();
}

} // namespace stock::taking
