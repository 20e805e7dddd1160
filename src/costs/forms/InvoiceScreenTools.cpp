/*
 * Fills cells of an invoice list and of its rows from other screens, and prints the invoices with
 * their rows. An ellipsis click goes by the column's field name to the head or the row picker,
 * which opens a screen by name and then reads the choice from the current row of a shared dataset.
 * Suppliers, machines, VAT rates and units are written straight into the edited row. Orders go
 * through a breakdown object instead, after which both datasets are read again. Work on the data
 * runs inside an error-showing wrapper, and the steps after it depend on whether it finished.
 */
#include "costs/forms/InvoiceScreenTools.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/FilteredListPrint.h"
#include "costs/invoices/OrderBreakdown.h"
#include "costs/invoices/SupplierFill.h"
#include "core/requests/MachinePickerRequest.h"
#include "machines/history/RecordCall.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/IndentedList.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace costs {

namespace {

// The print menu's layout items and print() must use the same key, or a layout chosen in the menu
// would belong to another report.
const QString reportKey = u"FEXTN"_s;
// The subreport is declared on this name and print() binds the rows' data under it, so the two
// must stay equal.
const QString rowsSource = u"FEXTNR"_s;

// The invoice's rows indented under it, with their own headings.
std::shared_ptr<reporting::SubreportSpec> invoiceRows()
{
    // A free function has no tr() of its own, so the translation context is named here.
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("costs", text);
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return reporting::indentedList(rowsSource,
                                   {{u"IDstroje"_s, tr("Evid.č."), 22},
                                    {u"IDprof"_s, tr("Druh údržby"), 50},
                                    {u"ProfPC"_s, tr("PC"), 14, {}, right},
                                    {u"Castka"_s, tr("Částka"), 22, u"#,##0.00"_s, right}},
                                   20);
}

// Field names are compared without regard to case, so a grid column spelled "cisobj" still matches
// "CisObj".
bool is(const QString &field, const QString &name)
{
    return field.compare(name, Qt::CaseInsensitive) == 0;
}

// Whether the dataset has a row a picker can write.
bool hasRow(const core::data::Dataset &rows)
{
    // An empty dataset passes while it is being edited, which lets a picker fill the first row
    // before it is posted.
    return rows.isActive() && (!rows.isEmpty() || rows.isEditing()) && !rows.isReadOnly();
}

// Writes the values into the current row and posts it. A row already in edit or insert is not
// reopened, so what the user has typed so far is posted together with the picked values. Nothing
// is caught here; the callers wrap it to show the errors.
void writeAndPost(core::data::Dataset &rows, const QVariantMap &values)
{
    if (!rows.isEditing())
        rows.edit();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        rows[it.key()] = it.value();
    rows.post();
}

} // namespace

// The window is the QObject parent and so deletes this object. The grids, context and screens are
// held by reference and have to outlive it. The breakdown user is read once here and reused for
// each order pick.
InvoiceScreenTools::InvoiceScreenTools(core::AppContext &context, core::ScreenRegistry &screens,
                                       ui::forms::DatasetGrid &heads, ui::forms::DatasetGrid &rows,
                                       QWidget &window)
    : QObject(&window)
    , m_context(context)
    , m_screens(screens)
    , m_heads(heads)
    , m_rows(rows)
    , m_window(window)
    , m_user(
          invoices::BreakdownUser::read(ui::forms::dataModules(context).get<core::modules::TDM>()))
{
    // A field without a column in the grid is skipped, so a grid may leave some of these out. The
    // fields offered here are the ones pickHead() and pickRow() have a branch for; a new one needs
    // both.
    const auto offer = [](ui::forms::DatasetGrid &grid, const QStringList &fields) {
        for (const QString &field : fields)
            if (const int index = grid.columns().indexOfField(field); index >= 0)
                grid.columns()[index].ellipsisButton = true;
    };
    offer(heads, {u"Dodavatel"_s, u"CisObj"_s, u"PCisObj"_s, u"EvidCislo"_s});
    offer(rows, {u"IDstroje"_s, u"CisObj"_s, u"DPH"_s, u"MJ"_s});
    // The signal gives a position, not a field, and columnAt() may find no column there.
    connect(&heads, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *column = m_heads.columnAt(position))
            pickHead(column->fieldName);
    });
    connect(&rows, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *column = m_rows.columnAt(position))
            pickRow(column->fieldName);
    });
}

