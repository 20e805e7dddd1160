/*
 * Shows the rows of all invoices in a register window with a description box, and prints them as a
 * plain listing or as cost summaries. The table is made before the window's base class, which
 * takes its declaration from it, and is then owned by the window. Buttons lead from the current
 * row to its maintenance record or its invoice. A summary sets the row order, asks for a period
 * and either filters the list for a grouped print or has the group totals computed separately. The
 * printing methods share the one open table, so the summary's filter is dropped again when it
 * ends.
 */
#include "costs/forms/TfrmEvidFEXTNR.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/FilteredListPrint.h"
#include "core/requests/InvoicePickerRequest.h"
#include "costs/rows/InvoiceRowsRegister.h"
#include "machines/history/RecordCall.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace costs {

namespace {

using rows::InvoiceRowsRegister;

const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// What one summary prints with: its report key, the index that orders the rows, its title and the
// fields it is grouped by.
struct SummaryLayout
{
    QString key;
    // Grouped sums need equal values next to each other, so the index has to agree with the
    // outermost group.
    QString order;
    // Only marked for translation here; summary() passes it through tr(), in the context named in
    // the marking macro.
    const char *title;
    QStringList groups = {}; // each with its sum, outermost first
};

// Gives the fixed settings of each summary. The switch names every kind and has no default, so a
// compiler can warn when a new kind is left out.
SummaryLayout layoutOf(TfrmEvidFEXTNR::Summary kind)
{
    using Summary = TfrmEvidFEXTNR::Summary;
    switch (kind) {
    case Summary::CentresAndAccounts:
        return {u"rFEXTNR"_s,
                u"byNaklStred"_s,
                QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Rozpis FEXTNR podle středisek a účtů"),
                {u"NaklStred"_s, u"UcetOprav"_s}};
    case Summary::Suppliers:
        return {u"rDodavatele"_s,
                u"byDodavatel"_s,
                QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Náklady na Dodavatele"),
                {u"Dodavatel"_s}};
    case Summary::Centres:
        return {u"rNaklStred"_s,
                u"byNaklStred"_s,
                QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Náklady na Střediska"),
                {u"NaklStred"_s}};
    // Leaves the switch for the return below, which has no groups because printGroups() prints
    // lines that are already totalled.
    case Summary::Groups: break;
    }
    return {u"rSkupiny"_s, u"bySkupina"_s,
            QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR",
                              "NÁKLADY NA EXTERNÍ OPRAVY ZA SKUPINY na odbobí ")};
}

// The invoice number and amount come first in each summary, followed by the fields it is grouped
// by. The last branch serves Centres; Groups does not get here, as summary() returns before asking
// for columns.
std::vector<reporting::ListColumn> summaryColumns(TfrmEvidFEXTNR::Summary kind)
{
    using Summary = TfrmEvidFEXTNR::Summary;
    std::vector<reporting::ListColumn> columns{
        {u"ICF"_s, TfrmEvidFEXTNR::tr("Int.č.faktury"), 30},
        {u"Castka"_s, TfrmEvidFEXTNR::tr("Částka bez DPH"), 30, u"#,##0.00"_s, right}};
    if (kind == Summary::CentresAndAccounts) {
        columns.push_back({u"NaklStred"_s, TfrmEvidFEXTNR::tr("Nákl.středisko"), 25});
        columns.push_back({u"UcetOprav"_s, TfrmEvidFEXTNR::tr("Účet oprav"), 25});
    } else if (kind == Summary::Suppliers) {
        columns.push_back({u"Dodavatel"_s, TfrmEvidFEXTNR::tr("Dodavatel"), 20});
        // The name stands beside its code, so its heading is left blank.
        columns.push_back({u"DodavatelLookUp"_s, QString(), 60});
    } else {
        columns.push_back({u"NaklStred"_s, TfrmEvidFEXTNR::tr("Nákl.středisko"), 20});
        columns.push_back({u"NaklStredLookUp"_s, QString(), 60});
    }
    return columns;
}

} // namespace

// Prepares the table without opening it; the constructor opens it once the window exists.
std::unique_ptr<core::data::TableDataset> TfrmEvidFEXTNR::makeRows(core::AppContext &context)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto rows = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"FEXTNR"_s), u"tblFEXTNR"_s);
    rows->setIndexName(u"byUdr"_s);
    // The summaries filter by text, which the table needs this compiler to understand.
    rows->setFilterCompiler(modules.context().filterCompiler);
    // The look-up names, which the summaries print, are added while the table is still closed.
    InvoiceRowsRegister::addNames(*rows, modules);
    return rows;
}

