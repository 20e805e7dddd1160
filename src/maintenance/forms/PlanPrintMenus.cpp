/*
 * Builds the plan view's print and export buttons with their menus and carries out what is picked
 * there. Print items go through print(), which gives a PlanPrintRoute the callbacks for choosing
 * the report, filtering the records and printing. Export items go through exportList(), which
 * writes either the grid on screen or a temporary one to a chosen file and then passes the file to
 * the opener. The user's own one-line layout is registered on first use and found by its key
 * afterwards.
 */
#include "maintenance/forms/PlanPrintMenus.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/ExportedFileOpening.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/plan/forms/PlanPrints.h"
#include "maintenance/planprints/WorkOrderLayouts.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PrintPatterns.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/ListColumn.h"

#include <QFileDialog>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP marks of excelColumns, or their captions would
// not be found in the translations.
constexpr const char *trContext = "maintenance::TfrmPlan";

using Plan = machines::PlanPrints::Plan;

// The columns of the plan's Excel export, in this order.
const std::vector<ui::kit::ListColumn> excelColumns = {
    {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Evid.číslo")},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Název")},
    {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "DruhÚdržby")},
    {u"TypUdrLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "TypÚdržby")},
    {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "BodOdstávky")},
    {u"calcDniDo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "DníDo")},
    {u"DatumP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Datum")},
    {u"DatumZmena"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "DatumZměna")},
    {u"DatumPuv"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "DatumPůvodní")},
    {u"calcDen"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Den")},
    {u"JeFixObs"_s},
    {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zod.osoba")},
    {u"JeDoSouhrnPP"_s},
    {u"JeNastroj"_s},
    {u"PripojenKlookUp"_s},
    {u"Stupen"_s},
    {u"RidU"_s},
    {u"NaklStredisko"_s},
    {u"Umisteni"_s},
    {u"TypUdr"_s},
    {u"PlanStavDg"_s},
    {u"TolerDg"_s},
    {u"PorHlas"_s},
    {u"PorPoh"_s},
    {u"JeKonVyk"_s},
    {u"Diagnostika"_s},
    {u"PeriodaDg"_s},
    {u"DnuNaPerDg"_s},
    {u"Message"_s},
};

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// A summary work order's layout.
reporting::Report &summaryReport(reporting::ReportingServices &services,
                                 PlanPrintMenus::Print print)
{
    using P = PlanPrintMenus::Print;
    using Order = planprints::WorkOrderLayouts::Order;
    // Whatever is not one of the three named kinds becomes ByPerson, so callers must sort out the
    // prints that are not summaries first.
    const Order order = print == P::SummaryByMachine ? Order::ByMachine
        : print == P::SummaryByShutdown              ? Order::ByShutdown
        : print == P::SummaryByCostCentre            ? Order::ByCostCentre
                                                     : Order::ByPerson;
    return services.frmTisky().report(planprints::WorkOrderLayouts::reportName(order));
}

// The view's own one-line plan: its layout users may redesign ("Plan1r").
reporting::Report &ownOneLineReport(reporting::ReportingServices &services)
{
    // Printing and template editing both come through here. The first call registers the report,
    // and later calls get that same one back, so it is not registered twice.
    if (reporting::Report *known = services.frmTisky().reportForKey(u"Plan1r"_s))
        return *known;
    reporting::Report &report = services.frmTisky().registerReport(
        PlanPrintMenus::ownReportName,
        reporting::ListLayout::build(
            u"Plan1r"_s,
            QCoreApplication::translate("maintenance::TfrmPlan", "Plán údržeb - jednořádkový"),
            {{u"DatumP"_s, QCoreApplication::translate("maintenance::TfrmPlan", "Datum"), 18,
              u"dd.MM.yy"_s},
             {u"calcDen"_s, QString(), 8},
             {u"EvidCisloStroje"_s,
              QCoreApplication::translate("maintenance::TfrmPlan", "Evidenční č."), 22},
             {u"Nazev"_s, QCoreApplication::translate("maintenance::TfrmPlan", "Název"), 45},
             {u"PripojenKlookUp"_s,
              QCoreApplication::translate("maintenance::TfrmPlan", "PřipojenK"), 20},
             {u"TrvaniLookUp"_s, QCoreApplication::translate("maintenance::TfrmPlan", "Trvání"), 14,
              u"0.00"_s, Qt::AlignRight | Qt::AlignVCenter},
             {u"DruhUdrzby"_s, QCoreApplication::translate("maintenance::TfrmPlan", "Druh údržby"),
              35},
             {u"TypUdrLookUp"_s, QCoreApplication::translate("maintenance::TfrmPlan", "Typ"), 18}},
            {QPageLayout::Portrait, false, true}));
    reporting::FilterCaptions &captions = services.filterCaptions();
    // The captions are captured by reference, so the filter text is read when the function is
    // called, not when the layout is built. A filter changed after registration therefore still
    // shows up. The captions object has to live as long as the report.
    reporting::PrintPatterns::filterMemo(report, [&captions] { return captions.AktFiltrPlan; });
    return report;
}

} // namespace

