/*
 * Shows document records in three tabbed lists, two over database tables and one over an in-memory
 * dataset gathered from several sources, and lets the user add, unlink, find, open and preview the
 * documents. Most actions start from the current tab: activeDataset() turns the tab index into a
 * dataset, and helpers such as RecordDocuments and DocumentLinks then work on that dataset. The
 * plant list belongs to the shared TDMdiag module, so its open state and filter outlive the window
 * until leavePlantList() resets them. The gathered list is slow to fill and therefore waits until
 * the window is visible with its tab in front. A Request, carried between screens as JSON text,
 * decides whether the window starts on that tab and on which machine and file.
 */
#include "machines/forms/TfrmDoc.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/extras/DocumentLinks.h"
#include "core/requests/MachinePickerRequest.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TitleSort.h"
#include "ui/grid/GridColumn.h"
#include "ui/kit/RegisterTab.h"
#include "ui/kit/RecordDocuments.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The values serve as tab indexes, as subscripts of documentTabs and m_grids, and, plus one, as
// the number in object names: Overview is 2, so its grid is SMDBGrid3. Pages must be added in this
// order. Hiding the Machines tab does not shift the others, so Overview stays 2 for every user.
enum Tab { Plant = 0, Machines = 1, Overview = 2 };

// The tabs, in the order of `Tab`.
const ui::kit::RegisterTab documentTabs[] = {
    {.name = TfrmDoc::plantTab, .caption = QT_TRANSLATE_NOOP("machines::TfrmDoc", "Dokumenty")},
    {.name = TfrmDoc::machinesTab,
     .caption = QT_TRANSLATE_NOOP("machines::TfrmDoc", "Dokumenty - STROJE")},
    {.name = TfrmDoc::overviewTab,
     .caption = QT_TRANSLATE_NOOP("machines::TfrmDoc", "Dokumenty (STROJE, HLASENI, UDRZBY)")},
};

// Typ is the key of the code list; chooseType() copies this field into the document row.
const ui::forms::CodeListDialog::Definition documentTypes{
    "machines::TfrmDocTyp",
    QT_TRANSLATE_NOOP("machines::TfrmDocTyp", "Typy dokumentů"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("machines::TfrmDocTyp", "Typ"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmDocTyp", "Název"), 40}},
};

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

// Packs the request into one compact JSON string, because screens are opened with a text argument.
// A request for machine 12 and file a.pdf becomes
// {"fileName":"a.pdf","machine":"12","overview":true}. The keys must match those read by
// fromArgument().
QString TfrmDoc::Request::toArgument() const
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{u"overview"_s, overview},
                                                       {u"machine"_s, machine},
                                                       {u"fileName"_s, fileName}})
                                 .toJson(QJsonDocument::Compact));
}

// Reverses toArgument(). Text that is not a JSON object, or lacks a key, raises no error: the
// missing values become false or an empty string, which gives a plain opening on the plant tab.
TfrmDoc::Request TfrmDoc::Request::fromArgument(const QString &argument)
{
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    return {object.value(u"overview"_s).toBool(), object.value(u"machine"_s).toString(),
            object.value(u"fileName"_s).toString()};
}

// Builds the request from the current rows of the two datasets. The file name is taken only
// together with a machine, since buildOverview() searches by the pair. Without a current machine
// the request still asks for the overview, which then shows unfiltered.
TfrmDoc::Request TfrmDoc::Request::machineOverview(const core::data::Dataset &machines,
                                                   const core::data::Dataset &documents)
{
    Request request;
    request.overview = true;
    if (machines.isActive() && !machines.isEmpty()) {
        request.machine = machines.field(u"EvidCislo"_s).asString();
        if (documents.isActive() && !documents.isEmpty())
            request.fileName = documents.field(u"FileName"_s).asString();
    }
    return request;
}

