/*
 * Two read-only overviews for the logged-in user: the orders the user entered with the decisions
 * on each, and the decisions that are the user's own. The first window works on two datasets of
 * its own, linked as master and detail. The second works on the decisions dataset shared through
 * TDMobj, so its constructor sets that dataset up before opening it and its destructor undoes the
 * setup. In both, the index of the filter box goes straight to filterBy, which builds the
 * condition, and the jump button opens the order screen on the current order.
 */
#include "purchasing/forms/TfrmPrehledObj.h"

#include "purchasing/approval/ApprovalTotals.h"
#include "purchasing/approval/ApprovalUser.h"
#include "purchasing/forms/DecisionColours.h"
#include "purchasing/forms/ApprovedSumsPrint.h"
#include "reporting/forms/ReportingServices.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterDeclaration.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

using Button = ui::forms::DatasetNavigator::Button;

// Both windows limit their rows by this code: the orders through ZapsalKodUIS, the decisions
// through the key of the bySchUis range.
int loggedUser(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
}

// Shared by both windows. As a free function it has no tr(), so the translation context is named
// outright and is TfrmPrehledObj's in either window. The caller places the button and connects its
// click.
QPushButton *jumpButton(QWidget *owner)
{
    auto *button = new QPushButton(
        QCoreApplication::translate("purchasing::TfrmPrehledObj", "Objednávka."), owner);
    button->setObjectName(u"btnObjednavka"_s);
    button->setToolTip(
        QCoreApplication::translate("purchasing::TfrmPrehledObj", "Odskok na detail objednávky"));
    return button;
}

// The user's decisions as a register: the list with its "Filtr" lamp and
// stored filters over the shared approval rows.
ui::kit::RegisterDeclaration overviewDeclaration(core::AppContext &context)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPrehledOsSchvObj"_s;
    // A pointer to the shared dataset itself, not a copy. The window's constructor changes the
    // index, range and conditions of this same object, and decisions() returns it.
    d.master = &ui::forms::dataModules(context).get<core::modules::TDMobj>().fftSchvalObjAll;
    d.keyField = u"IDobj"_s;
    // The captions below are only marked for translation, under this same context name. Changing
    // the name here alone would part them from their translations.
    d.context = "purchasing::TfrmPrehledOsSchvObj";
    d.tabs = {ui::kit::RegisterTab{.name = TfrmPrehledOsSchvObj::listPage,
                                   .caption = QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj",
                                                                "Schvalované objednávky")}};
    d.list = {
        .page = TfrmPrehledOsSchvObj::listPage,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"IDobj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "č."), 8},
             {u"PCisObjLookUp"_s,
              QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Podnik.č."), 16},
             {u"IDradyObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Řada"), 6},
             {u"KdyVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Kdy Vystaveno"),
              12},
             {u"DoKdySchv"_s,
              QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Do kdy schválit"), 12},
             {u"JeSchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Schváleno?"), 6},
             {u"KdySchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Kdy Schváleno"),
              12},
             {u"JeNeschv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Zamítnuto?"),
              6},
             {u"KdyNeschv"_s,
              QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Kdy  zamítnutno"), 12},
             {u"Duvod"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Důvod"), 30},
             {u"TypRozh"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "Typ rozhodnutí"),
              6},
             // Captioned by the order's fields they show.
             {u"KcNabLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "KcNab"), 12},
             {u"KcFaktLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj", "KcFakt"),
              12},
             {.field = u"PartnerLookUp"_s, .visible = false},
             {.field = u"NazevPartnerLookUp"_s, .visible = false}},
        .designReadOnly = true,
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .recordCounter = u"lblPocet"_s,
        // Dropping the user's filter keeps the user's decisions, for every user.
        .filter = {.lamp = u"btnFiltr"_s, .base = u"JePlatny = true"_s},
        .okInPicker = false,
    };
    return d;
}

