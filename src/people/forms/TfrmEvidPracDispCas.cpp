/*
 * Shows the available-time rows of the workers in a read-only register window and offers three
 * actions on them: a jump to the worker, the control calculation and the print. The window builds
 * and owns its own dataset, which the declaration binds to the grid, the sort indexes and the
 * filter. The actions work from that dataset as it stands: the jump takes the current row, the
 * calculation the workers of the filtered rows, the print the list itself. Results of the
 * calculation become visible only through the refresh that follows it.
 */
#include "people/forms/TfrmEvidPracDispCas.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "people/forms/AvailabilityControlGroup.h"
#include "people/forms/FilterClearsPrintPeriod.h"
#include "people/forms/RegisterListOutputs.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/WorkerTimeTab.h"
#include "people/forms/WorkersRight.h"
#include "reporting/forms/FilteredListPrint.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace people {

namespace {

// Has to equal the literal in the QT_TRANSLATE_NOOP calls below. Those only mark the texts for
// extraction; the lookup at run time uses this context, and a mismatch would leave the captions
// untranslated.
constexpr const char *translationContext = "people::TfrmEvidPracDispCas";
// Shared by the list outputs set up in the constructor and by print(), so that both name the same
// printed list.
const QString printKey = QStringLiteral("PraDispCas");
using Button = ui::kit::NavigatorActions::Button;

// Prepares the dataset without opening it: index, filter compiler, formats and lookup fields are
// all in place before the constructor reads the first row. The caller becomes its owner.
std::unique_ptr<core::data::TableDataset> listOf(core::AppContext &context)
{
    using core::data::FieldType;
    auto &modules = ui::forms::dataModules(context);
    auto rows = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"PracDispCas"_s), u"tblPracDispCasAll"_s);
    rows->setIndexName(u"byDefault"_s);
    rows->setFilterCompiler(modules.context().filterCompiler);
    // Nothing is typed into this list; its rows change through the control calculation and are
    // then read again.
    rows->setReadOnly(true);
    // Decimal hours with two places, so 7.5 is shown as 7.50; the bounds below are times of day
    // instead.
    for (const QString &hours : {u"DispCas"_s, u"CasUdr"_s, u"Prescas"_s, u"Podcas"_s})
        rows->field(hours).setDisplayFormat(u"0.00"_s);
    for (const QString &bound : {u"CasOd"_s, u"CasDo"_s})
        rows->field(bound).setDisplayFormat(u"hh:mm"_s);
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    // The rows hold just the worker's number. First name and surname are looked up by it in the
    // shared worker list, under field names that the grid columns and the print refer to.
    rows->addLookupField(u"JmenoLookUp"_s, FieldType::String, 15, lookUp.fftPracovniciLU,
                         u"OsobniCislo"_s, u"Jmeno"_s);
    rows->addLookupField(u"PrijmeniLookUp"_s, FieldType::String, 20, lookUp.fftPracovniciLU,
                         u"OsobniCislo"_s, u"Prijmeni"_s);
    return rows;
}

