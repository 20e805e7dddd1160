/*
 * Carries out one plan print from the choice of filter to the marking of printed orders. print()
 * saves the state of the plan and its professions, then goes either through the filter already
 * applied or through a period dialog; both ways meet in run(), which builds the print job. The
 * job's setIndex callback sorts the list and binds the detail data, so it has to run after the
 * list is filtered and before the report reads it. The shared datasets keep the print's filter and
 * order until the marking is done, and only then does ListState put them back.
 */
#include "maintenance/planprints/PlanPrintRoute.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "maintenance/planprints/PlanPrintData.h"
#include "maintenance/planprints/PrintedOrderMarks.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintSequence.h"

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

using Print = PlanPrintRoute::Print;

// The field order must match the values ListState collects in m_key.
const QString planKey = u"EvidCisloStroje;DruhUdrzby;PC"_s;
// This and the summary condition ask for opposite values of JeDoSouhrnPP, so no item satisfies
// both.
const QString ordersCondition = u"JeVynech = false AND JeDoSouhrnPP = false"_s;
const QString summaryCondition = u"(JeDoSouhrnPP = true)"_s;

// The plan list and its professions as a print found them; put back when the
// print ends, however it ends. The list's filter goes back through the
// record filter, so the user's rights stay joined to it.
class ListState
{
public:
    ListState(core::modules::TDM &dm, const std::function<void(const QString &)> &recordFilter)
        : m_plan(dm.fftPlan)
        , m_professions(dm.fftPlanProfsAll)
        , m_recordFilter(recordFilter)
        , m_text(m_plan.filterText())
        , m_filtered(m_plan.isFiltered())
        , m_index(m_plan.indexName())
        , m_professionsText(m_professions.filterText())
        , m_professionsFiltered(m_professions.isFiltered())
        , m_professionsIndex(m_professions.indexName())
    {
        // Without a current record m_key stays empty, and the destructor then leaves the position
        // alone.
        if (m_plan.isActive() && !m_plan.isEmpty())
            m_key = {m_plan[u"EvidCisloStroje"_s].value(), m_plan[u"DruhUdrzby"_s].value(),
                     m_plan[u"PC"_s].value()};
    }
    ~ListState()
    {
        // An exception leaving a destructor would end the program, and this one may run while
        // another error is already on its way up.
        try {
            // The order matters: filter and index come first, so that locate() searches the list
            // in the shape it had before. The flag is set after the record filter, which gives the
            // saved value the last word whatever the callback does.
            if (m_plan.filterText() != m_text || m_plan.isFiltered() != m_filtered) {
                m_recordFilter(m_text);
                m_plan.setFiltered(m_filtered);
            }
            if (m_plan.indexName() != m_index)
                m_plan.setIndexName(m_index);
            if (!m_key.isEmpty())
                m_plan.locate(planKey, m_key);
            if (m_professions.indexName() != m_professionsIndex)
                m_professions.setIndexName(m_professionsIndex);
            if (m_professions.filterText() != m_professionsText
                || m_professions.isFiltered() != m_professionsFiltered) {
                // The filter is off while its text changes, and the saved flag then decides
                // whether the old text takes effect.
                m_professions.setFiltered(false);
                m_professions.setFilterText(m_professionsText);
                m_professions.setFiltered(m_professionsFiltered);
            }
        } catch (...) {
            // The print's own error is the one the user sees.
        }
    }
    ListState(const ListState &) = delete;
    ListState &operator=(const ListState &) = delete;

private:
    core::data::TableDataset &m_plan;
    core::data::TableDataset &m_professions;
    // Held by reference, so the function must outlive this object, whose destructor calls it.
    const std::function<void(const QString &)> &m_recordFilter;
    QString m_text;
    bool m_filtered;
    QString m_index;
    QVariantList m_key;
    QString m_professionsText;
    bool m_professionsFiltered;
    QString m_professionsIndex;
};

// Decides two things in a print: whether the user's full name is looked up, and whether marking
// the orders as printed is offered.
bool isWorkOrder(Print print)
{
    return print == Print::Orders || print == Print::CurrentOrder
        || PlanPrintRoute::isSummary(print);
}

} // namespace

PlanPrintRoute::PlanPrintRoute(core::modules::TDM &dm, core::Prompt &prompt, Services services)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_services(std::move(services))
{
}

