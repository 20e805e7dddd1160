/*
 * Keeps the calendar of working days and days off in a dataset shared through the data modules,
 * while WorkingDays fills, checks or empties the table over the connection and the dataset is
 * refreshed afterwards. Moving the cursor runs showCount, which reads two error flags of the
 * current day and enables the button for showErrors accordingly. showErrors opens the dialog's own
 * machine and worker time tables, filtered to that day, on the second tab. Leaving that tab closes
 * both tables again, and done posts what is still being edited before the calendar is closed.
 */
#include "people/forms/TfrmKalPrac.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDMzak.h"
#include "core/services/forms/WaitCursor.h"
#include "people/forms/OkBackButtons.h"
#include "people/forms/RangeDates.h"
#include "people/time/WorkingDays.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

using Button = ui::forms::DatasetNavigator::Button;

// The column titles are only marked by QT_TRANSLATE_NOOP and translated later under this context,
// so it has to match the one written in those macros.
const char *const formContext = "people::TfrmKalPrac";

// Each call builds a separate dataset, so the filters set by showErrors don't touch one that other
// windows share. The table name has to be known to the data context, as the result is dereferenced
// at once, and the filter compiler is set before any filter text arrives.
std::unique_ptr<core::data::TableDataset> timeTable(core::AppContext &context, const QString &table,
                                                    const QString &name)
{
    auto &modules = ui::forms::dataModules(context);
    auto rows = std::make_unique<core::data::TableDataset>(context.connection,
                                                           *modules.context().tables(table), name);
    rows->setFilterCompiler(modules.context().filterCompiler);
    return rows;
}

} // namespace

// The calendar is a reference into a data module, not owned here, whereas the two time tables live
// and die with the dialog. The tabs are built before the calendar is opened, because its signals
// lead to showCount, which needs the label and the button.
TfrmKalPrac::TfrmKalPrac(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_calendar(ui::forms::dataModules(context).get<core::modules::TDMzak>().nxKalPrac)
    , m_machineTime(timeTable(context, u"StrDispCas"_s, u"tblStrDispCas"_s))
    , m_workerTime(timeTable(context, u"PracDispCas"_s, u"tblPracDispCas"_s))
{
    setObjectName(u"TfrmKalPrac"_s);
    setWindowTitle(tr("Kalendář pracovních dnů"));
    m_workerTime->setIndexName(u"byDatum"_s);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PageControl1"_s);
    m_tabs->addTab(buildCalendarTab(), tr("Kalendář"));
    m_errorsPage = buildErrorsTab();
    m_tabs->addTab(m_errorsPage, tr("Chyby"));
    // The literal 1 here, in showErrors and in leaveErrors means the errors page, which holds as
    // long as it is the second tab added.
    m_tabs->setTabVisible(1, false);
    // Connected once both tabs are in place and m_errorsPage is set, so adding the first tab
    // doesn't trigger it.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) != m_errorsPage)
            leaveErrors();
    });
    layout->addWidget(m_tabs, 1);
    addOkBackButtons(*this, *layout);

    // The shared dataset may come with a filter on it or already open, so the filter is dropped
    // and open is called only when needed. Today's row is looked for only if there are rows.
    core::data::runShowingErrors(&context.prompt, [this] {
        m_calendar.setFiltered(false);
        m_calendar.setFilterText({});
        if (!m_calendar.isActive())
            m_calendar.open();
        if (!m_calendar.isEmpty())
            m_calendar.locate(u"Datum"_s, {m_context.clock.today()});
    });
    showCount();
    resize(760, 520);
}

// The time tables are members and would be destroyed before the QDialog base deletes its child
// widgets. Deleting the tabs by hand takes the grids down while their datasets still exist; a
// deleted child leaves its parent's list, so it isn't deleted twice.
TfrmKalPrac::~TfrmKalPrac()
{
    // The grids save their layouts while they go, reading their datasets.
    delete m_tabs;
}

