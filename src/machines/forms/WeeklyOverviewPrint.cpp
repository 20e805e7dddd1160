/*
 * Collects the weekly failure and plan figures for one machine, the whole list or a ticked group,
 * and prints them with charts. Each click handler gathers machine numbers and names, lets collect
 * fill the overview tables while Busy blocks the list, and then hands the tables to print. There
 * fillRows supplies one band row per machine, while handlers set on the report compute each title
 * and chart from that row's EvidCislo. The handlers refer to data local to print, so they are
 * attached and removed within the same call.
 */
#include "machines/forms/WeeklyOverviewPrint.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "ui/forms/EscapeWatch.h"
#include "machines/forms/MachineReports.h"
#include "machines/mtbf/FailureFigures.h"
#include "machines/mtbf/PlanFulfilment.h"
#include "machines/mtbf/WeeklyOverview.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/ChartPicture.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QHash>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// A row per machine (or the line), in the tables' order.
void fillRows(core::data::MemDataset &rows, const mtbf::OverviewTables &tables)
{
    using core::data::FieldType;
    rows.declareField(u"EvidCislo"_s, FieldType::String, 15);
    rows.declareField(u"Nazev"_s, FieldType::String, 80);
    rows.open();
    QSet<QString> seen;
    for (const mtbf::OverviewRow &row : tables.mtbf) {
        // The MTBF table alone decides which machines are printed. Several weekly rows of one
        // machine give a single band row, named after the first of them.
        if (seen.contains(row.machine))
            continue;
        seen.insert(row.machine);
        rows.append();
        rows[u"EvidCislo"_s] = row.machine;
        rows[u"Nazev"_s] = row.name;
        rows.post();
    }
    rows.first();
}

// A table's rows by machine, each machine's in week order (the earliest
// first): a print looks a machine up eight times, and a scan of the table
// each time made a print of a thousand machines quadratic.
class RowsByMachine
{
public:
    using Rows = std::vector<const mtbf::OverviewRow *>;

    // Keeps pointers into the table instead of copies, so the table must outlive this object and
    // must not grow or be reordered meanwhile.
    explicit RowsByMachine(const std::vector<mtbf::OverviewRow> &table)
    {
        for (const mtbf::OverviewRow &row : table)
            m_rows[row.machine].push_back(&row);
        // Sorts by falling week value: weeks 1, 3, 2 become 3, 2, 1, so back() is the row with the
        // lowest value. The chart titles depend on that.
        for (Rows &rows : m_rows)
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto *a, const auto *b) { return a->week > b->week; });
    }

    const Rows &of(const QString &machine) const
    {
        // A shared empty list lets a machine without rows be answered by reference too, with no
        // dangling temporary.
        static const Rows none;
        const auto found = m_rows.constFind(machine);
        return found == m_rows.cend() ? none : *found;
    }

private:
    QHash<QString, Rows> m_rows;
};

// The four tables' rows by machine.
struct MachineRows
{
    explicit MachineRows(const mtbf::OverviewTables &tables)
        : mtbf(tables.mtbf)
        , mttr(tables.mttr)
        , downtime(tables.downtime)
        , plan(tables.plan)
    {
    }
    RowsByMachine mtbf;
    RowsByMachine mttr;
    RowsByMachine downtime;
    RowsByMachine plan;
};

// Gives an empty text for a missing row or one not counted, so that a real zero still prints as 0.
// Otherwise the number follows the default locale without group separators, to at most 12
// significant digits.
QString figure(const mtbf::OverviewRow *row, double mtbf::OverviewRow::*value)
{
    if (!row || !row->counted)
        return {};
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(row->*value, 'g', 12);
}

