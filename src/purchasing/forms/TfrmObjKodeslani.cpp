/*
 * Lists the orders that await one follow-up step, given by the mode, and lets the user carry it
 * out in the grid. FollowUpList owns the orders and the rules of the step; the dialog builds its
 * widgets around that dataset, which is why the list is opened first. Cell buttons go to pick(),
 * which writes a code, takes an estimate or shows the invoices of the order. After an order is
 * posted, closeIfEmpty() reads the list again and ends the dialog when no order remains.
 * jumpToOrder() closes the dialog and opens the order's own screen.
 */
#include "purchasing/forms/TfrmObjKodeslani.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMobj.h"
#include "purchasing/followup/FollowUpList.h"
#include "purchasing/followup/InvoiceLinks.h"
#include "purchasing/followup/OrderJump.h"
#include "purchasing/followup/OrderClosing.h"
#include "purchasing/forms/InvoiceLinksPanel.h"
#include "purchasing/forms/PurchasingCodeLists.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderContext.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;
using purchasing::followup::FollowUpMode;

namespace purchasing {

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP marks below, because translations are
// looked up by context and text together.
const char *const textContext = "purchasing::TfrmObjKodeslani";

// The order of the push_back calls is the order of the columns, so a new field goes in at the
// place where it should appear.
std::vector<ui::kit::ListColumn> listColumns()
{
    std::vector<ui::kit::ListColumn> columns = {
        {u"CisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "č."), 7},
        {u"PCisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Podnik.č"), 16},
        {u"JeOdeslano"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Je odesláno?"), 5},
        {u"DatOdesl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Odesláno"), 11},
        {u"JeKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Je ukončeno?"), 5},
        {u"DatKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Ukončeno"), 11},
        {u"JeFakt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Je fakturace?"), 5},
        {u"KcNab"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Kč"), 12},
        {u"Nazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Partner"), 25},
    };
    // These fields have no title of their own and width 0; they are listed by name to hold their
    // place among the titled columns.
    for (const char *field :
         {"KontOsoba",  "PlatebPodm", "KdoVyst",    "DatVyst",    "telVyst1",  "telVyst2",
          "KdoPrezkum", "KdyPrezkum", "tePrezkum1", "tePrezkum2", "FormOdesl", "PlnitOd",
          "PlnitDo",    "TypObj",     "Termin",     "Mena",       "IDradyObj", "CisPopt",
          "CisPozad",   "NabKurz",    "KcPrij",     "CMnab",      "CMprijm",   "Zapsal",
          "Zkratka",    "KcPrum"})
        columns.push_back({QString::fromLatin1(field), nullptr, 0});
    columns.push_back(
        {u"PorHlas"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Hlášení"), 8});
    columns.push_back(
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Stroj"), 12});
    columns.push_back(
        {u"NaklStred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Středisko"), 10});
    for (const char *field :
         {"ZapsalKodUis", "JeSchvRizeni", "SchvalitDo", "SchvalenoKc",  "JeSchvaleno",
          "JeZamitnuto",  "Priorita",     "Skupina",    "Projekt",      "ICF",
          "KdoOdesl",     "KdoKon",       "JeStorno",   "KdoStorno",    "FilePath",
          "JeVzor",       "KdyDleVzoru",  "KcFakt",     "SeznamICF",    "JeCastFakt",
          "JeDohad",      "KcDohad",      "PocFakt",    "ZbyvaFaktCalc"})
        columns.push_back({QString::fromLatin1(field), nullptr, 0});
    columns.push_back({u"DnuFakturaPoDodavceCalc"_s,
                       QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Fakturace (dny)"), 6});
    columns.push_back(
        {u"DatumPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Datum příjmu"), 11});
    columns.push_back({u"PlanDatumDodani"_s,
                       QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Plán.dodání"), 11});
    columns.push_back({u"PlanDatumFaktCalc"_s,
                       QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Plán.datum fakturace"),
                       11});
    columns.push_back(
        {u"FazeReseniObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Fáze řešení"), 6});
    return columns;
}

// The cells with a picker button; it works where typing is refused, too.
const QStringList pickedColumns = {u"Priorita"_s, u"Skupina"_s, u"FazeReseniObj"_s, u"KcDohad"_s,
                                   u"ICF"_s};

// Asks for each installation switch once and hands the answers over as one value, so the list and
// the dialog work from the same set.
followup::FollowUpInstallations installationsOf(core::AppContext &context)
{
    core::modules::TDM &main = ui::forms::dataModules(context).get<core::modules::TDM>();
    using orders::Installation;
    return {.stockRelease = orders::isInstallation(main, Installation::StockRelease),
            .closeMail = orders::isInstallation(main, Installation::CloseMail),
            .multiPartner = orders::isInstallation(main, Installation::MultiPartner),
            .invoicingTotals = orders::isInstallation(main, Installation::InvoicingTotals),
            .invoiceAmount = orders::isInstallation(main, Installation::InvoiceAmount),
            .alternateIndex = orders::isInstallation(main, Installation::AlternateIndex)};
}

} // namespace

// The context and the screen registry are kept by reference and must outlive the dialog. The steps
// run in a fixed order: the list, then the top row, the grid and the rows below it, each using
// what was made before.
TfrmObjKodeslani::TfrmObjKodeslani(core::AppContext &context, const core::ScreenRegistry &screens,
                                   followup::FollowUpMail &mail, OrderFormLink orderForm,
                                   FollowUpMode mode, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
    , m_orderForm(std::move(orderForm))
    , m_mode(mode)
{
    setObjectName(u"TfrmObjKodeslani"_s);
    const followup::FollowUpModeInfo info = followup::modeInfo(mode);
    setWindowTitle(tr(info.caption));
    const followup::FollowUpInstallations installations = installationsOf(context);
    // Set before buildGrid(), which decides on the footer by it, and kept for refreshTotals().
    m_totals = installations.invoicingTotals;
    const int user = ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
    m_list = std::make_unique<followup::FollowUpList>(
        context.connection, ui::forms::dataModules(context).context().filterCompiler,
        ui::forms::dataModules(context).get<core::modules::TDMLookUp>(), context.clock,
        context.prompt, mail, mode, user, installations);
    // A failed opening is shown to the user, and the dialog is still built over the closed list.
    core::data::runShowingErrors(&context.prompt, [this] { m_list->open(); });
    core::data::TableDataset &orders = m_list->orders();

    auto *layout = new QVBoxLayout(this);
    buildTopRow(*layout, orders, tr(info.heading));
    buildGrid(*layout, orders, installations.alternateIndex);
    // Needs the grid, because the commands go into its popup menu.
    if (mode == FollowUpMode::Close)
        addCloseCommands();
    buildInvoiceGroup(*layout, screens);
    buildBottomRow(*layout, orders);

    // Done only now because the filter buttons are made in the top row, before the grid they are
    // bound to exists.
    m_filters->bindDialog(orders, m_grid);
    // After the step's own afterPost work: its commit, mails and messages.
    m_afterPost = orders.events.afterPost.attach([this](core::data::Dataset &) { closeIfEmpty(); });
    resize(1000, 600);
}

TfrmObjKodeslani::~TfrmObjKodeslani() = default;

// The heading, the filter lamp and quick filters, the locate edit and "Najít".
void TfrmObjKodeslani::buildTopRow(QVBoxLayout &layout, core::data::TableDataset &orders,
                                   const QString &heading)
{
    auto *top = new QHBoxLayout;
    m_heading = new QLabel(heading, this);
    m_heading->setObjectName(u"Label1"_s);
    top->addWidget(m_heading, 1);
    // The lamp drops the list to the mode's own filter; every filter holds
    // together with the approved orders of the user's series.
    m_filters = new ui::forms::FilterButtons(
        m_context, this, {.stored = u"btnPredefFiltr"_s, .inputFiltersOffered = false});
    // The grid argument is null because buildGrid() has not run yet. The list is filtered through
    // the two callbacks instead: one applies a user filter, the other returns to the mode's own.
    m_filters->setList(
        orders, nullptr,
        [this](const ui::filters::FilterResult &result) {
            // An empty filter counts as not applied, and so does one that fails; only a filter
            // that took effect returns true.
            return !result.Filter.isEmpty() && core::data::runShowingErrors(&m_context.prompt, [&] {
                m_list->applyUserFilter(result.Filter);
            });
        },
        [this] {
            core::data::runShowingErrors(&m_context.prompt, [this] { m_list->resetFilter(); });
        });
    m_filters->setQuickFilters(
        followup::FollowUpList::quickFilters(), textContext, [this](const QString &filter) {
            return core::data::runShowingErrors(&m_context.prompt,
                                                [&] { m_list->applyQuickFilter(filter); });
        });
    // A new filter changes which rows are listed, so the footer sums have to follow.
    connect(m_filters, &ui::forms::FilterButtons::filterChosen, this,
            &TfrmObjKodeslani::refreshTotals);
    top->addWidget(m_filters->lamp());
    top->addWidget(m_filters->quickButton());
    m_locateLabel = new QLabel(tr("č."), this);
    m_locateLabel->setObjectName(u"FinderField"_s);
    top->addWidget(m_locateLabel);
    m_locate = new ui::forms::TDBFinderEdit(this);
    m_locate->setObjectName(u"DBFinderEdit1"_s);
    m_locate->setDataSource(&orders);
    // Matches the label "č." until a title click points the edit at another column.
    m_locate->setDataField(u"CisObj"_s);
    top->addWidget(m_locate);
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"btnNajit"_s);
    // The grid is read from the member at the time of the click; at this point it is still null.
    connect(find, &QPushButton::clicked, this,
            [this] { ui::forms::GridFindDialog::run(*m_grid, m_context.prompt, this); });
    top->addWidget(find);
    top->addWidget(m_filters->storedButton());
    layout.addLayout(top);
}

// The orders, their step's columns marked, sorted by a title click.
void TfrmObjKodeslani::buildGrid(QVBoxLayout &layout, core::data::TableDataset &orders,
                                 bool alternateIndex)
{
    m_grid = new ui::forms::DatasetGrid(orders, m_context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns(listColumns(), textContext);
    // The options are added to those already set. Inserting and deleting are off because orders
    // are only carried forward here, not created or removed.
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowLookup
                         | ui::forms::TSMDBGrid::eoDisableInsert
                         | ui::forms::TSMDBGrid::eoDisableDelete);
    m_grid->setContext(ui::forms::gridContext(m_context));
    // The mode is not part of the name, so the modes share one layout while their column rules
    // differ.
    m_grid->setLayoutName(u"TfrmObjKodeslani"_s, u"SMDBGrid1"_s);
    // Works on the columns present in the grid, so it comes after they are set.
    applyColumnRules();
    // The columns the grid editor left get the mode's rules again.
    connect(m_grid, &ui::forms::TSMDBGrid::layoutEdited, this, [this] {
        // The list is told first, then the rules are applied to the columns that remain.
        m_list->layoutEdited();
        applyColumnRules();
    });
    // The step's own columns stand out.
    m_grid->setCellStyle([this](int, int column, int role) -> QVariant {
        // An empty result leaves the cell's normal look; only the background is changed.
        if (role != Qt::BackgroundRole)
            return {};
        // The column number is used as a field position in the dataset, not as a place in the
        // grid. The range check comes before fieldAt() is called with it.
        const core::data::TableDataset &list = m_list->orders();
        if (column < 0 || column >= list.fieldCount()
            || !m_list->stepColumn(list.fieldAt(column).name()))
            return {};
        return QColor(Qt::green);
    });
    layout.addWidget(m_grid, 1);
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, &TfrmObjKodeslani::cellButton);
    // A title click sorts and points the locate edit at a stored field's column.
    new ui::forms::TitleSort(*m_grid, orders,
                             ui::kit::ListSort(followup::FollowUpList::sortColumns(alternateIndex)),
                             m_context.prompt);
    (new ui::forms::ListLocate(*m_locate, m_locateLabel, this))->follow(*m_grid);
    // The double click does the same as the "Objednávka" button.
    connect(m_grid, &ui::forms::TSMDBGrid::recordDoubleClicked, this,
            &TfrmObjKodeslani::jumpToOrder);
    // The footer exists only in installations with invoicing totals. It sums the order amount and
    // the invoiced amount, and skips a column the grid does not have.
    if (m_totals) {
        m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter);
        for (const QString &field : {u"KcNab"_s, u"KcFakt"_s})
            if (const int index = m_grid->columns().indexOfField(field); index >= 0) {
                m_grid->columns()[index].footerType = ui::grid::FooterType::Sum;
                m_grid->columns()[index].footerText = tr("% Kč");
            }
    }
}

