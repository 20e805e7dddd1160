/*
 * Runs the register of failure reports: a filtered list over a dataset shared through the data
 * module, the detail tabs of the current report, and the entry, resolve and take-over workflows
 * kept in helper objects. Each change of the current row passes through DBEdit14Change, which
 * brings the buttons, the detail title and the side panel into line. A workflow narrows the window
 * to its own tab with entryView and listView brings the normal tabs back. Both ways of closing ask
 * FormCloseQuery first and then run formClose, which puts the default filter back because the
 * window is kept for the next opening.
 */
#include "failures/forms/TfrmHlaseni.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/FilterCheck.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/actions/ReportEwo.h"
#include "failures/forms/DeadlineJournal.h"
#include "failures/forms/ReportDocumentsPanel.h"
#include "failures/forms/ReportEntry.h"
#include "failures/forms/ReportEwoPage.h"
#include "failures/forms/ReportFilterMenu.h"
#include "failures/forms/ReportNavigationMenu.h"
#include "failures/forms/ReportListLook.h"
#include "failures/forms/ReportMaintenanceTab.h"
#include "failures/forms/ReportMaterialPage.h"
#include "failures/forms/ReportPanelPlus.h"
#include "failures/forms/ReportPrintMenu.h"
#include "failures/forms/ReportRepairButton.h"
#include "failures/forms/ReportRepairEntryButton.h"
#include "failures/forms/ReportWallPicture.h"
#include "failures/forms/ReportRepairMenu.h"
#include "failures/forms/ReportServiceMenu.h"
#include "failures/forms/ResolvePanel.h"
#include "failures/forms/TakeOverPanel.h"
#include "failures/list/LastReportLook.h"
#include "failures/register/ReportDetailRights.h"
#include "failures/register/ReportRegisterDeclaration.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "core/requests/MachinePickerRequest.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TitleSort.h"
#include "ui/forms/TnxFilterDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QGuiApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

const QString &listTab = ReportTabs::List;
const QString &detailTab = ReportTabs::Detail;
const QString &maintenanceTab = ReportTabs::Maintenance;
const QString &ewoTab = ReportTabs::Ewo;
const QString &documentsTab = ReportTabs::Documents;
// Shown only while their workflow runs.
const QStringList entryTabs = {ReportTabs::Entry, ReportTabs::Resolve, ReportTabs::TakeOver};

// The declaration with the list's filter: the user's text joined to the
// reports the user may see, and the stored filter last chosen for the list.
ui::kit::RegisterDeclaration declaration(core::AppContext &context, shell::Shell &shell,
                                         ReportDetailData &details)
{
    // The register declaration already refers to the detail datasets, so they must exist before it
    // is made. The two callbacks added below hold the shell by reference and must not be called
    // after it is gone.
    ui::kit::RegisterDeclaration d = reportRegisterDeclaration(diag(context), details);
    d.list.filter.recordFilter = [&shell](const QString &text) {
        shell.filters.OnFilterRecHlaseni(text);
    };
    d.list.filter.storedName = [&shell] { return shell.storedFilterNames.name(u"Hlaseni"_s); };
    return d;
}

} // namespace

