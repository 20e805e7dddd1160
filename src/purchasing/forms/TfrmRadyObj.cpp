/*
 * Maintains order series in one register window: the series above, and below them the users with
 * their rights and the approval chain. The datasets come from the purchasing module and are opened
 * here if nobody has opened them yet, so the grids, navigators, editors and buttons act on the
 * same current rows. Actions that leave the window or print first post a pending edit of the
 * series, so the saved row is what they start from. Database work runs through runShowingErrors,
 * which reports a failure to the user and gives up the rest of that step. The pick lists for the
 * grid's combos belong to the window and must outlive its widgets.
 */
#include "purchasing/forms/TfrmRadyObj.h"

#include "purchasing/forms/SeriesRightsPrint.h"
#include "reporting/forms/ReportingServices.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "core/schema/tables/SchemaTables.h"
#include "purchasing/series/OrderSeriesCopy.h"
#include "purchasing/series/SeriesRegisterDeclaration.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/UserChoice.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

// Wraps a grid into one pane with a heading above and a navigator below. The grid and the
// navigator must be given the same dataset, otherwise the buttons would act on rows other than
// those shown.
QWidget *withNavigator(const QString &heading, ui::forms::DatasetGrid *grid,
                       core::data::Dataset &dataset, core::AppContext &context, const QString &name,
                       QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(heading, box));
    // The caller created the grid directly in the splitter; moving it into the box leaves the
    // splitter with one pane per box instead of a loose grid beside it.
    grid->setParent(box);
    layout->addWidget(grid);
    auto *navigator = new ui::forms::DatasetNavigator(dataset, context.prompt, box);
    navigator->setObjectName(name);
    layout->addWidget(navigator);
    return box;
}

// Sets column flags by field name. A field the grid doesn't have gives index -1 and is skipped, so
// a misspelt name passes silently. The same field may appear in both arguments: Vzorec can't be
// typed into but has the "..." button, so its change goes through the formula editor.
void markColumns(ui::forms::DatasetGrid *grid, const QStringList &readOnly, const QString &button)
{
    for (const QString &field : readOnly)
        if (const int index = grid->columns().indexOfField(field); index >= 0)
            grid->columns()[index].readOnly = true;
    if (const int index = grid->columns().indexOfField(button); index >= 0)
        grid->columns()[index].ellipsisButton = true;
}

} // namespace

