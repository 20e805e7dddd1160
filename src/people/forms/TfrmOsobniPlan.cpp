/*
 * Shows one worker's maintenance plan and the unfinished maintenance records on two tabs. The
 * constructor declares the datasets, builds the grids over them, finds the worker to show and then
 * opens the data; that order matters, because the grids and the row colouring hold on to datasets
 * that must already exist. The worker shown and the today-only flag together decide the plan
 * query, so a change of either runs through openPlan() and then the counts. The unfinished records
 * do not follow the chosen worker: their green marking belongs to the logged user. The plan is
 * read again when the window becomes active, the unfinished records when their tab is shown.
 */
#include "people/forms/TfrmOsobniPlan.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/schema/upgrade/ParamRow.h"
#include "people/PersonalPlanQuery.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/LookupListModel.h"
#include "ui/forms/ScreenServices.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

// Translation context handed to the grids. It must stay equal to the context written in the
// QT_TRANSLATE_NOOP calls below, or the column captions are not found in the translations.
const char *const formContext = "people::TfrmOsobniPlan";

// Joins the three parts of a maintenance record's identity into one string for m_participation.
// The control character between them keeps neighbouring values apart: without it 1 and 23 would
// give the same text as 12 and 3. Both users of the key, the constructor and the cell style in
// colourRows(), must pass the parts in the same order.
QString recordKey(const QVariant &machine, const QVariant &kind, const QVariant &number)
{
    return machine.toString() + u'\x1f' + kind.toString() + u'\x1f' + number.toString();
}

// The caption without its count suffix " (n)".
QString withCount(const QString &caption, int count)
{
    // The pattern is anchored at the end, so brackets elsewhere in a caption survive. "Plán" with
    // 5 becomes "Plán (5)"; with 3 the old suffix is cut first and the result is "Plán (3)", not
    // "Plán (5) (3)".
    static const QRegularExpression suffix(u" \\(\\d+\\)$"_s);
    QString plain = caption;
    plain.remove(suffix);
    return plain + u" ("_s + QString::number(count) + u')';
}

} // namespace

// Completes even when there is no worker to show: the datasets then stay closed, the counts read 0
// and osobniPlanOsCis() returns 0 for the opener to test.
TfrmOsobniPlan::TfrmOsobniPlan(core::AppContext &context, core::ScreenRegistry &screens,
                               QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"TfrmOsobniPlan"_s);
    setModal(false);
    setMinimumSize(600, 400);
    // 240 / 255 is about 0.94, a slightly translucent window.
    setWindowOpacity(240.0 / 255.0);
    // Has to come before the pages are built, since each grid is constructed on a reference to its
    // dataset.
    declareDatasets();

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_workers = new QComboBox(this);
    m_workers->setObjectName(u"DBLookupComboBox1"_s);
    m_today = new QPushButton(tr("Aktuální den"), this);
    m_today->setObjectName(u"btnAktDen"_s);
    m_today->setCheckable(true);
    top->addWidget(m_workers, 1);
    top->addWidget(m_today);
    layout->addLayout(top);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PageControl1"_s);
    layout->addWidget(m_tabs, 1);

    buildPlanPage();
    buildUnfinishedPage();
    // Needs the datasets and both grids, so it follows the two page builders.
    colourRows();

    connect(m_today, &QPushButton::clicked, this, &TfrmOsobniPlan::todayClicked);
    connect(m_planGrid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &TfrmOsobniPlan::openPlanItem);
    connect(m_unfinishedGrid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &TfrmOsobniPlan::openUnfinished);
    // Connected after both pages were added, so adding the tabs does not trigger a read. Index 1
    // is the page of unfinished records, the second one added; a change to the plan's tab reads
    // nothing here.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1) {
            core::data::runShowingErrors(&m_context.prompt, [this] { m_unfinished->refresh(); });
            showCounts();
        }
    });

    // Without a worker the block ends before any of the form's own queries runs, and both grids
    // stay empty.
    core::data::runShowingErrors(&context.prompt, [this] {
        if (!findWorker())
            return;
        // The logged user's own records among the unfinished ones.
        QSqlQuery mine = m_context.connection.exec(
            u"SELECT IDstroje, IDprof, ProfPC FROM UdrzbyPrac WHERE OsobniCislo = ?"_s,
            {QVariant::fromValue(qint64(m_loggedWorker))});
        // The keys are collected once, for the logged user and not for the worker picked in the
        // drop-down, before the unfinished records open, so the first painting of that grid can
        // already mark the rows.
        while (mine.next())
            m_participation.insert(recordKey(mine.value(0), mine.value(1), mine.value(2)));
        // The filter is set and switched on before the open, so the dataset starts out limited to
        // the unfinished records. Its text relies on the filter compiler given in
        // declareDatasets().
        m_unfinished->setFilterText(u"JeNP = true"_s);
        m_unfinished->setFiltered(true);
        m_unfinished->open();
        openPlan();
    });
    connect(m_workers, &QComboBox::activated, this,
            [this](int index) { chooseWorker(m_workers->itemData(index, Qt::UserRole).toUInt()); });
    showCounts();
    showCaption();
}