// The detail datasets are created here and passed to the private constructor, because the base
// class needs them for its declaration before any member of this class exists.
TfrmHlaseni::TfrmHlaseni(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : TfrmHlaseni(context, shell, std::make_unique<ReportDetailData>(diag(context)), owner)
{
}

// The base class is initialised first, while details still owns the object; only then is the
// pointer moved into m_details. The object itself does not move, so references the declaration
// took to it stay valid.
TfrmHlaseni::TfrmHlaseni(core::AppContext &context, shell::Shell &shell,
                         std::unique_ptr<ReportDetailData> details, QWidget *owner)
    : RegisterWindow(declaration(context, shell, *details), context, owner)
    , m_shell(shell)
    , m_shellAlive(&shell)
    , m_details(std::move(details))
    , m_rights(ui::forms::dataModules(context))
    , m_stopFlags(diag(context))
    , m_repairDropDown(context.registry, objectName() + u"/AutoDropDown"_s)
{
    setWindowTitle(tr("Hlášení"));
    setMinimumSize(983, 566);
    setKeptWhenClosed(true);
    core::data::TableDataset &list = reports();
    // The shell's filters reach the list through this pointer. The destructor takes it back.
    m_shell.filters.lists.hlaseni = &list;
    // Another part of the program may have opened the shared list already; it then keeps its rows
    // and its position.
    if (!list.isActive())
        core::data::runShowingErrors(&context.prompt, [&] { list.open(); });

    // The order matters: buildList creates the navigation menu that the maintenance tab uses
    // later, and buildTabs creates the buttons that DBEdit14Change looks up. The workflow helpers
    // come after all three and receive a window whose widgets exist.
    buildList();
    buildDetail();
    buildTabs();
    m_entry = new ReportEntry(*this);
    m_resolve = new ResolvePanel(*this);
    m_takeOver = new TakeOverPanel(*this);
    new ReportServiceMenu(*this);
    applyOverrides(u"frmHlaseni"_s, u"feHlaseni"_s);
    new ui::forms::VisibilityDesignerMenu(*this, context, u"frmHlaseni"_s);
    m_designer = new ui::forms::ScreenDesigner(
        *this, context,
        {.formName = u"frmHlaseni"_s,
         .switchField = u"feHlaseni"_s,
         .listPage = listTab,
         .list = m_grid,
         .administrator = [this] { return tdm(this->context()).loggedUserIsAdministrator(); }});

    // Moving to another row, a change of values and a complete reread can each alter what may be
    // done with the report, so all three lead to the same method.
    connect(&list, &core::data::Dataset::currentChanged, this, &TfrmHlaseni::DBEdit14Change);
    connect(&list, &core::data::Dataset::rowChanged, this, &TfrmHlaseni::DBEdit14Change);
    connect(&list, &core::data::Dataset::resetDone, this, &TfrmHlaseni::DBEdit14Change);
    // A row's look follows its values and its place among the rows read.
    const auto forget = [this] { m_lastLook.reset(); };
    // The cached look is keyed by row index, so inserted and removed rows make it stale just as
    // changed values do. Moving the cursor changes no row's look and is not connected.
    connect(&list, &core::data::Dataset::rowChanged, this, forget);
    connect(&list, &core::data::Dataset::resetDone, this, forget);
    connect(&list, &core::data::Dataset::rowInserted, this, forget);
    connect(&list, &core::data::Dataset::rowRemoved, this, forget);
    // After the register piece has opened the tab's data.
    connect(tabs(), &QTabWidget::currentChanged, this, &TfrmHlaseni::tabShown);
    // The list was opened before the signals were connected, so the first state of the buttons and
    // title is set by hand.
    DBEdit14Change();
}

TfrmHlaseni::~TfrmHlaseni()
{
    // The list's colours and glyphs read this register's members: the grids
    // go first, before hiding the window makes their headers ask for them.
    releaseWidgets();
    // The details go with the register; the list stays for the data module.
    for (core::data::Dataset *dataset : std::initializer_list<core::data::Dataset *>{
             &m_details->tblUdrzby, &m_details->tblUkonyUdrzby, &m_details->tblEWOhlas,
             &m_details->tblEWO, &m_details->tblPocketa, &m_details->ffqNaklady})
        if (dataset->isActive())
            dataset->close();
    // The pointer is cleared only while the shell still exists and still points at this list, so a
    // list registered by someone else is left alone.
    if (m_shellAlive && m_shell.filters.lists.hlaseni == &reports())
        m_shell.filters.lists.hlaseni = nullptr;
}

// The list belongs to the data module, not to this window. Its cursor, filter and edit state are
// therefore shared with every other user of the same dataset.
core::data::TableDataset &TfrmHlaseni::reports() const
{
    return diag(context()).fftHlaseniAll;
}

void TfrmHlaseni::buildTabs()
{
    for (const QString &name : entryTabs)
        tabs()->setTabVisible(behaviour().indexOfTab(name), false);
    // The analysis tab depends on the EWO value of the parameter row. It is read again in
    // listView, so a changed setting takes effect after the next workflow.
    const bool ewo = core::schema::ParamRow(context().connection).value(u"EWO"_s).toBool();
    tabs()->setTabVisible(behaviour().indexOfTab(ewoTab), ewo);

    // Close, and the state buttons the workflows show when they plug in.
    auto *buttons = new QWidget(this);
    buttons->setObjectName(u"PanelBtn"_s);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, caption] :
         {std::pair{u"btnNoveHlaseni"_s, tr("Nové")}, std::pair{u"btnVyridit"_s, tr("Vyřídit")},
          std::pair{u"btnPrevzit"_s, tr("Převzít")}}) {
        auto *button = new QPushButton(caption, buttons);
        button->setObjectName(name);
        button->hide();
        row->addWidget(button);
        // Only the button for a new report is shown and connected here. The other two stay hidden
        // and unconnected; other code finds them by their object names, so the names must not
        // change.
        if (name == u"btnNoveHlaseni"_s) {
            button->show();
            connect(button, &QPushButton::clicked, this, &TfrmHlaseni::btnNoveHlaseniClick);
        }
    }
    row->addStretch();
    auto *close = new QPushButton(tr("Zavřít"), buttons);
    close->setObjectName(u"btnZpet"_s);
    row->addWidget(close);
    // Closing goes through reject, so the button is subject to the same question about unfinished
    // work as any other cancel.
    connect(close, &QPushButton::clicked, this, &TfrmHlaseni::reject);
    layout()->addWidget(buttons);
    m_stateButtons = buttons;
}

