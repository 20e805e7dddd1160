/*
 * Sums maintenance costs over exactly the rows a list shows, by putting the list's compiled
 * condition behind a common totals select. open swaps that statement into the shared query, follow
 * repeats this after the list was reread, and close restores the machine's statement and master.
 * listed runs the same select on its own and leaves the shared query alone.
 */
#include "machines/history/CostTotals.h"

#include "core/data/DatasetError.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/tdm/CostSum.h"
#include "core/services/Money.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace machines::history {

CostTotals::CostTotals(core::data::QueryDataset &totals, core::data::TableDataset &list)
    : m_totals(totals)
    , m_list(list)
    , m_machineSql(totals.sql())
    , m_machine(totals.master())
{
}

namespace {

core::filter::SqlCondition shownRows(const core::data::TableDataset &list)
{
    const auto shown = list.shownCondition();
    if (!shown)
        // Such a filter decides in memory; the database cannot sum by it.
        throw core::data::DatasetError(QCoreApplication::translate(
            "machines::history::CostTotals", "Součty nelze spočítat pro tento filtr."));
    return *shown;
}

} // namespace

void CostTotals::open()
{
    // If the filter cannot be compiled, the exception leaves the query closed but its statement
    // and master as they were.
    m_totals.close();
    const core::filter::SqlCondition shown = shownRows(m_list);
    // The list's condition holds the machine (or the subtree) itself; the
    // master would bind its number to the first placeholder.
    m_totals.setMaster(nullptr, {});
    m_totals.setSql(core::modules::tdm::costTotalsSelect(m_list.connection().dialect())
                    + u" WHERE "_s + shown.sql);
    m_totals.setParams(shown.values);
    m_totals.open();
    // Set last, so a first opening that fails does not make follow act later.
    m_followsList = true;
}

// Does nothing unless the totals were opened here, so the machine's own totals are left alone.
void CostTotals::follow()
{
    if (!m_followsList)
        return;
    if (m_list.isActive())
        open();
    else
        close();
}

void CostTotals::close()
{
    m_followsList = false;
    m_totals.close();
    m_totals.setSql(m_machineSql);
    m_totals.setMaster(m_machine, u"EvidCislo"_s);
}

bool CostTotals::isOpen() const
{
    return m_totals.isActive();
}

QVariantMap CostTotals::listed(core::data::TableDataset &list)
{
    QVariantMap sums;
    if (!list.isActive())
        return sums;
    const core::filter::SqlCondition shown = shownRows(list);
    QSqlQuery query =
        list.connection().exec(core::modules::tdm::costTotalsSelect(list.connection().dialect())
                                   + u" WHERE "_s + shown.sql,
                               shown.values);
    // A count of zero gives an empty map, which callers can tell from costs that sum to zero.
    if (!query.next() || query.value(u"Pocet"_s).toInt() == 0)
        return sums;
    // The total is added up as Money and converted at the end: 10.10 and 5.05 give 15.15 without
    // adding doubles.
    core::services::Money total;
    for (const QString &name : core::modules::tdm::costFields()) {
        const core::services::Money sum = core::services::Money::fromSqlValue(query.value(name));
        sums.insert(name, sum.toDouble());
        total += sum;
    }
    sums.insert(u"CelkNakladyCalc"_s, total.toDouble());
    for (const QString &hours : {u"Prostoj"_s, u"Trvani"_s})
        sums.insert(hours, query.value(hours).toDouble());
    return sums;
}

} // namespace machines::history