TfrmDoc::TfrmDoc(core::AppContext &context, core::ScreenRegistry &screens,
                 core::services::DesktopOpener &opener, const Request &request, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
    , m_opener(opener)
    , m_request(request)
    , m_overview(std::make_unique<core::data::MemDataset>(u"rxDokumentyAll"_s))
    , m_gathered(context.connection)
    , m_chooseFiles([this] { return QFileDialog::getOpenFileNames(this); })
    , m_clipboard([] { return QGuiApplication::clipboard()->text(); })
{
    setObjectName(u"TfrmDoc"_s);
    setWindowTitle(tr("Dokumenty"));
    setMinimumSize(883, 577);
    setSizeGripEnabled(true);
    core::modules::TDM &dm = tdm(context);
    const bool readOnly = dm.loggedUserReadOnly();
    core::data::TableDataset &plant = diag(context).nxDoc;
    // The machines' documents get a dataset of their own, owned by the window, so moving, sorting
    // or filtering here does not disturb another dataset open over the same table. Index, filter
    // compiler and read-only state are set before the open below.
    m_machineDocuments = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(u"Dokumenty"_s), u"tblDokumenty"_s);
    m_machineDocuments->setIndexName(u"byEvidCisloStroje"_s);
    m_machineDocuments->setFilterCompiler(ui::forms::dataModules(context).context().filterCompiler);
    m_machineDocuments->setReadOnly(readOnly);
    extras::DocumentsOverview::declare(*m_overview);
    // A failed open is reported through the prompt and construction goes on, so later code must
    // cope with an inactive dataset; showPreview() and showMachineCard() test for it. The plant
    // list may already be open, being shared, and is then left as it stands.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!plant.isActive())
            plant.open();
        m_machineDocuments->open();
    });

    auto *layout = new QVBoxLayout(this);
    // The order of the three builders matters: the viewer connects to the preview check box made
    // by buildButtons(), and the filter set up below needs both the grids and m_filters. Role 1
    // counts as the administrator.
    layout->addWidget(buildPages(plant, dm.loggedUserRole() == 1), 1);
    layout->addLayout(buildButtons(readOnly));
    layout->addWidget(buildViewer());

    // The user's input filter of the plant's documents.
    m_filters->setList(plant, m_grids[Plant]);
    m_filters->applyInputFilter();
    // Connected after all widgets exist, because adding the first page already changes the current
    // tab and PageControl1Change() uses the buttons, the filters and the viewer.
    connect(m_pages, &QTabWidget::currentChanged, m_widgets.whileStanding(),
            [this] { PageControl1Change(); });
    if (request.overview)
        m_pages->setCurrentIndex(Overview);
    // Called directly because no signal comes when the window stays on the first tab. For an
    // overview request this repeats the call made by the signal, which does no harm: the window is
    // not visible yet, so the gathering is still left to showEvent().
    PageControl1Change();
}

