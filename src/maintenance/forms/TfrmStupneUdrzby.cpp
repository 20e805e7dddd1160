/*
 * Runs the register window of maintenance kinds over the shared dataset fftStupneUdrzby, so the
 * grid, the tabs, the pickers and the export work on the same current record. The constructor
 * opens the tables, builds the grid page, then registers builders that fill the other tabs when
 * first needed. Ellipsis buttons in the grid lead through editButton to a picker whose choice is
 * written back into the current kind. Saving a kind passes through beforeEdit, beforePost and
 * afterPost handlers, which together decide whether to offer an archive version and check the
 * machines. Database work runs inside runShowingErrors, which shows a failure to the user and
 * reports it as false.
 */
#include "maintenance/forms/TfrmStupneUdrzby.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM2.h"
#include "machines/forms/DowntimeTypePicker.h"
#include "maintenance/forms/KindCopyPanel.h"
#include "maintenance/forms/KindDescriptionTabs.h"
#include "maintenance/forms/KindPartsPanel.h"
#include "maintenance/forms/KindDocumentsOwner.h"
#include "maintenance/forms/KindGridEditors.h"
#include "maintenance/forms/KindListTab.h"
#include "maintenance/forms/KindMachinesTab.h"
#include "maintenance/forms/TfrmPopisArchivace.h"
#include "maintenance/forms/KindPersonalCodeTab.h"
#include "maintenance/forms/KindResourcePickers.h"
#include "maintenance/forms/KindResourceTabs.h"
#include "maintenance/forms/KindTasksTab.h"
#include "maintenance/forms/KindUsersTab.h"
#include "maintenance/forms/KindsData.h"
#include "maintenance/forms/ModulePicker.h"
#include "maintenance/kinds/DefaultKinds.h"
#include "maintenance/kinds/DiagnosticKindConsistency.h"
#include "maintenance/kinds/KindPickerScope.h"
#include "maintenance/kinds/KindRegisterDeclaration.h"
#include "maintenance/kinds/ResponsibleProfessions.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// The resource and code list tables live in TDM2, while the kinds themselves come from TDM through
// kindsModule. Both are modules shared with the rest of the application, so a change of the
// current record here is seen by other users of the same table.
core::modules::TDM2 &resources(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

// The diagnostic columns have blue titles, the lock a red one.
const QVariant diagnostic = QColor(Qt::blue);

// The kinds grid's columns in their order.
const std::vector<ui::kit::ListColumn> kindColumns{
    {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Název"), 25},
    {u"Interval"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Interval(dny)"), 0},
    {u"DniPred"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Hlásit před(dny)"),
     0},
    {u"Te"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Tol. pole před"), 0},
    {u"To"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Tol. pole po"), 0},
    {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Typ údržby"), 14},
    {u"Diagnostika"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Diagnostika"),
     0,
     {},
     true,
     diagnostic},
    {u"RidU"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Řízení údr."),
     0,
     {},
     true,
     diagnostic},
    {u"PeriodaDg"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Perioda Dg"),
     0,
     {},
     true,
     diagnostic},
    {u"TolerDg"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Tolerance Dg"),
     0,
     {},
     true,
     diagnostic},
    {u"DnuNaPerDg"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Přibl. rychlost per. (dny)"),
     0,
     {},
     true,
     diagnostic},
    {u"PrDenNapoc"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Pr.denní nápočet"),
     0,
     {},
     true,
     diagnostic},
    {u"JeBUN"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Je BUN?"),
     0,
     {},
     true,
     diagnostic},
    {u"JeUNNS"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Je UNNS?"),
     0,
     {},
     true,
     diagnostic},
    {u"ImplHodin"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Trvání(hod)"), 0},
    {u"TrvaniMin"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "<=> Trvání(min)"),
     0},
    {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Prostoj(hod)"), 0},
    {u"ProstojMin"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "<=> Prostoj(min)"),
     0},
    {u"TypProstoje"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Typ prostoje"),
     0},
    {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Č.zod.osoby"), 0},
    {u"PrijmeniZodOsobyLookUp"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Příjmení zod. osoby"), 0},
    {u"JeDoSouhrnPP"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Do souhrnu PP?"),
     0},
    {u"TypOpr1"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Typ 1 opravy"), 0},
    {u"TypOpr2"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Typ 2 opravy"), 0},
    {u"TypOpr3"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Typ 3 opravy"), 0},
    {u"TypOpr4"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Typ 4 opravy"), 0},
    {u"TypOpr5"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Typ 5 opravy"), 0},
    {u"TypOpr6"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Typ 6 opravy"), 0},
    {u"KalVyj"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Použít kalendář výjimek"), 0},
    {u"JePlanOdstavek"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Plán odstávek?"), 0},
    {u"JeVystraha"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Výstraha?"), 0},
    {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Popis"), 40},
    {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Modul"), 0},
    {u"SkMod"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Skupina modulu"), 0},
    {u"JeEWO"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "EWO?"), 0},
    {u"Zamek"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Zámek"),
     0,
     {},
     true,
     QColor(Qt::red)},
    {u"JeLimit"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Limitní DG?"), 0},
    {u"JeKopiePopisDoPozn"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Kopie popisu do pozn.?"), 0},
    {u"Prior"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Prior"), 0},
    {u"ExtNaklSum"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Ext. náklady"), 0},
    {u"KodBezpListu"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Bezp.list"), 0},
    {u"ZodProfese"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Zod. profese"), 0},
    {u"JakLimit"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Limit diagnostiky"),
     0},
    {u"JePropad"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Propadá?"), 0},
    {u"JeFixDatum"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Fixované datum?"),
     0},
    {u"SpecToleranceProZapisy"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Spec.tolerance pro zápisy"), 0},
    {u"SpojenyDruhUdrzby"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Spojený druh údržby"), 25},
    {u"Partner"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Partner"), 0},
    {u"PartnerNazevCalc"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Název partnera"), 0},
    {u"StartTime"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Čas začátku"), 0},
    {u"RZap"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Hromadný zápis"), 0},
    {u"JeMimoProvozPosun"_s,
     QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Posun mimo provoz?"), 0},
    {u"ReguiredFields"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Povinná pole"),
     0},
};

// Columns whose cells take their value from a picker.
const QStringList pickedColumns{u"Prior"_s,       u"KodBezpListu"_s, u"ReguiredFields"_s,
                                u"TypProstoje"_s, u"KodModul"_s,     u"SkMod"_s,
                                u"Partner"_s};

// The declaration with the kinds' list and its columns.
ui::kit::RegisterDeclaration declaration(core::AppContext &context)
{
    // The base declaration comes from the kinds code, and the column list is put in here, before
    // the base window is constructed from the result. The columns therefore have to be complete at
    // this point.
    ui::kit::RegisterDeclaration d =
        kinds::kindRegisterDeclaration(ui::forms::dataModules(context));
    d.list.columns = kindColumns;
    return d;
}

} // namespace

// The order of the steps matters: tables are opened before controls attach to them, buildKinds
// sets m_grid and m_copy before the editors and the save handlers use them, and the tab builders
// are registered before a tab can be requested. The shell, the context and the opener are held by
// reference and must outlive the window.
TfrmStupneUdrzby::TfrmStupneUdrzby(core::AppContext &context, shell::Shell &shell,
                                   core::services::DesktopOpener &opener,
                                   const core::requests::KindPickerRequest &request, bool fromMenu,
                                   QWidget *owner)
    : RegisterWindow(declaration(context), context, owner)
    , m_shell(shell)
    , m_screens(shell.screens)
{
    setWindowTitle(tr("Druhy údržby"));
    setMinimumSize(900, 600);
    core::modules::TDM &dm = kindsModule(context);
    core::modules::TDM2 &dm2 = resources(context);
    core::data::runShowingErrors(&context.prompt, [&] {
        // Tables that are already active are left open as they are, because the data modules are
        // shared and another screen may be using them.
        for (core::data::TableDataset *dataset :
             {&dm.fftStupneUdrzby, &dm2.fftStupneUdrzbyPrac, &dm2.fftStupneUdrzbyProfs,
              &dm2.fftStupneUdrzbyMat, &dm2.fftMatCis, &dm2.fftUkonyUdrzby})
            if (!dataset->isActive())
                dataset->open();
        // The kinds may have been open since an earlier screen, so they are reread here to show
        // the present rows rather than those loaded at that time.
        dm.fftStupneUdrzby.refresh();
    });
    // The register keeps it until its pages are gone: the grid leaves the
    // shared kinds (its layout saved, its filter bar reset) still in range.
    own(std::make_unique<kinds::KindPickerScope>(dm, request));

    buildKinds();
    // The editors take the grid by reference, so this has to follow buildKinds, which sets m_grid.
    // The request decides whether the type of a kind can be edited.
    m_editors = new KindGridEditors(*m_grid, context, request.typeReadOnly);
    buildTabs(opener);
    setPicker(true, fromMenu);
    buildButtons(request);
    applyOverrides(u"frmStupneUdrzby"_s, u"feStupneUdrzby"_s);
    // From the menu the user's input filter of the list applies.
    RegisterWindow::opened(core::ScreenCall{owner, {}, fromMenu});
    // A requested tab is shown last, when the tab builders are registered and the window is
    // otherwise ready. An empty name leaves the starting tab in place.
    if (!request.tab.isEmpty())
        showTab(request.tab);
}

TfrmStupneUdrzby::~TfrmStupneUdrzby() = default;

ui::forms::DocumentsTab *TfrmStupneUdrzby::documentsTab()
{
    // Asking for the page runs its builder if the tab has not been shown yet, and that builder
    // sets m_documents. Reading the member without this call could give null.
    page(kinds::KindTabs::Documents);
    return m_documents;
}

KindMachinesTab *TfrmStupneUdrzby::machinesTab()
{
    // Works as in documentsTab: the request for the page makes sure that m_machines is set. The
    // interval check after a save depends on this, as the user may never have opened the tab.
    page(kinds::KindTabs::Machines);
    return m_machines;
}

// Lays out the first page as a vertical splitter, with the grid, the locate bar and the copy panel
// above and the description tabs below. It sets the members m_grid, m_finder, m_copy and
// m_description, so it must run before the other build steps.
void TfrmStupneUdrzby::buildKinds()
{
    QWidget *page = this->page(u"tsDruhUdrzby"_s);
    auto *split = new QSplitter(Qt::Vertical, page);
    page->layout()->addWidget(split);
    auto *top = new QWidget(split);
    auto *column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = masterGrid();
    column->addWidget(m_grid);
    // The lookup option is added to the options the grid already has; assigning it alone would
    // drop those set by the base window.
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowLookup);
    // A field without a column gives a negative index and is skipped, so a name in pickedColumns
    // need not be present in the grid. A name added there also needs a branch in editButton,
    // otherwise its button does nothing.
    for (const QString &field : pickedColumns)
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].ellipsisButton = true;
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, &TfrmStupneUdrzby::editButton);
    if (QMenu *popup = m_grid->popupMenu()) {
        popup->addSeparator();
        QAction *responsible = popup->addAction(tr("Naplnění zodpovědné profese"));
        responsible->setObjectName(u"NaplnZodpProf"_s);
        connect(responsible, &QAction::triggered, this,
                &TfrmStupneUdrzby::fillResponsibleProfessions);
        QAction *consistency = popup->addAction(tr("Kontrola konzistence DGP druhů údržby"));
        consistency->setObjectName(u"KontrolakonzistenceDGPdruhdrby1"_s);
        // Visibility is decided each time the menu is about to open, not once at construction, so
        // it follows the administrator state at that moment.
        connect(popup, &QMenu::aboutToShow, consistency,
                [this, consistency] { consistency->setVisible(isAdministrator()); });
        connect(consistency, &QAction::triggered, this, &TfrmStupneUdrzby::checkDiagnosticKinds);
    }

    // The handler listens to pressed, which Qt emits on mouse down, ahead of clicked on release.
    // The columns are thus unfrozen before anything that reacts to the click.
    ui::forms::DatasetNavigator *navigator = listNavigator();
    for (const ui::kit::NavigatorActions::Button button : ui::kit::NavigatorActions::allButtons)
        connect(navigator->button(button), &QToolButton::pressed, this,
                [this, button] { navigatorPressed(button); });
    m_finder = locateEdit();
    column->addWidget(listBar());
    // The copy panel gets a second dataset on the StupneUdrzby table, so moving through the source
    // kinds there does not move the current record of the main grid. The window owns that dataset
    // through own().
    m_copy = new KindCopyPanel(
        context(),
        own(std::make_unique<core::data::TableDataset>(
            context().connection,
            ui::forms::dataModules(context()).context().table(u"StupneUdrzby"_s), u"tblKopie"_s)),
        top);
    column->addWidget(m_copy);
    // A copy writes the kind's interval without an archive offer or a check.
    connect(m_copy, &KindCopyPanel::copied, this, [this] {
        // The flag and the remembered interval are both cleared, because either one left over
        // would make a later save look like an interval change made by the user.
        kindsModule(context()).JeZmenaIntervalu = false;
        m_intervalChange.reset();
    });

    m_description = new KindDescriptionTabs(context(), split);
    split->addWidget(top);
    split->addWidget(m_description);
    // With factors 3 and 1, extra height goes mostly to the upper part: of 400 added pixels about
    // 300 go to the grid side and 100 to the description.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
}

// Registers the lazy tab builders and then subscribes to the events of the kinds dataset. The
// builders run later, possibly long after this method has returned, so they must not capture its
// locals by reference; host is captured by value for that reason.
void TfrmStupneUdrzby::buildTabs(core::services::DesktopOpener &opener)
{
    const auto host = [](QWidget &page, QWidget *content) { page.layout()->addWidget(content); };
    // The resource pickers serve the professions and the material together:
    // either tab builds both.
    buildOnFirstShow(u"tabProfese"_s, [this, host](QWidget &on) {
        // Fetching the material page here also triggers its builder, which in turn asks for the
        // professions page. The pair relies on a builder not being started again while it is
        // already running.
        QWidget &materialPage = *page(u"tabMaterial"_s);
        KindListTab *professions = professionsTab(context(), &on);
        KindListTab *material = materialTab(context(), &materialPage);
        host(on, professions);
        host(materialPage, material);
        host(materialPage, new KindPartsPanel(context(), &materialPage));
        new KindResourcePickers(*professions, *material, context(), m_shell);
    });
    // Does nothing but request the professions page, whose builder fills both tabs. Adding content
    // here as well would put it on the material page in addition to what that builder places
    // there.
    buildOnFirstShow(u"tabMaterial"_s, [this](QWidget &) { page(u"tabProfese"_s); });
    buildOnFirstShow(u"tabUkony"_s,
                     [this, host](QWidget &on) { host(on, new KindTasksTab(context(), &on)); });
    buildOnFirstShow(u"tabOsobniKod"_s, [this, host](QWidget &on) {
        host(on, new KindPersonalCodeTab(context(), &on));
    });
    buildOnFirstShow(u"tabPravo"_s, [this, host](QWidget &on) {
        host(on, new KindUsersTab(context(), m_screens, KindUsersTab::List::Rights, &on));
    });
    buildOnFirstShow(u"tabSpravci"_s, [this, host](QWidget &on) {
        host(on, new KindUsersTab(context(), m_screens, KindUsersTab::List::Administrators, &on));
    });
    // The opener is captured by reference, as the parameter itself refers to an object outside
    // this method. That object has to live at least until the tab is built.
    buildOnFirstShow(kinds::KindTabs::Documents, [this, host, &opener](QWidget &on) {
        m_documents =
            new ui::forms::DocumentsTab(context(), opener, kindDocumentsOwner(context()), &on);
        host(on, m_documents);
    });
    buildOnFirstShow(kinds::KindTabs::Machines, [this, host](QWidget &on) {
        // Administrator rights are handed over as a callback, so the tab can ask for the state
        // when it needs it instead of keeping the value from the time it was built.
        m_machines = new KindMachinesTab(
            context(), m_shell, [this] { return isAdministrator(); }, &on);
        host(on, m_machines);
    });

    // The check runs once the kind's own save went through, and after the
    // save's handlers are done; a cancelled edit changes no machine.
    core::modules::TDM &dm = kindsModule(context());
    // The dataset is shared and can outlive this window, while the handlers below capture this.
    // Their subscriptions are kept in m_alignment so that they belong to the window.
    core::data::TableDataset &kinds = dm.fftStupneUdrzby;
    // Each edit starts with no pending change. Otherwise a value left by an edit that was
    // cancelled would be taken up by the next save.
    m_alignment.push_back(kinds.events.beforeEdit.attach([this, &dm](core::data::Dataset &) {
        dm.JeZmenaIntervalu = false;
        m_intervalChange.reset();
    }));
    // The interval as it was, for the archive offered before the check.
    m_alignment.push_back(kinds.events.beforePost.attach([this, &dm](core::data::Dataset &kind) {
        // The old value is still available before the post, so the pair is captured here. With the
        // flag set, an interval going from 30 to 60 stores {30, 60}; 30 saved again as 30 stores
        // nothing. A null old value, as with a kind that had no interval before, also stores
        // nothing, so no archive is offered for it.
        const core::data::Field &interval = kind[u"Interval"_s];
        if (dm.JeZmenaIntervalu && !interval.oldValue().isNull()
            && interval.oldValue().toInt() != interval.asInt())
            m_intervalChange =
                kinds::KindArchive::IntervalChange{interval.oldValue().toInt(), interval.asInt()};
    }));
    m_alignment.push_back(kinds.events.afterPost.attach([this, &dm](core::data::Dataset &) {
        // While a copy is running the test stops at isCopying and leaves the flag alone; the
        // copied handler clears it. Otherwise the exchange reads the flag and clears it in one
        // step, so one change leads to one check.
        if (m_copy->isCopying() || !std::exchange(dm.JeZmenaIntervalu, false))
            return;
        // A zero timer runs the work from the event loop, after the current post has returned.
        // With this as its context object, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            // The exchange empties the member before any dialog opens, so the same change is not
            // offered twice. It can be empty although the flag was set, when the interval itself
            // stayed the same; the machines are then checked without an archive offer.
            if (const auto change = std::exchange(m_intervalChange, std::nullopt))
                Archivovat(change);
            // The check follows the archive step whether the user archived, declined or cancelled
            // the reason, since Archivovat returns normally in those cases.
            machinesTab()->KontrolaIntervaluNew();
        });
    }));
}

// Works in two stages: first the version is archived, then its reason is asked for and added. The
// button calls it without a change, while the save handler passes the old and new interval.
void TfrmStupneUdrzby::Archivovat(const std::optional<kinds::KindArchive::IntervalChange> &change)
{
    core::modules::TDM &dm = kindsModule(context());
    const core::data::TableDataset &kinds = dm.fftStupneUdrzby;
    if (!kinds.isActive() || kinds.isEmpty())
        return;
    // The name is copied once at the start, so both stages address the same kind even if the
    // current record moves while the dialogs are open.
    const QString kind = kinds[u"Nazev"_s].asString();
    if (context().prompt.ask(tr("Chcete archivovat druh údržby před jeho změnou?", "IDS_7")
                             + u"\n\r"_s + kind)
        != core::Prompt::Answer::Yes)
        return;
    // Stays empty when archiving throws or returns no time, which ends the method before a reason
    // is asked for. When set, it identifies together with the kind's name the version that
    // describe completes.
    std::optional<QDateTime> at;
    core::data::runShowingErrors(&context().prompt, [&] {
        core::services::WaitCursor wait;
        at = kinds::KindArchive(context().connection)
                 .archive(kind, context().clock.now(), dm.loggedUserName(), change);
    });
    if (!at)
        return;
    context().prompt.message(tr("Archivace úspěšně ukončena.", "IDS_9") + u"\n\r"_s
                                 + tr("Prosím zapište důvody a popis změn.", "IDS_10"),
                             core::Prompt::Icon::Information);
    // With a known change the dialog starts with a text made from it, for example from the pair
    // {30, 60}; from the button it starts empty. Cancelling keeps the version already archived and
    // only leaves its description unwritten.
    TfrmPopisArchivace reason(change ? kinds::KindArchive::changeText(*change) : QString(), this);
    if (reason.exec() != QDialog::Accepted)
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        kinds::KindArchive(context().connection).describe(kind, *at, reason.text());
    });
}

void TfrmStupneUdrzby::showArchive()
{
    // The archive screen is opened by the name of the current kind, so an inactive or empty list
    // gives nothing to show and the method returns quietly.
    const core::data::TableDataset &kinds = kindsModule(context()).fftStupneUdrzby;
    if (!kinds.isActive() || kinds.isEmpty())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_screens.open(u"TfrmDruhyUdrA"_s, kinds[u"Nazev"_s].asString());
    });
}

void TfrmStupneUdrzby::checkDiagnosticKinds()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        // The check works on the shared kinds dataset and returns its findings as lines of text.
        // Without findings no listing is opened, and the same holds when the module context has no
        // listing.
        const QStringList lines = kinds::DiagnosticKindConsistency(context().connection)
                                      .run(kindsModule(context()).fftStupneUdrzby);
        core::log::VypisLog *listing = ui::forms::dataModules(context()).context().listing;
        if (listing && !lines.isEmpty()) {
            for (const QString &line : lines)
                listing->append(line);
            listing->showModal();
        }
    });
    context().prompt.message(tr("Hotovo!", "IDS_46"), core::Prompt::Icon::Information);
}

// Builds the bottom bar. The object names are set explicitly because they identify the controls
// independently of the translated captions, so changing one can affect code that looks a control
// up by name.
void TfrmStupneUdrzby::buildButtons(const core::requests::KindPickerRequest &request)
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto *repair = new QPushButton(tr("Přidat implic. opravu"), bar);
    repair->setObjectName(u"btnImplOprava"_s);
    // The two default-kind buttons are created in every case and shown as the caller's request
    // says, so the rest of the method can connect them without a null check.
    repair->setVisible(request.defaultRepair);
    auto *nonStepped = new QPushButton(tr("Přidat implic. nestupň. údržbu"), bar);
    nonStepped->setObjectName(u"btnImplNestup"_s);
    nonStepped->setVisible(request.defaultNonStepped);
    row->addWidget(repair);
    row->addWidget(nonStepped);
    auto *copy = new QPushButton(tr("kopie z existující údržby"), bar);
    copy->setObjectName(u"btnKopie"_s);
    connect(copy, &QPushButton::clicked, this, [this] {
        // The copy panel sits on the kinds page, so that page is brought forward first; opening
        // the panel from another tab would leave it out of sight.
        showTab(u"tsDruhUdrzby"_s);
        m_copy->open();
    });
    row->addWidget(copy);
    auto *archive = new QPushButton(tr("Archivace před změnou"), bar);
    archive->setObjectName(u"btnArchiv"_s);
    archive->setToolTip(tr("Archivovat stav před změnou druhu údržby"));
    // The lambda discards the bool that clicked carries and calls Archivovat with its default
    // empty change, meaning an archive made by hand.
    connect(archive, &QPushButton::clicked, this, [this] { Archivovat(); });
    row->addWidget(archive);
    auto *versions = new QPushButton(tr("Archiv"), bar);
    versions->setObjectName(u"btnZobrazArchiv"_s);
    versions->setToolTip(tr("Zobrazit archiv vybrané údržby"));
    connect(versions, &QPushButton::clicked, this, &TfrmStupneUdrzby::showArchive);
    row->addWidget(versions);
    auto *exports = new QMenu(bar);
    exports->setObjectName(u"PopupMenuExport"_s);
    QAction *list = exports->addAction(tr("Seznam"));
    list->setObjectName(u"Seznam2"_s);
    connect(list, &QAction::triggered, this, [this] { exportKinds(true); });
    QAction *file = exports->addAction(tr("Soubor"));
    file->setObjectName(u"Soubor2"_s);
    connect(file, &QAction::triggered, this, [this] { exportKinds(false); });
    auto *exportButton = new QToolButton(bar);
    exportButton->setObjectName(u"btnExport"_s);
    exportButton->setText(tr("Export"));
    exportButton->setMenu(exports);
    // InstantPopup opens the menu on a press of the button, which has no action of its own.
    exportButton->setPopupMode(QToolButton::InstantPopup);
    row->addWidget(exportButton);
    connect(repair, &QPushButton::clicked, this, &TfrmStupneUdrzby::addDefaultRepair);
    connect(nonStepped, &QPushButton::clicked, this, &TfrmStupneUdrzby::addDefaultNonStepped);

    row->addWidget(listFilterButtons());
    layout()->addWidget(bar);
}

void TfrmStupneUdrzby::exportKinds(bool shownColumns)
{
    core::data::TableDataset &kinds = kindsModule(context()).fftStupneUdrzby;
    // The wizard is preset to an Excel file named Export.xlsx in the user's documents folder, and
    // to opening the file afterwards.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const ui::forms::ExportWizard::Setup setup{
        .caption = tr("Druhy údržby"),
        .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                   .path = QDir(folder).filePath(u"Export.xlsx"_s)},
        .openAfter = true};
    core::data::runShowingErrors(&context().prompt, [&] {
        ui::forms::ExportWizard::run(
            kinds, shownColumns ? m_grid->columns() : ui::grid::GridColumns::forDataset(kinds),
            setup, context().prompt, this);
    });
}

void TfrmStupneUdrzby::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    // Rights and administrators of a kind are the system administrator's.
    const bool administrator = isAdministrator();
    // Visibility is set on every show, after the base class has handled the event. The index is
    // looked up by the tab's name, as its position may differ from the order in this code.
    for (const QString &tab : {u"tabPravo"_s, u"tabSpravci"_s})
        tabs()->setTabVisible(behaviour().indexOfTab(tab), administrator);
}

void TfrmStupneUdrzby::accept()
{
    // Enter in the locate field finds; it does not close the register.
    if (m_finder && m_finder->hasFocus())
        return;
    RegisterWindow::accept();
}

// Fills the responsible profession from the kinds and their professions after a confirmation,
// reporting percentages to the shell's progress panel.
void TfrmStupneUdrzby::fillResponsibleProfessions()
{
    if (!context().prompt.confirm(
            tr("Chcete naplnit zodpovědnou profesi?") + u"\n"_s
            + tr("Pokud není žádná zaškrtlá, zaškrtne se první nalezená profese.")))
        return;
    m_shell.progress.ProgressPanelShow();
    m_shell.progress.setPosition(0);
    core::services::WaitCursor wait;
    // An error is reported through the return value instead of leaving the method, so the progress
    // panel is hidden after a failure too.
    const bool done = core::data::runShowingErrors(&context().prompt, [this] {
        kinds::ResponsibleProfessions(kindsModule(context()).fftStupneUdrzby,
                                      resources(context()).fftStupneUdrzbyProfs)
            .fill([this](int percent) { m_shell.progress.setPosition(percent); });
    });
    // The cursor is restored by hand, since the wait object would otherwise keep it until the end
    // of the method, while the message below is still waiting for an answer.
    wait.restore();
    m_shell.progress.ProgressPanelHide();
    if (done)
        context().prompt.message(u"OK"_s);
}

void TfrmStupneUdrzby::addDefaultRepair()
{
    // The new kind is added through the kinds module, the one the grid shows, so it is not written
    // through a separate dataset.
    core::data::runShowingErrors(&context().prompt, [this] {
        kinds::DefaultKinds(kindsModule(context())).add(kinds::DefaultKinds::Kind::Repair);
    });
}

void TfrmStupneUdrzby::addDefaultNonStepped()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        kinds::DefaultKinds(kindsModule(context())).add(kinds::DefaultKinds::Kind::NonStepped);
    });
}

void TfrmStupneUdrzby::navigatorPressed(ui::kit::NavigatorActions::Button button)
{
    // A new kind's first cells must be editable: insert unfreezes the fixed
    // columns, the next button freezes them again.
    if (button == ui::kit::NavigatorActions::Button::Insert && m_grid->fixedCols() > 0) {
        // The count is remembered so it can be put back. With 2 fixed columns, Insert stores 2 and
        // sets 0; pressing Post next sets 2 again and clears the stored value. With no fixed
        // columns nothing is stored and later presses change nothing.
        m_fixedBeforeInsert = m_grid->fixedCols();
        m_grid->setFixedCols(0);
    } else if (m_fixedBeforeInsert > 0) {
        m_grid->setFixedCols(m_fixedBeforeInsert);
        m_fixedBeforeInsert = 0;
    }
}

void TfrmStupneUdrzby::editButton(int position)
{
    // The position is turned into a column first and the picker is chosen by field name, so the
    // user may reorder columns freely. A position without a column is ignored.
    const ui::grid::GridColumn *column = m_grid->columnAt(position);
    if (!column)
        return;
    if (column->fieldName.compare(u"Prior"_s, Qt::CaseInsensitive) == 0)
        choosePriority();
    else if (column->fieldName.compare(u"KodBezpListu"_s, Qt::CaseInsensitive) == 0)
        chooseSafetySheet();
    else if (column->fieldName.compare(u"ReguiredFields"_s, Qt::CaseInsensitive) == 0)
        editRequiredFields();
    else if (column->fieldName.compare(u"TypProstoje"_s, Qt::CaseInsensitive) == 0)
        chooseDowntimeType();
    else if (column->fieldName.compare(u"KodModul"_s, Qt::CaseInsensitive) == 0)
        chooseModule();
    else if (column->fieldName.compare(u"SkMod"_s, Qt::CaseInsensitive) == 0)
        chooseModuleGroup();
    else if (column->fieldName.compare(u"Partner"_s, Qt::CaseInsensitive) == 0)
        choosePartner();
}

void TfrmStupneUdrzby::editRequiredFields()
{
    core::data::TableDataset &kinds = kindsModule(context()).fftStupneUdrzby;
    if (!kinds.isActive() || kinds.isEmpty())
        return;
    // The settings are opened for the current kind by name. The list is refreshed whatever the
    // screen returned, as the settings may have been saved before it was closed.
    m_screens.open(u"TfrmPovUdajeDrUdr"_s, kinds[u"Nazev"_s].asString());
    // The kind's list of required fields is computed from the settings.
    core::data::runShowingErrors(&context().prompt, [&] { kinds.refresh(); });
}

namespace {

// The current kind, when there is one to write into.
core::data::TableDataset *currentKind(core::AppContext &context)
{
    core::data::TableDataset &kinds = kindsModule(context).fftStupneUdrzby;
    // An empty list still counts as having a current kind while it is being edited: that is the
    // very first kind, inserted but not yet posted. Callers must test the result for null.
    if (!kinds.isActive() || (kinds.isEmpty() && !kinds.isEditing()))
        return nullptr;
    return &kinds;
}

// Writes the chosen values into the kind; posted when asked.
void writeKind(core::AppContext &context, core::data::TableDataset &kinds,
               const std::vector<std::pair<QString, QVariant>> &values, bool post)
{
    core::data::runShowingErrors(&context.prompt, [&] {
        // A kind already being edited, such as a new one, is not put into edit again, so the
        // user's unsaved values stay. Starting an edit here runs the beforeEdit handler, which
        // clears a pending interval change.
        if (!kinds.isEditing())
            kinds.edit();
        for (const auto &[field, value] : values)
            kinds[field] = value;
        // Posting saves the whole record, including other values the user has typed in the same
        // edit, and runs the save handlers. Without it the kind stays in edit and the user can
        // still cancel the choice.
        if (post)
            kinds.post();
    });
}

// Opens a code list as a picker standing on the kind's value and, on OK,
// writes the list's current key into the kind and posts it.
void pickInto(core::AppContext &context, const core::ScreenRegistry &screens,
              const QString &formName, core::data::TableDataset &list, const QString &listKey,
              const QString &field)
{
    core::data::TableDataset *kinds = currentKind(context);
    if (!kinds)
        return;
    // Positions the list before its screen opens. A kind with priority 3 starts on the row whose
    // key is 3; a null value, or one no longer in the list, starts on the first row.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!list.isActive())
            list.open();
        const QVariant value = (*kinds)[field].value();
        if (value.isNull() || !list.locate(listKey, {value}))
            list.first();
    });
    // A screen closed without OK, or a list left with no rows, means there is no key to take, so
    // the kind is not touched.
    if (!screens.open(formName) || list.isEmpty())
        return;
    // The key is read after the screen closes, from the row the user left current in the shared
    // list.
    writeKind(context, *kinds, {{field, list[listKey].value()}}, true);
}

} // namespace

void TfrmStupneUdrzby::choosePriority()
{
    // The key has the same name in the list and in the kind, hence the repeated argument: first
    // the list's key, then the kind's field.
    pickInto(context(), m_screens, u"TfrmCisPrior"_s, resources(context()).nxCisPrior, u"Prior"_s,
             u"Prior"_s);
}

void TfrmStupneUdrzby::chooseDowntimeType()
{
    core::data::TableDataset *kinds = currentKind(context());
    if (!kinds)
        return;
    // The picker returns null when nothing was chosen. The list calls its key Typ, and the value
    // goes into TypProstoje without a post, so the kind remains in edit.
    if (core::data::Dataset *types =
            machines::pickDowntimeType(context(), &m_screens, (*kinds)[u"TypProstoje"_s].value()))
        writeKind(context(), *kinds, {{u"TypProstoje"_s, types->field(u"Typ"_s).value()}}, false);
}

void TfrmStupneUdrzby::chooseModule()
{
    core::data::TableDataset *kinds = currentKind(context());
    if (!kinds)
        return;
    const QString group = (*kinds)[u"SkMod"_s].asString();
    // The module and its group are taken from the same chosen row and written together, so the two
    // fields agree. They are not posted, which leaves the user to save or cancel them.
    if (core::data::Dataset *modules =
            pickModule(context(), m_screens, group, group, (*kinds)[u"KodModul"_s].asString()))
        writeKind(context(), *kinds,
                  {{u"KodModul"_s, modules->field(u"KodModul"_s).value()},
                   {u"SkMod"_s, modules->field(u"SkMod"_s).value()}},
                  false);
}

void TfrmStupneUdrzby::chooseModuleGroup()
{
    // Unlike the other code lists here, the module groups come from the kinds module and not from
    // resources().
    pickInto(context(), m_screens, u"TfrmSkMod"_s, kindsModule(context()).nxSkMod, u"SkMod"_s,
             u"SkMod"_s);
}

void TfrmStupneUdrzby::choosePartner()
{
    core::data::TableDataset *kinds = currentKind(context());
    if (!kinds)
        return;
    // The partners are opened when first needed. If that fails, the error has already been shown
    // and the method ends without opening the screen.
    core::data::TableDataset &partners = resources(context()).fftPartneri;
    if (!core::data::runShowingErrors(&context().prompt, [&] {
            if (!partners.isActive())
                partners.open();
        }))
        return;
    // Here the current partner code is passed to the screen as an argument, in place of locating
    // it in the list beforehand as pickInto does. The chosen key is then read from Kod and posted
    // at once.
    if (!m_screens.open(u"TfrmPartneri"_s, (*kinds)[u"Partner"_s].asString()) || partners.isEmpty())
        return;
    writeKind(context(), *kinds, {{u"Partner"_s, partners[u"Kod"_s].value()}}, true);
}

void TfrmStupneUdrzby::chooseSafetySheet()
{
    // Follows the same path as the priority: the row is located by the kind's value, and the
    // chosen key is written and posted.
    pickInto(context(), m_screens, u"TfrmCisBezpList"_s, resources(context()).nxCisBezpList,
             u"KodBezpListu"_s, u"KodBezpListu"_s);
}

} // namespace maintenance::forms