// "Ukončit vše" and "Excel" of the list of orders to close.
void TfrmObjKodeslani::addCloseCommands()
{
    m_closeAll = new QAction(tr("Ukončit vše"), m_grid);
    m_closeAll->setObjectName(u"Ukonitve1"_s);
    m_grid->popupMenu()->addAction(m_closeAll);
    connect(m_closeAll, &QAction::triggered, this, [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] {
            // Settles an edit in progress, so that the mass closing does not start over a
            // half-changed row.
            m_list->orders().checkBrowseMode();
            // Relies on Close mode: the constructor adds this command in no other mode, and
            // closing() is dereferenced directly.
            m_list->closing()->closeAll();
        });
        // Comes after the error wrapper, so the list is read again even if closeAll() stopped part
        // of the way.
        closeIfEmpty();
    });
    auto *excel = new QAction(tr("Excel"), m_grid);
    excel->setObjectName(u"Excel1"_s);
    m_grid->popupMenu()->addAction(excel);
    connect(excel, &QAction::triggered, this, &TfrmObjKodeslani::exportOverview);
}

void TfrmObjKodeslani::buildInvoiceGroup(QVBoxLayout &layout, const core::ScreenRegistry &screens)
{
    // The invoices of the current order ("+" of its invoice number).
    m_invoiceGroup = new QWidget(this);
    m_invoiceGroup->setObjectName(u"gbFaktury"_s);
    auto *group = new QVBoxLayout(m_invoiceGroup);
    group->addWidget(new QLabel(tr("Faktury"), m_invoiceGroup));
    m_invoices = new InvoiceLinksPanel(m_context, m_invoiceGroup);
    m_invoices->useInvoiceScreen(screens);
    group->addWidget(m_invoices, 1);
    auto *groupButtons = new QHBoxLayout;
    groupButtons->addStretch();
    // Both buttons lead to hideInvoices(), so "Zavřít" does not undo anything done to the
    // invoices.
    for (const auto &[name, text] :
         {std::pair{u"btnFakturyOK"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "OK")},
          {u"btnFakturyZavrit"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Zavřít")}}) {
        auto *button = new QPushButton(tr(text), m_invoiceGroup);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, &TfrmObjKodeslani::hideInvoices);
        groupButtons->addWidget(button);
    }
    group->addLayout(groupButtons);
    // Stays hidden until showInvoices() fills it for an order; hideInvoices() also uses this
    // visibility to tell whether there is anything to finish.
    m_invoiceGroup->hide();
    layout.addWidget(m_invoiceGroup, 1);
    // The order rows are read again so that their invoice columns show the new summary.
    connect(m_invoices, &InvoiceLinksPanel::summaryChanged, this, [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_list->orders().refresh(); });
    });
}

