/*
 * Shows one shared shift calendar as a filterable list and as a month grid, and rewrites it in
 * bulk over date ranges. The constructor reads the shift definitions first, as the row colours,
 * the month grid and the transfer to available time all work with them. Switching tabs carries the
 * day across: the list's current row picks the month, and the shift remembered in the month picks
 * the row. The bulk tools check their input, ask the user where rows are filled or removed, and
 * run their database work through runTold.
 */
#include "people/forms/TfrmKalendarSmen.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/services/forms/WaitCursor.h"
#include "people/forms/OkBackButtons.h"
#include "people/forms/RangeDates.h"
#include "people/forms/ShiftColours.h"
#include "people/forms/ShiftMonthGrid.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/TeamList.h"
#include "people/forms/WorkersRight.h"
#include "people/time/CalendarFill.h"
#include "people/time/CalendarTransfer.h"
#include "ui/forms/CellOverlayEditors.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QSettings>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace people {

using time::ShiftDefinitions;

namespace {

const char *const formContext = "people::TfrmKalendarSmen";
const QString lfcr = u"\n\r"_s;

QString shown(const QDateEdit *edit)
{
    return QLocale().toString(edit->date(), QLocale::ShortFormat);
}

} // namespace

TfrmKalendarSmen::TfrmKalendarSmen(core::AppContext &context, const core::ScreenRegistry &screens,
                                   QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_calendar(ui::forms::dataModules(context).get<core::modules::TDM>().nxKalendarSmen)
{
    setObjectName(u"TfrmKalendarSmen"_s);
    setWindowTitle(tr("Kalendář směn"));
    setMinimumSize(885, 474);
    auto &modules = ui::forms::dataModules(context);
    // The definitions have to be open before they are read, and read before the tabs below are
    // built with them. If something here fails, the error is shown and the window still comes up;
    // showCount does nothing while the calendar is closed.
    core::data::runShowingErrors(&context.prompt, [&] {
        core::data::TableDataset &definitions =
            modules.get<core::modules::TDMLookUp>().nxDefiniceSmenLU;
        if (!definitions.isActive())
            definitions.open();
        m_shifts = ShiftDefinitions::read(definitions);
        if (!m_calendar.isActive())
            m_calendar.open();
        m_calendar.last();
    });

    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PageControl1"_s);
    m_tabs->addTab(buildListTab(), tr("Seznam"));
    m_month = new ShiftMonthGrid(context, screens, m_shifts, m_tabs);
    m_month->setObjectName(u"TabSheet2"_s);
    m_tabs->addTab(m_month, tr("Kalendář"));
    // The signal tells just the new tab, so m_monthShown keeps whether the month is being left.
    // Leaving comes before showing, and the connection is made after both tabs were added, so
    // building the window doesn't trigger it.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_monthShown)
            leaveMonthTab();
        m_monthShown = m_tabs->widget(index) == m_month;
        if (m_monthShown)
            showMonthTab();
    });
    // The month opens in the view it was left in.
    const QString workersKey = u"TfrmKalendarSmen/Pracovnici"_s;
    // The box is set before this class connects to toggled, so restoring the stored state doesn't
    // write it back.
    m_month->workersBox()->setChecked(context.registry.value(workersKey, false).toBool());
    connect(m_month->workersBox(), &QCheckBox::toggled, this,
            [&context, workersKey](bool on) { context.registry.setValue(workersKey, on); });
    connect(m_month, &ShiftMonthGrid::calendarWritten, this, [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_calendar.refresh(); });
    });
    layout->addWidget(m_tabs, 1);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"ProgressBar1"_s);
    m_progress->setFormat(tr("čekejte prosím...") + u" %p%"_s);
    m_progress->hide();
    layout->addWidget(m_progress);

    addOkBackButtons(*this, *layout);
    showShiftTimes();
    showCount();
    resize(985, 600);
    new ui::forms::WindowPlacement(*this, context.registry);
}

TfrmKalendarSmen::~TfrmKalendarSmen() = default;

// Puts the list on the shift the month grid remembers. Date, shift and team together pick the row,
// their values given in the order of the field names; with nothing remembered the list keeps its
// row.
void TfrmKalendarSmen::leaveMonthTab()
{
    const std::optional<ShiftMonthGrid::Remembered> shift = m_month->remembered();
    if (!shift)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_calendar.locate(u"DatumSmeny;Smena;Team"_s, {shift->day, shift->shift, shift->team},
                          {.caseInsensitive = true});
    });
}

