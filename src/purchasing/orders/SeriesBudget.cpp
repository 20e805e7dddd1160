/*
 * Compares what a series' orders have drawn with the budget periods covering a day, for a caption
 * and for the check before sending. periods picks the covering rows of nxObjBudget and calls drawn
 * for each, which runs the shared budget query over that period's dates. firstPeriod, the captions
 * and allowsSending all build on periods, so each call reads the figures afresh. Both datasets
 * belong to TDMobj, which is why their filter and range are put back after use.
 */
#include "purchasing/orders/SeriesBudget.h"

#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace purchasing::orders {

SeriesBudget::SeriesBudget(core::modules::TDMobj &dm)
    : m_dm(dm)
{
}

// An empty result means the query has no line for the series, which differs from a line with a sum
// of 0.
std::optional<Money> SeriesBudget::drawn(int series, const QDate &from, const QDate &to)
{
    core::data::QueryDataset &sums = m_dm.budgetQuery();
    // The sums are compared by day: the last day's orders count whatever
    // their time of issue.
    const bool filtered = sums.isFiltered();
    if (sums.isActive())
        sums.close();
    // A filter left on the shared query could hide the series from locate. It is set back on both
    // ways out, also when opening fails.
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

QList<SeriesBudget::Period> SeriesBudget::periods(int series, const QDate &day)
{
    QList<Period> found;
    if (!day.isValid())
        return found;
    core::data::TableDataset &rows = m_dm.nxObjBudget;
    const bool wasActive = rows.isActive();
    rows.setIndexName(u"byDefault"_s);
    // Both ends of the range are the same series, so only its own periods are read.
    rows.setRange({series}, {series});
    struct Covering
    {
        QDate from;
        QDate to;
        Period period;
    };
    QList<Covering> covering;
    try {
        rows.isActive() ? rows.refresh() : rows.open();
        for (rows.first(); !rows.eof(); rows.next()) {
            const QDate from = rows[u"Od"_s].asDate();
            const QDate to = rows[u"Do"_s].asDate();
            // Both end days belong to the period: for 1 to 31 January, the 1st and the 31st are
            // covered. A row lacking either date is skipped.
            if (!from.isValid() || !to.isValid() || day < from || day > to)
                continue;
            Period period;
            period.fromText = rows[u"Od"_s].displayText();
            period.toText = rows[u"Do"_s].displayText();
            period.budgetText = rows[u"Budget"_s].displayText();
            period.budget = rows[u"Budget"_s].asMoney();
            covering.append({from, to, period});
        }
    } catch (...) {
        rows.cancelRange();
        throw;
    }
    // The range is lifted before the sums are queried, so an error in drawn can't leave the shared
    // table restricted to one series.
    rows.cancelRange();
    if (!wasActive)
        rows.close();
    for (Covering &c : covering) {
        const std::optional<Money> used = drawn(series, c.from, c.to);
        c.period.hasOrders = used.has_value();
        c.period.drawn = used.value_or(Money());
        found.append(c.period);
    }
    return found;
}

std::optional<SeriesBudget::Period> SeriesBudget::firstPeriod(int series, const QDate &day)
{
    const QList<Period> found = periods(series, day);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

bool SeriesBudget::byDeliveryDate() const
{
    // Compares addresses: the question is whether budgetQuery returns that very dataset.
    return &m_dm.budgetQuery() == &m_dm.qBudgetKorvel;
}

QString SeriesBudget::caption(int series, const Period &period)
{
    // Without orders the drawn amount stays blank, yet the remainder is still shown and equals the
    // whole budget.
    return tr("Objednávky řada č.") + QString::number(series) + tr(" [budget od ") + period.fromText
        + tr(" do ") + period.toText + u" = "_s + period.budgetText + tr(" čerpáno = ")
        + (period.hasOrders ? core::data::formatMoney(period.drawn) : QString()) + tr(" zbývá = ")
        + core::data::formatMoney(period.budget - period.drawn) + u"]"_s;
}

QString SeriesBudget::caption(int series, const QDate &day)
{
    const std::optional<Period> period = firstPeriod(series, day);
    return period ? caption(series, *period) : QString();
}

bool SeriesBudget::allowsSending(int series, const QDate &day, core::Prompt &prompt,
                                 QString *caption)
{
    // Each period over budget asks its own question, and the first No ends the check.
    for (const Period &period : periods(series, day)) {
        // Written before the budget test, so after a No the caption is that of the refused period.
        // The class name is needed because the parameter hides the method.
        if (caption)
            *caption = SeriesBudget::caption(series, period);
        // Drawing exactly the budget is still allowed: 1000 of 1000 passes without a warning.
        if (period.drawn <= period.budget)
            continue;
        prompt.warning(tr("Překročen budget řady na období od ") + period.fromText + tr(" do ")
                       + period.toText + u"\n\r"_s + tr("Budget : ") + period.budgetText + u"\n\r"_s
                       + tr("Suma nab.cen : ") + core::data::formatMoney(period.drawn));
        if (!prompt.confirm(tr("Chcete přesto objednávku poslat ke schválení?")))
            return false;
    }
    return true;
}

} // namespace purchasing::orders
