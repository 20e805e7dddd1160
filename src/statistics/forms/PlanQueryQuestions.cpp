/*
 * Works out which filters a plan fulfilment run counts with and packs them into a PlanQuery. ask()
 * passes through three stages in order: filters chosen now in the dialog, texts taken over from
 * the shell's lists, and a warning when one side alone is filtered. A SourceChoice per side
 * carries the state between the stages, and resolve turns it into the final condition. The two
 * read-only datasets built in the constructor give the dialog and the rights filter a source to
 * work on. A declined warning or a FilterError ends in nullopt, so the caller gets a complete
 * query or none.
 */
#include "statistics/forms/PlanQueryQuestions.h"

#include "statistics/forms/UserSourceFilter.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/filter/FilterError.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using planfulfilment::SourceFilter;

// Two-part questions join their parts with LF, CR.
const QString lineBreak = u"\n\r"_s;

// Gives each source a dataset apart from the register's list, so preparing a filter here leaves
// that list alone. For "Plan" the dataset is named "nxPlan".
std::unique_ptr<core::data::TableDataset> sourceTable(core::AppContext &context,
                                                      const QString &table)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto dataset = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(table), u"nx"_s + table);
    dataset->setFilterCompiler(modules.context().filterCompiler);
    dataset->setReadOnly(true);
    return dataset;
}

// What one source's filter is in a run: none, one the user chose now, or
// the filter its register holds.
struct SourceChoice
{
    QString text;           // readable, for the questions
    SourceFilter condition; // with the user's rights
    // Once true, condition is final and the register's held filter is not looked at for this side.
    bool chosenNow = false;
};

} // namespace

PlanQueryQuestions::PlanQueryQuestions(core::AppContext &context, shell::Shell &shell,
                                       QWidget *parent)
    : m_context(context)
    , m_shell(shell)
    , m_parent(parent)
    , m_maintenance(sourceTable(context, u"Udrzby"_s))
    , m_plan(sourceTable(context, u"Plan"_s))
{
}

PlanQueryQuestions::~PlanQueryQuestions() = default;

std::optional<planfulfilment::PlanQuery> PlanQueryQuestions::ask(QDate from, QDate to)
{
    core::Prompt &prompt = m_context.prompt;
    SourceChoice maintenance;
    SourceChoice plan;
    try {
        if (prompt.ask(tr("Chcete nastavit filtr prov.údržeb a plánu?"))
            == core::Prompt::Answer::Yes) {
            for (auto [source, choice] :
                 {std::pair{m_maintenance.get(), &maintenance}, std::pair{m_plan.get(), &plan}}) {
                ui::forms::TnxFilterDialog dialog(m_context, m_parent);
                dialog.setTable(source);
                // A false result or a blank filter leaves the choice untouched, so a filter held
                // by the register can still step in below.
                if (dialog.ExecuteVV(source == m_plan.get())
                    && !dialog.Filter().trimmed().isEmpty()) {
                    choice->text = dialog.Filter();
                    choice->condition = userSourceFilter(
                        m_shell, *source, dialog.Filter(),
                        source == m_plan.get() ? RightsOf::Plan : RightsOf::Maintenance);
                    choice->chosenNow = true;
                }
            }
        }
    } catch (const core::filter::FilterError &error) {
        prompt.error(error.userText());
        return std::nullopt;
    }
    // Filters the registers still hold from earlier work.
    const shell::RecordFilterLists &lists = m_shell.filters.lists;
    // A null list counts as holding nothing. resolve relies on this: a text that was not chosen
    // now comes from a non-null list, so *list may be dereferenced there.
    const auto held = [](core::data::Dataset *list) {
        return list && list->isFiltered() && !list->filterText().trimmed().isEmpty();
    };
    if (!plan.chosenNow && held(lists.plan))
        plan.text = lists.plan->filterText();
    if (!maintenance.chosenNow && held(lists.udrzby))
        maintenance.text = lists.udrzby->filterText();

    // At most one of the two warnings appears, since each needs its own side's text set and the
    // other side's empty. With both sides filtered, or neither, there is no question.
    if (!plan.text.isEmpty() && maintenance.text.isEmpty()
        && !prompt.confirm(tr("V celkovém plánu je nastaven filtr, ale v provedených údržbách ne!")
                           + lineBreak + tr("Filtr plán : ") + plan.text + lineBreak
                           + tr("Přesto pokračovat?")))
        return std::nullopt;
    if (!maintenance.text.isEmpty() && plan.text.isEmpty()
        && !prompt.confirm(tr("V provedených údržbách je nastaven filtr, ale v celkovém plánu ne!")
                           + lineBreak + tr("Filtr údržby : ") + maintenance.text + lineBreak
                           + tr("Přesto pokračovat?")))
        return std::nullopt;

    planfulfilment::PlanQuery query;
    query.from = from;
    query.to = to;
    const auto resolve = [&](SourceChoice &choice, core::data::Dataset *list,
                             core::data::Dataset &source, RightsOf rights, const QString &ask) {
        if (!choice.chosenNow) {
            // An empty text skips the question. When the user says no, the register's filter is
            // dropped, but an empty filter text still goes through userSourceFilter so that his
            // rights restrict the source.
            const bool attach = !choice.text.isEmpty()
                && prompt.confirm(ask + choice.text + lineBreak
                                  + tr("Připojit k filtru podmínku od - do ?"));
            // The register's filter carries the user's rights already.
            choice.condition =
                attach ? listSourceFilter(*list) : userSourceFilter(m_shell, source, {}, rights);
        }
        return choice.condition;
    };
    try {
        query.plan = resolve(plan, lists.plan, *m_plan, RightsOf::Plan,
                             tr("V celkovém plánu je nastaven tento filtr : "));
        query.maintenance =
            resolve(maintenance, lists.udrzby, *m_maintenance, RightsOf::Maintenance,
                    tr("V provedených údržbách je nastaven tento filtr : "));
    } catch (const core::filter::FilterError &error) {
        prompt.error(error.userText());
        return std::nullopt;
    }
    return query;
}

} // namespace statistics
