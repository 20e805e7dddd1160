#include "core/modules/tdmobj/BudgetFilters.h"

#include "core/modules/TDMobj.h"
#include "core/db/QuotedSql.h"

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

namespace {

// Per series, the offered value of its orders not rejected whose date field
// lies from :DatumOd to :DatumDo (both included); 0 for a series without
// such orders.
QString budgetSql(const db::Connection &connection, const QString &dateField)
{
    return db::quotedSql(
        connection,
        u"SELECT {IDradyObj}, CAST(SUM(CASE WHEN {%1} >= :DatumOd AND {%1} <= :DatumDo "
        u"AND ({JeZamitnuto} IS NULL OR NOT {JeZamitnuto}) THEN {KcNab} ELSE 0 END) AS BIGINT) "
        u"AS {KcNab} FROM {ObjH} GROUP BY {IDradyObj} ORDER BY {IDradyObj}"_s.arg(dateField));
}

} // namespace

BudgetFilters::BudgetFilters(TDMobj &dm)
    : m_dm(dm)
{
    const db::Connection &connection = dm.context().connection;
    dm.qBudget.setSql(budgetSql(connection, u"DatVyst"_s));
    dm.qBudgetKorvel.setSql(budgetSql(connection, u"Termin"_s));
    const auto ofCurrentDecision = [this](const data::Dataset &row) {
        const data::TableDataset &decisions = m_dm.fftSchvalObjAll;
        if (!decisions.isActive() || decisions.isEmpty())
            return false;
        const data::Field &series = decisions[u"IDradyObj"_s];
        return !series.isNull() && row[u"IDradyObj"_s].asLargeInt() == series.asLargeInt();
    };
    for (data::Dataset *budgets :
         {static_cast<data::Dataset *>(&dm.tblObjBudget), static_cast<data::Dataset *>(&dm.qBudget),
          static_cast<data::Dataset *>(&dm.qBudgetKorvel)}) {
        budgets->events.onFilterRecord += ofCurrentDecision;
        budgets->setFiltered(true);
    }
    for (data::QueryDataset *sums : {&dm.qBudget, &dm.qBudgetKorvel}) {
        sums->declareField(u"IDradyObj"_s, data::FieldType::Word32);
        sums->declareField(u"KcNab"_s, data::FieldType::Currency);
    }

    dm.nxObjUctyRady.events.onFilterRecord += [this](const data::Dataset &account) {
        return account[u"Stredisko"_s].asString() == m_dm.shared().AktStrediskoRadyObj;
    };
    dm.nxObjUctyRady.setFiltered(true);
}

} // namespace core::modules::tdmobj
