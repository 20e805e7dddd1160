#include "purchasing/orders/SeriesBudget.h"

#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace purchasing::orders {

SeriesBudget::SeriesBudget(core::modules::TDMobj &dm)
    : m_dm(dm)
{
}

Money SeriesBudget::hundredths(Money amount)
{
    const qint64 units = amount.units();
    qint64 whole = units / 100;
    const qint64 rest = units % 100;
    const qint64 magnitude = rest < 0 ? -rest : rest;
    if (magnitude > 50 || (magnitude == 50 && whole % 2 != 0))
        whole += units < 0 ? -1 : 1;
    return Money::fromUnits(whole * 100);
}

std::optional<Money> SeriesBudget::drawn(int series, const QDate &from, const QDate &to)
{
    core::data::QueryDataset &sums = m_dm.budgetQuery();
    // The sums are compared by day: the last day's orders count whatever
    // their time of issue.
    const bool filtered = sums.isFiltered();
    if (sums.isActive())
        sums.close();
    sums.setFiltered(false);
    sums.setParam(u"DatumOd"_s, QDateTime(from, QTime(0, 0)));
    sums.setParam(u"DatumDo"_s, QDateTime(to, QTime(23, 59, 59, 999)));
    std::optional<Money> total;
    try {
        sums.open();
        if (sums.locate(u"IDradyObj"_s, {series}))
            total = sums[u"KcNab"_s].asMoney();
        sums.close();
    } catch (...) {
        sums.setFiltered(filtered);
        throw;
    }
    sums.setFiltered(filtered);
    return total;
}

QString SeriesBudget::caption(int series, const QDate &day)
{
    core::data::TableDataset &periods = m_dm.nxObjBudget;
    const bool wasActive = periods.isActive();
    periods.setIndexName(u"byDefault"_s);
    periods.setRange({series}, {series});
    QString text;
    try {
        periods.isActive() ? periods.refresh() : periods.open();
        for (periods.first(); !periods.eof(); periods.next()) {
            const QDate from = periods[u"Od"_s].asDate();
            const QDate to = periods[u"Do"_s].asDate();
            if (!from.isValid() || !to.isValid() || day < from || day > to)
                continue;
            const Money budget = periods[u"Budget"_s].asMoney();
            const std::optional<Money> used = drawn(series, from, to);
            QLocale locale;
            locale.setNumberOptions(QLocale::OmitGroupSeparator);
            text = tr("Objednávky řada č.") + QString::number(series) + tr(" [budget od ")
                + periods[u"Od"_s].displayText() + tr(" do ") + periods[u"Do"_s].displayText()
                + u" = "_s + periods[u"Budget"_s].displayText() + tr(" čerpáno = ")
                + (used ? used->toString() : QString()) + tr(" zbývá = ")
                + locale.toString(hundredths(budget - used.value_or(Money())).toDouble(), 'g', 15)
                + u"]"_s;
            break;
        }
    } catch (...) {
        periods.cancelRange();
        throw;
    }
    periods.cancelRange();
    if (!wasActive)
        periods.close();
    return text;
}

} // namespace purchasing::orders
