#include "jobs/capacity/forms/ToolShopPrints.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "jobs/capacity/ToolShopPrintLayouts.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QLocale>
#include <QMenu>
#include <QScopeGuard>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace jobs::capacity::forms {

ToolShopPrints::ToolShopPrints(core::AppContext &context, core::data::TableDataset &rows)
    : m_context(context)
    , m_rows(rows)
{
}

namespace {

using Run = std::function<void(ToolShopPrints &)>;

void addItem(QMenu &on, const std::shared_ptr<ToolShopPrints> &prints, const QString &name,
             const QString &text, Run run)
{
    QAction *action = on.addAction(text);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, &on,
                     [prints, run = std::move(run)] { run(*prints); });
}

// "Editace vlastní šablony" and "Nastavit zpět původní šablonu" of a report.
void addLayoutItems(QMenu &on, const std::shared_ptr<ToolShopPrints> &prints, const QString &key)
{
    addItem(on, prints, u"Editace"_s + key, ToolShopPrints::tr("Editace vlastní šablony"),
            [key](ToolShopPrints &p) { p.editTemplate(key); });
    addItem(on, prints, u"Puvodni"_s + key, ToolShopPrints::tr("Nastavit zpět původní šablonu"),
            [key](ToolShopPrints &p) { p.resetTemplate(key); });
}

} // namespace

void ToolShopPrints::addTo(QMenu &menu, core::AppContext &context,
                           core::data::TableDataset &combinations)
{
    auto prints = std::make_shared<ToolShopPrints>(context, combinations);
    QMenu *labels = menu.addMenu(tr("Etikety"));
    labels->setObjectName(u"Etikety1"_s);
    addItem(*labels, prints, u"aktualni1"_s, tr("aktuální"),
            [](ToolShopPrints &p) { p.printLabels(true); });
    addItem(*labels, prints, u"vse1"_s, tr("vše"), [](ToolShopPrints &p) { p.printLabels(false); });
    addLayoutItems(*labels, prints, ToolShopPrintLayouts::labelsKey);
    QMenu *workers = menu.addMenu(tr("Seznam dle pracovníků"));
    workers->setObjectName(u"Seznamdlepracovniku1"_s);
    addItem(*workers, prints, u"TiskSeznamu1"_s, tr("Tisk"),
            [](ToolShopPrints &p) { p.printWorkers(); });
    addLayoutItems(*workers, prints, ToolShopPrintLayouts::workersKey);
}

void ToolShopPrints::addMonthsTo(QMenu &menu, core::AppContext &context,
                                 core::data::TableDataset &months)
{
    auto prints = std::make_shared<ToolShopPrints>(context, months);
    addItem(menu, prints, u"Tisk1"_s, tr("Tisk"), [](ToolShopPrints &p) { p.printMonths(); });
    addLayoutItems(menu, prints, ToolShopPrintLayouts::monthsKey);
}

reporting::Report *ToolShopPrints::report(const QString &key)
{
    if (!reporting::printsOf(m_context))
        return nullptr;
    reporting::TfrmTisky &tisky = reporting::printsOf(m_context)->frmTisky();
    // The print catalogue knows the labels by name only, with an empty frame:
    // the layout is given here, under the catalogue's name.
    reporting::Report *known = tisky.reportForKey(key);
    if (known && known->builtInLayout().detail.exists())
        return known;
    return &tisky.registerReport(u"r"_s + key, ToolShopPrintLayouts::builtIn(key));
}

void ToolShopPrints::printLabels(bool currentOnly)
{
    reporting::Report *labels = report(ToolShopPrintLayouts::labelsKey);
    if (!labels || m_rows.isEmpty())
        return;
    std::unique_ptr<reporting::ReportData> data;
    if (currentOnly)
        data = std::make_unique<reporting::CurrentReportData>(m_rows);
    else
        data = std::make_unique<reporting::DatasetReportData>(m_rows);
    labels->setData(data.get());
    const auto putBack = qScopeGuard([labels] { labels->setData(nullptr); });
    reporting::PrintJob job;
    job.report = labels;
    job.wholeTime = true;
    reporting::printsOf(m_context)->print(job);
}

void ToolShopPrints::printWorkers()
{
    reporting::Report *list = report(ToolShopPrintLayouts::workersKey);
    if (!list)
        return;
    reporting::DatasetReportData data(m_rows);
    list->setData(&data);
    const auto putBack = qScopeGuard([list] { list->setData(nullptr); });
    reporting::PrintJob job;
    job.report = list;
    job.wholeTime = true;
    job.lists = {&m_rows};
    job.setIndex = [this] { m_rows.setIndexName(u"byOsobniCislo2"_s); };
    reporting::printsOf(m_context)->print(job);
}

void ToolShopPrints::printMonths()
{
    reporting::Report *list = report(ToolShopPrintLayouts::monthsKey);
    if (!list)
        return;
    // The differences of the summary, from the rows as listed.
    double available = 0;
    double real = 0;
    double planned = 0;
    for (m_rows.first(); !m_rows.eof(); m_rows.next()) {
        available += m_rows[u"StrDispHodin"_s].asFloat();
        real += m_rows[u"RealHodin"_s].asFloat();
        planned += m_rows[u"PlanHodin"_s].asFloat();
    }
    m_rows.first();
    const QString planReal = QLocale().toString(planned - real, 'f', 2);
    const QString dispReal = QLocale().toString(available - real, 'f', 2);
    auto &events = list->events.beforeElement;
    events.insert(u"ppvPlanReal"_s, [planReal](reporting::BandPrint &, reporting::ElementPrint &e) {
        e.text = planReal;
    });
    events.insert(u"ppvDispReal"_s, [dispReal](reporting::BandPrint &, reporting::ElementPrint &e) {
        e.text = dispReal;
    });
    reporting::DatasetReportData data(m_rows);
    list->setData(&data);
    const auto putBack = qScopeGuard([list, &events] {
        events.remove(u"ppvPlanReal"_s);
        events.remove(u"ppvDispReal"_s);
        list->setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = list;
    job.wholeTime = true;
    job.lists = {&m_rows};
    reporting::printsOf(m_context)->print(job);
}

void ToolShopPrints::editTemplate(const QString &key)
{
    if (report(key))
        reporting::printsOf(m_context)->frmTisky().editTemplate(key);
}

void ToolShopPrints::resetTemplate(const QString &key)
{
    if (reporting::printsOf(m_context))
        reporting::printsOf(m_context)->templates().resetTemplate(key);
}

} // namespace jobs::capacity::forms