// Describes the window to the base class. It stores the address of the dataset in two places, as
// master and as the tab's dataset, so the dataset must stay at that address while the window uses
// it.
ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidPracDispCas"_s;
    d.master = &rows;
    d.keyField = u"OsobniCislo"_s;
    d.context = translationContext;
    d.tabs = {ui::kit::RegisterTab{
        .name = u"tsPracovnici"_s,
        .caption = QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", " Pracovníci"),
        .datasets = {&rows}}};
    // Columns are bound by field name, the two lookup fields of listOf included, so a renamed
    // field must be changed here, in the sort list and in print() alike.
    d.list = {
        .page = u"tsPracovnici"_s,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Osobní č."), 7},
             {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Jméno"), 10},
             {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Příjmení"),
              14},
             {u"Datum"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Datum"), 10},
             {u"CasOd"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Čas od"), 6},
             {u"CasDo"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Čas do"), 6},
             {u"Smena"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Směna"), 4},
             {u"Team"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Team"), 5},
             {u"DispCas"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Disp.čas"), 6},
             {u"CasUdr"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Čas údržby"), 6},
             {u"Prescas"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Přesčas"), 6},
             {u"Podcas"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Podčas"), 6},
             {u"PocAkci"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Počet akcí"), 5},
             {u"CasPlan"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Čas plán"), 6},
             {u"PocAkciPlan"_s, QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Počet akcí plán"),
              5},
             {u"RozdilCasPlan"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Rozdíl čas plán"), 6}},
        .designReadOnly = true,
        // The columns with an index of their own; the others keep the order.
        .sort = {{u"OsobniCislo"_s, u"byDefault"_s},
                 {u"Datum"_s, u"byDatum"_s},
                 {u"Smena"_s, u"bySmena"_s},
                 {u"Team"_s, u"byTeam"_s},
                 {u"DispCas"_s, u"byDispCas"_s},
                 {u"CasUdr"_s, u"byCasUdr"_s},
                 {u"Prescas"_s, u"byPrescas"_s},
                 {u"PocAkci"_s, u"byPocAkci"_s}},
        .locateField = u"OsobniCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("people::TfrmEvidPracDispCas", "Osobní č."),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .filter = {.lamp = u"btnFiltr"_s},
        .okInPicker = false,
    };
    return d;
}

} // namespace

// Delegates so that the dataset exists before the base class is constructed: the base needs a
// declaration that already points at it.
TfrmEvidPracDispCas::TfrmEvidPracDispCas(core::AppContext &context,
                                         const core::ScreenRegistry &screens, QWidget *owner)
    : TfrmEvidPracDispCas(context, screens, owner, listOf(context))
{
}

// The base is initialised before the members, so *rows is still held by the parameter when
// declaration reads it. Only afterwards does own() take it over, and m_rows refers to the same
// object from then on.
TfrmEvidPracDispCas::TfrmEvidPracDispCas(core::AppContext &context,
                                         const core::ScreenRegistry &screens, QWidget *owner,
                                         std::unique_ptr<core::data::TableDataset> rows)
    : RegisterWindow(declaration(*rows), context, owner)
    , m_screens(screens)
    , m_rows(own(std::move(rows)))
{
    setObjectName(u"TfrmEvidPracDispCas"_s);
    setWindowTitle(tr("Evidence pracovního disponibilního času"));
    // A failed opening is shown and the window is still completed, with its list closed.
    core::data::runShowingErrors(&context.prompt, [this] { m_rows.open(); });

    QHBoxLayout *bar = listBarRow();
    auto *navigation = new QPushButton(tr("Navigace"), listBar());
    navigation->setObjectName(u"LMDButton10"_s);
    auto *jumps = new QMenu(navigation);
    jumps->setObjectName(u"PopupMenuNavigace"_s);
    jumps->addAction(tr("Pracovníci"), this, &TfrmEvidPracDispCas::openWorker)
        ->setObjectName(u"Pracovnci1"_s);
    navigation->setMenu(jumps);
    bar->addWidget(navigation);
    addListOutputs(*this, context, m_rows, printKey, tr("Evidence pracovního disponibilního času"),
                   [this] { print(); });
    // Stored in the member because runControl needs the group again, both to build the request and
    // to run it.
    m_control = new AvailabilityControlGroup(context, listBar());
    connect(m_control, &AvailabilityControlGroup::runRequested, this,
            &TfrmEvidPracDispCas::runControl);
    bar->addWidget(m_control);
    clearPrintPeriodOnFilter(*this, context, false);
    resize(1100, 600);
}

void TfrmEvidPracDispCas::openWorker()
{
    // The right is checked first, so a user without it gets the same answer on an empty list as on
    // a full one.
    if (!requireWorkersRight(context()) || m_rows.isEmpty())
        return;
    const quint32 worker = m_rows[u"OsobniCislo"_s].value().toUInt();
    // Day, team and start of the current row, copied out before the register is created. The
    // request has no worker number; the worker is conveyed by the position of the shared list set
    // below.
    const WorkerTimeRequest request{m_rows[u"Datum"_s].value().toDate(),
                                    m_rows[u"Team"_s].value().toString(), false,
                                    m_rows[u"CasOd"_s].value().toTime()};
    // Stays false when creating, opening or locating throws, so after a shown error the register
    // is not opened on some other worker.
    bool found = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        // The register is made first: its making sets the shared list up.
        m_screens.create(u"TfrmPrac"_s);
        core::data::TableDataset &workers = sharedWorkers(context());
        // The list is shared, so it may already be open; opening it is left to the case where it
        // is not.
        if (!workers.isActive())
            workers.open();
        found = workers.locate(u"OsobniCislo"_s, {worker});
    });
    // A worker the user's worker filter hides is passed over.
    if (found)
        m_screens.open(u"TfrmPrac"_s, request.toArgument());
}

// Collects the worker numbers of the listed rows, runs the calculation for them and reads the list
// again. An error at any step ends the rest, the refresh included.
void TfrmEvidPracDispCas::runControl()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        // The workers of the rows listed under the current filter.
        QList<quint32> workers;
        // The column number is found once, ahead of the loop, since valueAt addresses a cell by
        // row and field number.
        const int number = m_rows.field(u"OsobniCislo"_s).index();
        const int count = m_rows.recordCount();
        for (int i = 0; i < count; ++i)
            workers << m_rows.valueAt(i, number).toUInt();
        // A worker has a row for each of several days, so numbers repeat. std::unique drops only
        // neighbouring duplicates and needs the sort: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
        std::sort(workers.begin(), workers.end());
        workers.erase(std::unique(workers.begin(), workers.end()), workers.end());
        m_control->run(m_control->request(workers), false);
        m_rows.refresh();
    });
}

// Prints fewer columns than the grid shows: the planned values, their difference and Podcas are
// left out. The formats are given again here, matching those set in listOf.
void TfrmEvidPracDispCas::print()
{
    // These two helpers keep the time columns and the hour columns alike; hours are wider and
    // aligned right so that the decimals stand under each other.
    const auto time = [](const QString &field, const QString &title) {
        return reporting::ListColumn{field, title, 15, u"hh:mm"_s};
    };
    const auto hours = [](const QString &field, const QString &title) {
        return reporting::ListColumn{field, title, 18, u"0.00"_s,
                                     Qt::AlignRight | Qt::AlignVCenter};
    };
    reporting::printFilteredListForPeriod(
        context(), m_rows, u"Datum"_s, printKey, tr("Evidence pracovního disponibilního času"),
        {{u"OsobniCislo"_s, tr("Osobní.č."), 15},
         {u"JmenoLookUp"_s, tr("Jméno"), 25},
         {u"PrijmeniLookUp"_s, tr("Příjmení"), 30},
         {u"Datum"_s, tr("Datum"), 22},
         time(u"CasOd"_s, tr("Čas od")),
         time(u"CasDo"_s, tr("Čas do")),
         {u"Smena"_s, tr("Směna"), 12},
         {u"Team"_s, tr("Team"), 12},
         hours(u"DispCas"_s, tr("Disp.čas")),
         hours(u"CasUdr"_s, tr("Čas údržby")),
         hours(u"Prescas"_s, tr("Přesčas")),
         {u"PocAkci"_s, tr("Počet akcí"), 15}},
        QPageLayout::Landscape, {u"DispCas"_s, {u"OsobniCislo"_s}});
}

} // namespace people