void TfrmHlaseni::buildList()
{
    QWidget *page = this->page(listTab);
    // The cast is unchecked: the page must have a box layout, since the strip and the bar are
    // inserted at positions 0 and 1 above the grid.
    auto *column = static_cast<QBoxLayout *>(page->layout());
    auto *strip = new QLabel(tr(" Hlášení ke strojům"), page);
    strip->setObjectName(u"LMDDockLabel2"_s);
    // A double click on the strip is recognised in eventFilter by the object name set above.
    strip->installEventFilter(this);
    column->insertWidget(0, strip);

    // The bar above the list: filter lamp, stored filters, filter menu, find.
    auto *bar = new QWidget(page);
    bar->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    column->insertWidget(1, bar);

    m_grid = masterGrid();
    m_grid->setExOptions(
        m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowFilterBar
        | ui::forms::TSMDBGrid::eoFilterAutoApply | ui::forms::TSMDBGrid::eoKeepSelection
        | ui::forms::TSMDBGrid::eoDisableDelete | ui::forms::TSMDBGrid::eoDisableInsert
        | ui::forms::TSMDBGrid::eoTitleButtons);
    // Asked for each cell and each role, so the look comes from rowLook, which remembers the row
    // last worked out.
    m_grid->setCellStyle([this](int at, int, int role) -> QVariant {
        return reportLookRole(rowLook(at), role, m_grid->palette());
    });
    // Each paint works the rows' looks out anew (the time they compare with
    // has moved on).
    m_grid->viewport()->installEventFilter(this);
    m_grid->layout().options.indicator = true;
    m_grid->applyLayout();
    // The widest row picture (36 pixels) beside the state picture.
    m_grid->setWidthOfIndicator(48);
    m_grid->setRowDecoration([this](int at) -> QVariant { return rowGlyph(at); });
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        // While the window serves as a picker a double click must not lead away from the list.
        if (!m_picking)
            showTab(detailTab);
    });
    // A report still open is copied onto other machines from the list's pop-up.
    if (QMenu *popup = m_grid->popupMenu()) {
        popup->addSeparator();
        m_copyReport = popup->addAction(tr("Kopie akt.hlášení"));
        m_copyReport->setObjectName(u"Kopieakthlen1"_s);
        connect(m_copyReport, &QAction::triggered, this, &TfrmHlaseni::Kopieakthlen1Click);
        // The current report may change between two openings of the menu, so the action is enabled
        // or disabled each time it is about to show. The handler repeats the same tests.
        connect(popup, &QMenu::aboutToShow, this, [this] {
            const core::data::TableDataset &shown = reports();
            m_copyReport->setEnabled(shown.isActive() && !shown.isEmpty()
                                     && !shown[u"Odsunuto"_s].asBool()
                                     && !shown[u"Vyrizeno"_s].asBool());
        });
    }
    // The grid's pop-up offers the list's own filter switch and find.
    connect(m_grid, &ui::forms::TSMDBGrid::filterRequested, this, &TfrmHlaseni::btnFiltrClick);
    connect(m_grid, &ui::forms::TSMDBGrid::searchRequested, this, &TfrmHlaseni::findInList);

    // The declared lamp goes to the bar above the list.
    QWidget *lamps = listFilterButtons();
    // The widget is taken out of the base class's row before it enters the new bar, so that only
    // one layout manages it.
    listBarRow()->removeWidget(lamps);
    row->addWidget(lamps);
    // The lamp keeps its own filter action; this connection only adds that the tick boxes of the
    // bulk lists go away.
    if (auto *lamp = lamps->findChild<QPushButton *>(u"btnFiltr"_s))
        connect(lamp, &QPushButton::clicked, this, [this] { multiSelect(false); });
    m_filterMenu = new ReportFilterMenu(*this, bar);
    row->addWidget(m_filterMenu->button());

    auto *find = new QPushButton(tr("Najít"), bar);
    find->setObjectName(u"LMDButton15"_s);
    find->setToolTip(tr("Najít text v popisu hlášení"));
    connect(find, &QPushButton::clicked, this, &TfrmHlaseni::findInList);
    auto *findKey = new QShortcut(QKeySequence::Find, m_grid);
    // Limited to the grid itself, so the find key does nothing here while the focus is in an
    // editor on another tab.
    findKey->setContext(Qt::WidgetShortcut);
    connect(findKey, &QShortcut::activated, this, &TfrmHlaseni::findInList);
    row->addWidget(find);
    m_repairButton = new ReportRepairButton(context(), m_repairDropDown, bar);
    row->addWidget(m_repairButton->button());
    m_navigation = new ReportNavigationMenu(*this, bar);
    new ReportRepairMenu(*this);
    row->addWidget(m_navigation->button());
    row->addWidget((new ReportPrintMenu(*this, bar))->button());
    m_panelPlus = new ReportPanelPlus(*this, bar);
    row->addWidget(m_panelPlus->label());
    m_repairEntry = new ReportRepairEntryButton(*this, bar);
    row->addWidget(m_repairEntry->button());
    row->addStretch();
    listBarRow()->addStretch();
}

void TfrmHlaseni::buildDetail()
{
    m_detailBox = qobject_cast<QGroupBox *>(detailGroup(0));
    // Editors are named after their fields, for example "edt" and "Popis" give "edtPopis".
    // findInDescriptions looks that editor up by name.
    for (ui::forms::FieldEditor *editor : m_detailBox->findChildren<ui::forms::FieldEditor *>())
        editor->setObjectName(u"edt"_s + editor->field().name());
    // This editor is fetched by field because the loop above has just renamed it; from here on it
    // carries a name outside the "edt" pattern.
    if (ui::forms::FieldEditor *deadline = detailEditor(u"VyresitDo"_s)) {
        deadline->setObjectName(u"cxDBDateEdit8"_s);
        new DeadlineJournal(*deadline, context(), true);
    }
    // The machine and the type of a stored report change through their pickers.
    using Pick = void (ReportEntry::*)();
    // Each pair joins a field to the entry method that picks its value. Pointers to members are
    // used because the ReportEntry object does not exist yet at this point; it is created after
    // buildDetail returns.
    for (const auto &[field, pick] :
         {std::pair<QString, Pick>{u"EvidCislo"_s, &ReportEntry::RxDBComboEdit7ButtonClick},
          std::pair<QString, Pick>{u"TypHlas"_s, &ReportEntry::RxDBComboEdit9ButtonClick},
          std::pair<QString, Pick>{u"KodModul"_s, &ReportEntry::JvDBComboEdit7ButtonClick},
          std::pair<QString, Pick>{u"TypRes"_s, &ReportEntry::RxDBComboEdit14ButtonClick}}) {
        QToolButton *button = detailPicker(field);
        ui::forms::FieldEditor *editor = detailEditor(field);
        // A field left out of the detail, or shown without a picker button, is skipped.
        if (!button || !editor)
            continue;
        connect(button, &QToolButton::clicked, this, [this, editor, pick] {
            // Only who may change the field may pick it.
            if (!editor->isEnabled())
                return;
            // m_entry is read at the moment of the click, when the constructor has long finished.
            // Dataset errors in a picker are shown and do not leave the slot.
            core::data::runShowingErrors(&context().prompt, [&] { (m_entry->*pick)(); });
        });
    }

    // The maintenance written from the report, with its costs, the documents,
    // the EWO and the material are built when first shown.
    buildOnFirstShow(maintenanceTab, [this](QWidget &on) {
        m_maintenance = new ReportMaintenanceTab(*this, context(), *m_details, *m_navigation, &on);
        on.layout()->addWidget(m_maintenance);
        // The window was normally shown before this tab is built, so the costs setting found by
        // showEvent is applied here afterwards.
        m_maintenance->setCostsVisible(m_costsShown);
    });
    buildOnFirstShow(documentsTab, [this](QWidget &on) {
        m_documents = new ReportDocumentsPanel(context(), &on);
        on.layout()->addWidget(m_documents);
        connect(m_documents, &ReportDocumentsPanel::machineDocumentsRequested, this,
                [this] { m_navigation->machineDocuments(); });
    });
    // Drops are accepted for the whole window; the drag and drop handlers narrow them to the
    // documents tab.
    setAcceptDrops(true);
    buildOnFirstShow(ewoTab, [this](QWidget &on) {
        m_ewo = new ReportEwoPage(context(), m_shell.screens,
                                  {m_details->tblEWOhlas, m_details->tblEWO}, &on);
        on.layout()->addWidget(m_ewo);
    });
    buildOnFirstShow(ReportTabs::Material, [this](QWidget &on) {
        m_material = new ReportMaterialPage(context(), m_shell.screens, &on);
        on.layout()->addWidget(m_material);
    });
}

