/*
 * Adds label and worker-list submenus to a menu and runs their prints over one dataset of
 * combinations. The menu actions share one object, which finds or registers the report for a key,
 * lends it the data for the length of a print and takes the data back. Template editing goes
 * through the same lookup, while a reset goes straight to the template store. Without the printing
 * services in the context the actions do nothing.
 */
#include "jobs/capacity/forms/CombinationPrints.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "jobs/capacity/CombinationPrintLayouts.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QMenu>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace jobs::capacity::forms {

CombinationPrints::CombinationPrints(core::AppContext &context,
                                     core::data::TableDataset &combinations)
    : m_context(context)
    , m_combinations(combinations)
{
}

void CombinationPrints::addTo(QMenu &menu, core::AppContext &context,
                              core::data::TableDataset &combinations)
{
    // Each action's handler holds a share of this object, so it lives as long as the handlers do.
    // The context and the dataset are held by reference and must outlive the menu.
    auto prints = std::make_shared<CombinationPrints>(context, combinations);
    const auto item = [&](QMenu &on, const QString &name, const QString &text, auto run) {
        QAction *action = on.addAction(text);
        action->setObjectName(name);
        // With the menu as the receiver, the connection ends when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, &menu, [prints, run] { run(*prints); });
    };
    QMenu *labels = menu.addMenu(tr("Etikety"));
    labels->setObjectName(u"Etikety1"_s);
    item(*labels, u"aktualni1"_s, tr("aktuální"),
         [](CombinationPrints &p) { p.printLabels(true); });
    item(*labels, u"vse1"_s, tr("vše"), [](CombinationPrints &p) { p.printLabels(false); });
    const QString labelsKey = CombinationPrintLayouts::labelsKey;
    item(*labels, u"EditaceEtiket1"_s, tr("Editace vlastní šablony"),
         [labelsKey](CombinationPrints &p) { p.editTemplate(labelsKey); });
    item(*labels, u"PuvodniEtikety1"_s, tr("Nastavit zpět původní šablonu"),
         [labelsKey](CombinationPrints &p) { p.resetTemplate(labelsKey); });
    QMenu *workers = menu.addMenu(tr("Seznam dle pracovníků"));
    workers->setObjectName(u"Seznamdlepracovniku1"_s);
    const QString workersKey = CombinationPrintLayouts::workersKey;
    item(*workers, u"TiskSeznamu1"_s, tr("Tisk"), [](CombinationPrints &p) { p.printWorkers(); });
    item(*workers, u"EditaceSeznamu1"_s, tr("Editace vlastní šablony"),
         [workersKey](CombinationPrints &p) { p.editTemplate(workersKey); });
    item(*workers, u"PuvodniSeznam1"_s, tr("Nastavit zpět původní šablonu"),
         [workersKey](CombinationPrints &p) { p.resetTemplate(workersKey); });
}

// Answers null just when the printing services are missing, so a caller that got a report may use
// m_context.prints unchecked. A key other than labelsKey is given the workers' layout when it has
// to be registered.
reporting::Report *CombinationPrints::report(const QString &key)
{
    if (!m_context.prints)
        return nullptr;
    reporting::TfrmTisky &tisky = m_context.prints->frmTisky();
    // The print catalogue knows the labels by name only, with an empty frame:
    // the layout is given here, under the catalogue's name.
    reporting::Report *known = tisky.reportForKey(key);
    // A catalogue entry counts as usable once its built-in layout has a detail band; an entry with
    // an empty frame is registered with a real layout below.
    if (known && known->builtInLayout().detail.exists())
        return known;
    return &tisky.registerReport(u"r"_s + key,
                                 key == CombinationPrintLayouts::labelsKey
                                     ? CombinationPrintLayouts::labels()
                                     : CombinationPrintLayouts::workers());
}

void CombinationPrints::printLabels(bool currentOnly)
{
    reporting::Report *labels = report(CombinationPrintLayouts::labelsKey);
    if (!labels || m_combinations.isEmpty())
        return;
    // The data object is declared before the guard below. Locals are destroyed in reverse order,
    // so the report lets go of the pointer before the data is gone, also when printing throws.
    std::unique_ptr<reporting::ReportData> data;
    if (currentOnly)
        data = std::make_unique<reporting::CurrentReportData>(m_combinations);
    else
        data = std::make_unique<reporting::DatasetReportData>(m_combinations);
    labels->setData(data.get());
    // The report stays registered after this call and would otherwise keep a pointer to a
    // destroyed local object.
    const auto putBack = qScopeGuard([labels] { labels->setData(nullptr); });
    reporting::PrintJob job;
    job.report = labels;
    job.wholeTime = true;
    m_context.prints->print(job);
}

// Unlike the labels, an empty dataset is not turned away here but goes on to the print.
void CombinationPrints::printWorkers()
{
    reporting::Report *list = report(CombinationPrintLayouts::workersKey);
    if (!list)
        return;
    reporting::DatasetReportData data(m_combinations);
    list->setData(&data);
    const auto putBack = qScopeGuard([list] { list->setData(nullptr); });
    reporting::PrintJob job;
    job.report = list;
    job.wholeTime = true;
    job.lists = {&m_combinations};
    // Orders the rows by the index byOsobniCislo2, so that a worker's combinations can stand
    // together in the list. The dataset is the screen's own, not a copy, so the change of index
    // acts on it directly.
    job.setIndex = [this] { m_combinations.setIndexName(u"byOsobniCislo2"_s); };
    m_context.prints->print(job);
}

void CombinationPrints::editTemplate(const QString &key)
{
    // The lookup is made for its effect too: it registers the layout if needed, so that the editor
    // finds a report under this key.
    if (report(key))
        m_context.prints->frmTisky().editTemplate(key);
}

void CombinationPrints::resetTemplate(const QString &key)
{
    // A reset needs just the key and the template store, so no report is registered for it.
    if (m_context.prints)
        m_context.prints->templates().resetTemplate(key);
}

} // namespace jobs::capacity::forms
