#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// The budget caption of an order series: the first budget period, in the
// table's order, that covers the day, with the offered value of the series'
// orders not rejected whose issue day lies in it.
class SeriesBudget
{
    Q_DECLARE_TR_FUNCTIONS(TfrmObjednavky)

public:
    explicit SeriesBudget(core::modules::TDMobj &dm);

    // "Objednávky řada č.1 [budget od … do … = … čerpáno = … zbývá = …]";
    // empty when no period of the series covers the day.
    QString caption(int series, const QDate &day);
    // The offered value drawn from a series' budget between two days, both
    // included, whatever time of day an order was issued at; none for a
    // series without orders.
    std::optional<core::services::Money> drawn(int series, const QDate &from, const QDate &to);

    // A money amount rounded to hundredths, ties to even.
    static core::services::Money hundredths(core::services::Money amount);

private:
    core::modules::TDMobj &m_dm;
};

} // namespace purchasing::orders