QTabWidget *TfrmDoc::buildPages(core::data::TableDataset &plant, bool administrator)
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    using Button = ui::forms::DatasetNavigator::Button;
    // Context object of the connections to the datasets. The plant dataset outlives the window, so
    // its signals must stop reaching these lambdas once the widgets go.
    QObject *standing = m_widgets.whileStanding();
    const auto addPage = [&](Tab tab, core::data::Dataset &rows,
                             const std::vector<ui::kit::ListColumn> &columns) {
        auto *page = new QWidget(m_pages);
        page->setObjectName(documentTabs[tab].name);
        auto *pageLayout = new QVBoxLayout(page);
        auto *grid = new ui::forms::DatasetGrid(rows, m_context.prompt, page);
        grid->setObjectName(u"SMDBGrid"_s + QString::number(tab + 1));
        grid->setColumns(columns, "machines::TfrmDoc");
        // The column is looked up by its position at the time of the click and matched by field
        // name, not by a fixed index, so the handler works for all the grids whatever their column
        // layout.
        connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, grid](int position) {
            const ui::grid::GridColumn *column = grid->columnAt(position);
            if (!column)
                return;
            if (column->fieldName.compare(u"Typ"_s, Qt::CaseInsensitive) == 0)
                chooseType();
            else if (column->fieldName.compare(u"EvidCisloStroje"_s, Qt::CaseInsensitive) == 0)
                chooseMachine();
        });
        m_grids[tab] = grid;
        pageLayout->addWidget(grid, 1);
        auto *navigator = new ui::forms::DatasetNavigator(rows, m_context.prompt, page);
        navigator->setObjectName(u"DBNavigator"_s + QString::number(tab + 1));
        if (tab == Overview)
            navigator->setVisibleButtons(
                {Button::First, Button::Prior, Button::Next, Button::Last});
        pageLayout->addWidget(navigator, 0, Qt::AlignLeft);
        m_pages->addTab(
            page, QCoreApplication::translate("machines::TfrmDoc", documentTabs[tab].caption));
        // A dataset can move while its tab is in the background; without the test such a move
        // would redraw the preview for a list the user is not looking at.
        connect(&rows, &core::data::Dataset::currentChanged, standing, [this, tab] {
            if (m_pages->currentIndex() == tab)
                showPreview();
        });
    };
    const auto column = [](const char16_t *field, const char *title, int width) {
        return ui::kit::ListColumn{QString::fromUtf16(field), title, width};
    };
    addPage(Plant, plant,
            {column(u"FileName", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Název souboru"), 25),
             column(u"FilePopis", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Popis"), 40),
             column(u"Typ", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Typ"), 10),
             column(u"FilePath", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Cesta"), 60)});
    addPage(Machines, *m_machineDocuments,
            {column(u"EvidCisloStroje", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Evid.č."), 15),
             column(u"FileName", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Název souboru"), 25),
             column(u"FilePopis", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Popis"), 40),
             column(u"Typ", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Typ"), 10),
             column(u"DatPoslRevize", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Posl.revize"), 16),
             column(u"FilePath", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Cesta"), 60)});
    addPage(Overview, *m_overview,
            {column(u"EvidCisloStroje", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Evid.č."), 15),
             column(u"FileName", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Název souboru"), 25),
             column(u"FilePopis", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Popis"), 40),
             column(u"Typ", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Typ"), 10),
             column(u"DatPoslRevize", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Posl.revize"), 16),
             column(u"Table", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Tabulka"), 8),
             column(u"FilePath", QT_TRANSLATE_NOOP("machines::TfrmDoc", "Cesta"), 60)});
    using ui::kit::ListSort;
    // The two table lists sort through named indexes, so each sortable title needs an index of
    // that name in the table. A column left out of the map, such as FilePath, has no sort order
    // given here.
    new ui::forms::TitleSort(*m_grids[Plant], plant,
                             ListSort({{u"Typ"_s, u"byTyp"_s},
                                       {u"FileName"_s, u"byFileName"_s},
                                       {u"FilePopis"_s, u"byPopis"_s}}),
                             m_context.prompt);
    new ui::forms::TitleSort(*m_grids[Machines], *m_machineDocuments,
                             ListSort({{u"Typ"_s, u"byTyp"_s},
                                       {u"FileName"_s, u"byFileName"_s},
                                       {u"EvidCisloStroje"_s, u"byEvidCisloStroje"_s},
                                       {u"DatPoslRevize"_s, u"byDatPoslRevize"_s}}),
                             m_context.prompt);
    // The gathered list has no stored indexes, so it sorts by field names, handed to the memory
    // dataset by the callback.
    new ui::forms::TitleSort(*m_grids[Overview], *m_overview,
                             ListSort::byFields({u"Typ"_s, u"FileName"_s, u"EvidCisloStroje"_s,
                                                 u"DatPoslRevize"_s, u"Table"_s}),
                             m_context.prompt, [this](const QString &fields) {
                                 m_overview->setIndexFieldNames(fields);
                             });
    for (Tab tab : {Plant, Machines})
        for (ui::grid::GridColumn &each : m_grids[tab]->columns())
            each.ellipsisButton =
                each.fieldName == u"Typ"_s || each.fieldName == u"EvidCisloStroje"_s;
    // The overview rows are gathered copies, not table records, so they are not edited here. For
    // the same reason its navigator has just the four moving buttons and its columns get no
    // ellipsis button.
    m_grids[Overview]->setReadOnly(true);
    m_grids[Overview]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        m_grids[Overview], &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
            // The machine number in the caption is only for display; filterOverviewToCurrent()
            // reads it again from the current row. On an empty list the brackets stay empty and
            // the action does nothing.
            QMenu menu(this);
            const QString machine = m_overview->isEmpty()
                ? QString()
                : m_overview->field(u"EvidCisloStroje"_s).asString();
            menu.addAction(tr("Filtr [") + machine + u']', this, &TfrmDoc::filterOverviewToCurrent);
            menu.addAction(tr("Zrušit filtr"), this, &TfrmDoc::dropOverviewFilter);
            menu.exec(m_grids[Overview]->viewport()->mapToGlobal(at));
        });
    // The machines' documents are the administrators'.
    m_pages->setTabVisible(Machines, administrator);
    return m_pages;
}

QHBoxLayout *TfrmDoc::buildButtons(bool readOnly)
{
    auto *buttons = new QHBoxLayout;
    // Creates a button, names it, wires it to a method of this class and appends it to the row, so
    // the order of the calls below is the order on screen.
    const auto button = [&](const QString &name, const QString &text, void (TfrmDoc::*slot)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    m_add = button(u"btnPridat"_s, tr("Přidat"), &TfrmDoc::addFiles);
    m_web = button(u"btnWeb"_s, tr("Odkaz na web"), &TfrmDoc::addWebLink);
    m_delete = button(u"btnVymazat"_s, tr("Vymazat"), &TfrmDoc::deleteLink);
    button(u"btnOtevrit"_s, tr("Otevřít"), &TfrmDoc::openDocument);
    button(u"btnNajit"_s, tr("Najít"), &TfrmDoc::findDocument);
    m_filters = new ui::forms::ListFilterButtons(m_context, this);
    buttons->addWidget(m_filters->filterButton());
    buttons->addWidget(m_filters->storedButton());
    m_card = button(u"btnKartaStroje"_s, tr("Karta stroje"), &TfrmDoc::showMachineCard);
    m_card->setToolTip(tr("Odskok na kartu stroje"));
    m_preview = new QCheckBox(tr("náhled"), this);
    m_preview->setObjectName(u"cbNahled"_s);
    buttons->addWidget(m_preview);
    buttons->addStretch();
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &TfrmDoc::accept);
    buttons->addWidget(close);
    // Read-only users see the writing buttons greyed out. Enabling is settled once here, while
    // PageControl1Change() changes only their visibility, so switching tabs cannot re-enable them.
    for (QPushButton *writing : {m_add, m_web, m_delete})
        writing->setEnabled(!readOnly);
    return buttons;
}

// Needs m_preview, so it runs after buildButtons(). Both the check box and the slider lead to
// showPreview(), which works out the whole viewer state afresh.
QGroupBox *TfrmDoc::buildViewer()
{
    auto *viewerBox = new QGroupBox(tr("Náhled souboru"), this);
    auto *viewerRow = new QHBoxLayout(viewerBox);
    m_viewer = new QLabel(viewerBox);
    m_viewer->setObjectName(u"ATViewer1"_s);
    m_viewer->setMinimumHeight(120);
    m_viewer->setAlignment(Qt::AlignCenter);
    m_zoom = new QSlider(Qt::Vertical, viewerBox);
    m_zoom->setObjectName(u"tbZoom"_s);
    // The slider is a percentage of the picture's own size: it can shrink to 5 % but not enlarge,
    // and the lower bound keeps the scale above zero.
    m_zoom->setRange(5, 100);
    m_zoom->setValue(100);
    m_zoom->hide();
    viewerRow->addWidget(m_viewer, 1);
    viewerRow->addWidget(m_zoom);
    connect(m_preview, &QCheckBox::toggled, this, &TfrmDoc::showPreview);
    connect(m_zoom, &QSlider::valueChanged, this, &TfrmDoc::showPreview);
    return viewerBox;
}

TfrmDoc::~TfrmDoc() = default;

// Returns the shared plant list to a neutral state: closed, with no filter and no half-made edit.
// An open edit is cancelled first, so its changes are dropped rather than written when the filter
// is removed or the list closed.
void TfrmDoc::leavePlantList()
{
    try {
        core::data::TableDataset &plant = diag(m_context).nxDoc;
        if (plant.isEditing())
            plant.cancel();
        plant.setFiltered(false);
        plant.setFilterText({});
        plant.close();
    } catch (...) {
        // The list is opened afresh next time.
    }
}

// Completes an opening straight on the overview: during construction the window was not visible,
// so PageControl1Change() skipped the gathering. Later showings do nothing more, as
// m_overviewBuilt is set by then.
void TfrmDoc::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_pages->currentIndex() == Overview && !m_overviewBuilt)
        PageControl1Change();
}

// The plant list is also the answer when no tab is current, so callers get a valid reference in
// any case. The dataset may still be inactive or empty, which callers have to check.
core::data::Dataset &TfrmDoc::activeDataset() const
{
    switch (m_pages->currentIndex()) {
    case Machines: return *m_machineDocuments;
    case Overview: return *m_overview;
    default: return diag(m_context).nxDoc;
    }
}

// Gives null when the active dataset is not a TableDataset, so the result must be tested before
// use.
core::data::TableDataset *TfrmDoc::activeTable() const
{
    return dynamic_cast<core::data::TableDataset *>(&activeDataset());
}

// Brings the window in line with the current tab; safe to call repeatedly. The writing and filter
// buttons go away on the overview, the machine card button on the plant list, whose rows name no
// machine. The filter buttons are pointed at the new list before the user can press them, and the
// preview is redrawn last for the new current row.
void TfrmDoc::PageControl1Change()
{
    const int tab = m_pages->currentIndex();
    const bool overviewShown = tab == Overview;
    // Built at the tab's first showing, not while the window is made.
    if (overviewShown && !m_overviewBuilt && isVisible())
        buildOverview();
    for (QPushButton *b : {m_add, m_web, m_delete})
        b->setVisible(!overviewShown);
    m_card->setVisible(tab != Plant);
    m_filters->setVisible(!overviewShown);
    if (!overviewShown) {
        core::data::Dataset &rows = activeDataset();
        m_filters->setList(rows, m_grids[tab]);
    }
    showPreview();
}

// Fills the memory dataset once per window. With a machine in the request it is then narrowed to
// that machine and placed on the requested file. Filling comes first, since the filter and the
// search work on the gathered rows.
void TfrmDoc::buildOverview()
{
    // Set before the work, not after it: a failed gathering is not retried at each tab change, and
    // a tab or show event arriving meanwhile cannot start a second one.
    m_overviewBuilt = true;
    core::services::WaitCursor wait;
    // The progress panel is optional; if no such screen is registered, the gathering runs without
    // it.
    const bool progressShown = m_screens.contains(u"ProgressPanel"_s);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_gathered.fill(*m_overview, [&](int percent) {
            if (progressShown)
                m_screens.open(u"ProgressPanel"_s, QString::number(std::max(percent, 1)));
        });
        // The search uses both fields because different machines can have files of the same name.
        // If nothing matches, the list still shows the requested machine.
        if (!m_request.machine.isEmpty()) {
            m_gathered.showMachine(*m_overview, m_request.machine);
            if (!m_request.fileName.isEmpty())
                m_overview->locate(u"EvidCisloStroje;FileName"_s,
                                   {m_request.machine, m_request.fileName},
                                   core::data::LocateOptions{true, false});
        }
    });
    // Outside the guarded block, so the closing call to the panel is made even when the gathering
    // failed and its error was shown.
    if (progressShown)
        m_screens.open(u"ProgressPanel"_s, QString());
    // Restores the cursor now rather than at the end of the scope, before the focus moves to the
    // grid.
    wait.restore();
    m_grids[Overview]->setFocus();
}

void TfrmDoc::filterOverviewToCurrent()
{
    if (m_overview->isEmpty())
        return;
    // The number is taken before filtering, since applying the filter can change the current row.
    const QString machine = m_overview->field(u"EvidCisloStroje"_s).asString();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_gathered.showMachine(*m_overview, machine); });
}

// An empty machine number stands for no filter, so the same call that narrows the list also
// restores it in full.
void TfrmDoc::dropOverviewFilter()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_gathered.showMachine(*m_overview, QString()); });
}

// Unchecking the box fires its toggled signal, which clears the viewer through showPreview(). The
// document actions begin with this, so the row moves they cause do not each load a picture. If the
// box was already off, nothing happens.
void TfrmDoc::previewOff()
{
    m_preview->setChecked(false);
}

// Links the chosen files to the list of the current tab. The tab is tested again although the
// button is hidden on the overview, because gathered rows must not receive new records. An empty
// choice, as after a cancel, changes nothing.
void TfrmDoc::addFiles()
{
    previewOff();
    if (m_pages->currentIndex() == Overview)
        return;
    const QStringList files = m_chooseFiles();
    if (files.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The roots depend on the logged-in user, so they are read at the time of adding and
        // passed along with the files.
        const QStringList roots =
            extras::DocumentLinks::roots(m_context.connection, tdm(m_context).loggedUserCode());
        extras::DocumentLinks(activeDataset(), m_context.prompt).addFiles(files, roots);
    });
}

void TfrmDoc::addWebLink()
{
    previewOff();
    if (m_pages->currentIndex() == Overview)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The link text comes from the clipboard, so the user has to copy the address before
        // pressing the button. Going through m_clipboard and not QClipboard directly lets the
        // source be replaced, as m_chooseFiles does for the file dialog.
        ui::kit::RecordDocuments(activeDataset(), m_opener, m_context.prompt)
            .addLink(m_clipboard());
    });
}

void TfrmDoc::deleteLink()
{
    previewOff();
    if (m_pages->currentIndex() == Overview)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The DeleteDoc right is loaded for the user's role at each click and handed to unlink(),
        // so a changed right takes effect without reopening the window.
        const bool may =
            core::login::RoleRights::load(m_context.connection, tdm(m_context).loggedUserRole())
                .right(u"DeleteDoc"_s);
        ui::kit::RecordDocuments(activeDataset(), m_opener, m_context.prompt).unlink(may);
    });
}

// Works on all three tabs, the overview included, as it needs just the current row and the user's
// document store.
void TfrmDoc::openDocument()
{
    previewOff();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::Dataset &rows = activeDataset();
        // Pending edits are posted first so that the document opens from the saved values. If the
        // post fails, the error is shown and nothing is opened.
        if (rows.isEditing())
            rows.post();
        ui::kit::RecordDocuments(rows, m_opener, m_context.prompt)
            .open(ui::kit::RecordDocuments::storeOf(m_context.connection,
                                                    tdm(m_context).loggedUserCode()));
    });
}

// Repeats the prompt until the user cancels it. The first search runs over the list from its
// start; after that it goes on from the current row, so confirming the same text again steps to
// the next match. The last text is kept in m_searched and offered at the next use.
void TfrmDoc::findDocument()
{
    previewOff();
    ui::kit::RecordDocuments documents(activeDataset(), m_opener, m_context.prompt);
    bool fromCurrent = false;
    while (const std::optional<QString> text =
               m_context.prompt.input(tr("Najít"), tr("Hledaný text:"), m_searched)) {
        m_searched = *text;
        bool found = false;
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { found = documents.find(m_searched, fromCurrent); });
        if (!found)
            m_context.prompt.message(tr("Nenalezeno!"));
        // Set after a failed search as well, so a new text typed next is also sought from the
        // current row onwards.
        fromCurrent = true;
    }
}