// Asking for the page builds it if it has never been shown, so the pointer is set by the time it
// is dereferenced. Calling this therefore creates the panel even when the user has not opened the
// tab. The material and EWO accessors work the same way.
ReportDocumentsPanel &TfrmHlaseni::documents()
{
    page(documentsTab);
    return *m_documents;
}

ReportMaterialPage &TfrmHlaseni::materialPage()
{
    page(ReportTabs::Material);
    return *m_material;
}

ReportEwoPage &TfrmHlaseni::ewo()
{
    page(ewoTab);
    return *m_ewo;
}

QVariant TfrmHlaseni::rowGlyph(int row) const
{
    return reportRowGlyph(reports(), row);
}

// Remembers one row. While the grid asks for row 7, however many cells and roles it needs, the
// look is worked out once; asking for row 8 replaces it. The look depends on the current time,
// which is why eventFilter drops it at each paint.
ReportRowLook TfrmHlaseni::rowLook(int row) const
{
    if (!m_lastLook || m_lastLook->first != row)
        m_lastLook.emplace(row,
                           ReportRowColours::look(ReportRowState::at(reports(), row), m_colours,
                                                  context().clock.now()));
    return m_lastLook->second;
}

void TfrmHlaseni::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    core::modules::TDM &dm = tdm(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        // The parameters are read again on every showing, so changed list colours appear without a
        // restart.
        if (dm.fftParam.isActive())
            dm.fftParam.refresh();
        else
            dm.fftParam.open();
        m_colours = ReportListColours::read(dm.fftParam);
        // The report timer counts the reports newer than this look.
        markLastReportLook(context().connection, context().clock.now(), dm.loggedUserCode());
    });
    // The right is a prohibition: a role that holds it must not see the costs, hence the negation
    // below.
    const bool hideCosts = core::login::RoleRights::load(context().connection, dm.loggedUserRole())
                               .right(u"SkrytNaklady"_s);
    m_costsShown = !hideCosts;
    // The maintenance tab may not be built yet. It then picks up m_costsShown when it is.
    if (m_maintenance)
        m_maintenance->setCostsVisible(m_costsShown);
    // Another user may have logged in since the window was last shown, so the editors are enabled
    // anew for the present one.
    applyDetailRights();
    DBEdit14Change();
}

QToolButton *TfrmHlaseni::LMDButton3() const
{
    return m_repairButton->button();
}

QMenu *TfrmHlaseni::PopupMenuStroj() const
{
    return m_repairButton->repairMenu();
}

QMenu *TfrmHlaseni::repairButtonMenu() const
{
    return m_repairButton->buttonMenu();
}