// Opens the order screen with a condition on the order's number: order 125 gives "[CisObj] = 125".
// The value goes into the text without quotes, so it has to be numeric. A null value opens
// nothing.
void openOrder(const core::ScreenRegistry &screens, const QVariant &order)
{
    if (!order.isNull())
        screens.open(u"TfrmObjednavky"_s, u"[CisObj] = "_s + order.toString());
}

} // namespace

// Both datasets belong to this window, so their index, filter and read-only settings touch nobody
// else and need no putting back. The user's code is read once here and serves every later
// filterBy.
TfrmPrehledObj::TfrmPrehledObj(core::AppContext &context, const core::ScreenRegistry &screens,
                               QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
    , m_orders(std::make_unique<core::data::TableDataset>(context.connection,
                                                          *core::schema::findTable(u"ObjH"_s)))
    , m_decisions(std::make_unique<core::data::TableDataset>(
          context.connection, *core::schema::findTable(u"SchvalObj"_s)))
    , m_user(loggedUser(context))
{
    setObjectName(u"TfrmPrehledObj"_s);
    setWindowTitle(tr("Přehled vystavených objednávek "));
    // Filter texts compile as those of the data modules.
    const auto &compiler =
        ui::forms::dataModules(context).get<core::modules::TDMobj>().fftObjH.filterCompiler();
    // Both datasets get the compiler before their first filter text is set.
    m_orders->setFilterCompiler(compiler);
    m_decisions->setFilterCompiler(compiler);
    m_orders->setReadOnly(true);
    m_orders->setIndexName(u"byDefault"_s);
    m_decisions->setReadOnly(true);
    m_decisions->setIndexName(u"byPoradiRozh"_s);
    // The lower grid follows the upper one: the decisions are those of the order the list stands
    // on, matched by its CisObj.
    m_decisions->setMaster(m_orders.get(), u"CisObj"_s);
    m_decisions->setFilterText(u"JePlatny = true"_s);
    m_decisions->setFiltered(true);
    // filterBy ends by moving to the last record, so it comes after both datasets are opened. It
    // takes its choice as an argument because the filter box does not exist yet.
    core::data::runShowingErrors(&context.prompt, [this] {
        m_orders->open();
        m_decisions->open();
        filterBy(3);
    });

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr(" Objednávky"), this));
    top->addStretch();
    top->addWidget(new QLabel(tr("Filtr"), this));
    m_filter = new QComboBox(this);
    m_filter->setObjectName(u"cbFiltr"_s);
    m_filter->addItems({tr("ve schvalovacím řízení"), tr("schválené"), tr("zamítnuté"), tr("vše")});
    // Matches the filterBy(3) already run above. Setting the index in code does not emit
    // activated, so the filter is not applied a second time.
    m_filter->setCurrentIndex(3);
    top->addWidget(m_filter);
    layout->addLayout(top);
    // activated comes only from the user's own choice, and also when the same item is chosen
    // again, which then simply repeats the filter and the move to the last order.
    connect(m_filter, &QComboBox::activated, this, [this](int choice) {
        core::data::runShowingErrors(&m_context.prompt, [this, choice] { filterBy(choice); });
    });
    auto *orderGrid = new ui::forms::DatasetGrid(*m_orders, context.prompt, this);
    orderGrid->setObjectName(u"SMDBGrid1"_s);
    orderGrid->setColumns(
        {{u"CisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "č."), 8},
         {u"PCisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Podnik.č"), 16},
         {u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Datum vystavení"), 12},
         {u"SchvalitDo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Schválit do"), 12},
         {u"DatOdesl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Odesláno"), 12},
         {u"JeSchvRizeni"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Schv.řízení?"), 6},
         {u"JeSchvaleno"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Schváleno?"), 6},
         {u"JeZamitnuto"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Zamítnuto?"), 6},
         {u"JeKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Ukončena"), 6},
         {u"DatKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Datum konce"), 12},
         {u"KcNab"_s, nullptr, 12}},
        "purchasing::TfrmPrehledObj");
    orderGrid->setReadOnly(true);
    orderGrid->setContext(ui::forms::gridContext(context));
    orderGrid->setLayoutName(u"TfrmPrehledObj"_s, u"SMDBGrid1"_s);
    // Stretch 2 here against 1 for the decisions below shares the spare height two to one: of 300
    // spare pixels, 200 go to the orders and 100 to the decisions.
    layout->addWidget(orderGrid, 2);
    auto *navigator = new ui::forms::DatasetNavigator(*m_orders, context.prompt, this);
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    layout->addWidget(navigator);
    layout->addWidget(new QLabel(tr(" Schvalování"), this));
    auto *decisionGrid = new ui::forms::DatasetGrid(*m_decisions, context.prompt, this);
    decisionGrid->setObjectName(u"SMDBGrid2"_s);
    decisionGrid->setColumns(
        {{u"DoKdySchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Do kdy schválit"), 12},
         {u"SchUis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Uživatel"), 6},
         {u"JeSchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Schváleno?"), 6},
         {u"KdySchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Kdy Schváleno"), 12},
         {u"JeNeschv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Zamítnuto?"), 6},
         {u"KdyNeschv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Kdy  zamítnutno"), 12},
         {u"Duvod"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Důvod"), 30},
         {u"TypRozh"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Typ rozhodnutí"), 6}},
        "purchasing::TfrmPrehledObj");
    decisionGrid->setReadOnly(true);
    paintDecisions(*decisionGrid, *m_decisions);
    layout->addWidget(decisionGrid, 1);
    auto *bottom = new QHBoxLayout;
    QPushButton *jump = jumpButton(this);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    bottom->addWidget(jump);
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // An empty list has no current order to take the number from, so the click does nothing then.
    connect(jump, &QPushButton::clicked, this, [this] {
        if (!m_orders->isEmpty())
            openOrder(m_screens, (*m_orders)[u"CisObj"_s].value());
    });
    connect(close, &QPushButton::clicked, this, &TfrmPrehledObj::accept);
    setMinimumSize(699, 482);
}