void TfrmKalendarSmen::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // The workers register changed someone's available time meanwhile.
    auto &modules = ui::forms::dataModules(m_context);
    // Taken by reference, so clearing it below clears the flag in the data module, and the next
    // activation does nothing until it is raised again.
    bool &changed = modules.get<core::modules::TDM>().JeZmenaDispCas;
    if (!changed)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &rows = modules.get<core::modules::TDM2>().tblPracDispCas;
        if (rows.isEditing())
            rows.post();
    });
    changed = false;
    // A rebuild is needed only when the month is in front and shows workers; otherwise
    // showMonthTab calls showMonth on the next visit.
    if (m_monthShown && m_month->workersBox()->isChecked())
        m_month->rebuild();
}

QWidget *TfrmKalendarSmen::buildListTab()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(u"TabSheet1"_s);
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    m_list = new ui::forms::DatasetGrid(m_calendar, m_context.prompt, page);
    m_list->setObjectName(u"SMDBGrid6"_s);
    m_list->setColumns(
        {{u"DatumSmeny"_s, QT_TRANSLATE_NOOP("people::TfrmKalendarSmen", "Datum"), 10},
         {u"DenCalc"_s, QT_TRANSLATE_NOOP("people::TfrmKalendarSmen", "Den"), 3},
         {u"TydenCalc"_s, QT_TRANSLATE_NOOP("people::TfrmKalendarSmen", "Týden"), 4},
         {u"Smena"_s, QT_TRANSLATE_NOOP("people::TfrmKalendarSmen", "Směna"), 4},
         {u"Team"_s, QT_TRANSLATE_NOOP("people::TfrmKalendarSmen", "Team"), 6}},
        formContext);
    paintRowsInShiftColours(*m_list, m_shifts);
    new ui::forms::CellOverlayEditors(*m_list, {u"DatumSmeny"_s});
    left->addWidget(m_list, 1);
    auto *bar = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(m_calendar, m_context.prompt, page);
    bar->addWidget(navigator);
    m_count = new QLabel(page);
    m_count->setObjectName(u"lblPocet"_s);
    bar->addWidget(m_count);
    m_filter = new ui::forms::FilterButtons(
        m_context, page,
        ui::forms::FilterLook{.stored = u"btnPreddefinovaneFiltry"_s, .storedCaption = u"…"_s});
    m_filter->setList(m_calendar, m_list);
    bar->addLayout(m_filter->row());
    bar->addStretch();
    left->addLayout(bar);
    layout->addLayout(left, 1);
    for (auto moved : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(&m_calendar, moved, this, [this] { showCount(); });

    auto *tools = new QVBoxLayout;
    auto *fillGroup = new QGroupBox(tr("Naplnění"), page);
    auto *fill = new QGridLayout(fillGroup);
    // Each group's first row: "od" and "do" with their date editors.
    const auto dateRange = [this](QGridLayout *grid, QDateEdit *from, QDateEdit *to) {
        // The layout was created on its group box, so parentWidget gives the labels their parent.
        // The three groups share this row of four columns: 0 and 2 for labels, 1 and 3 for
        // editors.
        QWidget *group = grid->parentWidget();
        grid->addWidget(new QLabel(tr("od"), group), 0, 0);
        grid->addWidget(from, 0, 1);
        grid->addWidget(new QLabel(tr("do"), group), 0, 2);
        grid->addWidget(to, 0, 3);
    };
    m_fillFrom = rangeDateEditor(u"dtOd"_s, fillGroup);
    m_fillTo = rangeDateEditor(u"dtDo"_s, fillGroup);
    dateRange(fill, m_fillFrom, m_fillTo);
    m_fillShift = new QComboBox(fillGroup);
    m_fillShift->setObjectName(u"cbSmena"_s);
    // The texts are read back as numbers by showShiftTimes and fill, so an entry has to stay an
    // integer.
    m_fillShift->addItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s});
    fill->addWidget(new QLabel(tr("Směna"), fillGroup), 1, 0);
    fill->addWidget(m_fillShift, 1, 1);
    m_shiftTimes = new QLabel(fillGroup);
    m_shiftTimes->setObjectName(u"lblCasSmeny"_s);
    fill->addWidget(m_shiftTimes, 1, 2, 1, 2);
    m_fillTeam = addTeamChoice(m_context, *fill, 2);
    auto *fillButton = new QPushButton(tr("Naplnit"), fillGroup);
    fillButton->setObjectName(u"btnNaplnit"_s);
    fill->addWidget(fillButton, 3, 3);
    tools->addWidget(fillGroup);
    // Connected after the items were added, so the constructor calls showShiftTimes itself for the
    // first entry.
    connect(m_fillShift, &QComboBox::currentIndexChanged, this, [this] { showShiftTimes(); });
    // The this-> is needed because the local layout named fill hides the method; transfer below
    // has the same clash.
    connect(fillButton, &QPushButton::clicked, this, [this] { this->fill(); });

    auto *removeGroup = new QGroupBox(tr("Odstranění"), page);
    auto *remove = new QGridLayout(removeGroup);
    m_removeFrom = rangeDateEditor(u"dtOdstranitOd"_s, removeGroup);
    m_removeTo = rangeDateEditor(u"dtOdstranitDo"_s, removeGroup);
    dateRange(remove, m_removeFrom, m_removeTo);
    auto *removeRangeButton = new QPushButton(tr("Odstranit od-do"), removeGroup);
    removeRangeButton->setObjectName(u"btnOdstranitOdDo"_s);
    auto *removeAllButton = new QPushButton(tr("Odstranit vše"), removeGroup);
    removeAllButton->setObjectName(u"btnOdstranitVse"_s);
    remove->addWidget(removeRangeButton, 1, 1);
    remove->addWidget(removeAllButton, 1, 3);
    tools->addWidget(removeGroup);
    connect(removeRangeButton, &QPushButton::clicked, this, [this] { removeRange(); });
    connect(removeAllButton, &QPushButton::clicked, this, [this] { removeListed(); });

    auto *transferGroup = new QGroupBox(tr("Naplnění TeamDispCas"), page);
    auto *transfer = new QGridLayout(transferGroup);
    m_transferFrom = rangeDateEditor(u"dtTeamOd"_s, transferGroup);
    m_transferTo = rangeDateEditor(u"dtTeamDo"_s, transferGroup);
    dateRange(transfer, m_transferFrom, m_transferTo);
    auto *transferButton = new QPushButton(tr("Naplnit"), transferGroup);
    transferButton->setObjectName(u"btnNaplnitTeamDispCas"_s);
    transfer->addWidget(transferButton, 1, 3);
    tools->addWidget(transferGroup);
    tools->addStretch();
    connect(transferButton, &QPushButton::clicked, this, [this] { this->transfer(); });
    layout->addLayout(tools);
    return page;
}