// The navigator, "Objednávka", "OK" and "Zavřít".
void TfrmObjKodeslani::buildBottomRow(QVBoxLayout &layout, core::data::TableDataset &orders)
{
    auto *bottom = new QHBoxLayout;
    using Button = ui::forms::DatasetNavigator::Button;
    m_navigator = new ui::forms::DatasetNavigator(orders, m_context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    // Insert and delete are left out, in line with the options of the grid.
    m_navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                    Button::Edit, Button::Post, Button::Cancel, Button::Refresh});
    // The navigator refreshes the rows only; the footer sums need their own recalculation.
    connect(m_navigator->button(Button::Refresh), &QToolButton::clicked, this,
            &TfrmObjKodeslani::refreshTotals);
    bottom->addWidget(m_navigator);
    bottom->addStretch();
    auto *order = new QPushButton(tr("Objednávka"), this);
    order->setObjectName(u"btnObjednavka"_s);
    order->setToolTip(tr("Odskok na detail objednávky"));
    connect(order, &QPushButton::clicked, this, &TfrmObjKodeslani::jumpToOrder);
    bottom->addWidget(order);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    connect(ok, &QPushButton::clicked, this, &TfrmObjKodeslani::accept);
    bottom->addWidget(ok);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    // The same slot as "OK": both drop an edit that was not posted. Storing a row is done by
    // posting it, for example with the navigator.
    connect(close, &QPushButton::clicked, this, &TfrmObjKodeslani::accept);
    bottom->addWidget(close);
    layout.addLayout(bottom);
}