// Picks a value for one cell of the current invoice. The order fields post the invoice first and
// hand the change to the breakdown; supplier and machine are written into the dataset. Other
// fields fall through with no effect.
void InvoiceScreenTools::pickHead(const QString &field)
{
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    core::data::Dataset &heads = m_heads.dataset();
    if (!hasRow(heads))
        return;
    if (is(field, u"CisObj"_s) || is(field, u"PCisObj"_s)) {
        // Taken before the picker and the refresh, because the number is needed afterwards to find
        // the invoice again.
        const QString icf = heads[u"ICF"_s].asString();
        // The order is taken by invoice number, so an invoice still being inserted or one without
        // a number cannot have one yet.
        if (heads.state() == core::data::Dataset::State::Insert || icf.isEmpty())
            return;
        // Stays false when post() fails, and then the order screen is not opened at all.
        bool posted = false;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (heads.isEditing())
                heads.post();
            posted = true;
        });
        const qint64 order = posted ? pickOrder() : 0;
        if (order <= 0)
            return;
        // The change is made by invoice number and not through the grid's dataset, so the list has
        // to be reread to show it. An error in the first call skips the rereading.
        core::data::runShowingErrors(&m_context.prompt, [&] {
            orders().takeForHeader(icf, order);
            rereadOn(icf);
        });
        return;
    }
    if (is(field, u"Dodavatel"_s)) {
        // The partner register on the invoice's supplier, or on its first partner.
        if (!m_screens.contains(u"TfrmPartneri"_s)
            || !m_screens.open(u"TfrmPartneri"_s, heads[u"Dodavatel"_s].asString()))
            return;
        // The partner screen works on this shared dataset, so its current row after the screen
        // returns is the choice.
        const core::data::TableDataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
        if (!partners.isActive() || partners.isEmpty())
            return;
        const QVariant code = partners[u"Kod"_s].value();
        core::data::runShowingErrors(&m_context.prompt, [&] {
            writeAndPost(heads, {{u"Dodavatel"_s, code}});
        });
    } else if (is(field, u"EvidCislo"_s)) {
        if (!m_screens.contains(core::requests::machinePickerName))
            return;
        core::requests::MachinePickerRequest request;
        request.caption = tr("Výběr stroje");
        // The picker is given the invoice's present machine as its starting position.
        request.position = heads[u"EvidCislo"_s].asString();
        if (!m_screens.open(core::requests::machinePickerName, request.toArgument()))
            return;
        const core::data::TableDataset &machines =
            modules.get<core::modules::TDMrep>().fftStrojeAll;
        if (!machines.isActive() || machines.isEmpty())
            return;
        // The machine brings its cost centre along: NaklStredisko of the machine goes into
        // NaklStred of the invoice, both in one post, so they cannot be saved apart.
        const QVariantMap values{{u"EvidCislo"_s, machines[u"EvidCislo"_s].value()},
                                 {u"NaklStred"_s, machines[u"NaklStredisko"_s].value()}};
        core::data::runShowingErrors(&m_context.prompt, [&] { writeAndPost(heads, values); });
    }
}

// Handles one cell of the current invoice row. IDstroje opens a record and writes nothing, CisObj
// goes through the breakdown, and DPH and MJ share the code at the end; any other field returns
// early.
void InvoiceScreenTools::pickRow(const QString &field)
{
    if (is(field, u"IDstroje"_s)) {
        showRecord();
        return;
    }
    if (is(field, u"CisObj"_s)) {
        core::data::Dataset &lines = m_rows.dataset();
        if (!hasRow(lines) || lines.state() == core::data::Dataset::State::Insert)
            return;
        // The invoice number and Por together name the row for the breakdown; both are read before
        // the order screen opens.
        const QString icf = lines[u"ICF"_s].asString();
        const int por = lines[u"Por"_s].asInt();
        const qint64 order = pickOrder();
        if (order <= 0)
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            orders().takeForRow(icf, por, order);
            rereadOn(icf);
        });
        return;
    }
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    core::data::Dataset &rows = m_rows.dataset();
    const bool rate = is(field, u"DPH"_s);
    if ((!rate && !is(field, u"MJ"_s)) || !hasRow(rows))
        return;
    // Both code lists hold their value under the same field name as the invoice row, so "field"
    // serves to locate the present value, to read the choice and to write it back.
    core::data::TableDataset &list = rate ? modules.get<core::modules::TDMdiag>().nxCisDPH
                                          : modules.get<core::modules::TDMsklad>().nxCisMJ;
    const QString screen = rate ? u"TfrmCisDPH"_s : u"TfrmCisMJ"_s;
    if (!m_screens.contains(screen) || !core::data::runShowingErrors(&m_context.prompt, [&] {
            // The list is read afresh and set on the row's present value before the screen opens.
            // A value not in the list, such as an empty one on a new row, leaves it on the first
            // entry.
            list.isActive() ? list.refresh() : list.open();
            if (!list.locate(field, {rows[field].value()}))
                list.first();
        }))
        return;
    // A screen left without a choice returns here and the row keeps its value; an empty list has
    // nothing to read.
    if (!m_screens.open(screen) || list.isEmpty())
        return;
    const QVariant chosen = list[field].value();
    core::data::runShowingErrors(&m_context.prompt, [&] { writeAndPost(rows, {{field, chosen}}); });
}