// An empty key means the print has no stored layouts; run() derives the job's storedLayouts from
// it.
QString PlanPrintRoute::templateKey(Print print)
{
    switch (print) {
    case Print::OwnOneLine: return u"Plan1r"_s;
    case Print::CurrentOrder:
    case Print::Orders: return u"PracPrikaz"_s;
    case Print::SummaryByPerson: return u"SouhrnPP"_s;
    case Print::SummaryByMachine: return u"SouhrnPP2"_s;
    case Print::SummaryByShutdown: return u"SouhrnPP3"_s;
    case Print::SummaryByCostCentre: return u"SouhrnPP4"_s;
    case Print::OneLine:
    case Print::Brief:
    case Print::Detailed: break;
    }
    return {};
}

// An empty name leaves the list in the order it already has, as for the brief plan.
QString PlanPrintRoute::listIndex(Print print)
{
    switch (print) {
    case Print::OneLine:
    case Print::OwnOneLine:
    case Print::Detailed: return u"byReportPlan"_s;
    case Print::Brief: return {};
    case Print::CurrentOrder:
    case Print::Orders: return u"byRepPrikaz"_s;
    case Print::SummaryByPerson: return u"bySouhrnPP"_s;
    case Print::SummaryByMachine: return u"bySouhrnPP2"_s;
    case Print::SummaryByShutdown: return u"bySouhrnPP3"_s;
    case Print::SummaryByCostCentre: return u"bySouhrnPP4"_s;
    }
    return {};
}

// run() asks for this only when printing with a period. print() sends the current order down the
// other path, so its empty name is not used there.
QString PlanPrintRoute::periodAction(Print print)
{
    if (print == Print::Orders)
        return u"btnPP"_s;
    if (isSummary(print))
        return u"btnSouhrnPP"_s;
    if (print == Print::CurrentOrder)
        return {};
    return u"btnPlanAll"_s;
}

bool PlanPrintRoute::isSummary(Print print)
{
    return print == Print::SummaryByPerson || print == Print::SummaryByMachine
        || print == Print::SummaryByShutdown || print == Print::SummaryByCostCentre;
}

// AND binds tighter than OR, so "a OR b" has to become "(a OR b) AND condition"; unbracketed, rows
// matching a would escape the condition. A blank filter gives the condition alone, because "()" is
// no valid expression.
QString PlanPrintRoute::bracketed(const QString &filter, const QString &condition)
{
    if (filter.trimmed().isEmpty())
        return condition;
    return u'(' + filter + u") AND "_s + condition;
}

QString PlanPrintRoute::resetQuestion()
{
    return tr("Chcete opravdu nastavit zpět původní šablonu");
}

void PlanPrintRoute::print(Print print, const QString &filterDescription)
{
    core::data::TableDataset &plan = m_dm.fftPlan;
    // Opened before the state is saved, so that ListState can note the current record.
    if (!plan.isActive())
        plan.open();
    // Lives to the end of this method, past the print and the marking question, and restores the
    // list on an early return or an exception too.
    const ListState before(m_dm, m_services.recordFilter);
    // The current order takes the filtered path even without a filter description, since it prints
    // one record and needs no period. The detailed plan alone asks whether to add a period to the
    // filter; a refusal prints by the filter as it stands.
    if (print == Print::CurrentOrder || !filterDescription.isEmpty()) {
        if (print == Print::Detailed
            && m_prompt.confirm(tr("Je aplikován tento filtr: ") + filterDescription + u"\n\r"_s
                                + tr("Připojit k filtru podmínku od - do ?"))) {
            printWithPeriod(print);
            return;
        }
        printFiltered(print);
    } else {
        printWithPeriod(print);
    }
}

void PlanPrintRoute::printFiltered(Print print)
{
    core::data::TableDataset &plan = m_dm.fftPlan;
    // Narrows the user's filter instead of replacing it. With "a OR b" applied, the orders print
    // runs under "(a OR b) AND " followed by ordersCondition.
    if (print == Print::Orders || isSummary(print)) {
        m_services.recordFilter(bracketed(
            plan.filterText(), print == Print::Orders ? ordersCondition : summaryCondition));
        plan.setFiltered(true);
    }
    // Has to come before run(), because it marks and filters the professions of the list being
    // printed.
    if (print == Print::Brief)
        markBriefProfessions();
    run(print, /*withPeriod*/ false);
}

void PlanPrintRoute::printWithPeriod(Print print)
{
    run(print, /*withPeriod*/ true);
}