// The chart titles carry the last week's figures; a machine without rows
// in a table gets the title without a value.
QString chartTitle(const QString &chart, const MachineRows &tables, const QString &machine)
{
    const auto last = [&](const RowsByMachine &table) {
        const auto &rows = table.of(machine);
        return rows.empty() ? nullptr : rows.back();
    };
    using Row = mtbf::OverviewRow;
    if (chart == u"lblMTBF")
        return u"MTBF [ "_s + figure(last(tables.mtbf), &Row::value) + u" min ]"_s;
    if (chart == u"lblMTTR")
        return u"MTTR [ "_s + figure(last(tables.mttr), &Row::value) + u" min ]"_s;
    if (chart == u"lblDowntime")
        return u"DOWNTIME [ "_s + figure(last(tables.downtime), &Row::value) + u" min ]"_s;
    // The fulfilled count is value2 and the unfulfilled one is value, hence the swapped look of
    // the arguments: value 2 and value2 5 give "PM [ splněno 5 / nesplněno 2 ]".
    const Row *plan = last(tables.plan);
    return WeeklyOverviewPrint::tr("PM [ splněno %1 / nesplněno %2 ]")
        .arg(figure(plan, &Row::value2), figure(plan, &Row::value));
}

// MTBF, MTTR and the failure time as lines; the plan as bars of the actions
// not fulfilled and fulfilled with their total as points. (The return type
// is deduced: lupdate loses this file's namespace after a return type that
// names another one, and would file the series' names under no class.)
auto chartPicture(const QString &chart, const MachineRows &tables, const QString &machine,
                  const QSizeF &size)
{
    using Series = reporting::ChartPicture::Series;
    using Kind = Series::Kind;
    // This has to stay a reference to the member itself, because the address comparison further
    // down tells the plan from the other tables. A copy would draw the plan as a line. Names other
    // than the first three fall through to the plan.
    const auto &table = chart == u"chMTBF" ? tables.mtbf
        : chart == u"chMTTR"               ? tables.mttr
        : chart == u"chDowntime"           ? tables.downtime
                                           : tables.plan;
    reporting::ChartPicture::Chart drawn;
    const auto &rows = table.of(machine);
    // A row that is not counted yields an empty value instead of being skipped, so each series
    // stays as long as the categories and its points stay under their own periods.
    const auto values = [&rows](const std::function<double(const mtbf::OverviewRow &)> &of) {
        std::vector<std::optional<double>> found;
        for (const mtbf::OverviewRow *row : rows)
            found.push_back(row->counted ? std::optional(of(*row)) : std::nullopt);
        return found;
    };
    for (const mtbf::OverviewRow *row : rows)
        drawn.categories.append(row->period);
    if (&table != &tables.plan) {
        drawn.series.push_back(
            {Kind::Line, {}, QColor(0x1f5fa8), values([](const auto &r) { return r.value; })});
    } else {
        drawn.series.push_back({Kind::Bar, WeeklyOverviewPrint::tr("nesplněno"), QColor(0xc0392b),
                                values([](const auto &r) { return r.value; })});
        drawn.series.push_back({Kind::Bar, WeeklyOverviewPrint::tr("splněno"), QColor(0x27ae60),
                                values([](const auto &r) { return r.value2; })});
        // The total is summed row by row: 2 unfulfilled and 5 fulfilled actions put the point at
        // 7.
        drawn.series.push_back({Kind::Points, WeeklyOverviewPrint::tr("celkem"), QColor(0x2c3e50),
                                values([](const auto &r) { return r.value + r.value2; })});
    }
    return reporting::ChartPicture::chart(drawn, size);
}

// The list disabled and the wait cursor shown while the overview is made.
class Busy
{
public:
    explicit Busy(QWidget &list)
        : m_list(list)
    {
        m_list.setEnabled(false);
    }
    // Runs on early returns and exceptions as well, so a failed or stopped collection does not
    // leave the list disabled.
    ~Busy()
    {
        m_list.setEnabled(true);
        m_list.update();
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    QWidget &m_list;
    const core::services::WaitCursor m_wait;
};

} // namespace