// The base class is built first, from the module's declaration, so the tab pages and the context
// exist when this body adds widgets to them. The datasets are opened before the grids and pick
// lists are set up over them.
TfrmRadyObj::TfrmRadyObj(core::AppContext &context, const core::ScreenRegistry &screens,
                         QWidget *owner)
    : RegisterWindow(series::seriesRegisterDeclaration(purchasingModule(context)), context, owner)
    , m_screens(screens)
{
    setObjectName(u"TfrmRadyObj"_s);
    setWindowTitle(tr("Řady objednávek"));
    core::modules::TDMobj &dm = purchasingModule(context);
    // A dataset that is already active is left as it is, with its current row. The loop is one
    // guarded step: if fftRadyObj fails to open, the two after it are not tried, the user sees the
    // error and the window is still built.
    core::data::runShowingErrors(&context.prompt, [&dm] {
        for (core::data::TableDataset *dataset :
             {&dm.fftRadyObj, &dm.fftUisRadyObj, &dm.fftPostSchObj})
            if (!dataset->isActive())
                dataset->open();
    });
    // The this-> is needed because the new local variable already hides the method of the same
    // name in its own initializer.
    QWidget *page = this->page(series::SeriesTabs::Series);
    m_series = addMasterGrid(
        page, u"SMDBGrid1"_s,
        {{u"ID"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "ID"), 6},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Název"), 30},
         {u"Vzorec"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Vzorec pro číslování řady"),
          20},
         {u"Stredisko"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Středisko"), 10},
         {u"MaxKc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Max Kč"), 12},
         {u"IDcisRady"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Vazba na číslovací řadu"),
          8},
         {u"DalsiIntCis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Další interní č."), 8},
         {u"MinKc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Min"), 12}},
        "purchasing::TfrmRadyObj");
    markColumns(m_series, {u"ID"_s, u"Vzorec"_s, u"DalsiIntCis"_s}, u"Vzorec"_s);
    connect(m_series, &ui::forms::TSMDBGrid::editButtonClicked, this, &TfrmRadyObj::editFormula);
    // Sets up a combo for one column: the stored value is looked up in the list by key and the
    // user sees Nazev. The list is kept in a window member because the delegate works over it for
    // as long as the grid lives. If opening fails, the error is shown and the delegate is still
    // attached.
    const auto combo = [this, &context, &dm](std::unique_ptr<core::data::TableDataset> &list,
                                             const QString &table, const QString &field,
                                             const QString &key) {
        list = std::make_unique<core::data::TableDataset>(context.connection,
                                                          *core::schema::findTable(table));
        list->setReadOnly(true);
        core::data::runShowingErrors(&context.prompt, [&list] { list->open(); });
        auto *delegate = new ui::forms::LookupDelegate(
            ui::kit::FieldEditorSpec::of(dm.fftRadyObj[field]), *list, key, u"Nazev"_s, m_series);
        delegate->setObjectName(u"cb"_s + field);
        if (const int column = m_series->columnOf(field); column >= 0)
            m_series->setItemDelegateForColumn(column, delegate);
    };
    combo(m_centres, u"NaklStrediska"_s, u"Stredisko"_s, u"Kod"_s);
    // A separate dataset over RadyObj is used, so moving in the pick list doesn't move the row of
    // the master grid. It isn't narrowed here, so a series can also be offered as its own link;
    // the handler below deals with that.
    combo(m_linkable, u"RadyObj"_s, u"IDcisRady"_s, u"ID"_s);
    // Asks before a series is linked to itself. With ID 12, a link of 7 or an empty one passes at
    // once, while 12 brings the question. A refusal clears the link and posts the row immediately,
    // together with its other pending edits. The subscription is held by the window because the
    // handler uses the window, while the dataset belongs to the module.
    m_ownLink = dm.fftRadyObj[u"IDcisRady"_s].onChange.attach([this](core::data::Field &link) {
        core::data::Dataset &series = link.dataset();
        if (link.isNull() || link.asLargeInt() != series[u"ID"_s].asLargeInt())
            return;
        if (this->context().prompt.confirm(tr("Chcete opravdu navázat na stejnou řadu?")))
            return;
        link.clear();
        series.post();
    });
    page->layout()->addWidget(detailNavigator());
    ui::forms::FieldEditor *description = addEditor(page, u"Popis"_s);
    description->setObjectName(u"DBMemo1"_s);
    page->layout()->addWidget(description);

    auto *tools = new QHBoxLayout;
    auto *budget = new QPushButton(tr("Budget řady"), page);
    budget->setObjectName(u"btnBudget"_s);
    auto *active = new QPushButton(tr("neaktivní? (nezobrazovat)"), page);
    active->setObjectName(u"btnNeaktivni"_s);
    auto *all = new QPushButton(tr("Zobrazit i neaktivní"), page);
    all->setObjectName(u"btnZobrazitNeaktivni"_s);
    all->setCheckable(true);
    auto *copy = new QPushButton(tr("Kopie z jiné řady"), page);
    copy->setObjectName(u"btnKopie"_s);
    copy->setToolTip(tr("Zkopíruje uživatelé řady a postupy schvalování z jiné řady"));
    auto *print = new QPushButton(tr("Tisk"), page);
    print->setObjectName(u"btnTisk"_s);
    print->setToolTip(tr("Práva na řady objednávek"));
    tools->addWidget(budget);
    tools->addWidget(copy);
    tools->addWidget(print);
    tools->addWidget(active);
    tools->addWidget(all);
    tools->addStretch();
    // The cast is unchecked: it relies on the page's layout being a QBoxLayout, since QLayout
    // itself has no addLayout for callers. Giving the page a grid or form layout would break this
    // line.
    static_cast<QBoxLayout *>(page->layout())->addLayout(tools);
    connect(budget, &QPushButton::clicked, this, &TfrmRadyObj::editBudget);
    connect(copy, &QPushButton::clicked, this, [this, &dm] {
        core::Prompt &prompt = this->context().prompt;
        core::data::runShowingErrors(&prompt, [&] { series::OrderSeriesCopy(dm, prompt).run(); });
    });
    // Without reporting services the click does nothing. A pending series edit is posted first; if
    // that fails, the error is shown and nothing is printed.
    connect(print, &QPushButton::clicked, this, [this, &dm] {
        reporting::ReportingServices *services = reporting::printsOf(this->context());
        if (!services)
            return;
        core::data::runShowingErrors(&this->context().prompt, [&] {
            if (dm.fftRadyObj.isEditing())
                dm.fftRadyObj.post();
            SeriesRightsPrint(*services).print(dm.fftRadyObj, this->context().clock.now());
        });
    });
    connect(active, &QPushButton::clicked, this, &TfrmRadyObj::toggleActive);
    // The button's checked state means that inactive series are shown, and its caption offers the
    // opposite step. The filter is touched on a toggle, not when the window is built.
    connect(all, &QPushButton::toggled, this, [this, all](bool shown) {
        all->setText(shown ? tr("Opět skrýt neaktivní") : tr("Zobrazit i neaktivní"));
        showInactive(shown);
    });
    // The caption names the change a click would make to the current series. The active and empty
    // tests come before the field is read, so a closed or empty register gives the "neaktivní?"
    // wording.
    const auto activeCaption = [this, active, &dm] {
        const bool inactive = dm.fftRadyObj.isActive() && !dm.fftRadyObj.isEmpty()
            && dm.fftRadyObj[u"JeNeaktivni"_s].asBool();
        active->setText(inactive ? tr("Aktivní?") : tr("neaktivní? (nezobrazovat)"));
    };
    connect(&dm.fftRadyObj, &core::data::Dataset::currentChanged, this, activeCaption);
    // Called once by hand, because the dataset may have reached its current row before the signal
    // was connected.
    activeCaption();

    auto *lower = new QSplitter(Qt::Horizontal, this);
    m_users = new ui::forms::DatasetGrid(dm.fftUisRadyObj, context.prompt, lower);
    m_users->setObjectName(u"SMDBGrid2"_s);
    m_users->setColumns(
        {{u"Uzivatel"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Uživatel"), 8},
         {u"JmenoUisLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Jméno uživatele"), 24},
         {u"JeVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Může vystavovat?"), 8},
         {u"JeOdesPoSchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Odesílat po schválení?"),
          8},
         {u"JeUprPoSchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Upravovat po schválení?"),
          8},
         {u"JeUkonObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Ukončovat?"), 8},
         {u"JeZapFakt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Zápis fakturace?"), 8},
         {u"JeHlavni"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Je hlavní?"), 8},
         {u"JePlatny"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Je platný?"), 8},
         {u"JeStorno"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Může stornovat?"), 8}},
        "purchasing::TfrmRadyObj");
    // JmenoUisLookUp is shown from the chosen user code, so it is closed to typing; the code
    // itself stays editable and also gets the "..." button.
    markColumns(m_users, {u"JmenoUisLookUp"_s, u"JePlatny"_s}, u"Uzivatel"_s);
    connect(m_users, &ui::forms::TSMDBGrid::editButtonClicked, this,
            [this, &dm] { chooseUser(dm.fftUisRadyObj, u"Uzivatel"_s); });
    lower->addWidget(withNavigator(tr(" Uživatelé řady"), m_users, dm.fftUisRadyObj, context,
                                   u"DBNavigator2"_s, lower));
    m_approvers = new ui::forms::DatasetGrid(dm.fftPostSchObj, context.prompt, lower);
    m_approvers->setObjectName(u"SMDBGrid3"_s);
    m_approvers->setColumns(
        {{u"SchUis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Uživatel"), 8},
         {u"JmenoUisLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Jméno uživatele"), 24},
         {u"PoradiRozh"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Pořadí rozhodování"), 6},
         {u"JeHlavni"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Je hlavní?"), 8},
         {u"JePlatny"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Je platný?"), 8},
         {u"Popis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Popis funkce uživatele"), 24}},
        "purchasing::TfrmRadyObj");
    markColumns(m_approvers, {u"JmenoUisLookUp"_s, u"JePlatny"_s}, u"SchUis"_s);
    // The order of deciding is offered as a fixed choice of 1 to 9, so a longer chain needs this
    // list extended.
    m_approvers->setFixedFilterList(
        u"PoradiRozh"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s});
    connect(m_approvers, &ui::forms::TSMDBGrid::editButtonClicked, this,
            [this, &dm] { chooseUser(dm.fftPostSchObj, u"SchUis"_s); });
    lower->addWidget(withNavigator(tr(" Postupy schvalování řady"), m_approvers, dm.fftPostSchObj,
                                   context, u"DBNavigator3"_s, lower));
    splitBelowTabs(lower);
    resize(980, 640);
}