void PlanPrintRoute::run(Print print, bool withPeriod)
{
    core::data::TableDataset &plan = m_dm.fftPlan;
    reporting::Report &report = m_services.report(print);
    // Declared ahead of binding and so destroyed after it: the binding detaches the report before
    // these rows go away.
    std::unique_ptr<reporting::ReportData> data;
    if (print == Print::CurrentOrder)
        data = std::make_unique<reporting::CurrentReportData>(plan);
    else
        data = std::make_unique<reporting::DatasetReportData>(plan);
    // The details are read once the dialog has filtered the list.
    std::optional<PlanReportBinding> binding;
    reporting::PrintJob job;
    job.report = &report;
    if (withPeriod)
        job.action = periodAction(print);
    else
        job.wholeTime = true;
    job.storedLayouts = !templateKey(print).isEmpty();
    job.cancelable = true;
    // Captures locals by reference, so it may be called only while print(job) below is running.
    // Should it run twice, emplace() first destroys the earlier binding, which clears the report,
    // and then attaches fresh data.
    job.setIndex = [this, print, &binding, &report, &data] {
        if (const QString index = listIndex(print); !index.isEmpty())
            m_dm.fftPlan.setIndexName(index);
        if (print == Print::OneLine || print == Print::OwnOneLine)
            m_dm.fftPlanProfsAll.setIndexName(u"byDatum&"_s);
        // Reads the details under the filter in force at this moment; a filter change after this
        // would not reach them. Lists that are not work orders get an empty user name, which saves
        // them the query.
        binding.emplace(report, m_dm.context().connection, m_dm.fftPlan, *data,
                        isWorkOrder(print) ? PlanPrintData::userFullName(m_dm) : QString());
    };
    // The marking question follows only when the print service returns true.
    if (m_services.print(job))
        offerMarking(print);
}

void PlanPrintRoute::markBriefProfessions()
{
    // The marks live in the shared table: two users printing at once share
    // them, as the brief plan always did.
    core::data::TableDataset &plan = m_dm.fftPlan;
    core::db::Connection &connection = m_dm.context().connection;
    // Clearing the old marks and setting the new ones are committed together, and the professions
    // are filtered by them only after that.
    core::db::SaveScope scope(connection);
    connection.exec(u"UPDATE PlanProfs SET JeVyb = ?"_s, {false});
    // When the list can express its rows as SQL, one statement marks the professions of the shown
    // items.
    if (const auto shown = plan.shownCondition()) {
        // The mark comes first because its placeholder in SET stands before those of the
        // condition.
        QVariantList values{true};
        values.append(shown->values);
        connection.exec(u"UPDATE PlanProfs SET JeVyb = ? WHERE EXISTS (SELECT 1 FROM Plan"
                        " WHERE Plan.EvidCisloStroje = PlanProfs.IDstroje"
                        " AND Plan.DruhUdrzby = PlanProfs.IDprof AND Plan.PC = PlanProfs.ProfPC"_s
                            + (shown->sql.isEmpty() ? QString() : u" AND ("_s + shown->sql + u')')
                            + u')',
                        values);
    } else {
        // Otherwise the list is walked with one update per item. This moves the current record,
        // which ListState puts back after the print.
        for (plan.first(); !plan.eof(); plan.next())
            connection.exec(
                u"UPDATE PlanProfs SET JeVyb = ? WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
                {true, plan[u"EvidCisloStroje"_s].value(), plan[u"DruhUdrzby"_s].value(),
                 plan[u"PC"_s].value()});
    }
    scope.commit();
    core::data::TableDataset &professions = m_dm.fftPlanProfsAll;
    if (!professions.isActive())
        professions.open();
    // Filtering is switched off before the text is set and on again afterwards, so it is applied
    // anew to the marks just written.
    professions.setFiltered(false);
    professions.setFilterText(u"JeVyb = true"_s);
    professions.setFiltered(true);
}

void PlanPrintRoute::offerMarking(Print print)
{
    if (!isWorkOrder(print))
        return;
    PrintedOrderMarks marks(m_dm);
    if (!marks.offered())
        return;
    // The list still has the print's filter here, so markListed() is given the list as it was
    // printed, while the current order passes on the record the list stands on.
    if (print == Print::CurrentOrder) {
        if (m_prompt.confirm(PrintedOrderMarks::currentQuestion()))
            marks.markCurrent(m_dm.fftPlan);
    } else if (m_prompt.confirm(PrintedOrderMarks::allQuestion())) {
        marks.markListed(m_dm.fftPlan);
    }
}

} // namespace maintenance::planprints