// The list was opened in the constructor, perhaps well before the dialog is shown, so it is read
// again here. The refresh comes before noticeSeen(), so that call works on current rows, and the
// sums are calculated last.
void TfrmObjKodeslani::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_list->orders().refresh();
        m_list->orders().last();
        m_list->noticeSeen();
    });
    refreshTotals();
}

// Puts the mode's rules on the columns the grid has now. They are properties of the column
// objects, so this has to run again when the grid editor has changed the columns.
void TfrmObjKodeslani::applyColumnRules()
{
    for (ui::grid::GridColumn &column : m_grid->columns()) {
        column.readOnly = !m_list->editable(column.fieldName);
        // Independent of readOnly above: a column can refuse typing and still offer its button.
        column.ellipsisButton = pickedColumns.contains(column.fieldName, Qt::CaseInsensitive);
        if (m_list->stepColumn(column.fieldName))
            column.titleColour = QColor(Qt::darkGreen);
    }
}

// Without the totals there is no footer, and the call does nothing.
void TfrmObjKodeslani::refreshTotals()
{
    if (m_totals)
        m_grid->CalculateTotals(false);
}

// Runs after a post and after "Ukončit vše", so it must cope with a list that is closed, empty or
// being edited again.
void TfrmObjKodeslani::closeIfEmpty()
{
    // A stored step takes the order out of the list.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // Left alone while an edit is open, because a refresh then would disturb the row being
        // changed.
        if (m_list->orders().isActive() && !m_list->orders().isEditing())
            m_list->orders().refresh();
    });
    // A dialog not on the screen is not ended. The base accept() is called directly, which skips
    // hideInvoices() and the cancelling of an edit: with no rows left there is no order to finish.
    if (m_list->isEmpty() && isVisible())
        QDialog::accept();
}

