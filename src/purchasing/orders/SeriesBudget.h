#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// The budget caption of an order series: the first budget period, in the
// table's order, that covers the day, with the offered value of the series'
// orders not rejected whose issue day lies in it.
class SeriesBudget
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    explicit SeriesBudget(core::modules::TDMobj &dm);

    // A budget period with what the series' orders drew from it.
    struct Period
    {
        QString fromText; // Od, Do and Budget as their fields show them
        QString toText;
        QString budgetText;
        core::services::Money budget;
        core::services::Money drawn;
        bool hasOrders = false;
    };
    // Every period of the series covering the day, in the table's order.
    QList<Period> periods(int series, const QDate &day);
    std::optional<Period> firstPeriod(int series, const QDate &day);
    static QString caption(int series, const Period &period);
    // Whether the periods are chosen by the orders' delivery date (the
    // installation of qBudgetKorvel) rather than their issue date.
    bool byDeliveryDate() const;

    // The check before an order is sent for approval: for every period
    // covering the day whose drawn sum (the order included) is above its
    // budget, the warning and "send anyway?"; false on No. The caption is
    // that of the last period checked, empty when none covers the day.
    bool allowsSending(int series, const QDate &day, core::Prompt &prompt, QString *caption);

    // "Objednávky řada č.1 [budget od … do … = … čerpáno = … zbývá = …]";
    // empty when no period of the series covers the day.
    QString caption(int series, const QDate &day);
    // The offered value drawn from a series' budget between two days, both
    // included, whatever time of day an order was issued at; none for a
    // series without orders.
    std::optional<core::services::Money> drawn(int series, const QDate &from, const QDate &to);

private:
    core::modules::TDMobj &m_dm;
};

} // namespace purchasing::orders