// The month of the list's current row, or this month when the calendar is empty.
void TfrmKalendarSmen::showMonthTab()
{
    // An open edit is settled first, so the date read next is not one still being typed.
    core::data::runShowingErrors(&m_context.prompt, [this] { m_calendar.checkBrowseMode(); });
    const QDate listed = m_calendar.isEmpty() ? QDate() : m_calendar[u"DatumSmeny"_s].asDate();
    m_month->showMonth(listed.isValid() ? listed : m_context.clock.today());
}

// A shift from 6 to 14 reads 06:00 - 14:00. A missing time leaves its side blank, and a number
// without a definition clears the whole label.
void TfrmKalendarSmen::showShiftTimes()
{
    const std::optional<ShiftDefinitions::Shift> shift =
        m_shifts.shift(m_fillShift->currentText().toInt());
    const auto clock = [](const QTime &time) {
        return time.isValid() ? time.toString(u"HH:mm"_s) : QString();
    };
    m_shiftTimes->setText(shift ? clock(shift->start) + u" - "_s + clock(shift->end) : QString());
}

void TfrmKalendarSmen::showCount()
{
    if (!m_calendar.isActive())
        return;
    m_count->setText(QString::number(m_calendar.recNo() + 1) + u" / "_s
                     + QString::number(m_calendar.recordCount()));
}

// Frames the bulk operations: wait cursor, errors shown to the user, then OK on success. The
// normal cursor is back before OK appears, and the result lets transfer stop when its first step
// failed.
bool TfrmKalendarSmen::runTold(const std::function<void()> &operation)
{
    core::services::WaitCursor wait;
    const bool done = core::data::runShowingErrors(&m_context.prompt, operation);
    wait.restore();
    if (done)
        m_context.prompt.message(tr("OK"));
    return done;
}

void TfrmKalendarSmen::fill()
{
    const QDate from = rangeDate(m_fillFrom);
    const QDate to = rangeDate(m_fillTo);
    // The end has to be later than the start: 1 May to 2 May goes on, 1 May to 1 May returns
    // before the question. removeRange and transfer do take a single day.
    if (!from.isValid() || !to.isValid() || from >= to)
        return;
    if (m_context.prompt.ask(tr("Opravdu naplnit") + lfcr + tr("od ") + shown(m_fillFrom)
                             + tr(" do ") + shown(m_fillTo) + u" ?"_s)
        != core::Prompt::Answer::Yes)
        return;
    runTold([&] {
        time::CalendarFill(m_context.connection)
            .fill(from, to, m_fillShift->currentText().toInt(), m_fillTeam->text());
        m_calendar.refresh();
    });
}