// Makes the table first and hands it on, because the base class below needs a finished table for
// its declaration.
TfrmEvidFEXTNR::TfrmEvidFEXTNR(core::AppContext &context, core::ScreenRegistry &screens,
                               QWidget *owner)
    : TfrmEvidFEXTNR(context, screens, makeRows(context), owner)
{
}

// The initialisers only borrow the table: the base reads its declaration and m_rows keeps a
// reference. The pointer must therefore not be moved before the body.
TfrmEvidFEXTNR::TfrmEvidFEXTNR(core::AppContext &context, core::ScreenRegistry &screens,
                               std::unique_ptr<core::data::TableDataset> rows, QWidget *owner)
    : RegisterWindow(InvoiceRowsRegister::declaration(*rows), context, owner)
    , m_screens(screens)
    , m_rows(*rows)
{
    // Moving the pointer hands over ownership but leaves the table where it is, so m_rows stays
    // valid.
    own(std::move(rows));
    setObjectName(InvoiceRowsRegister::formName);
    setWindowTitle(tr("Evidence FEXTNR"));
    resize(1000, 600);
    // A table that fails to open shows its error and the window is still built, so the methods
    // below test isActive() before reading a row. On success the list starts on its last row.
    core::data::runShowingErrors(&context.prompt, [this] {
        m_rows.open();
        m_rows.last();
    });
    // The box is added only where the list page has a vertical layout, which is why
    // showDescription() tests for it.
    if (auto *layout = qobject_cast<QVBoxLayout *>(page(InvoiceRowsRegister::listTab)->layout())) {
        m_description = new QTextEdit(page(InvoiceRowsRegister::listTab));
        m_description->setObjectName(u"DBRichEdit1"_s);
        m_description->setReadOnly(true);
        m_description->setMaximumHeight(110);
        layout->addWidget(m_description);
    }
    // Moving to another row and a reset of the dataset, such as after a refresh or a new filter,
    // can both change the current row.
    connect(&m_rows, &core::data::Dataset::currentChanged, this, &TfrmEvidFEXTNR::showDescription);
    connect(&m_rows, &core::data::Dataset::resetDone, this, &TfrmEvidFEXTNR::showDescription);
    // The table was opened before the signals were connected, so the first description is set by
    // hand.
    showDescription();
    buildButtons();
}

TfrmEvidFEXTNR::~TfrmEvidFEXTNR() = default;

// Fills the list's bar from left to right, the print menu included, and gives the grid its context
// menu.
void TfrmEvidFEXTNR::buildButtons()
{
    QHBoxLayout *bar = listBarRow();
    // Each call adds its button to the bar at once, so the order of the calls is the order on
    // screen; the closing button comes last for that reason.
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, listBar());
        b->setObjectName(name);
        bar->addWidget(b);
        return b;
    };
    connect(button(u"LMDButton1"_s, tr("Údržby")), &QPushButton::clicked, this,
            &TfrmEvidFEXTNR::LMDButton1Click);
    connect(button(u"LMDButton2"_s, tr("Faktury na externí náklady")), &QPushButton::clicked, this,
            &TfrmEvidFEXTNR::LMDButton2Click);
    QPushButton *exporting = button(u"BitBtn3"_s, tr("export"));
    exporting->setToolTip(tr("Export řádků objednávek do excelu"));
    connect(exporting, &QPushButton::clicked, this, [this] { masterGrid()->exportToChosenFile(); });

    auto *print = new QToolButton(listBar());
    print->setObjectName(u"btnAll"_s);
    print->setText(tr("Tisk"));
    print->setPopupMode(QToolButton::InstantPopup);
    m_printMenu = new QMenu(print);
    QMenu *listing = m_printMenu->addMenu(tr("Opis FEXTNR"));
    QAction *listItem = listing->addAction(tr("Opis FEXTNR"));
    listItem->setObjectName(u"isk2"_s);
    connect(listItem, &QAction::triggered, this, &TfrmEvidFEXTNR::isk2Click);
    // Must be the key isk2Click() prints under, so that the layouts offered belong to that
    // listing.
    reporting::addLayoutItems(*listing, context(), u"FEXTNR"_s);
    // Paired by position with the captions below. A new summary needs an entry in both arrays and
    // a higher loop limit.
    const std::pair<const char *, Summary> summaries[] = {
        {"isk1", Summary::CentresAndAccounts},
        {"NkladyzaDodavatele1", Summary::Suppliers},
        {"SumpodleNklstedisek1", Summary::Centres},
        {"ExternnkladyzaSkupiny1", Summary::Groups}};
    // The menu captions are separate from the printed titles in layoutOf() and may differ from
    // them.
    const char *captions[] = {
        QT_TR_NOOP("Rozpis FEXTNR podle středisek a účtů"), QT_TR_NOOP("Náklady za Dodavatele"),
        QT_TR_NOOP("Náklady na Střediska"), QT_TR_NOOP("Externí náklady za Skupiny")};
    for (int i = 0; i < 4; ++i) {
        QAction *item = m_printMenu->addAction(tr(captions[i]));
        item->setObjectName(QString::fromLatin1(summaries[i].first));
        // Captured by value, because the array is local and gone by the time the item is clicked.
        const Summary kind = summaries[i].second;
        connect(item, &QAction::triggered, this, [this, kind] { summary(kind); });
    }
    print->setMenu(m_printMenu);
    print->setEnabled(reporting::printsOf(context()));
    bar->addWidget(print);
    connect(button(u"BitBtn2"_s, tr("&Zavřít")), &QPushButton::clicked, this, &QWidget::close);

    auto *popup = new QMenu(this);
    popup->setObjectName(u"PopupMenu1"_s);
    QAction *fill = popup->addAction(tr("Zpětné naplnění uložených údajů"));
    fill->setObjectName(u"Zptnnaplnndaj1"_s);
    connect(fill, &QAction::triggered, this, &TfrmEvidFEXTNR::Zptnnaplnndaj1Click);
    // Without this policy the grid would not send the signal connected below.
    masterGrid()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point within the widget, while the menu has to be placed in screen
    // coordinates.
    connect(masterGrid(), &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint &at) { popup->popup(masterGrid()->mapToGlobal(at)); });
}