bool TfrmHlaseni::eventFilter(QObject *watched, QEvent *event)
{
    // The paint event is not consumed; only the remembered look is dropped before the grid paints.
    // The test for m_grid is needed because the strip's filter is installed before the grid
    // pointer is set.
    if (event->type() == QEvent::Paint && m_grid && watched == m_grid->viewport())
        m_lastLook.reset();
    // Everything but a double click goes on to the base class at once, so the name comparison is
    // not made for each event.
    if (event->type() != QEvent::MouseButtonDblClick)
        return RegisterWindow::eventFilter(watched, event);
    if (watched->objectName() == u"LMDDockLabel2"_s) {
        LMDDockLabel2DblClick();
        return true;
    }
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmHlaseni::dragEnterEvent(QDragEnterEvent *event)
{
    // Without acceptance here Qt sends no drop event, so files dragged over another tab are
    // refused from the start.
    if (event->mimeData()->hasUrls() && currentTabName() == documentsTab)
        event->acceptProposedAction();
}

void TfrmHlaseni::dropEvent(QDropEvent *event)
{
    // The tab is checked again because it may have changed while the files were being dragged.
    if (currentTabName() != documentsTab)
        return;
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    event->acceptProposedAction();
    documents().dropFiles(paths);
}

QString TfrmHlaseni::currentTabName()
{
    const int index = tabs()->currentIndex();
    // With no tab selected the index is -1 and the name is empty, which matches none of the known
    // tabs.
    return index < 0 ? QString() : behaviour().tab(index).name;
}

void TfrmHlaseni::mousePressEvent(QMouseEvent *event)
{
    // The same drop-down object was given to the repair button in buildList. It is rearmed by
    // presses, and in keyPressEvent by keys, that reach the window itself and were not used up by
    // a child widget.
    m_repairDropDown.rearm();
    RegisterWindow::mousePressEvent(event);
}

void TfrmHlaseni::keyPressEvent(QKeyEvent *event)
{
    m_repairDropDown.rearm();
    RegisterWindow::keyPressEvent(event);
}

void TfrmHlaseni::LMDDockLabel2DblClick()
{
    // The filter in force, to read and to paste elsewhere.
    const QString text = reports().filterText();
    QGuiApplication::clipboard()->setText(text);
    context().prompt.message(text, core::Prompt::Icon::Information);
}

void TfrmHlaseni::lVetDblClick()
{
    behaviour().refreshCounted();
}

void TfrmHlaseni::changeEvent(QEvent *event)
{
    RegisterWindow::changeEvent(event);
    // Activation changes also arrive while the window is hidden; those must neither clear the tray
    // notice nor warn about an unfinished report.
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    if (isActiveWindow()) {
        FormActivate();
        return;
    }
    // Only another window of the program takes the user away; the register's
    // own dialogs and messages do not, nor another program.
    QWidget *active = QApplication::activeWindow();
    // The active window is null when another program has the focus. Windows that are descendants
    // of this one and message boxes are passed over, so a question asked during an entry raises no
    // warning.
    if (active && active != this && !isAncestorOf(active) && !qobject_cast<QMessageBox *>(active))
        FormDeactivate();
}

void TfrmHlaseni::opened(const core::ScreenCall &call)
{
    // The window is kept after closing, and the shared list may have been closed in the meantime,
    // so it is opened before the base class handles the call.
    if (!reports().isActive())
        core::data::runShowingErrors(&context().prompt, [&] { reports().open(); });
    RegisterWindow::opened(call);
    FormActivate();
}

void TfrmHlaseni::FormActivate()
{
    // Returning to the window finishes what the navigation menu started elsewhere. The new-report
    // notice is also taken away, since the user is now looking at the list.
    if (m_navigation)
        m_navigation->finishCompletion();
    if (m_shellAlive)
        m_shell.tray.hide(shell::TrayNotices::TrayNewHlas);
    m_detailBox->setTitle(detailCaption());
}

QString TfrmHlaseni::detailCaption() const
{
    core::data::TableDataset &list = reports();
    if (!list.isActive() || list.isEmpty())
        return {};
    const QDateTime kdy = list[u"Kdy"_s].value().toDateTime();
    // Report 1234 gives "[1234] date and time (full name)". An empty or closed list gives an empty
    // title.
    return u"["_s + list[u"PorHlas"_s].asString() + u"] "_s + core::data::formatDateTime(kdy)
        + u" ("_s + list[u"KdoFullLookUp"_s].asString() + u")"_s;
}

void TfrmHlaseni::Kopieakthlen1Click()
{
    core::data::TableDataset &list = reports();
    // The menu action is disabled in these cases too, but the method can be called without the
    // menu having been opened.
    if (!list.isActive() || list.isEmpty() || list[u"Odsunuto"_s].asBool()
        || list[u"Vyrizeno"_s].asBool())
        return;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Kopie hlášení", "IDS_380");
    // This flag tells the machine picker that the choice is meant for copying the report. The
    // picker's answer is not read here.
    request.copyReport = true;
    m_shell.screens.open(core::requests::machinePickerName, request.toArgument());
}

void TfrmHlaseni::btnNoveHlaseniClick()
{
    m_entry->btnNoveHlaseniClick();
}

void TfrmHlaseni::btnVyriditClick(const ResolveCall &call)
{
    m_resolve->btnVyriditClick(call);
}

// Leaves the window with one tab for the time of a workflow. listView is its counterpart and must
// follow when the workflow ends.
void TfrmHlaseni::entryView(const QString &tabName)
{
    QTabWidget *list = tabs();
    const int shown = behaviour().indexOfTab(tabName);
    list->setUpdatesEnabled(false);
    // The wanted tab is shown and selected before the others are hidden. Hiding the current tab
    // first would make the tab widget move to a neighbour and run tabShown for a tab nobody asked
    // for.
    list->setTabVisible(shown, true);
    list->setCurrentIndex(shown);
    for (int i = 0; i < behaviour().tabCount(); ++i)
        if (i != shown)
            list->setTabVisible(i, false);
    list->setUpdatesEnabled(true);
    for (const QString &name : {u"btnNoveHlaseni"_s, u"btnZpet"_s, u"btnVyridit"_s, u"Panel1"_s})
        if (auto *widget = findChild<QWidget *>(name))
            widget->hide();
}

void TfrmHlaseni::listView()
{
    QTabWidget *list = tabs();
    ui::kit::RegisterBehaviour &layout = behaviour();
    const bool ewo = core::schema::ParamRow(context().connection).value(u"EWO"_s).toBool();
    list->setUpdatesEnabled(false);
    // The normal tabs come back first and the list is selected before the workflow tabs are
    // hidden, so the current tab is never one that is being hidden.
    for (const QString &name :
         {listTab, detailTab, documentsTab, maintenanceTab, ReportTabs::Material})
        list->setTabVisible(layout.indexOfTab(name), true);
    // Handled apart from the loop because this tab must stay hidden where the parameter row
    // switches the analysis off.
    list->setTabVisible(layout.indexOfTab(ewoTab), ewo);
    list->setCurrentIndex(layout.indexOfTab(listTab));
    for (const QString &name : entryTabs)
        list->setTabVisible(layout.indexOfTab(name), false);
    list->setUpdatesEnabled(true);
    for (const QString &name : {u"btnNoveHlaseni"_s, u"btnVyridit"_s, u"btnZpet"_s, u"Panel1"_s})
        if (auto *widget = findChild<QWidget *>(name))
            widget->show();
}

bool TfrmHlaseni::listFiltered() const
{
    return filter() && filter()->lit();
}

bool TfrmHlaseni::FormCloseQuery()
{
    // Closing never ends an entry in progress: a new report is offered its
    // own cancel, and the form stays, on the list when it was cancelled.
    if (m_entry && m_entry->isEntering()) {
        m_entry->LMDButton2Click();
        return false;
    }
    if (m_resolve && m_resolve->isOpen()) {
        m_resolve->LMDButton5Click();
        return false;
    }
    if (m_takeOver && m_takeOver->isOpen()) {
        m_takeOver->LMDButton9Click();
        return false;
    }
    // An edit outside the three workflows is neither posted nor cancelled here: the user is warned
    // and the window stays open.
    if (!reports().isEditing())
        return true;
    context().prompt.warning(tr("Není dokončené hlášení! Nejprve uložte nedokončenou práci."));
    return false;
}

bool TfrmHlaseni::FormDeactivate()
{
    // A picker opened from an entry takes the focus on purpose, so it raises no warning.
    if (!reports().isEditing() || m_guarding || (m_entry && m_entry->inPicker()))
        return true;
    // The warning and the reactivation change the active window themselves and lead back here
    // through changeEvent. The flag stops a second warning on top of the first.
    m_guarding = true;
    context().prompt.warning(tr("Není dokončené hlášení! Nejprve uložte nedokončenou práci."));
    showNormal();
    raise();
    activateWindow();
    m_guarding = false;
    return false;
}

// Nothing is tidied unless the close is allowed, so a refused close leaves the filter and any edit
// as they were.
void TfrmHlaseni::reject()
{
    if (!FormCloseQuery())
        return;
    formClose();
    RegisterWindow::reject();
}

void TfrmHlaseni::accept()
{
    if (!FormCloseQuery())
        return;
    // Set before formClose, which reads and clears it: a confirmed choice must remain the current
    // report after the filter has been reset.
    m_locateOnClose = true;
    formClose();
    RegisterWindow::accept();
}

void TfrmHlaseni::formClose()
{
    m_panelPlus->closePanel();
    core::data::TableDataset &list = reports();
    if (!list.isActive())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // An edit still open at this point is dropped, because changing the filter reads the list
        // again.
        if (list.isEditing())
            list.cancel();
        // Remembered before the filter is applied, since the reread moves the cursor. If report
        // 1234 was chosen and the default filter hides it, the first locate fails, the filter is
        // dropped and the second locate finds it.
        const QVariant current = list.isEmpty() ? QVariant() : list[u"PorHlas"_s].value();
        filter()->applyText(ReportStateFilter::defaultFilter());
        if (m_locateOnClose && !current.isNull() && !list.locate(u"PorHlas"_s, {current})) {
            // The default filter hides the chosen report: it stays current.
            filter()->drop(isAdministrator());
            list.locate(u"PorHlas"_s, {current});
        }
    });
    // Cleared outside the guarded block, so an error during the reread does not carry the choice
    // over to a later cancel.
    m_locateOnClose = false;
}