// This is the name the report is registered under; looking it up, editing it and resetting it use
// the key "Plan1r" instead.
const QString PlanPrintMenus::ownReportName = u"TfrmPlan.rPlan1r"_s;

// Context, shell and grid are kept by reference and must outlive this object. The parent owns this
// object as well as both buttons, and the file dialog opens over it.
PlanPrintMenus::PlanPrintMenus(core::AppContext &context, shell::Shell &shell,
                               ui::forms::DatasetGrid &grid,
                               std::function<QString()> filterDescription, QWidget *parent)
    : QObject(parent)
    , m_context(context)
    , m_shell(shell)
    , m_grid(grid)
    , m_filterDescription(std::move(filterDescription))
{
    // Qt returns an empty string when the dialog is cancelled.
    m_chooseFile = [parent] {
        return QFileDialog::getSaveFileName(parent, tr("Export do Excelu"), {},
                                            tr("Sešit Excelu (*.xlsx)"));
    };
    // The grid on screen gets its own copy; the member is kept for the temporary grids in
    // exportList().
    m_grid.setExportFileChooser(m_chooseFile);
    m_desktop = std::make_unique<core::services::DesktopServicesOpener>();
    // A plain pointer to the object m_desktop owns, valid only as long as m_desktop keeps it.
    m_opener = m_desktop.get();
    build(parent);
}

// Defined here, where the opener's full type is known, because the owning unique_ptr needs it for
// deletion.
PlanPrintMenus::~PlanPrintMenus() = default;

void PlanPrintMenus::build(QWidget *parent)
{
    m_printButton = new QPushButton(tr("Tisk"), parent);
    m_printButton->setObjectName(u"btnTisk"_s);
    m_printMenu = new QMenu(m_printButton);
    m_printMenu->setObjectName(u"PopupMenu1"_s);
    // The fixed object name identifies an entry whatever the language of its caption. Passing this
    // object as the connection's context ends the connection when it is destroyed. The action is
    // returned so that the caller can adjust it, as the Excel entry does.
    const auto add = [this](QMenu *menu, const QString &name, const QString &caption,
                            std::function<void()> run) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, std::move(run));
        return action;
    };
    add(m_printMenu, u"Jednodkov1"_s, tr("Jednořádkový"), [this] { print(Print::OneLine); });
    QMenu *own = m_printMenu->addMenu(tr("Jednořádkový - vlastní"));
    own->setObjectName(u"Jednodkovvlastn1"_s);
    add(own, u"Jednodkovvlastn2"_s, tr("Jednořádkový - vlastní"),
        [this] { print(Print::OwnOneLine); });
    add(own, u"Editacevlastnablonyplnu1"_s, tr("Editace vlastní šablony plánu"),
        [this] { editOwnTemplate(); });
    add(own, u"Nastavitzpt1"_s, tr("Nastavit zpět původní šablonu plánu"),
        [this] { resetOwnTemplate(); });
    add(m_printMenu, u"Strun1"_s, tr("Stručný"), [this] { print(Print::Brief); });
    add(m_printMenu, u"Podrobn1"_s, tr("Podrobný"), [this] { print(Print::Detailed); });
    add(m_printMenu, u"Pracpkaz2"_s, tr("Prac.příkaz - aktuální "),
        [this] { print(Print::CurrentOrder); });
    add(m_printMenu, u"Pracpkaz1"_s, tr("Prac.příkazy"), [this] { print(Print::Orders); });
    QMenu *summary = m_printMenu->addMenu(tr("Souhrnný prac.příkaz"));
    summary->setObjectName(u"Souhrnnpracpkaz1"_s);
    add(summary, u"podlezodpovdnosoby1"_s, tr("podle zodpovědné osoby"),
        [this] { print(Print::SummaryByPerson); });
    add(summary, u"podlestroj1"_s, tr("podle strojů"), [this] { print(Print::SummaryByMachine); });
    add(summary, u"podleboduodstvky1"_s, tr("podle bodů odstávek"),
        [this] { print(Print::SummaryByShutdown); });
    add(summary, u"podlenklstediska1"_s, tr("podle nákl.středisek"),
        [this] { print(Print::SummaryByCostCentre); });
    // setMenu() does not take ownership; the menu is freed with the button because the button was
    // given as its parent.
    m_printButton->setMenu(m_printMenu);

    m_exportButton = new QPushButton(tr("Export"), parent);
    m_exportButton->setObjectName(u"btnExport"_s);
    m_exportMenu = new QMenu(m_exportButton);
    m_exportMenu->setObjectName(u"PopupMenuExport"_s);
    add(m_exportMenu, u"Seznam2"_s, tr("Seznam"), [this] { exportList(Export::Shown); });
    add(m_exportMenu, u"Soubor2"_s, tr("Soubor"), [this] { exportList(Export::AllFields); });
    // Created hidden, but with its handler connected, so it works as soon as the action is made
    // visible.
    add(m_exportMenu, u"Exportdreb1"_s, tr("Excel"), [this] {
        exportList(Export::PlanExcel);
    })->setVisible(false);
    m_exportButton->setMenu(m_exportMenu);
}