void TfrmDoc::chooseType()
{
    if (m_pages->currentIndex() == Overview)
        return;
    core::data::Dataset &rows = activeDataset();
    core::data::TableDataset &types = diag(m_context).nxDocTypy;
    ui::forms::CodeListDialog list(types, documentTypes, m_context.prompt, this);
    list.setOpenedFromMenu(false);
    // Opens the code list on the type the document already has; with no document row there is
    // nothing to position on.
    list.positionOn(rows.isEmpty() ? QVariant() : rows.field(u"Typ"_s).value());
    // An accepted dialog can still leave the code list empty, and then there is no current type to
    // copy.
    if (list.exec() != QDialog::Accepted || types.isEmpty())
        return;
    // A row already being edited is kept in that edit, so its other changes are posted together
    // with the type. Otherwise editing starts here, and on an empty list a new record is appended
    // instead.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!rows.isEditing())
            rows.isEmpty() ? rows.append() : rows.edit();
        rows.field(u"Typ"_s) = types.field(u"Typ"_s).value();
        rows.post();
    });
}

// Lets the user pick the machine of a row on the Machines tab. The picker returns only success or
// failure; the choice itself is read from the current row of the shared fftStrojeAll dataset, so
// it must be read before anything moves that dataset.
void TfrmDoc::chooseMachine()
{
    if (m_pages->currentIndex() != Machines
        || !m_screens.contains(core::requests::machinePickerName))
        return;
    core::data::TableDataset &rows = *m_machineDocuments;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje");
    // The row's present machine is passed along so the picker can start on it.
    request.position = rows.isEmpty() ? QString() : rows.field(u"EvidCisloStroje"_s).asString();
    if (!m_screens.open(core::requests::machinePickerName, request.toArgument()))
        return;
    core::data::TableDataset &machines =
        ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
    if (!machines.isActive() || machines.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!rows.isEditing())
            rows.isEmpty() ? rows.append() : rows.edit();
        rows.field(u"EvidCisloStroje"_s) = machines.field(u"EvidCislo"_s).value();
    });
}

