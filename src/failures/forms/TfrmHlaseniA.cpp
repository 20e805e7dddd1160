/*
 * Shows the archived failure reports in a window built around one shared dataset, nxHlaseniA of
 * TDMarchiv. The filters in the bar narrow that dataset, and the grid, the count, the description
 * search and the de-archiving all work on what it then lists. A change of its current row refills
 * the description, while the document and EWO rows are opened and closed by the choice of tab. The
 * constructor builds the widgets once; showEvent reads at each showing what settings decide: row
 * colours, the EWO tab and the purge item. Purge and de-archiving both check the archiving right,
 * ask, run through runArchiving and then refresh the dataset.
 */
#include "failures/forms/TfrmHlaseniA.h"

#include "admin/archiving/ArchiveRight.h"
#include "admin/archiving/ArchivingRun.h"
#include "admin/archiving/ReportArchive.h"
#include "admin/archiving/ReportColumns.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/modules/TDM.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "core/text/StoredText.h"
#include "failures/actions/ReportEwo.h"
#include "failures/forms/ArchivedReportMenus.h"
#include "failures/list/ArchivedReportLook.h"
#include "shell/Shell.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/kit/RecordDocuments.h"
#include "ui/forms/DescriptionHit.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/FindTextDialog.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RowLook.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/WindowPlacement.h"
#include "ui/forms/StandardIcons.h"
#include "ui/kit/RegisterList.h"

#include <QAction>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// Handed to the helpers that translate captions later. It must equal the context written in the
// QT_TRANSLATE_NOOP entries below, or the lookup finds nothing and the source text is shown.
constexpr const char *trContext = "failures::TfrmHlaseniA";

core::modules::TDMarchiv &archive(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMarchiv>();
}

// The captions are only marked for translation here; FilterButtons gets them together with
// trContext. The filters overlap: a report with Vyrizeno = true, Odsunuto = true and Prevzato =
// false passes all three, because the first one takes a postponed report whatever its Vyrizeno
// says.
std::vector<ui::kit::QuickFilter> quickFilters()
{
    return {{.name = u"pouzenstroje1"_s,
             .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "pouze Nevyřízené"),
             .filter = u"Vyrizeno = false OR Odsunuto = true"_s},
            {.name = u"pouzestroje1"_s,
             .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "pouze Vyřízené nepřevzaté"),
             .filter = u"Vyrizeno = true and Prevzato = false"_s},
            {.name = u"bezPevzatch1"_s,
             .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "bez Převzatých"),
             .filter = u"Prevzato = false"_s}};
}

// The listed reports' numbers, read by one statement where the database
// applies the list's filter, else walked.
QList<qint64> listedNumbers(core::data::TableDataset &reports)
{
    QList<qint64> numbers;
    // Only a missing value leads to the walk below. A present but empty list is a full answer, and
    // an empty result is returned for it.
    if (const std::optional<QVariantList> values = reports.shownValues(u"PorHlas"_s)) {
        for (const QVariant &value : *values)
            numbers.append(value.toLongLong());
        return numbers;
    }
    // The walk moves the dataset's own current row and leaves it at the end; restoreListed, which
    // calls this, refreshes the dataset afterwards.
    for (reports.first(); !reports.eof(); reports.next())
        numbers.append(reports[u"PorHlas"_s].asInt());
    return numbers;
}

// The installations (`Param.AdrKod`) whose list offers deleting the archived
// reports above purgeAbove: the workstation's setting, comma-separated.
const QString purgeSetting = u"ReportArchive/PurgeAboveInstallations"_s;
// Used both for the count in the question and for the purge itself. The menu item's caption spells
// the same number out as text, so the two must be changed together.
constexpr qint64 purgeLimit = 150000;