WeeklyOverviewPrint::WeeklyOverviewPrint(core::AppContext &context, shell::Shell &shell,
                                         ui::forms::DatasetGrid &list)
    : m_context(context)
    , m_shell(shell)
    , m_list(list)
{
}

// Adds the machines to the tables one by one, pairing numbers and names by index; a missing name
// becomes an empty one. After false the tables hold just the machines finished so far.
bool WeeklyOverviewPrint::collect(mtbf::OverviewTables &tables, const QStringList &numbers,
                                  const QStringList &names, bool withProgress)
{
    mtbf::FailureFigures figures(m_context.connection);
    // The statistics lend their plan-fulfilment run (none: 0 and 0), as the
    // machines area cannot include the statistics above it.
    mtbf::PlanFulfilment *plan = m_context.services.get<mtbf::PlanFulfilment>();
    mtbf::WeeklyOverview overview(figures, plan);
    const QDate today = m_context.clock.today();
    ui::forms::EscapeWatch escape;
    if (withProgress)
        m_shell.progress.ProgressPanelShow();
    // Hides the panel on each way out, including Escape and an exception from a machine's
    // computation.
    const auto hide = qScopeGuard([&] {
        if (withProgress)
            m_shell.progress.ProgressPanelHide();
    });
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // The position is set before the machine is computed and counts it already: three machines
        // show 33, 67 and 100.
        if (withProgress)
            m_shell.progress.setPosition(int(std::lround(double(i + 1) / numbers.size() * 100)));
        // Escape is polled between machines, so one whose computation has begun is finished before
        // the walk stops.
        if (escape.poll())
            return false;
        overview.addMachine(tables, numbers[i], names.value(i), today);
    }
    return true;
}

// Expects finished tables and changes none of them. Without a reporting service it returns
// silently. An empty line name means separate machines and leaves the line out of the title.
void WeeklyOverviewPrint::print(const mtbf::OverviewTables &tables, const QString &line)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::MemDataset rows(u"Harnik_Stroje"_s);
    fillRows(rows, tables);
    reporting::DatasetReportData data(rows);
    QString title =
        tr("Týdenní přehled") + u"   "_s + mtbf::WeeklyOverview::heading(m_context.clock.today());
    if (!line.isEmpty())
        title += u"   "_s + tr("Linka: ") + line;
    reporting::Report &report = MachineReports::report(prints->frmTisky(), MachineReports::weekly);
    // The charts of the band's machine, from these tables for this print.
    const QStringList titles{u"lblMTBF"_s, u"lblMTTR"_s, u"lblDowntime"_s, u"lblPM"_s};
    const QStringList charts{u"chMTBF"_s, u"chMTTR"_s, u"chDowntime"_s, u"chPM"_s};
    // Indexed once for the whole print. It is declared before the detach guard, so it is destroyed
    // after the handlers that refer to it are gone.
    const MachineRows byMachine(tables);
    // The element name is captured by value, since the loop variable ends long before the report
    // calls the handler. The machine is read from the band at that moment, which lets one handler
    // serve all rows.
    for (const QString &name : titles)
        report.events.beforeElement.insert(
            name, [&byMachine, name](reporting::BandPrint &band, reporting::ElementPrint &e) {
                e.text = chartTitle(name, byMachine, band.value(u"EvidCislo"_s).toString());
            });
    for (const QString &name : charts)
        report.events.beforeElement.insert(
            name, [&byMachine, name](reporting::BandPrint &band, reporting::ElementPrint &e) {
                // The picture is made for the element's own layout size, so a resized element in
                // the report gets a chart of matching proportions.
                e.value = QVariant::fromValue(chartPicture(
                    name, byMachine, band.value(u"EvidCislo"_s).toString(), e.layout->rect.size()));
            });
    // Removes the handlers even when printing throws. Left in the report, they would refer to a
    // destroyed byMachine at the next print.
    const auto detach = qScopeGuard([&] {
        for (const QStringList *names : {&titles, &charts})
            for (const QString &name : *names)
                report.events.beforeElement.remove(name);
    });
    MachineReports::print(*prints, MachineReports::weekly, data, title, false);
}