// Members of this class are destroyed before the QWidget base deletes its children, so without
// this call the delegates would briefly outlive m_centres and m_linkable.
TfrmRadyObj::~TfrmRadyObj()
{
    // The grids and their combos go before the lists they read.
    releaseWidgets();
}

void TfrmRadyObj::editFormula()
{
    openForSeries(u"TfrmVzorecCisObj"_s);
}

void TfrmRadyObj::editBudget()
{
    openForSeries(u"TfrmObjBudget"_s);
}

// Posts first and opens second; if the post fails, the error is shown and no screen opens. An
// empty register opens nothing either. The screen gets no key, just its name, so the current row
// must not be moved between the two steps.
void TfrmRadyObj::openForSeries(const QString &screen)
{
    core::data::TableDataset &series = purchasingModule(context()).fftRadyObj;
    if (!core::data::runShowingErrors(&context().prompt, [&series] {
            if (series.isEditing())
                series.post();
        }))
        return;
    if (!series.isEmpty())
        m_screens.open(screen);
}

// Flips JeNeaktivni and stores it at once. A row already in edit isn't put into edit again, so the
// user's other unsaved changes are posted along with the flag.
void TfrmRadyObj::toggleActive()
{
    core::data::TableDataset &series = purchasingModule(context()).fftRadyObj;
    core::data::runShowingErrors(&context().prompt, [&series] {
        if (series.isEmpty())
            return;
        if (!series.isEditing())
            series.edit();
        series[u"JeNeaktivni"_s] = !series[u"JeNeaktivni"_s].asBool();
        series.post();
    });
}

// The dataset's filter is what hides the inactive series, hence the negation: shown = true
// switches it off.
void TfrmRadyObj::showInactive(bool shown)
{
    core::data::TableDataset &series = purchasingModule(context()).fftRadyObj;
    core::data::runShowingErrors(&context().prompt,
                                 [&series, shown] { series.setFiltered(!shown); });
}

// Shared by both lower grids: field is Uzivatel for the series' users and SchUis for the approval
// chain. With no series there is nothing a user row could belong to, so the choice isn't offered.
void TfrmRadyObj::chooseUser(core::data::TableDataset &rows, const QString &field)
{
    // The row stays in edit; the user posts it.
    if (!purchasingModule(context()).fftRadyObj.isEmpty())
        ui::forms::chooseUserInto(m_screens, context(), rows, field);
}

} // namespace purchasing