// Defaulted here, where TableDataset is a complete type, as the unique_ptr members need in order
// to delete it.
TfrmPrehledObj::~TfrmPrehledObj() = default;

// Narrows the orders to those the user entered, then to the chosen state. For user 12, choice 1
// gives "ZapsalKodUIS = 12 AND JeSchvaleno = true", while choice 3 leaves only the first part. The
// user's part is always there, so no choice shows other people's orders.
void TfrmPrehledObj::filterBy(int choice)
{
    // The order must match the items of the filter box, since the item's index picks the text. An
    // index outside 0 to 3 is clamped to the nearest end, so -1 acts as 0.
    static const QString states[] = {u" AND JeSchvRizeni = true"_s, u" AND JeSchvaleno = true"_s,
                                     u" AND JeZamitnuto = true"_s, QString()};
    m_orders->setFilterText(u"ZapsalKodUIS = "_s + QString::number(m_user)
                            + states[std::clamp(choice, 0, 3)]);
    m_orders->setFiltered(true);
    m_orders->last();
}

// The base window is built first, over the shared dataset named in the declaration. The body then
// takes that dataset over for this user, and restoreDecisions undoes it when the window goes.
TfrmPrehledOsSchvObj::TfrmPrehledOsSchvObj(core::AppContext &context,
                                           const core::ScreenRegistry &screens, QWidget *owner)
    : RegisterWindow(overviewDeclaration(context), context, owner)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"TfrmPrehledOsSchvObj"_s);
    setWindowTitle(tr("Přehled osobně schvalovaných objednávek"));
    core::data::TableDataset &rows = decisions();
    // Must be read before bySchUis is set below, otherwise the destructor would put back this
    // window's own index.
    m_savedIndex = rows.indexName();
    const int user = loggedUser(context);
    core::data::runShowingErrors(&context.prompt, [&rows, user, this] {
        // The dataset may still be open from another use. It is closed first so that index, range
        // and conditions are all in place before a single open reads the rows.
        if (rows.isActive())
            rows.close();
        // The user's rows by the approver's index; the base condition stays.
        rows.setIndexName(u"bySchUis"_s);
        // Lower and upper bound are the same key, so for user 12 the range runs from 12 to 12 and
        // holds that user's rows alone.
        rows.setRange({user}, {user});
        // Clears a filter text or options left on the shared dataset. The window's own condition
        // is separate and comes from filterBy.
        rows.setFilterText({});
        rows.setFilterOptions({});
        // The dataset is closed at this point, so this only stores the condition. The open below
        // applies it.
        filterBy(0);
        rows.open();
        rows.last();
    });
    QWidget *list = page(listPage);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr(" Schvalované objednávky"), list));
    top->addStretch();
    m_filter = new QComboBox(list);
    m_filter->setObjectName(u"cbFiltr"_s);
    // The items stand in the order of the texts in filterBy. A filled box starts on its first
    // item, which agrees with the filterBy(0) above.
    m_filter->addItems({tr("všechny schvalované"), tr("pouze schválené"), tr("pouze zamítnuté")});
    top->addWidget(m_filter);
    // Index 0 puts the filter strip above the grid. The cast is unchecked, so the list page has to
    // keep a box layout.
    static_cast<QBoxLayout *>(list->layout())->insertLayout(0, top);
    connect(m_filter, &QComboBox::activated, this, [this](int choice) {
        core::data::runShowingErrors(&m_context.prompt, [this, choice] {
            // This window's filterBy refreshes without moving, unlike the one in TfrmPrehledObj,
            // so the step to the last row is made here.
            filterBy(choice);
            decisions().last();
        });
    });
    auto *bottom = new QHBoxLayout;
    QPushButton *jump = jumpButton(this);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    bottom->addWidget(jump);
    bottom->addStretch();
    bottom->addWidget(close);
    static_cast<QBoxLayout *>(layout())->addLayout(bottom);
    connect(jump, &QPushButton::clicked, this, [this] {
        // A decision holds its order's number in IDobj. openOrder compares that value with the
        // order's CisObj.
        if (!decisions().isEmpty())
            openOrder(m_screens, decisions()[u"IDobj"_s].value());
    });
    auto *print = new QPushButton(tr("Tisk"), this);
    print->setObjectName(u"btnTisk"_s);
    print->setToolTip(tr("Suma schválených cen za dodavatele"));
    // Position 1 lies between the jump button and the stretch, so the print button stays at the
    // left and the close button at the right edge.
    bottom->insertWidget(1, print);
    connect(print, &QPushButton::clicked, this, &TfrmPrehledOsSchvObj::printApprovedSums);
    connect(close, &QPushButton::clicked, this, &TfrmPrehledOsSchvObj::accept);
    setMinimumSize(699, 482);
    // Stays false when the rule cannot be read, and the list then simply has no footer.
    bool totals = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        totals = core::modules::tdm2::installationRule(
            ui::forms::dataModules(context).get<core::modules::TDM>(),
            u"Purchasing/ApprovalInvoicingTotalsInstallation"_s);
    });
    if (totals)
        showTotals();
}