void TfrmEvidFEXTNR::showDescription()
{
    if (!m_description)
        return;
    // A closed or empty list gives an empty text, so the description of an earlier row does not
    // stay in the box.
    const QString text =
        m_rows.isActive() && !m_rows.isEmpty() ? m_rows[u"Popis"_s].asString() : QString();
    // Descriptions may be stored as markup or as plain text; plain text goes in as it is, so its
    // line breaks are kept.
    if (Qt::mightBeRichText(text))
        m_description->setHtml(text);
    else
        m_description->setPlainText(text);
}

// Opens the maintenance register on the current row's record and leaves this window open.
void TfrmEvidFEXTNR::LMDButton1Click()
{
    static const QString maintenanceScreen = u"TfrmUdrzby"_s;
    const auto &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    // Without the right, or on an empty list, nothing happens.
    if (!m_rows.isActive() || m_rows.isEmpty() || !m_screens.contains(maintenanceScreen)
        || !core::login::RoleRights::load(context().connection, dm.loggedUserRole())
                .right(u"mniUdrzba"_s))
        return;
    const QString record = machines::history::recordCall(m_rows[u"IDstroje"_s].asString(),
                                                         m_rows[u"IDprof"_s].asString(),
                                                         m_rows[u"ProfPC"_s].asString());
    core::data::runShowingErrors(&context().prompt,
                                 [&] { m_screens.open(maintenanceScreen, record); });
}

// Opens the invoice screen on the invoice of the current row; a row without an invoice number has
// nothing to open.
void TfrmEvidFEXTNR::LMDButton2Click()
{
    static const QString invoiceScreen = u"TfrmExtNakl"_s;
    if (!m_rows.isActive() || m_rows.isEmpty() || !m_screens.contains(invoiceScreen))
        return;
    const QString icf = m_rows[u"ICF"_s].asString();
    if (icf.isEmpty())
        return;
    const core::requests::InvoicePickerRequest request{icf, {}};
    core::data::runShowingErrors(&context().prompt,
                                 [&] { m_screens.open(invoiceScreen, request.toArgument()); });
    // The invoice's rows may have been changed on that screen, so they are read again once it
    // returns, even when opening it showed an error.
    core::data::runShowingErrors(&context().prompt, [this] { m_rows.refresh(); });
}

// Prints the list as it stands, with the user's filter and order, and without groups or sums.
void TfrmEvidFEXTNR::isk2Click()
{
    reporting::ReportingServices *services = reporting::printsOf(context());
    if (!services)
        return;
    static const QString key = u"FEXTNR"_s;
    const QString caption = tr("Opis FEXTNR");
    const std::vector<reporting::ListColumn> columns{
        {u"ICF"_s, tr("Int.č.faktury"), 25},
        {u"Castka"_s, tr("Částka bez DPH"), 25, u"#,##0.00"_s, right},
        {u"NaklStred"_s, tr("Nákl.středisko"), 20},
        {u"UcetOprav"_s, tr("Účet oprav"), 16},
        {u"CisObj"_s, tr("Č.objednávky"), 18},
        {u"Datum"_s, tr("Datum"), 20, u"dd.MM.yyyy"_s},
        {u"Dodavatel"_s, tr("Dodavatel"), 16},
        {u"IDstroje"_s, tr("Stroj"), 22},
        {u"IDprof"_s, tr("Druh údržby"), 40},
        {u"ProfPC"_s, tr("PC"), 10}};
    core::data::runShowingErrors(&context().prompt, [&] {
        reporting::printFilteredList(*services, m_rows, key, caption, columns,
                                     QPageLayout::Landscape);
    });
}