// Built at the first call and kept for the rest of the program, so the returned reference stays
// valid. The order of the entries is the order handed to the form on the detail page.
const std::vector<ui::forms::FieldForm::Entry> &detailFields()
{
    static const std::vector<ui::forms::FieldForm::Entry> fields{
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Evid.č.")},
        {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Název stroje")},
        {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Jiné evid.č.")},
        {u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Poř.")},
        {u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Typ hlášení")},
        {u"NazevTypHlasLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Název typu hláš.")},
        {u"ZkratkaHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Zkratka hláš.")},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Kdy")},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Kdo")},
        {u"KdoFullLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Kdo zapsal(celé jméno)")},
        {u"Vyrizeno"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Vyřízeno")},
        {u"Odsunuto"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Odsunuto")},
        {u"Prevzato"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Převzato")},
        {u"TypRes"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Typ řešení")},
        {u"NazevTypResLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Název typu řeš.")},
        {u"VyresitDo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Vyřešit do")},
        {u"RozbTyp1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Rozb.typ1")},
        {u"RozbTyp2"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Rozb.typ2")},
        {u"RozbTyp3"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Rozb.typ3")},
        {u"RozbTyp4"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Rozb.typ4")},
        {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Nákl.středisko")},
        {u"NaklStredLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Nakl.stř. název")},
        {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Bod odstávky")},
        {u"Umisteni"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Umístění")},
        {u"JeVystraha"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Výstraha?")},
        {u"JeStop"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "STOP?")},
        {u"ProstojOd"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Stroj odstaven od")},
        {u"Partner"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Partner")},
        {u"Zdroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Zdroj")},
        {u"IDalarmu"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "ID alarmu")},
        {u"KodModul"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Modul")},
        {u"Safety"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Safety")}};
    return fields;
}

// Kept like detailFields. buildEwoPage fetches the editors of Ana2 and Ana4 by these names to give
// them their lists, so both entries have to stay.
const std::vector<ui::forms::FieldForm::Entry> &ewoFields()
{
    static const std::vector<ui::forms::FieldForm::Entry> fields{
        {u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Poř.")},
        {u"Datum"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Datum")},
        {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Evid.č.")},
        {u"NazevStroje"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Název")},
        {u"Operace"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Operace")},
        {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Bod odstávky")},
        {u"Zacatek"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Začátek")},
        {u"TypPoruchy"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Typ poruchy")},
        {u"Rozjezd"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Rozjezd")},
        {u"Zavolani"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Zavolání")},
        {u"ZavolaniCas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Čas zavolání")},
        {u"PopisPoruchy"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Popis poruchy :")},
        {u"Ana1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Analýza 1")},
        {u"Ana2"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Analýza 2")},
        {u"Ana3"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Analýza 3")},
        {u"Ana4"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Analýza 4")},
        {u"Ana5"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Analýza 5")},
        {u"Ana6"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Analýza 6")}};
    return fields;
}

} // namespace

// The dataset is opened first, then the widgets are built, and only then are the signals connected
// whose handlers use those widgets. m_find reads Popis through the same plainTextOf that
// showDescription uses, so the search sees the text the user sees. The progress panel belongs to
// the shell, which therefore has to outlive this window.
TfrmHlaseniA::TfrmHlaseniA(core::AppContext &appContext, shell::Shell &shell, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_context(appContext)
    , m_find(u"Popis"_s, &core::text::plainTextOf)
    , m_desktop(std::make_unique<core::services::DesktopServicesOpener>())
    , m_opener(m_desktop.get())
    , m_progress(&shell.progress)
{
    setObjectName(formName);
    setWindowTitle(tr("ARCHIV Hlášení"));
    setMinimumSize(812, 566);
    core::modules::TDMarchiv &dm = archive(appContext);
    core::data::TableDataset &reports = dm.nxHlaseniA;
    // The dataset belongs to the data module, not to this window, so it may be open already; a
    // refresh then brings in what was archived since it was read.
    reports.isActive() ? reports.refresh() : reports.open();

    auto *column = new QVBoxLayout(this);
    auto *heading = new QLabel(tr(" Hlášení ke strojům"), this);
    heading->setObjectName(u"Label1"_s);
    column->addWidget(heading);

    // The bar's filter callbacks end in showCount, which writes to m_count. That label is made
    // only with the list page below, so no filter may be applied before the pages are built.
    column->addLayout(buildBar(shell, reports));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    // Adding the first tab makes it current and emits currentChanged. The handler is connected
    // after all the tabs are added, so it does not run while m_ewo is still null.
    m_pages->addTab(buildListPage(reports), tr("Seznam"));
    m_pages->addTab(buildDetailPage(reports), tr("Detail"));
    // Held in a local because the tab handler compares the current page with it; the EWO page is
    // compared through m_ewo, which buildEwoPage sets.
    QWidget *documentsPage = buildDocumentsPage(dm);
    m_pages->addTab(documentsPage, tr("Dokumenty"));
    m_pages->addTab(buildEwoPage(dm), tr("EWO"));
    // The document and EWO rows are read only while their tab shows.
    connect(m_pages, &QTabWidget::currentChanged, this, [this, documentsPage] {
        core::modules::TDMarchiv &tables = archive(m_context);
        core::data::runShowingErrors(&m_context.prompt, [&] {
            const auto follow = [](core::data::TableDataset &rows, bool shown) {
                // Rows whose state already fits are left alone. Going from Seznam to Detail
                // touches neither dataset; going from Dokumenty to EWO closes the document rows
                // and opens the EWO rows.
                if (shown && !rows.isActive())
                    rows.open();
                else if (!shown && rows.isActive())
                    rows.close();
            };
            follow(tables.nxDokumentyHlaA, m_pages->currentWidget() == documentsPage);
            follow(tables.nxEWOhlasA, m_pages->currentWidget() == m_ewo);
        });
    });
    column->addWidget(m_pages, 1);
    column->addLayout(buildButtons());

    m_findDialog = new ui::forms::FindTextDialog(this);
    connect(m_findDialog, &ui::forms::FindTextDialog::findRequested, this,
            &TfrmHlaseniA::findInDescriptions);
    connect(&reports, &core::data::Dataset::currentChanged, this, &TfrmHlaseniA::showDescription);
    // The dataset was opened before the signal was connected, so the first row's description and
    // the count have to be filled in by a direct call.
    showDescription();
    showCount();
    new ui::forms::WindowPlacement(*this, appContext.registry);
}

// There are two ways to filter. A quick filter hands its text to the first callback, which sets it
// on the dataset and reports success; a choice from the filter list arrives as filterChosen, where
// only the move to the last row and the count remain to be done.
QHBoxLayout *TfrmHlaseniA::buildBar(shell::Shell &shell, core::data::TableDataset &reports)
{
    auto *bar = new QHBoxLayout;
    m_filters = new ui::forms::FilterButtons(m_context, this);
    m_filters->setList(reports, nullptr);
    m_filters->setQuickFilters(quickFilters(), trContext, [this, &reports](const QString &text) {
        const bool applied = core::data::runShowingErrors(&m_context.prompt, [&] {
            // The filter is off while its text is replaced, so the old condition is not active any
            // more and the new one takes effect in the single step that switches it on again. The
            // list then stands at its last report.
            reports.setFiltered(false);
            reports.setFilterText(text);
            reports.setFiltered(true);
            reports.last();
        });
        // Counted after a failure too, since the filter may already have been switched off by then
        // and the list be longer than before.
        showCount();
        return applied;
    });
    connect(m_filters, &ui::forms::FilterButtons::filterChosen, this, [this, &reports] {
        core::data::runShowingErrors(&m_context.prompt, [&] { reports.last(); });
        showCount();
    });
    bar->addLayout(m_filters->row());
    bar->addWidget(m_filters->quickButton());
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"LMDButton15"_s);
    find->setToolTip(tr("Najít text v popisu hlášení"));
    connect(find, &QPushButton::clicked, this, &TfrmHlaseniA::startFind);
    bar->addWidget(find);
    m_menus = new ArchivedReportMenus(m_context, shell.screens, *this, this);
    bar->addWidget(m_menus->exports());
    bar->addWidget(m_menus->navigation());
    bar->addWidget(m_menus->prints());
    bar->addStretch();
    return bar;
}

// The order matters here: the grid comes first because the popup menu, the purge action and the
// locate edit attach to it, and m_look has to exist before the drawing callbacks take its pointer.
QWidget *TfrmHlaseniA::buildListPage(core::data::TableDataset &reports)
{
    auto *list = new QWidget(m_pages);
    list->setObjectName(u"ListPage"_s);
    auto *listColumn = new QVBoxLayout(list);
    m_count = new QLabel(list);
    m_count->setObjectName(u"lblPocet"_s);
    listColumn->addWidget(m_count);
    m_grid = new ui::forms::DatasetGrid(reports, m_context.prompt, list);
    m_grid->setObjectName(u"SMDBGrid8"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setColumns(admin::archiving::reportColumns(), admin::archiving::reportColumnsContext);
    // The row callback keeps the bare pointer, so this object must not be replaced while the grid
    // draws. showEvent therefore only has it read its colours again, in place.
    m_look = std::make_unique<ArchivedReportLook>(ReportRowColours::Postponed::Open);
    ui::forms::drawRows(
        *m_grid, [look = m_look.get(), &reports](int row) { return look->look(reports, row); },
        [&reports](int row) { return ArchivedReportLook::outOfService(reports, row); },
        ui::forms::standardIcon(QStyle::SP_BrowserStop).pixmap(16, 16));
    listColumn->addWidget(m_grid, 1);
    // Made here for every installation; showEvent decides whether it is visible, and purgeAbove
    // tests that visibility again.
    m_purge = new QAction(tr("Solvane vymazat č.hlášení > 150000"), m_grid);
    m_purge->setObjectName(u"Solvanevymaz"_s);
    connect(m_purge, &QAction::triggered, this, &TfrmHlaseniA::purgeAbove);
    // The list's own items below the kit's (layout, export, find).
    m_grid->popupMenu()->addSeparator();
    m_grid->popupMenu()->addAction(m_purge);
    connect(m_grid, &ui::forms::TSMDBGrid::searchRequested, this,
            [this] { ui::forms::GridFindDialog::run(*m_grid, m_context.prompt, this); });
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(reports, m_context.prompt, list);
    // No delete: an archived report goes only with its rows (de-archiving, the purge).
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    navigator->setObjectName(u"ListNavigator"_s);
    auto *underList = new QHBoxLayout;
    underList->addWidget(navigator);
    // A click on a column's title makes the locate edit search that column.
    m_locateLabel = new QLabel(tr("Poř."), list);
    m_locateLabel->setObjectName(u"lblFinder"_s);
    m_locate = new ui::forms::TDBFinderEdit(list);
    m_locate->setObjectName(u"DBFinderEdit1"_s);
    m_locate->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    m_locate->setStyleSheet(u"background-color: #ffff80"_s);
    m_locate->setDataSource(&reports);
    // The starting column has to agree with the label's starting text "Poř."; after that
    // ListLocate follows the grid and keeps the edit and the label together.
    m_locate->setDataField(u"PorHlas"_s);
    (new ui::forms::ListLocate(*m_locate, m_locateLabel, this))->follow(*m_grid);
    underList->addStretch();
    underList->addWidget(m_locateLabel);
    underList->addWidget(m_locate);
    listColumn->addLayout(underList);
    return list;
}

// The form and the description get their content in different ways: the form is bound to the
// dataset, while the QTextEdit is filled by showDescription each time the current row changes.
QWidget *TfrmHlaseniA::buildDetailPage(core::data::TableDataset &reports)
{
    auto *detail = new QWidget(m_pages);
    detail->setObjectName(u"DetailPage"_s);
    auto *detailColumn = new QVBoxLayout(detail);
    auto *fields =
        new ui::forms::FieldForm(reports, detailFields(), trContext, m_context.prompt, detail);
    fields->setObjectName(u"DetailFields"_s);
    // Shown, never edited: the archive changes only by de-archiving.
    fields->setEnabled(false);
    // The many fields scroll; the description keeps its room below them.
    auto *fieldsArea = new QScrollArea(detail);
    fieldsArea->setWidgetResizable(true);
    fieldsArea->setWidget(fields);
    // The stretch of 3 against 1 for the description divides the height, so of 400 pixels the
    // fields get about 300 and scroll within them.
    detailColumn->addWidget(fieldsArea, 3);
    // It must stay a direct child of the tab's page: findInDescriptions takes parentWidget() as
    // the page to bring to the front.
    m_description = new QTextEdit(detail);
    m_description->setObjectName(u"DBMemo1"_s);
    m_description->setReadOnly(true);
    m_description->setAcceptRichText(false);
    detailColumn->addWidget(m_description, 1);
    return detail;
}

// The dataset is normally still closed at this point, because its rows are read only when the tab
// is chosen; the grid and the navigator are bound to the dataset object, not to rows.
QWidget *TfrmHlaseniA::buildDocumentsPage(core::modules::TDMarchiv &dm)
{
    using Button = ui::forms::DatasetNavigator::Button;
    auto *documents = new ui::forms::DatasetGrid(dm.nxDokumentyHlaA, m_context.prompt, m_pages);
    documents->setObjectName(u"RxDBGrid5"_s);
    documents->setColumns(
        {{u"FileName"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Soubor")},
         {u"FilePath"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Cesta")},
         {u"FilePopis"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Popis souboru")}},
        trContext);
    auto *documentsPage = new QWidget(m_pages);
    documentsPage->setObjectName(u"DocumentsPage"_s);
    auto *documentsColumn = new QVBoxLayout(documentsPage);
    documents->setParent(documentsPage);
    // Only the file's description is typed in place, saved by the navigator.
    documents->setReadOnlyFields({u"FileName"_s, u"FilePath"_s});
    documents->applyLayout();
    documentsColumn->addWidget(documents, 1);
    auto *documentsNavigator =
        new ui::forms::DatasetNavigator(dm.nxDokumentyHlaA, m_context.prompt, documentsPage);
    documentsNavigator->setObjectName(u"DocumentsNavigator"_s);
    // Post is the one button here that writes. There is none for inserting or deleting, so this
    // bar changes the description of a link but not the set of links.
    documentsNavigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post});
    documentsColumn->addWidget(documentsNavigator);
    auto *openFile = new QPushButton(tr("Otevřít"), documentsPage);
    openFile->setObjectName(u"btnFileOpen"_s);
    // The button is not switched off when there is nothing to open. It shares openDocument with
    // the double click, and that method does the checking for both.
    connect(openFile, &QPushButton::clicked, this, &TfrmHlaseniA::openDocument);
    connect(documents, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &TfrmHlaseniA::openDocument);
    ui::forms::drawWebLinks(*documents);
    documentsColumn->addWidget(openFile, 0, Qt::AlignLeft);
    return documentsPage;
}

// Sets m_ewo, which the tab handler and showEvent rely on. The pick lists are filled once, while
// the window is built, so people added later are not offered by a window that already exists.
QWidget *TfrmHlaseniA::buildEwoPage(core::modules::TDMarchiv &dm)
{
    // The EWO sheet as it was filled in, every field shown and none edited.
    m_ewo = new QWidget(m_pages);
    m_ewo->setObjectName(u"EwoPage"_s);
    auto *ewoColumn = new QVBoxLayout(m_ewo);
    auto *ewoPages = new QTabWidget(m_ewo);
    ewoPages->setObjectName(u"EwoSheetPages"_s);
    m_ewoSheet =
        new ui::forms::FieldForm(dm.nxEWOhlasA, ewoFields(), trContext, m_context.prompt, ewoPages);
    m_ewoSheet->setObjectName(u"EwoSheet"_s);
    m_ewoSheet->setEnabled(false);
    // The two analyses the live sheet fills from lists show as those lists:
    // the start-up state by its stored word, the person by a user's full name
    // (and the names archived sheets hold, their users gone since).
    m_ewoSheet->editor(u"Ana2"_s)->setPickList(
        {u"Rozjezd zařízení"_s, u"Seřizovací mód"_s, u"Automatický mód"_s, u"Ukončení výroby"_s});
    // Has its own error guard, so a failure to read the names is shown to the user and the page is
    // still built, only without the list of people.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The live choices keep their order and come first; archived names follow only where they
        // are not listed yet. Live A, B and archived B, C give A, B, C.
        QStringList people = actions::ReportEwo(m_context, dm.nxEWOhlasA).whoChoices();
        for (const QString &archived :
             admin::archiving::ReportArchive(m_context.connection).archivedEwoPersons())
            if (!people.contains(archived))
                people.append(archived);
        m_ewoSheet->editor(u"Ana4"_s)->setPickList(people);
    });
    auto *ewoArea = new QScrollArea(ewoPages);
    ewoArea->setWidgetResizable(true);
    ewoArea->setWidget(m_ewoSheet);
    ewoPages->addTab(ewoArea, tr("Popis poruchy a zásahu + definování problému"));
    ewoColumn->addWidget(ewoPages);
    return m_ewo;
}

QHBoxLayout *TfrmHlaseniA::buildButtons()
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_restore = new QPushButton(tr("Dearchivace"), this);
    m_restore->setObjectName(u"btnDearchivace"_s);
    m_restore->setStyleSheet(u"background-color: #7fd37f"_s);
    // The button stays enabled for an empty list and for users without the right; restoreListed
    // tests both and returns.
    connect(m_restore, &QPushButton::clicked, this, &TfrmHlaseniA::restoreListed);
    buttons->addWidget(m_restore);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZpet"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    return buttons;
}

// Defined here and not in the header, because the unique_ptr members hold types the header only
// declares, and deleting them needs the full types.
TfrmHlaseniA::~TfrmHlaseniA() = default;

// Runs at every showing, not just the first, so settings changed while the window was hidden take
// effect without building it again.
void TfrmHlaseniA::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::TableDataset &reports = archive(m_context).nxHlaseniA;
    // The dataset is shared and may have been closed in the meantime. If it is still open it keeps
    // its rows and its filter, and nothing is read again.
    if (!reports.isActive())
        core::data::runShowingErrors(&m_context.prompt, [&] { reports.open(); });
    // Separate from the opening above, so an error there does not keep the colours and
    // visibilities from being set. Within this block an error skips the steps after it, and the
    // tab and the menu item then stay as they were.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &settings =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().fftParam;
        // The settings dataset is shared too; without the refresh an open one would give the
        // colours it held when it was last read.
        settings.isActive() ? settings.refresh() : settings.open();
        m_look->readColours(settings);
        const core::schema::ParamRow param(m_context.connection);
        // A null value counts as false and hides the tab. The index is looked up from the page, so
        // the order of the tabs may change without touching this line.
        m_pages->setTabVisible(m_pages->indexOf(m_ewo), param.value(u"EWO"_s).toBool());
        m_purge->setVisible(core::modules::tdmdiag::DiagnosticsInstallations::names(
            core::modules::tdmdiag::DiagnosticsInstallations::codesAt(m_context.registry,
                                                                      purgeSetting),
            param.value(u"AdrKod"_s).toString()));
    });
    showCount();
}

// Both the button and a double click in the grid lead here, so the conditions for opening are
// tested here and not at the widgets.
void TfrmHlaseniA::openDocument()
{
    core::data::TableDataset &documents = archive(m_context).nxDokumentyHlaA;
    // The order of the tests matters: the file name may be read only once the dataset is known to
    // be open and to have a row. A link without a file name is passed over silently.
    if (!documents.isActive() || documents.isEmpty()
        || documents[u"FileName"_s].asString().isEmpty())
        return;
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // m_opener is read at the moment of opening, so an opener set later through setOpener is
        // used from the next document on.
        ui::kit::RecordDocuments(documents, *m_opener, m_context.prompt)
            .open(ui::kit::RecordDocuments::storeOf(m_context.connection, user));
    });
}

// Works on the whole archive by number and ignores the list's filter: with three reports listed it
// may still remove thousands. The question therefore shows a count taken from the archive, not the
// one above the list.
void TfrmHlaseniA::purgeAbove()
{
    // The method is public and can be called without the menu, so the item's visibility is tested
    // again as the condition of the installation. The archiving right is asked for only when that
    // holds.
    if (!m_purge->isVisible() || !admin::archiving::mayArchive(m_context))
        return;
    core::db::Connection &connection = m_context.connection;
    core::Prompt &prompt = m_context.prompt;
    int count = 0;
    // A failed count ends the method before the question, so the user is never asked to confirm
    // the starting value 0.
    if (!core::data::runShowingErrors(&prompt, [&] {
            count = admin::archiving::ReportArchive(connection).countArchivedAbove(purgeLimit);
        }))
        return;
    if (!prompt.confirm(tr("Chcete opravdu z archivu vymazat celkem [") + QString::number(count)
                        + tr("] hlášení?")))
        return;
    admin::archiving::runArchiving(
        connection, prompt, tr("Chyba při pokusu o odstranění! Zkuste znovu."),
        [&] { admin::archiving::ReportArchive(connection).purgeArchivedAbove(purgeLimit); });
    // Done whatever the outcome of the purge, since runArchiving's result is not used here; the
    // list then shows what the archive really holds.
    core::data::runShowingErrors(&prompt, [&] { archive(m_context).nxHlaseniA.refresh(); });
    showCount();
}

// No dataset signal leads here; the filter callbacks, the purge and showEvent call it after their
// own changes. A closed dataset is not asked for its record count and shows as ( 0 ).
void TfrmHlaseniA::showCount()
{
    core::data::TableDataset &reports = archive(m_context).nxHlaseniA;
    m_count->setText(u"( "_s + QString::number(reports.isActive() ? reports.recordCount() : 0)
                     + u" )"_s);
}

// Called by currentChanged and once from the constructor. With a closed or empty dataset the text
// is cleared, so the description of a row no longer listed does not stay on the page.
void TfrmHlaseniA::showDescription()
{
    const core::data::TableDataset &reports = archive(m_context).nxHlaseniA;
    const bool any = reports.isActive() && !reports.isEmpty();
    m_description->setPlainText(any ? core::text::plainTextOf(reports[u"Popis"_s].asString())
                                    : QString());
}

void TfrmHlaseniA::startFind()
{
    // With nothing selected this passes an empty text.
    m_findDialog->start(m_description->textCursor().selectedText());
}

// Searches the listed reports only, so an active filter limits it. m_find is a member and not a
// local, which lets one search continue from the call before.
void TfrmHlaseniA::findInDescriptions(const QString &text, bool matchCase)
{
    core::data::TableDataset &reports = archive(m_context).nxHlaseniA;
    if (!reports.isActive())
        return;
    using Result = ui::kit::DescriptionFind::Result;
    Result result = Result::NotFound;
    // An error has already been shown by then; returning here keeps the initial NotFound from
    // being reported as a result as well.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { result = m_find.findNext(reports, text, matchCase); }))
        return;
    // The Detail tab comes to the front before the hit is marked, as the user may have started the
    // search from another tab. Without a hit the tab stays as it was.
    if (result == Result::Found)
        m_pages->setCurrentWidget(m_description->parentWidget());
    ui::forms::showDescriptionHit(m_find, result, reports, *m_description, *m_findDialog,
                                  m_context.prompt);
}

// Takes every report the filter leaves in the list, not just the current row. With the quick
// filter "bez Převzatých" on, for example, reports with Prevzato = true stay in the archive.
void TfrmHlaseniA::restoreListed()
{
    core::modules::TDMarchiv &dm = archive(m_context);
    core::data::TableDataset &reports = dm.nxHlaseniA;
    // The right is tested last, so it is asked for only when there is something to restore.
    if (!reports.isActive() || reports.isEmpty() || !admin::archiving::mayArchive(m_context))
        return;
    core::Prompt &prompt = m_context.prompt;
    // Two confirmations are needed, and the second is asked only after a yes to the first. The
    // number shown is the count of listed reports, the same set listedNumbers collects.
    if (!prompt.confirm(
            tr("Chcete opravdu dearchivovat (vrátit z archivu do ostrých dat) vybraná hlášení?",
               "IDS_88")
            + u"\n\r"_s + tr("počet vět ve výběru : ", "IDS_89")
            + QString::number(reports.recordCount()))
        || !prompt.confirm(tr("Opravdu provést?", "IDS_90")))
        return;
    core::db::Connection &connection = m_context.connection;
    const bool done = admin::archiving::runArchiving(
        connection, prompt, tr("Chyba dearchivace! Zkuste znovu.", "IDS_93"), m_progress,
        [&](const admin::service::RunProgress &progress) {
            // The numbers are collected inside the run but before restore starts, so the list is
            // complete before any report leaves the archive, and an error while reading it counts
            // as a failure of the run.
            admin::archiving::ReportArchive(connection).restore(listedNumbers(reports), progress);
        });
    // Also done after a failure: listedNumbers may have walked the dataset to its end, and the
    // list has to match what the archive holds now.
    core::data::runShowingErrors(&prompt, [&] {
        reports.refresh();
        core::data::TableDataset &live =
            ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftHlaseniAll;
        // An open list of live reports would miss the restored ones until it is read again; a
        // closed one is left closed.
        if (live.isActive())
            live.refresh();
    });
    // Only here does a failure end the method, after both lists are refreshed, so the success
    // message and the listing follow a completed run alone.
    if (!done)
        return;
    prompt.message(tr("Dearchivace proběhla úspěšně.", "IDS_92"));
    admin::archiving::showListing(m_context);
}

} // namespace failures