bool TfrmHlaseni::pick()
{
    m_picking = true;
    // The window is used again after exec returns; with the attribute set, Qt would delete it on
    // closing and the lines below would work on a dead object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setPicker(true, false);
    if (QPushButton *ok = okButton())
        ok->show();
    const bool chosen = exec() == QDialog::Accepted;
    // The window goes back to its register role whatever the answer was, so a cancelled pick
    // leaves no picker behaviour behind.
    setPicker(false, true);
    if (QPushButton *ok = okButton())
        ok->hide();
    m_picking = false;
    return chosen;
}

// Returns nothing when the user cancelled or the list is empty, and otherwise at least one number.
std::optional<QList<qint64>> TfrmHlaseni::pickSeveral()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    grid->setTickable(true);
    const bool chosen = pick();
    // The ticks are collected before ticking is turned off again, and only afterwards is the
    // user's answer looked at, so the grid is restored on a cancel as well.
    const QStringList ticked = grid->tickedValues(u"PorHlas"_s);
    grid->setTickable(false);
    if (!chosen || reports().isEmpty())
        return std::nullopt;
    QList<qint64> numbers;
    for (const QString &number : ticked)
        numbers << number.toLongLong();
    // A confirmation without ticks means the current report. Ticks on 101 and 105 give those two;
    // none, with 107 current, gives 107 alone.
    if (numbers.isEmpty())
        numbers << reports()[u"PorHlas"_s].value().toLongLong();
    return numbers;
}

void TfrmHlaseni::ZapniFiltrSeznamu()
{
    reports().setFiltered(true);
}

void TfrmHlaseni::VypniFiltrSeznamu()
{
    core::data::TableDataset &list = reports();
    // Nothing is reread when no filter is set or filtering is already off, so repeated calls cost
    // nothing.
    if (!filter() || !filter()->lit() || !list.isFiltered())
        return;
    // The list is read again without the filter: it stays on its report.
    const QVariant current =
        list.isActive() && !list.isEmpty() ? list[u"PorHlas"_s].value() : QVariant();
    // Without a current report there is no place to return to, and the plain switch is enough.
    if (current.isNull()) {
        list.setFiltered(false);
        return;
    }
    // Opened again at the report, the unfiltered list is read only around
    // it: not its first page read, shown and left for a search of the report.
    // A row being typed is posted first, as turning the filter off posts it
    // (a close would drop it).
    list.checkBrowseMode();
    list.close();
    // Changed while the list is closed, so the only reading is the one openAt does around the
    // report.
    list.setFiltered(false);
    list.openAt(u"PorHlas"_s, {current});
}

void TfrmHlaseni::DBEdit14Change()
{
    core::data::TableDataset &list = reports();
    const bool any = list.isActive() && !list.isEmpty();
    // The field is read only when there is a row; the same holds for the take-over test below,
    // where resolved is false on an empty list.
    const bool resolved = any && list[u"Vyrizeno"_s].asBool();
    // Called on every change of the report's row: the buttons are found
    // once, and the style sheet set only when it changes (Qt polishes the
    // button again on every set).
    if (!m_resolveButton)
        m_resolveButton = findChild<QPushButton *>(u"btnVyridit"_s);
    if (!m_takeOverButton)
        m_takeOverButton = findChild<QPushButton *>(u"btnPrevzit"_s);
    if (m_resolveButton) {
        // The two buttons exclude each other: an unresolved report can be resolved, a resolved one
        // can be taken over as long as Prevzato is not set. On an empty list both are disabled.
        m_resolveButton->setEnabled(any && !resolved);
        const QString style = any && !resolved ? u"background-color: lime;"_s : QString();
        if (m_resolveButton->styleSheet() != style)
            m_resolveButton->setStyleSheet(style);
    }
    if (m_takeOverButton)
        m_takeOverButton->setEnabled(resolved && !list[u"Prevzato"_s].asBool());
    if (m_detailBox)
        m_detailBox->setTitle(detailCaption());
    if (m_panelPlus)
        m_panelPlus->follow();
}