// Works by dates over the connection, not by the rows listed, so a filter on the list doesn't
// narrow it. The second question decides only about the available time: No still removes the
// shifts. The filter is dropped before the refresh, so the list then shows what is left of the
// whole calendar.
void TfrmKalendarSmen::removeRange()
{
    const QDate from = rangeDate(m_removeFrom);
    const QDate to = rangeDate(m_removeTo);
    if (m_calendar.isEmpty() || !from.isValid() || !to.isValid() || from > to)
        return;
    const QString range =
        lfcr + tr("od ") + shown(m_removeFrom) + tr(" do ") + shown(m_removeTo) + u" ?"_s;
    if (m_context.prompt.ask(tr("Opravdu odstranit") + range) != core::Prompt::Answer::Yes)
        return;
    const bool withTime =
        m_context.prompt.ask(tr("Chcete odstranit i disp.čas teamů a pracovníků") + range)
        == core::Prompt::Answer::Yes;
    runTold([&] {
        time::CalendarFill(m_context.connection).remove(from, to, withTime);
        m_filter->drop();
        m_calendar.refresh();
    });
}

// Deletes row by row through the dataset, so with a filter on just the listed shifts go.
void TfrmKalendarSmen::removeListed()
{
    if (m_calendar.isEmpty())
        return;
    if (m_context.prompt.ask(tr("Opravdu odstranit?")) != core::Prompt::Answer::Yes)
        return;
    runTold([this] {
        // An exception from a remove leaves the block before commit is reached, and runTold then
        // gives no OK.
        core::db::SaveScope scope(m_context.connection, [this] { m_calendar.refresh(); });
        m_calendar.first();
        // Each remove takes the current row away and another becomes current, so the loop has no
        // step of its own and ends when no row is left.
        while (!m_calendar.isEmpty())
            m_calendar.remove();
        scope.commit();
    });
}

// Two steps in a fixed order: the times of the teams first, then, if that succeeded and the user
// agrees, those of the workers. The rights check comes after the Yes, and returning early between
// the steps leaves the team times in place.
void TfrmKalendarSmen::transfer()
{
    const QDate from = rangeDate(m_transferFrom);
    const QDate to = rangeDate(m_transferTo);
    if (m_calendar.isEmpty() || !from.isValid() || !to.isValid() || from > to)
        return;
    time::CalendarTransfer transfer(m_context.connection, m_shifts);
    const auto progress = [this](int done, int total) {
        // With 2 of 3 done, 66.7 is rounded to 67; a total of zero gives 0 instead of a division
        // by zero.
        m_progress->setValue(total > 0 ? int(std::lround(100.0 * done / total)) : 0);
        // Lets the bar repaint during the work while clicks and keys are held back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The tabs hold the buttons that start bulk work, so they are disabled while a transfer runs.
    const auto running = [this](bool on) {
        m_progress->setValue(0);
        m_progress->setVisible(on);
        m_tabs->setEnabled(!on);
    };
    running(true);
    const bool teams = runTold([&] { transfer.teams(from, to, progress); });
    // runTold returns after a failure too, so the bar and the tabs are put back before the result
    // is looked at.
    running(false);
    if (!teams)
        return;
    if (m_context.prompt.ask(tr("Chcete naplnit i disp.čas pracovníků podle aktuálního teamu?"))
        != core::Prompt::Answer::Yes)
        return;
    if (!requireWorkersRight(m_context))
        return;
    QList<time::CalendarTransfer::Worker> workers;
    const bool read = core::data::runShowingErrors(&m_context.prompt,
                                                   [&] { workers = shownWorkerTeams(m_context); });
    if (!read)
        return;
    running(true);
    runTold([&] { transfer.workers(from, to, workers, progress); });
    running(false);
}

// The window closes only when the edited row could be posted; otherwise the error is shown and the
// window stays open.
void TfrmKalendarSmen::accept()
{
    if (core::data::runShowingErrors(&m_context.prompt, [this] {
            if (m_calendar.isEditing())
                m_calendar.post();
        }))
        QDialog::accept();
}

// Runs for accept and reject alike. With the definitions closed here, the next window opens them
// anew and reads their current state into m_shifts.
void TfrmKalendarSmen::done(int result)
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().nxDefiniceSmenLU.close();
    });
    QDialog::done(result);
}

} // namespace people
