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
#include "reporting/engine/DatasetReportData.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The four tables side by side, a table per week (the earliest first).
void fillRows(core::data::MemDataset &rows, const mtbf::OverviewTables &tables)
{
    using core::data::FieldType;
    rows.declareField(u"Week"_s, FieldType::Integer);
    rows.declareField(u"Xvalue"_s, FieldType::String, 20);
    rows.declareField(u"EvidCislo"_s, FieldType::String, 15);
    rows.declareField(u"Nazev"_s, FieldType::String, 80);
    for (const QString &value :
         {u"MTBF"_s, u"MTTR"_s, u"Downtime"_s, u"PocetPoruch"_s, u"PMNesplneno"_s, u"PMSplneno"_s})
        rows.declareField(value, FieldType::Integer);
    rows.open();
    for (int week = 5; week >= 1; --week)
        for (size_t i = 0; i < tables.mtbf.size(); ++i) {
            const mtbf::OverviewRow &row = tables.mtbf[i];
            if (row.week != week)
                continue;
            rows.append();
            rows[u"Week"_s] = week;
            rows[u"Xvalue"_s] = row.period;
            rows[u"EvidCislo"_s] = row.machine;
            rows[u"Nazev"_s] = row.name;
            rows[u"MTBF"_s] = qint64(row.value);
            rows[u"MTTR"_s] = qint64(tables.mttr[i].value);
            rows[u"Downtime"_s] = qint64(tables.downtime[i].value);
            rows[u"PocetPoruch"_s] = tables.mttr[i].failures;
            const mtbf::OverviewRow &plan = tables.plan[i];
            rows[u"PMNesplneno"_s] = plan.counted ? QVariant(qint64(plan.value)) : QVariant();
            rows[u"PMSplneno"_s] = plan.counted ? QVariant(qint64(plan.value2)) : QVariant();
            rows.post();
        }
    rows.first();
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

bool WeeklyOverviewPrint::collect(mtbf::OverviewTables &tables, const QStringList &numbers,
                                  const QStringList &names, bool withProgress)
{
    mtbf::FailureFigures figures(m_context.connection);
    // The statistics lend their plan-fulfilment run when none was plugged in.
    mtbf::PlanFulfilment *plan = m_plan ? m_plan : m_context.services.get<mtbf::PlanFulfilment>();
    mtbf::WeeklyOverview overview(figures, plan);
    const QDate today = m_context.clock.today();
    ui::forms::EscapeWatch escape;
    if (withProgress)
        m_shell.progress.ProgressPanelShow();
    const auto hide = qScopeGuard([&] {
        if (withProgress)
            m_shell.progress.ProgressPanelHide();
    });
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (withProgress)
            m_shell.progress.setPosition(int(std::lround(double(i + 1) / numbers.size() * 100)));
        if (escape.poll())
            return false;
        overview.addMachine(tables, numbers[i], names.value(i), today);
    }
    return true;
}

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
    MachineReports::print(*prints, MachineReports::weekly, data, title, false);
}

void WeeklyOverviewPrint::aktulnstroj1Click()
{
    core::data::Dataset &machines = m_list.dataset();
    if (!machines.isActive() || machines.isEmpty())
        return;
    mtbf::OverviewTables tables;
    {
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
            const core::data::Bookmark back = machines.bookmark();
            const auto putBack = qScopeGuard([&] { machines.gotoBookmark(back); });
            for (machines.first(); !machines.eof(); machines.next()) {
                numbers.append(machines[u"EvidCislo"_s].asString());
                names.append(machines[u"Nazev"_s].asString());
            }
            complete = collect(tables, numbers, names, true);
        });
        if (!ran || !complete)
            return;
    }
    print(tables, {});
}

void WeeklyOverviewPrint::vbrstrojpro1pehledl1Click()
{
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
    if (line.isEmpty())
        return;
    const QStringList names = m_list.tickedValues(u"Nazev"_s);
    mtbf::OverviewTables tables;
    {
        Busy busy(m_list);
        const auto unTick = qScopeGuard([this] { m_list.UnSelectAllClick(); });
        bool complete = false;
        if (!core::data::runShowingErrors(&m_context.prompt,
                                          [&] { complete = collect(tables, numbers, names, true); })
            || !complete)
            return;
        mtbf::WeeklyOverview::aggregateLine(tables, line);
    }
    print(tables, line);
}

} // namespace machines