// Opens the maintenance screen on the row's record. The right is checked first, so a user without
// it gets the warning even on an empty list. An error while opening keeps this window open,
// otherwise it closes.
void InvoiceScreenTools::showRecord()
{
    static const QString maintenanceScreen = u"TfrmUdrzby"_s;
    const auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // The role's rights are loaded on each call instead of being kept from an earlier one.
    if (!core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
             .right(u"mniUdrzba"_s)) {
        m_context.prompt.warning(tr("Nemáte přiděleno právo : Údržba") + u"\n\r"_s
                                 + tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    const core::data::Dataset &rows = m_rows.dataset();
    // A row without its record (a new one) is made in the maintenance register.
    if (!m_screens.contains(maintenanceScreen) || !rows.isActive() || rows.isEmpty()
        || rows.state() == core::data::Dataset::State::Insert
        || rows[u"IDstroje"_s].asString().isEmpty())
        return;
    // Machine, kind of maintenance and ProfPC together name the record for the register.
    const QString record = machines::history::recordCall(
        rows[u"IDstroje"_s].asString(), rows[u"IDprof"_s].asString(), rows[u"ProfPC"_s].asString());
    // The register comes forward on the record and this screen closes.
    if (core::data::runShowingErrors(&m_context.prompt,
                                     [&] { m_screens.open(maintenanceScreen, record); }))
        m_window.close();
}

// Made anew for each use, so each operation works with the clock's time at that moment and not
// with the time the screen was opened.
invoices::OrderBreakdown InvoiceScreenTools::orders()
{
    return invoices::OrderBreakdown(m_context.connection, m_context.prompt, m_user,
                                    m_context.clock.now());
}

// Narrows the shared order list to the orders this user may take, lets the order screen pick one
// and returns its number. A missing screen, an error, a cancelled screen and an empty list all
// give 0, which callers treat as no choice.
qint64 InvoiceScreenTools::pickOrder()
{
    static const QString pickerScreen = u"TfrmObjednavkyVyber"_s;
    if (!m_screens.contains(pickerScreen))
        return 0;
    // An empty filter ends the pick here; applied to the list it would not narrow it.
    QString filter;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { filter = orders().orderFilter(); })
        || filter.isEmpty())
        return 0;
    core::data::TableDataset &list =
        ui::forms::dataModules(m_context).get<core::modules::TDMobj>().fftObjH;
    // Both the text and the on/off state are saved before the first change, because a list may
    // hold a filter text that is switched off.
    const QString before = list.filterText();
    const bool wasFiltered = list.isFiltered();
    // The order list gets its own filter back whatever the pick did.
    const auto restore = qScopeGuard([&] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // The text is swapped while the filter is off, and the switch then returns to its
            // earlier state.
            list.setFiltered(false);
            list.setFilterText(before);
            list.setFiltered(wasFiltered);
        });
    });
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            list.isActive() ? list.refresh() : list.open();
            list.setFiltered(false);
            list.setFilterText(filter);
            list.setFiltered(true);
        }))
        return 0;
    if (!m_screens.open(pickerScreen) || !list.isActive() || list.isEmpty())
        return 0;
    // The return value is computed before the guard runs, so the number still comes from the row
    // picked under the narrowed filter, not from the row current after the restore.
    return list[u"CisObj"_s].asLargeInt();
}