void TfrmHlaseni::refreshFromTimer()
{
    core::data::TableDataset &list = reports();
    // A refresh during typing would disturb the row being edited, so this tick is skipped and a
    // later one catches up.
    if (list.isEditing())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (list.isActive())
            list.refresh();
        else
            list.open();
    });
    // The buttons and the title are set even if reading failed, so they match whatever the list
    // now holds.
    DBEdit14Change();
}

void TfrmHlaseni::GridHlaseniNahled()
{
    ReportWallPicture(*this).GridHlaseniNahled();
}

void TfrmHlaseni::tabShown(int index)
{
    const QString name = behaviour().tab(index).name;
    // The state buttons and the bar stay out of the analysis's way while it
    // shows, and come back as they were.
    if (name == ewoTab) {
        for (const QString &hidden :
             {u"btnPrevzit"_s, u"btnNoveHlaseni"_s, u"btnVyridit"_s, u"btnZpet"_s, u"Panel1"_s})
            if (QWidget *widget = findChild<QWidget *>(hidden); widget && !widget->isHidden()) {
                widget->hide();
                m_hiddenForEwo.append(widget);
            }
    } else {
        for (const QPointer<QWidget> &widget : std::as_const(m_hiddenForEwo))
            if (widget)
                widget->show();
        m_hiddenForEwo.clear();
    }
    if (name == detailTab) {
        applyDetailRights();
        m_detailBox->setTitle(detailCaption());
    } else if (name == maintenanceTab) {
        // Makes sure the tab has been built, so that m_maintenance can be used without a test.
        page(maintenanceTab);
        m_maintenance->refresh();
    } else if (name == ewoTab && !(m_designer && m_designer->designing())) {
        // Made when first shown (not while the form's texts are designed);
        // without one the list shows again.
        bool made = true;
        core::data::runShowingErrors(&context().prompt, [&] {
            // Stays true when InsertEWO fails with an error: the error is shown and the tab
            // remains. Only an explicit false sends the user back to the list.
            made = actions::ReportEwo(context(), m_details->tblEWOhlas).InsertEWO();
        });
        if (!made)
            QMetaObject::invokeMethod(
                this, [this] { showTab(listTab); }, Qt::QueuedConnection);
        ewo().refreshState();
    }
}

// Whatever editableFields does not name is disabled, so an editor added to the detail stays locked
// until its field is listed there. Field names are compared without regard to case.
void TfrmHlaseni::applyDetailRights()
{
    core::modules::TDM &dm = tdm(context());
    const bool editHlas = core::login::RoleRights::load(context().connection, dm.loggedUserRole())
                              .right(u"EditHlas"_s);
    const bool ludrow = core::schema::ParamRow(context().connection).value(u"Ludrow"_s).toBool();
    const QStringList editable =
        ReportDetailRights::editableFields(dm.loggedUserIsAdministrator(), editHlas, ludrow);
    for (ui::forms::FieldEditor *editor : m_detailBox->findChildren<ui::forms::FieldEditor *>())
        editor->setEnabled(editable.contains(editor->field().name(), Qt::CaseInsensitive));
}

// ---- filters -----------------------------------------------------------

bool TfrmHlaseni::showApprovedOf(const QString &machine)
{
    // The filter is applied before the count is known, so the list remains on this machine's
    // reports even when the answer is false.
    applyListFilter(ReportStateFilter::approvedOfMachine(machine));
    if (reports().isEmpty())
        return false;
    if (isMinimized())
        close();
    context().prompt.message(tr("Existuje nevyřízené schválené hlášení na tento stroj") + u"\r\n"_s
                                 + tr("Počet hlášení: ") + QString::number(reports().recordCount()),
                             core::Prompt::Icon::Information);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (QPushButton *ok = okButton())
        ok->hide();
    exec();
    // True tells the caller that such reports exist and were shown; how the user closed the window
    // plays no part.
    return true;
}

void TfrmHlaseni::applyListFilter(const QString &text)
{
    filter()->applyText(text);
    // An empty result has no row to move to. Otherwise the user lands at the end of the list after
    // each change of filter.
    if (!reports().isEmpty())
        reports().last();
}

void TfrmHlaseni::applyStored(const ui::filters::FilterResult &result)
{
    filter()->apply(result, m_shell.storedFilterNames.name(u"Hlaseni"_s));
    if (!reports().isEmpty())
        reports().last();
}

void TfrmHlaseni::multiSelect(bool on)
{
    auto options = m_grid->exOptions();
    // The tick boxes and the multiple selection are switched together, so neither remains without
    // the other.
    options.setFlag(ui::forms::TSMDBGrid::eoCheckBoxSelect, on);
    m_grid->setExOptions(options);
    m_grid->setMultiSelect(on);
}

void TfrmHlaseni::applyStateFilter(ReportStateFilter::State state)
{
    using State = ReportStateFilter::State;
    applyListFilter(ReportStateFilter::expression(state, tdm(context()).loggedUserName()));
    // The bulk actions work on ticked rows of these two lists.
    const bool bulk = state == State::ResolvedNotTakenOver
        || (state == State::Unresolved
            && (isAdministrator()
                || !core::schema::ParamRow(context().connection)
                        .value(u"VyrHlasJenOpr"_s)
                        .toBool()));
    multiSelect(bulk);
}

void TfrmHlaseni::btnFiltrClick()
{
    // The tick boxes belong to the two bulk lists; switching the filter by hand leaves those
    // lists.
    multiSelect(false);
    filterClicked();
}

void TfrmHlaseni::ManazPrehledFiltr(const QString &vFiltrHlas)
{
    applyListFilter(vFiltrHlas);
}

void TfrmHlaseni::startFilter()
{
    // A filter the user enters at the start takes precedence; if there is no dialog or it applies
    // nothing, the default filter is used.
    if (!applyInputFilter())
        applyListFilter(ReportStateFilter::defaultFilter());
}

bool TfrmHlaseni::applyInputFilter()
{
    if (!filterDialog() || !filterDialog()->applyInputFilter(filter()->target()))
        return false;
    if (!reports().isEmpty())
        reports().last();
    return true;
}