// Jumps from a document to its machine's card, on the documents tab, and closes this window once
// the jump was made. If the register is not available or refuses the jump, the window stays open.
void TfrmDoc::showMachineCard()
{
    core::data::Dataset &rows = activeDataset();
    if (m_pages->currentIndex() == Plant || !rows.isActive() || rows.isEmpty())
        return;
    // Both values are copied before the jump, so what the other screen does to the datasets cannot
    // change what is looked for.
    const QString machine = rows.field(u"EvidCisloStroje"_s).asString();
    const QString fileName = rows.field(u"FileName"_s).asString();
    if (!m_screens.contains(machineRegisterName))
        return;
    // The jump reports back through this object: its reached flag tells whether the card found the
    // machine, apart from whether the screen could be opened at all.
    core::Jump toMachine{.key = machine, .tab = MachineTabs::Documents, .asMenuItem = true};
    if (!m_screens.jump(machineRegisterName, toMachine))
        return;
    // A machine the card does not hold leaves it on its record, on the tab.
    if (!toMachine.reached) {
        m_screens.jump(machineRegisterName,
                       {.tab = MachineTabs::Documents, .reach = core::Jump::Reach::Made});
    } else {
        // The machine was found, so its documents are searched by file name alone. A file that is
        // not there leaves the card on whichever document it had.
        core::data::TableDataset &documents = tdm(m_context).fftDokumenty;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (documents.isActive())
                documents.locate(u"FileName"_s, {fileName});
        });
    }
    accept();
}