// Adds a footer with the offered and invoiced sums. Columns are looked up by field, and one that
// the grid lacks is skipped, both for the text and for the value.
void TfrmPrehledOsSchvObj::showTotals()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    if (!grid)
        return;
    for (const QString &field : {u"KcNabLookUp"_s, u"KcFaktLookUp"_s})
        if (const int index = grid->columns().indexOfField(field); index >= 0)
            grid->columns()[index].footerText = u"% Kč"_s;
    grid->setExOptions(grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter);
    // Every change of the decisions, the user's filter or a refresh reads the list anew.
    const auto update = [this, grid] {
        core::data::runShowingErrors(&m_context.prompt, [this, grid] {
            const std::optional<approval::ApprovalTotals> sums =
                approval::ApprovalTotals::of(decisions());
            // Without sums the footer keeps the values it had before.
            if (!sums)
                return;
            for (const auto &[field, sum] : {std::pair{u"KcNabLookUp"_s, sums->offered},
                                             std::pair{u"KcFaktLookUp"_s, sums->invoiced}})
                if (const int index = grid->columns().indexOfField(field); index >= 0)
                    grid->columns()[index].footerValue = QVariant::fromValue(sum);
        });
        grid->InvalidateFooter();
    };
    // The grid is the connection's context object, so the connection ends with it and the captured
    // pointer is not used after its deletion. The dataset was already open before this connect,
    // hence the direct call of update below for the first sums.
    connect(&decisions(), &core::data::Dataset::resetDone, grid, update);
    update();
}