void TfrmObjKodeslani::cellButton(int logicalIndex)
{
    const ui::grid::GridColumn *column = m_grid->columnAt(logicalIndex);
    // An index without a column, or a list without rows, gives nothing to pick for.
    if (!column || m_list->isEmpty())
        return;
    pick(column->fieldName);
}

// Three routes start here: invoices have their own panel, the estimate is taken by the list
// itself, and the other picker columns choose from a code list. Field names are compared without
// regard to case, as in applyColumnRules().
void TfrmObjKodeslani::pick(const QString &field)
{
    core::data::TableDataset &orders = m_list->orders();
    if (field.compare(u"ICF"_s, Qt::CaseInsensitive) == 0) {
        // The panel must be on the current order before an invoice is picked, hence this order of
        // calls.
        showInvoices();
        m_invoices->pickInvoice();
        return;
    }
    if (field.compare(u"KcDohad"_s, Qt::CaseInsensitive) == 0) {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_list->takeEstimate(); });
        return;
    }
    core::modules::TDMobj &dm = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    struct Picker
    {
        core::data::TableDataset *list;
        const ui::forms::CodeListDialog::Definition *definition;
    };
    // Whatever is neither Priorita nor Skupina gets the phase list; of pickedColumns that leaves
    // FazeReseniObj. A new picker column needs its own branch here, or it would be offered the
    // phases.
    const Picker picker = field.compare(u"Priorita"_s, Qt::CaseInsensitive) == 0
        ? Picker{&dm.nxCisObjPriority, &priorityList()}
        : field.compare(u"Skupina"_s, Qt::CaseInsensitive) == 0
        ? Picker{&dm.nxCisObjSkupiny, &groupList()}
        : Picker{&dm.nxFazeReseniObj, &phaseList()};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        orders.checkBrowseMode();
        // Code lists are opened on first need and not closed here, so a second pick finds them
        // open.
        if (!picker.list->isActive())
            picker.list->open();
        DescribedCodeList list(*picker.list, *picker.definition, m_context.prompt, this);
        // Starts on the code the order already has, so confirming at once picks the same one
        // again.
        list.positionOn(orders[field].value());
        // A cancelled dialog, or a list with no row to read from, leaves the order unchanged.
        if (list.exec() != QDialog::Accepted || picker.list->isEmpty())
            return;
        const QVariant code = (*picker.list)[picker.definition->keyField].value();
        // A phase may also end the order, so it is not written as a plain field: the list gets the
        // code together with the phase's jeKon flag and does the rest.
        if (picker.list == &dm.nxFazeReseniObj) {
            m_list->takePhase(code.toString(), (*picker.list)[u"jeKon"_s].asBool());
            return;
        }
        // The code is stored at once. post() fires afterPost, so closeIfEmpty() may refresh the
        // list or end the dialog before this call returns; nothing after it should rely on the
        // row.
        orders.edit();
        orders[field] = code;
        orders.post();
    });
}