void WeeklyOverviewPrint::aktulnstroj1Click()
{
    core::data::Dataset &machines = m_list.dataset();
    if (!machines.isActive() || machines.isEmpty())
        return;
    mtbf::OverviewTables tables;
    {
        // The inner block ends before print is called, so the list is enabled again and the wait
        // cursor released by then.
        Busy busy(m_list);
        if (!core::data::runShowingErrors(&m_context.prompt, [&] {
                collect(tables, {machines[u"EvidCislo"_s].asString()},
                        {machines[u"Nazev"_s].asString()}, false);
            }))
            return;
    }
    print(tables, {});
}

void WeeklyOverviewPrint::vechnystroje1Click()
{
    core::data::Dataset &machines = m_list.dataset();
    if (!machines.isActive() || machines.isEmpty())
        return;
    QStringList numbers;
    QStringList names;
    mtbf::OverviewTables tables;
    bool complete = false;
    {
        Busy busy(m_list);
        const bool ran = core::data::runShowingErrors(&m_context.prompt, [&] {
            // Reading the numbers moves the list's own cursor, so the user's row is remembered and
            // restored when the lambda ends, whether it succeeds, is stopped or throws.
            const core::data::Bookmark back = machines.bookmark();
            const auto putBack = qScopeGuard([&] { machines.gotoBookmark(back); });
            for (machines.first(); !machines.eof(); machines.next()) {
                numbers.append(machines[u"EvidCislo"_s].asString());
                names.append(machines[u"Nazev"_s].asString());
            }
            // Works from the copied numbers and names, so the computation does not depend on where
            // the list's cursor stands.
            complete = collect(tables, numbers, names, true);
        });
        // ran is false after an error and complete is false after Escape; in both cases partial
        // tables are not printed.
        if (!ran || !complete)
            return;
    }
    print(tables, {});
}

void WeeklyOverviewPrint::vbrstrojpro1pehledl1Click()
{
    // On a list without check boxes this call just turns them on and asks the user to tick
    // machines. The overview is made by a later call.
    if (!m_list.hasExOption(ui::forms::TSMDBGrid::eoCheckBoxSelect)) {
        m_list.setTickable(true);
        m_list.setWidthOfIndicator(50);
        m_context.prompt.message(
            tr("Nejprve vyberte zaškrtnutím stroje v seznamu a znovu spusťte."));
        return;
    }
    const QStringList numbers = m_list.tickedValues(u"EvidCislo"_s);
    if (numbers.isEmpty()) {
        m_context.prompt.message(tr("Žádné vybrané stroje!"));
        return;
    }
    const std::optional<QString> answer = m_context.prompt.input(tr("Název linky"), {});
    const QString line = answer ? answer->trimmed() : QString();
    // A cancelled prompt and a blank name end the same way, and the ticks stay for another try.
    if (line.isEmpty())
        return;
    const QStringList names = m_list.tickedValues(u"Nazev"_s);
    mtbf::OverviewTables tables;
    {
        Busy busy(m_list);
        // From here on the ticks are cleared on each way out, also after Escape or an error. The
        // ticked values were copied before, so clearing them does not affect the collection.
        const auto unTick = qScopeGuard([this] { m_list.UnSelectAllClick(); });
        bool complete = false;
        if (!core::data::runShowingErrors(&m_context.prompt,
                                          [&] { complete = collect(tables, numbers, names, true); })
            || !complete)
            return;
        // The machines are combined after all of them were collected and before print, which takes
        // its rows from the tables as they then stand.
        mtbf::WeeklyOverview::aggregateLine(tables, line);
    }
    print(tables, line);
}

} // namespace machines