// Prints one cost summary for a chosen period. The filter object is tested before the guard is set
// up, because the guard uses it on the way out.
void TfrmEvidFEXTNR::summary(Summary kind)
{
    reporting::ReportingServices *services = reporting::printsOf(context());
    if (!services || !filter())
        return;
    const SummaryLayout layout = layoutOf(kind);
    const QString caption = tr(layout.title);
    // Whatever happens, the list is left unfiltered and the lamp dark.
    const auto unfiltered = qScopeGuard(
        [this] { core::data::runShowingErrors(&context().prompt, [this] { filter()->drop(); }); });
    core::data::runShowingErrors(&context().prompt, [&] {
        // Set before printing so that the rows of one group follow each other.
        m_rows.setIndexName(layout.order);
        const auto period = services->choosePeriod(u"btnObecnyVyber"_s);
        // The group summary leaves the list's filter alone: printGroups() asks for the chosen
        // period itself and passes it to the query.
        if (kind == Summary::Groups) {
            QString title = caption;
            // The title ends in a blank, so the period can follow directly. Days and months have
            // no leading zero: the fifth of March starts with "5.3.".
            if (period)
                title += tr("od :") + u' ' + period->first.toString(u"d.M.yyyy"_s) + u' '
                    + tr("do :") + u' ' + period->second.toString(u"d.M.yyyy"_s);
            printGroups(title);
            return;
        }
        // The period replaces the user's filter; no period prints every row.
        if (period)
            filter()->applyText(InvoiceRowsRegister::periodFilter(period->first, period->second));
        else
            filter()->drop();
        // Castka is summed for each group. CentresAndAccounts has two levels, with accounts summed
        // within their centre and then the centre itself.
        reporting::printFilteredList(*services, m_rows, layout.key, caption, summaryColumns(kind),
                                     QPageLayout::Portrait, {u"Castka"_s, layout.groups});
    });
}

// Prints the totals per group from a list built in memory, with a closing line for the whole. It
// uses the reporting services without a test, so they must exist, which summary() has checked.
void TfrmEvidFEXTNR::printGroups(const QString &caption)
{
    using core::schema::FieldType;
    const auto period = reporting::printsOf(context())->chosenPeriod();
    // Without a chosen period both limits are null dates.
    const std::vector<InvoiceRowsRegister::Group> groups = InvoiceRowsRegister::groups(
        context().connection, period ? period->first : QDate(), period ? period->second : QDate());
    core::data::MemDataset lines(u"FEXTNRskupiny"_s);
    lines.declareField(u"Skupina"_s, FieldType::String, 47);
    lines.declareField(u"Castka"_s, FieldType::Currency);
    lines.declareField(u"Nazev"_s, FieldType::String, 110);
    lines.open();
    core::services::Money total;
    for (const InvoiceRowsRegister::Group &group : groups) {
        lines.append();
        lines[u"Skupina"_s] = group.group;
        lines[u"Castka"_s].setValue(group.amount);
        lines[u"Nazev"_s] = group.name;
        lines.post();
        // The closing sum is added up from the very amounts on the lines: groups of 100 and 250
        // give three lines, the last being "Celkem" with 350. With no groups only that line is
        // printed.
        total += group.amount;
    }
    lines.append();
    lines[u"Skupina"_s] = tr("Celkem");
    lines[u"Castka"_s].setValue(total);
    lines.post();
    // The appended line left the list at its end, so it goes back to the start for printing.
    lines.first();
    reporting::printsOf(context())->printList(
        lines, u"rSkupiny"_s, caption,
        {{u"Skupina"_s, tr("Skupina"), 40},
         {u"Castka"_s, tr("Externí práce"), 35, u"#,##0.00"_s, right},
         {u"Nazev"_s, tr("Název"), 90}});
}

// Fills stored data of the rows from their invoices for the whole table, not just for the current
// row or filter.
void TfrmEvidFEXTNR::Zptnnaplnndaj1Click()
{
    bool done = false;
    core::data::runShowingErrors(&context().prompt, [this, &done] {
        core::services::WaitCursor wait;
        InvoiceRowsRegister::fillFromInvoices(context().connection);
        // The fill works on the connection, past this dataset, so the list shows the new values
        // only after a refresh.
        m_rows.refresh();
        done = true;
    });
    // The message follows only when both the fill and the rereading went through.
    if (done)
        context().prompt.message(u"OK"_s);
}

} // namespace costs