// Redraws the viewer from the check box, the current row and the slider, keeping nothing between
// calls; each move of the slider therefore reads the file again. There are three outcomes: empty,
// the file name as text, or the scaled picture.
void TfrmDoc::showPreview()
{
    const core::data::Dataset &rows = activeDataset();
    // A row whose file name is "web" holds a link and not a file, so there is no picture to read.
    if (!m_preview->isChecked() || !rows.isActive() || rows.isEmpty()
        || rows.field(u"FileName"_s).asString() == u"web"_s) {
        m_viewer->clear();
        m_zoom->hide();
        return;
    }
    // Paths may be stored with backslashes, so they are converted to Qt's form first; otherwise
    // QFileInfo could not split off the file name on every platform.
    const QString path = QDir::fromNativeSeparators(rows.field(u"FilePath"_s).asString());
    QImageReader reader(path);
    const QImage picture = reader.canRead() ? reader.read() : QImage();
    // Covers missing files, formats Qt cannot read and damaged pictures alike. The name is shown
    // in place of the picture, and the slider is hidden as there is nothing to scale.
    if (picture.isNull()) {
        m_zoom->hide();
        m_viewer->setText(QFileInfo(path).fileName());
        return;
    }
    m_zoom->show();
    // Dividing by 100.0 keeps the fraction, where whole-number division would give 0 for any value
    // below 100. A picture of 800 x 600 with the slider at 50 is drawn at 400 x 300.
    const QSize size = picture.size() * (m_zoom->value() / 100.0);
    m_viewer->setPixmap(
        QPixmap::fromImage(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace machines