QWidget *TfrmKalPrac::buildCalendarTab()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(u"TabSheet1"_s);
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    m_grid = new ui::forms::DatasetGrid(m_calendar, m_context.prompt, page);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns({{u"Datum"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Datum"), 10},
                        {u"calcDen"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Den"), 4},
                        {u"JeNeprac"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Nepracovní?"), 0},
                        {u"Poznamka"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Poznámka"), 30},
                        {u"JeChybaDispStroj"_s,
                         QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Chyba disp.čas stroje"), 0},
                        {u"JeChybaDispPrac"_s,
                         QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Chyba disp.čas pracovníci"), 0}},
                       formContext);
    m_grid->setReadOnlyFields({u"calcDen"_s, u"JeChybaDispStroj"_s, u"JeChybaDispPrac"_s});
    // The indexes are looked up once, since the style function runs again and again while the grid
    // paints and would otherwise search the fields by name each time.
    const int dayOff = m_calendar.field(u"JeNeprac"_s).index();
    const int machines = m_calendar.field(u"JeChybaDispStroj"_s).index();
    const int workers = m_calendar.field(u"JeChybaDispPrac"_s).index();
    // An error outranks the day off: a flagged Saturday is white on red, an unflagged day off red
    // on the default background, an ordinary working day black. An empty QVariant leaves the
    // grid's own look.
    m_grid->setCellStyle([this, dayOff, machines, workers](int row, int, int role) -> QVariant {
        const bool error =
            m_calendar.valueAt(row, machines).toBool() || m_calendar.valueAt(row, workers).toBool();
        if (role == Qt::BackgroundRole)
            return error ? QVariant(QColor(Qt::red)) : QVariant();
        if (role != Qt::ForegroundRole)
            return {};
        if (error)
            return QColor(Qt::white);
        return m_calendar.valueAt(row, dayOff).toBool() ? QColor(Qt::red) : QColor(Qt::black);
    });
    left->addWidget(m_grid, 1);
    auto *bar = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(m_calendar, m_context.prompt, page);
    navigator->setObjectName(u"DBNavigator1"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Insert, Button::Delete, Button::Edit, Button::Post,
                                  Button::Cancel});
    bar->addWidget(navigator);
    m_count = new QLabel(page);
    m_count->setObjectName(u"lblPocet"_s);
    bar->addWidget(m_count);
    bar->addStretch();
    left->addLayout(bar);
    layout->addLayout(left, 1);
    for (auto moved : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(&m_calendar, moved, this, [this] { showCount(); });
    connect(&m_calendar, &core::data::Dataset::rowChanged, this, [this] { showCount(); });

    auto *tools = new QVBoxLayout;
    auto *range = new QGroupBox(tr("období pro automatické naplnění"), page);
    auto *grid = new QGridLayout(range);
    m_from = rangeDateEditor(u"dtOd"_s, range);
    m_to = rangeDateEditor(u"dtDo"_s, range);
    grid->addWidget(new QLabel(tr("od"), range), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(new QLabel(tr("do"), range), 1, 0);
    grid->addWidget(m_to, 1, 1);
    auto *fillButton = new QPushButton(tr("Naplnit"), range);
    fillButton->setObjectName(u"btnNaplnit"_s);
    auto *checkButton = new QPushButton(tr("Kontrola"), range);
    checkButton->setObjectName(u"btnKontrola"_s);
    grid->addWidget(fillButton, 2, 0);
    grid->addWidget(checkButton, 2, 1);
    tools->addWidget(range);
    auto *removeButton = new QPushButton(tr("Vymazat celý kalendář"), page);
    removeButton->setObjectName(u"btnVymazat"_s);
    tools->addWidget(removeButton);
    m_showErrors = new QPushButton(tr("Ukázat chyby v disp.času akt.dne"), page);
    m_showErrors->setObjectName(u"btnChyby"_s);
    tools->addWidget(m_showErrors);
    tools->addStretch();
    layout->addLayout(tools);
    connect(fillButton, &QPushButton::clicked, this, &TfrmKalPrac::fill);
    connect(checkButton, &QPushButton::clicked, this, &TfrmKalPrac::check);
    connect(removeButton, &QPushButton::clicked, this, &TfrmKalPrac::removeAll);
    connect(m_showErrors, &QPushButton::clicked, this, &TfrmKalPrac::showErrors);
    return page;
}

QWidget *TfrmKalPrac::buildErrorsTab()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(u"TabSheet2"_s);
    auto *layout = new QVBoxLayout(page);
    // Both lists are put together the same way. Their tables are still closed here; the grids stay
    // bound to them and show rows once showErrors opens them. The title arrives as a marked
    // literal and is translated inside.
    const auto list = [this, page, layout](core::data::TableDataset &rows, const char *title,
                                           const QString &name, const QString &navigatorName) {
        layout->addWidget(new QLabel(QCoreApplication::translate(formContext, title), page));
        auto *grid = new ui::forms::DatasetGrid(rows, m_context.prompt, page);
        grid->setObjectName(name);
        layout->addWidget(grid, 1);
        auto *navigator = new ui::forms::DatasetNavigator(rows, m_context.prompt, page);
        navigator->setObjectName(navigatorName);
        // Insert is missing, so rows of available time can be corrected or deleted here but not
        // added.
        navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                      Button::Delete, Button::Edit, Button::Post, Button::Cancel});
        layout->addWidget(navigator);
        return grid;
    };
    m_machineGrid =
        list(*m_machineTime, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Disp.čas stroje"),
             u"SMDBGrid2"_s, u"DBNavigator2"_s);
    m_machineGrid->setColumns(
        {{u"EvidCisStroje"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Evid.č."), 12},
         {u"VyrDat"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Datum"), 10},
         {u"DispCas"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Disp.čas"), 8},
         {u"CasPoruch"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Doba poruch"), 8},
         {u"PocPoruch"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Počet poruch"), 6},
         {u"RealHodinZak"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Hodin zakázek"), 8}},
        formContext);
    m_machineGrid->setReadOnlyFields(
        {u"EvidCisStroje"_s, u"VyrDat"_s, u"CasPoruch"_s, u"PocPoruch"_s, u"RealHodinZak"_s});
    m_workerGrid =
        list(*m_workerTime, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Disp.čas pracovníci"),
             u"SMDBGrid3"_s, u"DBNavigator3"_s);
    m_workerGrid->setColumns(
        {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Osobní č."), 8},
         {u"Datum"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Datum"), 10},
         {u"CasOd"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Čas od"), 6},
         {u"CasDo"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Čas do"), 6},
         {u"Smena"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Směna"), 4},
         {u"Team"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Team"), 6},
         {u"DispCas"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Disp.čas"), 6},
         {u"CasUdr"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Čas údržby"), 6},
         {u"Prescas"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Přesčas"), 6},
         {u"Podcas"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Podčas"), 6},
         {u"PocAkci"_s, QT_TRANSLATE_NOOP("people::TfrmKalPrac", "Počet akcí"), 5}},
        formContext);
    m_workerGrid->setReadOnlyFields({u"OsobniCislo"_s, u"Datum"_s, u"Smena"_s, u"Team"_s,
                                     u"CasUdr"_s, u"Prescas"_s, u"Podcas"_s, u"PocAkci"_s});
    return page;
}

// Keeps the counter and the errors button in step with the current row. recNo counts from zero, so
// the third of 365 days reads 3 / 365. An empty calendar has no row whose flags could be read, so
// it is tested before them.
void TfrmKalPrac::showCount()
{
    if (!m_calendar.isActive())
        return;
    m_count->setText(QString::number(m_calendar.recNo() + 1) + u" / "_s
                     + QString::number(m_calendar.recordCount()));
    const bool flagged = !m_calendar.isEmpty()
        && (m_calendar[u"JeChybaDispStroj"_s].asBool()
            || m_calendar[u"JeChybaDispPrac"_s].asBool());
    m_showErrors->setEnabled(flagged);
}

// Does nothing unless both ends of the range are valid dates. WorkingDays writes to the table past
// the dataset, so an open row edit is settled before it and the rows are read anew after it.
void TfrmKalPrac::fill()
{
    const QDate from = rangeDate(m_from);
    const QDate to = rangeDate(m_to);
    if (!from.isValid() || !to.isValid())
        return;
    core::services::WaitCursor wait;
    const bool filled = core::data::runShowingErrors(&m_context.prompt, [&] {
        m_calendar.checkBrowseMode();
        time::WorkingDays(m_context.connection).fill(from, to);
        m_calendar.refresh();
    });
    // The normal cursor is back before the message appears. The count is renewed after a failure
    // too, but success is reported only when the whole block ran.
    wait.restore();
    showCount();
    if (filled)
        m_context.prompt.message(tr("Kalendář úspěšně naplněn."));
}

void TfrmKalPrac::removeAll()
{
    if (!m_calendar.isActive() || m_calendar.isEmpty())
        return;
    if (m_context.prompt.ask(tr("Opravdu vymazat celý kalendář?")) != core::Prompt::Answer::Yes)
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_calendar.checkBrowseMode();
        time::WorkingDays(m_context.connection).removeAll();
        m_calendar.refresh();
    });
    showCount();
}

// Leaves the calendar unfiltered at the first day of the range, so the flagged days can be found
// from there. The filter goes before the refresh, since it could hide some of them, and the error
// lists are closed because they show the state before this check.
void TfrmKalPrac::check()
{
    const QDate from = rangeDate(m_from);
    const QDate to = rangeDate(m_to);
    if (!from.isValid() || !to.isValid())
        return;
    core::services::WaitCursor wait;
    int errors = 0;
    const bool checked = core::data::runShowingErrors(&m_context.prompt, [&] {
        m_calendar.checkBrowseMode();
        errors = time::WorkingDays(m_context.connection).check(from, to);
        m_calendar.setFiltered(false);
        m_calendar.setFilterText({});
        m_calendar.refresh();
        leaveErrors();
        m_calendar.locate(u"Datum"_s, {from});
    });
    wait.restore();
    showCount();
    // After a failure errors may still be 0, so this return keeps OK from being reported for a
    // check that didn't finish.
    if (!checked)
        return;
    if (errors > 0)
        m_context.prompt.warning(tr("Počet zjištěných chyb:") + QString::number(errors));
    else
        m_context.prompt.message(tr("OK"));
}

// The flags of the current day pick the tables to open. Each is closed first, so no rows of a day
// looked at earlier remain, and one without a matching row is closed again; if neither has any,
// the calendar tab stays in front.
void TfrmKalPrac::showErrors()
{
    if (!m_calendar.isActive() || m_calendar.isEmpty())
        return;
    const QDate day = m_calendar[u"Datum"_s].asDate();
    const QString dayText = core::filter::LiteralReader::quotedText(day.toString(Qt::ISODate));
    bool any = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const auto show = [&](core::data::TableDataset &rows, bool flagged, const QString &filter) {
            rows.close();
            if (!flagged)
                return;
            rows.setFilterText(filter);
            rows.setFiltered(true);
            rows.open();
            if (rows.isEmpty())
                rows.close();
            else
                any = true;
        };
        // The machines' DispCas is compared with the text '00:00' and the workers' with the number
        // 0, so the two conditions aren't interchangeable.
        show(*m_machineTime, m_calendar[u"JeChybaDispStroj"_s].asBool(),
             u"[VyrDat] = "_s + dayText + u" AND [DispCas] > '00:00'"_s);
        show(*m_workerTime, m_calendar[u"JeChybaDispPrac"_s].asBool(),
             u"[Datum] = "_s + dayText + u" AND [DispCas] > 0"_s);
    });
    if (!any)
        return;
    m_tabs->setTabVisible(1, true);
    m_tabs->setCurrentWidget(m_errorsPage);
}

// When the errors tab is current, hiding it makes QTabWidget switch to the other page, which emits
// currentChanged and calls this again. The second call finds the tables closed and the tab hidden
// already.
void TfrmKalPrac::leaveErrors()
{
    m_machineTime->close();
    m_workerTime->close();
    m_tabs->setTabVisible(1, false);
}

// Accepting and rejecting a QDialog both end here, so an edit left open is posted either way. An
// error is shown without keeping the dialog open.
void TfrmKalPrac::done(int result)
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        for (core::data::TableDataset *rows : {m_machineTime.get(), m_workerTime.get()})
            if (rows->isEditing())
                rows->post();
        m_calendar.checkBrowseMode();
    });
    m_calendar.close();
    QDialog::done(result);
}

} // namespace people