void PlanPrintMenus::print(Print print)
{
    // Without reporting services the request ends quietly, with no message.
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    if (!services)
        return;
    core::modules::TDM &dm = tdm(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        machines::PlanPrints(m_context, m_shell).connectDialog(*services);
        // The callbacks are used by a route that exists only for the print statement below, so the
        // captured pointers need not last beyond this call.
        planprints::PlanPrintRoute::Services routes{
            .print = [services](const reporting::PrintJob &job) { return services->print(job); },
            .recordFilter = [this](const QString &text) { m_shell.filters.OnFilterRecPlan(text); },
            .report = [services](Print p) -> reporting::Report & {
                switch (p) {
                case Print::OneLine:
                    return machines::PlanPrints::planReport(*services, Plan::OneLine);
                case Print::Brief: return machines::PlanPrints::planReport(*services, Plan::Brief);
                case Print::Detailed:
                    return machines::PlanPrints::planReport(*services, Plan::Detailed);
                case Print::OwnOneLine: return ownOneLineReport(*services);
                case Print::CurrentOrder:
                case Print::Orders: return machines::PlanPrints::workOrderReport(*services);
                // The four summary orders arrive here. A new Print value without a case of its own
                // would too, and would come out as the summary by person.
                default: return summaryReport(*services, p);
                }
            }};
        // Declared inside the guarded block, so on an exception it is destroyed during unwinding,
        // before a handler can show a message.
        core::services::WaitCursor wait;
        // The filter description is asked for at each print, so it matches the filter in force at
        // that moment.
        planprints::PlanPrintRoute(dm, m_context.prompt, std::move(routes))
            .print(print, m_filterDescription());
    });
}

void PlanPrintMenus::editOwnTemplate()
{
    if (reporting::ReportingServices *services = reporting::printsOf(m_context)) {
        // Called for its side effect: the layout may never have been printed, and it has to be
        // registered under "Plan1r" before its template is edited.
        ownOneLineReport(*services);
        services->frmTisky().editTemplate(u"Plan1r"_s);
    }
}

void PlanPrintMenus::resetOwnTemplate()
{
    if (reporting::ReportingServices *services = reporting::printsOf(m_context))
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // The reset is given the template's key and the question text, so unlike editing it
            // does not register the layout first.
            services->templates().resetTemplate(u"Plan1r"_s,
                                                planprints::PlanPrintRoute::resetQuestion());
        });
}

void PlanPrintMenus::setFileChooser(std::function<QString()> choose)
{
    m_chooseFile = std::move(choose);
    // Passes on the member because the parameter has already been moved from. Without this line
    // the export of the shown list would keep asking the previous chooser.
    m_grid.setExportFileChooser(m_chooseFile);
}

void PlanPrintMenus::exportList(Export what)
{
    core::data::TableDataset &plan = tdm(m_context).fftPlan;
    // Only the Excel export is refused on a closed or empty list; the other two carry on. The
    // order of the tests means a closed list is not asked whether it is empty.
    if (what == Export::PlanExcel && (!plan.isActive() || plan.isEmpty())) {
        m_context.prompt.warning(tr("Žádné plánované údržby pro export!"));
        return;
    }
    // Declared outside the block below, whose end removes the wait cursor before the opener can
    // put a question or message on screen.
    QString written;
    {
        core::services::WaitCursor wait;
        if (what == Export::Shown) {
            // Uses the grid on screen, so the export starts from the columns that grid has.
            written = m_grid.exportToChosenFile();
        } else {
            // Another grid over the same list, with its own columns.
            ui::forms::DatasetGrid all(plan, m_context.prompt);
            all.setExportFileChooser(m_chooseFile);
            // For AllFields no columns are set, so the new grid keeps those it starts with.
            if (what == Export::PlanExcel)
                all.setColumns(excelColumns, trContext);
            written = all.exportToChosenFile();
        }
    }
    // An empty name means there is no file to open, so the export ends here without a message.
    if (written.isEmpty())
        return;
    // The Excel export goes through offer(), the other two straight to open(); both use the same
    // opener.
    if (what == Export::PlanExcel)
        core::services::ExportedFileOpening::offer(m_context.prompt, *m_opener, written);
    else
        core::services::ExportedFileOpening::open(m_context.prompt, *m_opener, written);
}

} // namespace maintenance