// The order matters: the refreshed list is first set back on the invoice, and only then are the
// rows read, so that they are read for that invoice.
void InvoiceScreenTools::rereadOn(const QString &icf)
{
    core::data::Dataset &heads = m_heads.dataset();
    heads.refresh();
    heads.locate(u"ICF"_s, {icf});
    m_rows.dataset().refresh();
}

// Builds the button for the caller to place; the parent widget owns it, and the button owns the
// menu.
QToolButton *InvoiceScreenTools::printButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"btnTisk"_s);
    button->setText(tr("Tisk"));
    // A click opens the menu at once, as the button has no action of its own.
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    QAction *printing = menu->addAction(tr("Faktury na externí náklady"));
    printing->setObjectName(u"Fakturynaextern1"_s);
    connect(printing, &QAction::triggered, this, &InvoiceScreenTools::print);
    reporting::addLayoutItems(*menu, m_context, reportKey);
    button->setMenu(menu);
    // Without reporting services the pointer is null and the button is disabled; print() still
    // tests for itself, being public.
    button->setEnabled(reporting::printsOf(m_context));
    return button;
}

// Prints the invoices, each with its rows below it. The same columns serve to build the report and
// to print the list.
void InvoiceScreenTools::print()
{
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    if (!services)
        return;
    core::data::Dataset &heads = m_heads.dataset();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<reporting::ListColumn> columns{
        {u"Datum"_s, tr("Datum zaúčtování"), 20, u"dd.MM.yyyy"_s},
        {u"ICF"_s, tr("Int.č.faktury"), 22},
        {u"DodavatelLookUp"_s, tr("Dodavatel"), 40},
        {u"Castka"_s, tr("Částka bez DPH"), 22, u"#,##0.00"_s, right},
        {u"VS"_s, tr("Variabilní symbol"), 22},
        {u"RozCastka"_s, tr("Rozepsaná částka"), 22, u"#,##0.00"_s, right},
        {u"ZbyvaRoz"_s, tr("Zbývá rozepsat"), 22, u"#,##0.00"_s, right},
        {u"CisObj"_s, tr("Č.objednávky"), 16},
        {u"PCisObj"_s, tr("Podn.č.objednávky"), 20},
        {u"PorHlas"_s, tr("Poř.hlášení"), 14},
        {u"EvidCislo"_s, tr("Evid.č."), 16},
        {u"NaklStred"_s, tr("Nákl.středisko"), 16},
        {u"Ozn"_s, tr("Ozn"), 8}};
    const QString caption = tr("Faktury na externí náklady");
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The last argument adjusts the layout by hanging the invoice rows under the detail band
        // as its subreport.
        reporting::Report &report = reporting::filteredListReport(
            *services, heads, reportKey, caption, columns, QPageLayout::Landscape, {},
            [](reporting::ReportLayout &layout) { layout.detail.subreports = {invoiceRows()}; });
        // The rows follow their invoice as the print walks the invoices.
        reporting::DatasetReportData rows(m_rows.dataset());
        report.setSource(rowsSource, &rows);
        // The report outlives this call, while "rows" is a local it points to. The guard is
        // declared after "rows" and so runs before it is destroyed, also when printing fails,
        // leaving no pointer to a dead object.
        const auto putBack = qScopeGuard([&report] { report.setSource(rowsSource, nullptr); });
        services->printList(heads, reportKey, caption, columns);
    });
}

// Where the installation rule is off the popup gets no item at all, not a disabled one.
void InvoiceScreenTools::addSupplierFill(QMenu &popup)
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    if (!core::modules::tdm2::installationRule(dm, u"InvoiceSupplierFillInstallation"_s))
        return;
    QAction *fill = popup.addAction(tr("Naplnění Dodavatele"));
    fill->setObjectName(u"Naplnndodavatele1"_s);
    connect(fill, &QAction::triggered, this, &InvoiceScreenTools::Naplnndodavatele1Click);
}

void InvoiceScreenTools::Naplnndodavatele1Click()
{
    core::data::Dataset &heads = m_heads.dataset();
    bool done = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        // An open edit is posted first, since the fill works on the database connection and the
        // refresh below rereads the list.
        if (heads.isEditing())
            heads.post();
        invoices::fillSuppliers(m_context.connection);
        heads.refresh();
        // Reached only when posting, filling and rereading all succeeded, so "OK" never follows an
        // error. The wait cursor object ends with the lambda, before the message is shown.
        done = true;
    });
    if (done)
        m_context.prompt.message(u"OK"_s);
}

} // namespace costs