QMenu *TfrmHlaseni::PopupMenuFiltr() const
{
    return m_filterMenu->menu();
}

void TfrmHlaseni::PopupMenuFiltrPopup()
{
    m_filterMenu->PopupMenuFiltrPopup();
}

void TfrmHlaseni::PouzijUisFiltr(const QString &caption)
{
    m_filterMenu->PouzijUisFiltr(caption);
}

void TfrmHlaseni::KomfortFiltrClick()
{
    m_filterMenu->KomfortFiltrClick();
}

// ---- sort and find -----------------------------------------------------

void TfrmHlaseni::SMDBGrid8TitleClick(const QString &field)
{
    // An unknown field gives a negative position and the click is ignored.
    const int position = m_grid->columns().indexOfField(field);
    if (position >= 0 && titleSort())
        titleSort()->click(position);
}

void TfrmHlaseni::findInList()
{
    // The grid kit's find: the chosen column, any part of it, from the first
    // report, then on from the one found.
    ui::forms::GridFindDialog::run(*m_grid, context().prompt, this);
}

void TfrmHlaseni::findInDescriptions(const QString &text, bool matchCase)
{
    // The search keeps its place in m_descriptionFind, so repeated calls go on from the last hit.
    // FinishedAtLast ends without a message, unlike Finished.
    switch (m_descriptionFind.findNext(reports(), text, matchCase)) {
    case ui::kit::DescriptionFind::Result::Found: {
        showTab(detailTab);
        if (auto *memo = m_detailBox->findChild<ui::forms::FieldEditor *>(u"edtPopis"_s))
            memo->setFocus();
        break;
    }
    case ui::kit::DescriptionFind::Result::Finished:
        context().prompt.message(tr("Vyhledávání ukončeno."), core::Prompt::Icon::Information);
        break;
    case ui::kit::DescriptionFind::Result::FinishedAtLast: break;
    case ui::kit::DescriptionFind::Result::NotFound:
        context().prompt.message(tr("Nenalezeno!"), core::Prompt::Icon::Error);
        break;
    }
}

void TfrmHlaseni::FormEditor1Click()
{
    m_designer->start();
}

bool TfrmHlaseni::cancelEntry(const QString &question, bool fromMainWindow)
{
    // When the main window asks for the cancel no question is put. The answer is true even when
    // there was no edit to drop, meaning the caller may go on.
    if (!fromMainWindow
        && context().prompt.ask(question, core::Prompt::Buttons::YesNo,
                                core::Prompt::Icon::Question)
            != core::Prompt::Answer::Yes)
        return false;
    core::data::TableDataset &list = reports();
    if (list.isEditing())
        list.cancel();
    return true;
}

void TfrmHlaseni::followAnalysisSheet(int porHlas)
{
    // The analysis register is reached by a screen name used as a call, with the report number as
    // its text argument. Where no such screen is registered the step is left out.
    const QString follow = u"TfrmEvidUdrEWONastavBarvyHlas"_s;
    if (m_shell.screens.contains(follow))
        m_shell.screens.open(follow, QString::number(porHlas));
}

TfrmHlaseniPanel2 *TfrmHlaseni::repairPanel() const
{
    return m_repairEntry ? m_repairEntry->panel() : nullptr;
}

void TfrmHlaseni::showSaved(int porHlas)
{
    core::data::TableDataset &list = reports();
    // Standing on the saved report with the filter off (the entry turned it
    // off): asked by its row whether the filter would show it, the list is not
    // read filtered only to find it gone and read again unfiltered.
    if (!list.isFiltered() && list.isActive() && !list.isEmpty()
        && list[u"PorHlas"_s].asInt() == porHlas && filter() && filter()->lit()) {
        // If the test itself fails the value stays true, and the general way below is taken.
        bool shown = true;
        core::data::runShowingErrors(&context().prompt,
                                     [&] { shown = core::data::currentPassesFilter(list); });
        if (!shown)
            return;
    }
    ZapniFiltrSeznamu();
    core::data::runShowingErrors(&context().prompt, [&] {
        // With the filter on again the report is searched for. If it is not there the filter goes
        // off once more and the search is repeated over all the reports.
        if (!list.locate(u"PorHlas"_s, {porHlas})) {
            VypniFiltrSeznamu();
            list.locate(u"PorHlas"_s, {porHlas});
        }
    });
}

bool TfrmHlaseni::takeOverReport(int porHlas)
{
    core::data::TableDataset &list = reports();
    // Another edit in progress must not lose its row, so nothing is moved and the caller gets
    // false.
    if (list.isEditing())
        return false;
    bool found = false;
    bool unfiltered = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        found = list.locate(u"PorHlas"_s, {porHlas});
        // A user filter may hide it: filtering goes off as for an entry.
        if (!found) {
            unfiltered = true;
            VypniFiltrSeznamu();
            found = list.locate(u"PorHlas"_s, {porHlas});
        }
    });
    if (found) {
        // Brings the buttons into line with the located report before its take-over is started.
        DBEdit14Change();
        m_takeOver->btnPrevzitClick();
    }
    // Whether the take-over started is judged by the panel being open, since the click may have
    // been refused. When it is open, filtering is left as it is, because turning it on could hide
    // the report being worked on.
    if (m_takeOver->isOpen())
        return true;
    // Filtering is turned on again only when the search above had to go past it.
    if (unfiltered)
        ZapniFiltrSeznamu();
    return false;
}

void TfrmHlaseni::RefreshStavuStroje(bool stop, bool vystraha, bool zmenaTypHlas_Stop,
                                     bool zmenaTypHlas_Vystraha)
{
    // The machine is that of the current report, so the caller must stand on the right row of a
    // list that is not empty.
    m_stopFlags.RefreshStavuStroje(reports()[u"EvidCislo"_s].asString(), stop, vystraha,
                                   zmenaTypHlas_Stop, zmenaTypHlas_Vystraha);
}

} // namespace failures