// Defined here and not in the header because the unique_ptr members need the complete dataset
// types to delete them, and the header only forward-declares those.
TfrmOsobniPlan::~TfrmOsobniPlan() = default;

// Creates the form's own datasets over table definitions of the shared data module, so its index,
// filter and calculated fields are set on these objects and not on the module's. Nothing is opened
// here.
void TfrmOsobniPlan::declareDatasets()
{
    auto &modules = ui::forms::dataModules(m_context);
    core::modules::TDM &dm = modules.get<core::modules::TDM>();
    m_workerList = std::make_unique<core::data::TableDataset>(
        m_context.connection, dm.fftPracovnici.table(), u"tblPracovnici"_s);
    m_workerList->setIndexName(u"byPrijmeni"_s);
    m_workerList->addCalculatedField(u"CeleJmenoCalc"_s, core::data::FieldType::String, 36);
    // Surname first, which matches the byPrijmeni index: the drop-down reads in the order it is
    // sorted.
    m_workerList->events.onCalcFields += [](core::data::Dataset &row) {
        row.field(u"CeleJmenoCalc"_s)
            .setValue(QString(row.field(u"Prijmeni"_s).asString() + u' ' + row.field(u"Jmeno"_s).asString()));
    };
    m_plan = std::make_unique<core::data::QueryDataset>(m_context.connection, u"nxPlan"_s);
    m_plan->addCalculatedField(u"calcDniDo"_s, core::data::FieldType::Float);
    m_plan->addCalculatedField(u"calcDen"_s, core::data::FieldType::String, 7);
    // Runs for a row whenever its calculated fields are needed. The day count is taken against the
    // application's clock, the same source openPlan() uses for "today", so the two agree. A plan
    // row without a date yields day number 0, for which QLocale gives an empty day name.
    m_plan->events.onCalcFields += [this](core::data::Dataset &row) {
        const QDateTime planned = row.field(u"DatumP"_s).value().toDateTime();
        row.field(u"calcDniDo"_s)
            .setValue(PersonalPlanQuery::daysUntil(planned, m_context.clock.today()));
        row.field(u"calcDen"_s).setValue(QLocale().dayName(planned.date().dayOfWeek(),
                                                           QLocale::ShortFormat));
    };
    m_unfinished = std::make_unique<core::data::TableDataset>(
        m_context.connection, dm.fftUdrzbyAll.table(), u"nxUdrzby"_s);
    m_unfinished->setIndexName(u"byDatumAsc"_s);
    // Gives the dataset the means to evaluate a textual filter; the constructor sets such a text
    // before opening it.
    m_unfinished->setFilterCompiler(modules.context().filterCompiler);
    m_unfinished->addCalculatedField(u"DenCalc"_s, core::data::FieldType::String, 7);
    m_unfinished->events.onCalcFields += [](core::data::Dataset &row) {
        const QDate day = row.field(u"Datum"_s).value().toDate();
        row.field(u"DenCalc"_s).setValue(QLocale().dayName(day.dayOfWeek(), QLocale::ShortFormat));
    };
}