void TfrmObjKodeslani::showInvoices()
{
    core::data::TableDataset &orders = m_list->orders();
    // Without a current order there is no number to show invoices for, and the group stays hidden.
    if (m_list->isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { orders.checkBrowseMode(); });
    m_invoices->showOrder(orders[u"CisObj"_s].asLargeInt(), false);
    m_invoiceGroup->show();
}

void TfrmObjKodeslani::hideInvoices()
{
    // accept() calls this on every closing, so a group that was never shown must cost nothing: no
    // summary and no refresh.
    if (!m_invoiceGroup->isVisible())
        return;
    // The number is taken before the refresh below, which may move the list to another row. An
    // empty list gives 0, and the summary is then skipped.
    const qint64 order = m_list->isEmpty() ? 0 : m_list->orders()[u"CisObj"_s].asLargeInt();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (order > 0)
            followup::InvoiceLinks(m_context.connection, m_context.prompt).ShrnutiFaktur(order);
        // Follows the summary, so the grid shows the values just written.
        m_list->orders().refresh();
    });
    m_invoices->leave();
    m_invoiceGroup->hide();
    m_grid->setFocus();
}

void TfrmObjKodeslani::exportOverview()
{
    const QString path =
        QFileDialog::getSaveFileName(this, {}, u"PrehledObj.xlsx"_s, tr("Excel soubory (*.xlsx)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A std::runtime_error, or a type derived from it, becomes a message naming the file.
        // Other exceptions pass on to the outer wrapper.
        try {
            m_list->exportOverview(path);
        } catch (const std::runtime_error &) {
            m_context.prompt.warning(tr("Soubor ") + path + tr(" nelze zapsat."));
        }
    });
}

void TfrmObjKodeslani::jumpToOrder()
{
    if (m_list->isEmpty())
        return;
    core::data::TableDataset &orders = m_list->orders();
    // If the open edit cannot be settled, the jump is given up and the user stays on the row.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { orders.checkBrowseMode(); }))
        return;
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    const core::modules::TDM &main = modules.get<core::modules::TDM>();
    followup::OrderJump jump(modules.get<core::modules::TDMobj>(), m_orderForm.orders,
                             m_context.prompt, main.loggedUserCode(), main.loggedUserReadOnly());
    // Copied now, because the number is still needed after this dialog has closed.
    const qint64 order = orders[u"CisObj"_s].asLargeInt();
    // Starts as the outcome that changes nothing, until prepare() gives its own.
    followup::OrderJump::Outcome outcome = followup::OrderJump::Outcome::Busy;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            outcome = jump.prepare(order, orders[u"IDradyObj"_s].value(), m_orderForm.isOpen());
        }))
        return;
    // Busy keeps this dialog open. NoSeriesRow closes it through the base reject(), so the result
    // really is Rejected, which the reject() of this class would not give.
    switch (outcome) {
    case followup::OrderJump::Outcome::Busy: return;
    case followup::OrderJump::Outcome::NoSeriesRow: QDialog::reject(); return;
    case followup::OrderJump::Outcome::Ready: break;
    }
    // Closes this dialog before the order screen opens. The base version is called, so the
    // clean-up in accept() is not run here.
    QDialog::accept();
    // The order is passed as a filter text: order 1250 gives "[CisObj] = 1250". shown() follows
    // only when the screen did open.
    if (m_screens.open(u"TfrmObjednavky"_s, u"[CisObj] = "_s + QString::number(order)))
        jump.shown();
    else
        m_orderForm.orders.editAfterApproval = 0; // no later opening may take it
}

void TfrmObjKodeslani::accept()
{
    // First, because it writes the invoice summary of the current order and refreshes the list,
    // which needs the rows as they stand.
    hideInvoices();
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // An edit that was not posted is dropped, not stored.
        if (m_list->orders().isActive() && m_list->orders().isEditing())
            m_list->orders().cancel();
    });
    QDialog::accept();
}

// Escape and the window's close button arrive here in a QDialog, so they get the same clean-up as
// the buttons, and the result is Accepted for them too.
void TfrmObjKodeslani::reject()
{
    accept();
}

} // namespace purchasing