// Prints the approved sums for the logged-in user. The print gets the user's code and full name,
// not the choice in the filter box. Without reporting services it returns before the list is
// touched.
void TfrmPrehledOsSchvObj::printApprovedSums()
{
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    if (!services)
        return;
    core::data::TableDataset &rows = decisions();
    // A null value means the list was empty and there is no row to return to.
    const QVariant stoodOn = rows.isEmpty() ? QVariant() : rows[u"IDobj"_s].value();
    // Afterwards the list shows every decision of the user again, on its row.
    const auto putBack = qScopeGuard([this, &rows, stoodOn] {
        // Setting the index in code does not emit activated, so filterBy has to be called as well.
        // The row is located last, because filterBy refreshes the rows.
        m_filter->setCurrentIndex(0);
        filterBy(0);
        if (!stoodOn.isNull())
            rows.locate(u"IDobj"_s, {stoodOn});
    });
    core::data::runShowingErrors(&m_context.prompt, [this, services] {
        const int user = loggedUser(m_context);
        ApprovedSumsPrint(m_context.connection, *services)
            .print(user, approval::ApprovalUser::read(m_context.connection, user).fullName);
    });
}

TfrmPrehledOsSchvObj::~TfrmPrehledOsSchvObj()
{
    // The grid leaves the shared decisions before they are put back.
    releaseWidgets();
    restoreDecisions();
}

// Leaves the shared dataset closed, even if it was open before this window. Only the index name
// was saved, so only that is restored. The range, the required condition and the filter are
// cleared, otherwise the next user of the dataset would still see just this user's valid
// decisions.
void TfrmPrehledOsSchvObj::restoreDecisions()
{
    core::data::TableDataset &rows = decisions();
    if (rows.isActive())
        rows.close();
    rows.cancelRange();
    rows.setRequiredCondition(nullptr);
    rows.setFiltered(false);
    rows.setFilterText({});
    rows.setIndexName(m_savedIndex);
}

// Fetched from the data modules at each call. The window does not own the dataset, which is why a
// const method can hand it out for changing.
core::data::TableDataset &TfrmPrehledOsSchvObj::decisions() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDMobj>().fftSchvalObjAll;
}

// Sets which of the user's decisions are listed: choice 1 gives "JePlatny = true AND JeSchv =
// true", choice 0 the first part alone. An index beyond 2 acts as 2. The user's code is not part
// of the text, because the range set in the constructor already limits the rows to it.
void TfrmPrehledOsSchvObj::filterBy(int choice)
{
    static const QString decisionsOf[] = {QString(), u" AND JeSchv = true"_s,
                                          u" AND JeNeschv = true"_s};
    core::data::TableDataset &rows = decisions();
    // The same base condition stands in the filter of overviewDeclaration, so the two have to
    // change together.
    const QString base = u"JePlatny = true"_s + decisionsOf[std::clamp(choice, 0, 2)];
    // Kept apart from the user's filter, which only narrows it.
    rows.setRequiredCondition(rows.filterCompiler()(base, rows, {}));
    rows.setFiltered(true);
    // An open dataset must read its rows again under the new condition. A closed one picks it up
    // when it is opened.
    if (rows.isActive())
        rows.refresh();
}

} // namespace purchasing