void TfrmOsobniPlan::buildPlanPage()
{
    auto *planPage = new QWidget(m_tabs);
    planPage->setObjectName(u"tsPlan"_s);
    auto *planLayout = new QVBoxLayout(planPage);
    m_planGrid = new ui::forms::DatasetGrid(*m_plan, m_context.prompt, planPage);
    m_planGrid->setObjectName(u"SMDBGrid1"_s);
    m_planGrid->setDesignReadOnly(true);
    m_planGrid->setToolTip(tr("Dvojklik = Plán údržeb"));
    m_planGrid->setColumns(
        {{u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Evid.č."), 12},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Název"), 25},
         {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Druh údržby"), 15},
         {u"calcDniDo"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Dní do"), 6},
         {u"calcDen"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Den"), 4},
         {u"DatumP"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Plán.datum"), 16},
         {u"PorHlas"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Poř.hlášení"), 8}},
        formContext);
    planLayout->addWidget(m_planGrid, 1);
    m_planCount = new QLabel(planPage);
    m_planCount->setObjectName(u"lblPocetPlan"_s);
    planLayout->addWidget(m_planCount);
    m_tabs->addTab(planPage, tr("Plán"));
}

void TfrmOsobniPlan::buildUnfinishedPage()
{
    auto *unfinishedPage = new QWidget(m_tabs);
    unfinishedPage->setObjectName(u"tsVicedenni"_s);
    auto *unfinishedLayout = new QVBoxLayout(unfinishedPage);
    m_unfinishedGrid = new ui::forms::DatasetGrid(*m_unfinished, m_context.prompt, unfinishedPage);
    m_unfinishedGrid->setObjectName(u"SMDBGrid2"_s);
    m_unfinishedGrid->setDesignReadOnly(true);
    m_unfinishedGrid->setToolTip(tr("Dvojklik = Provedené údržby"));
    m_unfinishedGrid->setColumns(
        {{u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Evid.č."), 12},
         {u"NazevStroje"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Název"), 25},
         {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Druh údržby"), 15},
         {u"DenCalc"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Den"), 4},
         {u"Datum"_s, QT_TRANSLATE_NOOP("people::TfrmOsobniPlan", "Datum"), 16}},
        formContext);
    unfinishedLayout->addWidget(m_unfinishedGrid, 1);
    auto *note = new QLabel(tr("* zeleně rozepsané údržby s vaší účastí jako pracovníka"),
                            unfinishedPage);
    unfinishedLayout->addWidget(note);
    m_unfinishedCount = new QLabel(unfinishedPage);
    m_unfinishedCount->setObjectName(u"lblPocetUdrzby"_s);
    unfinishedLayout->addWidget(m_unfinishedCount);
    m_tabs->addTab(unfinishedPage, tr("Vícedenní (nedokončené) údržby"));
}

// Installs the styling callbacks of both grids. The parameters are read once, so a changed colour
// or warning period shows in the next form that is created, not in this one.
void TfrmOsobniPlan::colourRows()
{
    const core::schema::ParamRow param(m_context.connection);
    m_warningDays = param.value(u"VarovatDniPred"_s).toInt();
    const QPalette colours = palette();
    struct Look
    {
        QVariant font, background;
    };
    // Two looks, each a font and a background colour: one for rows that are due, one for rows
    // within the warning period. Which row gets which is decided by PersonalPlanQuery::pairOf().
    const Look due{ui::forms::gridColour(param.value(u"ColPlanGridF1"_s).toLongLong(), colours),
                   ui::forms::gridColour(param.value(u"ColPlanGrid1"_s).toLongLong(), colours)};
    const Look warning{
        ui::forms::gridColour(param.value(u"ColPlanGridF2"_s).toLongLong(), colours),
        ui::forms::gridColour(param.value(u"ColPlanGrid2"_s).toLongLong(), colours)};
    const int daysColumn = m_plan->field(u"calcDniDo"_s).index();
    // The looks are captured by value because they are locals of colourRows() and the grid calls
    // this long after it has returned. The column argument is ignored, so a whole row is styled
    // alike; an empty QVariant leaves the grid's normal look.
    m_planGrid->setCellStyle([this, due, warning, daysColumn](int row, int, int role) -> QVariant {
        const auto pair = PersonalPlanQuery::pairOf(m_plan->valueAt(row, daysColumn).toDouble(),
                                                    m_warningDays);
        if (pair == PersonalPlanQuery::Pair::None)
            return {};
        const Look &look = pair == PersonalPlanQuery::Pair::Due ? due : warning;
        switch (role) {
        case Qt::ForegroundRole: return look.font;
        case Qt::BackgroundRole: return look.background;
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default: return {};
        }
    });
    // Rebuilds the record's key from its own fields and looks it up among the keys collected in
    // the constructor. The set is read at painting time, which is why this callback may be
    // installed while it is still empty.
    m_unfinishedGrid->setCellStyle([this](int row, int, int role) -> QVariant {
        const core::data::TableDataset &rows = *m_unfinished;
        const bool mine = m_participation.contains(
            recordKey(rows.valueAt(row, rows.field(u"EvidCisloStroje"_s).index()),
                      rows.valueAt(row, rows.field(u"DruhUdrzby"_s).index()),
                      rows.valueAt(row, rows.field(u"ProfPC"_s).index())));
        if (!mine)
            return {};
        if (role == Qt::ForegroundRole)
            return QColor(0, 128, 0);
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    });
}

// Decides whose plan is shown and whether the drop-down is offered. Returns false with m_worker at
// 0 when there is nobody to show; the drop-down is then not set up.
bool TfrmOsobniPlan::findWorker()
{
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // A user without a personal number, or without a row in Uis, gives an invalid or null value
    // that converts to 0, which counts as "no worker" below.
    m_loggedWorker = m_context.connection
                         .scalar(u"SELECT OsCis FROM Uis WHERE KODUIS = ?"_s,
                                 {dm.loggedUserCode()})
                         .toUInt();
    m_workerList->open();
    const bool administrator = dm.loggedUserIsAdministrator();
    // A logged user whose number is 57 sees plan 57 if the list holds that worker. An
    // administrator who has no number, or one missing from the list, falls back to the first
    // worker in byPrijmeni order; anyone else in that position gets no plan.
    if (m_loggedWorker != 0
        && m_workerList->locate(u"OsobniCislo"_s, {QVariant::fromValue(qint64(m_loggedWorker))}))
        m_worker = m_workerList->field(u"OsobniCislo"_s).value().toUInt();
    else if (administrator && !m_workerList->isEmpty()) {
        m_workerList->first();
        m_worker = m_workerList->field(u"OsobniCislo"_s).value().toUInt();
    } else {
        m_worker = 0;
        return false;
    }
    // Administrators and planners of people may look at another worker's plan.
    const bool planner =
        administrator
        || core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
               .right(u"PlanLidi"_s);
    // Hidden, not just disabled, for users who may see only their own plan. The role's rights are
    // not even loaded for an administrator, since the test above stops at its first half.
    m_workers->setVisible(planner);
    if (planner) {
        // The list reads the workers as the drop-down scrolls, not all at once.
        const QSignalBlocker quiet(m_workers);
        auto *items = new ui::forms::LookupListModel(*m_workerList, u"OsobniCislo"_s,
                                                     u"CeleJmenoCalc"_s, m_workers);
        m_workers->setModel(items);
        // Places the drop-down on the worker found above, so it agrees with the plan opened next.
        // The index is set by code, and activated, the signal the form listens to, is emitted for
        // user choices only.
        m_workers->setCurrentIndex(items->rowOf(QVariant::fromValue(qint64(m_worker))));
    }
    return true;
}

// Rebuilds the query from the current worker and flag. Callers change m_worker or m_todayOnly
// first and call this afterwards, inside runShowingErrors().
void TfrmOsobniPlan::openPlan()
{
    m_plan->close();
    // The SQL text and the parameters get the same flag, because the today-only form of the query
    // needs parameters to match it.
    m_plan->setSql(PersonalPlanQuery::sql(m_todayOnly));
    m_plan->setParams(PersonalPlanQuery::params(m_worker, m_todayOnly, m_context.clock.today()));
    m_plan->open();
}

// A plan that failed to open, or was never opened, counts as 0 rows, so the labels can be filled
// at any moment.
int TfrmOsobniPlan::planRows() const
{
    return m_plan->isActive() ? m_plan->recordCount() : 0;
}

int TfrmOsobniPlan::unfinishedRows() const
{
    return m_unfinished->isActive() ? m_unfinished->recordCount() : 0;
}

// Writes each number twice, under its grid and in its tab. The tab's present text is the input for
// the new one, which is why withCount() first strips the earlier number.
void TfrmOsobniPlan::showCounts()
{
    const int plan = planRows();
    m_planCount->setText(u"( "_s + QString::number(plan) + u" )"_s);
    m_tabs->setTabText(0, withCount(m_tabs->tabText(0), plan));
    const int unfinished = unfinishedRows();
    m_unfinishedCount->setText(u"( "_s + QString::number(unfinished) + u" )"_s);
    m_tabs->setTabText(1, withCount(m_tabs->tabText(1), unfinished));
}

// Reads the name by the worker's number instead of taking it from m_workerList, whose current row
// chooseWorker() does not move. With no worker the brackets in the title stay empty.
void TfrmOsobniPlan::showCaption()
{
    QString name;
    if (m_worker != 0) {
        QSqlQuery row = m_context.connection.exec(
            u"SELECT Prijmeni, Jmeno FROM Pracovnici WHERE OsobniCislo = ?"_s,
            {QVariant::fromValue(qint64(m_worker))});
        if (row.next())
            name = row.value(0).toString() + u' ' + row.value(1).toString();
    }
    setWindowTitle(tr("Osobní plán (") + name + u')');
}

// The flag, not the button, holds the state: a click has already flipped the checkable button,
// while a direct call has not, so the button is set from the flag in either case.
void TfrmOsobniPlan::todayClicked()
{
    m_todayOnly = !m_todayOnly;
    core::data::runShowingErrors(&m_context.prompt, [this] { openPlan(); });
    {
        const QSignalBlocker quiet(m_today);
        m_today->setChecked(m_todayOnly);
    }
    // The caption names what the next press will do: "Vše" while only today is shown, "Aktuální
    // den" while everything is.
    m_today->setText(m_todayOnly ? tr("Vše") : tr("Aktuální den"));
    showCounts();
}

// Switching the worker also returns to the full plan, so the button and its caption are reset
// together with the flag.
void TfrmOsobniPlan::chooseWorker(quint32 worker)
{
    // Item data that is missing or no number converts to 0; the plan on show then stays.
    if (worker == 0)
        return;
    m_worker = worker;
    m_todayOnly = false;
    core::data::runShowingErrors(&m_context.prompt, [this] { openPlan(); });
    {
        const QSignalBlocker quiet(m_today);
        m_today->setChecked(false);
    }
    m_today->setText(tr("Aktuální den"));
    showCounts();
    showCaption();
}

// Unlike openPlan() this keeps the query and parameters last set and only reads the rows again.
void TfrmOsobniPlan::refreshPlan()
{
    if (!m_plan->isActive())
        return;
    // The position is a row number, not a key. Standing on row 4 of 6, the cursor goes back to row
    // 4; if only 3 rows remain, the check fails and it stays where the refresh left it.
    const int row = m_plan->recNo();
    core::data::runShowingErrors(&m_context.prompt, [this, row] {
        m_plan->refresh();
        if (row >= 0 && row < m_plan->recordCount())
            m_plan->moveTo(row);
    });
    showCounts();
}

// Not a silent test: a refusal shows the user a warning that names the missing right. Call it last
// in a condition, after the checks that make the action pointless anyway. The rights are loaded at
// each call, so a changed role needs no new form.
bool TfrmOsobniPlan::hasRight(const QString &right, const QString &name)
{
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    if (dm.loggedUserIsAdministrator()
        || core::login::RoleRights::load(m_context.connection, dm.loggedUserRole()).right(right))
        return true;
    m_context.prompt.message(tr("Nemáte přiděleno právo : ") + name + u"\n\r"_s
                                 + tr("Požádejte správce programu o přidělení práva."),
                             core::Prompt::Icon::Warning);
    return false;
}

// Passes the item as machine, kind and PC joined by tabs, for example 12, A and 7 as "12", tab,
// "A", tab, "7". The receiving screen depends on that order.
void TfrmOsobniPlan::openPlanItem()
{
    // The right is asked last, so a double click in an empty grid brings no warning.
    if (!m_plan->isActive() || m_plan->isEmpty() || !hasRight(u"mniPlanovani"_s, tr("Plánování")))
        return;
    // The overall plan opens when its screen is part of the program.
    if (m_screens.contains(u"TfrmPlan"_s))
        m_screens.open(u"TfrmPlan"_s, m_plan->field(u"EvidCisloStroje"_s).asString() + u'\t'
                                          + m_plan->field(u"DruhUdrzby"_s).asString() + u'\t'
                                          + m_plan->field(u"PC"_s).asString());
}

// Same steps as openPlanItem(), with another right and with ProfPC as the third part of the
// argument.
void TfrmOsobniPlan::openUnfinished()
{
    if (!m_unfinished->isActive() || m_unfinished->isEmpty()
        || !hasRight(u"mniUdrzba"_s, tr("Údržba")))
        return;
    if (m_screens.contains(u"TfrmUdrzby"_s))
        m_screens.open(u"TfrmUdrzby"_s, m_unfinished->field(u"EvidCisloStroje"_s).asString()
                                            + u'\t' + m_unfinished->field(u"DruhUdrzby"_s).asString()
                                            + u'\t' + m_unfinished->field(u"ProfPC"_s).asString());
}

void TfrmOsobniPlan::showEvent(QShowEvent *event)
{
    showCounts();
    QDialog::showEvent(event);
}

void TfrmOsobniPlan::changeEvent(QEvent *event)
{
    // Qt sends ActivationChange both when the window gains and when it loses activity; the second
    // test lets only the gain read the plan again, so changes made in another window appear on
    // return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshPlan();
    QDialog::changeEvent(event);
}

} // namespace people
