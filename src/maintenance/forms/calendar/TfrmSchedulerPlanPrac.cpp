/*
 * Shows the workers' day in a WorkerDayView and lets the user plan, retime, reassign or remove
 * their work on a plan item or a maintenance record, or just watch the current shift's team. One
 * of the setters must be called first: it sets m_mode, which the other methods branch on, and
 * loads the day. NaplnScheduler() reads the day from the database into m_view, and
 * selectionChanged() then decides which controls fit the selection. The edit handlers check, ask,
 * write through WorkerPlanning and load the day again, so m_view's day is the shared state they
 * work from.
 */
#include "maintenance/forms/calendar/TfrmSchedulerPlanPrac.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/forms/calendar/WorkerDayView.h"
#include "maintenance/planview/WorkerPhoto.h"
#include "maintenance/planview/WorkerPlanning.h"
#include "maintenance/planview/WorkerSchedule.h"
#include "maintenance/planview/calendar/StoredDay.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

using planview::WorkerSchedule;

namespace {

constexpr int workersPerPage = 5; // the day view's columns on one page

// Chooses which kind of row a write goes to. Whatever is not Planned counts as Maintenance, a
// Restriction too, so the callers turn read-only events away before they use it.
planview::WorkerPlanning::Target targetOf(const WorkerSchedule::Event &e)
{
    return e.source == WorkerSchedule::Event::Source::Planned
        ? planview::WorkerPlanning::Target::PlanItem
        : planview::WorkerPlanning::Target::Maintenance;
}

// An event's end as its row keeps it: 00:00 for the next midnight.
QTime rowEnd(const WorkerSchedule::Event &e)
{
    // An event from 22:00 to the next midnight gives 00:00, one from 08:00 to 10:30 gives 10:30.
    // The old times are handed to remove() and change() together with the key, so they must have
    // the form the row has.
    return e.finish.date() > e.start.date() ? QTime(0, 0) : e.finish.time();
}

} // namespace

// Only builds and connects the widgets: no day is loaded and the timer is not started. The
// controls that depend on a selection start hidden, and selectionChanged() brings them out.
TfrmSchedulerPlanPrac::TfrmSchedulerPlanPrac(core::AppContext &context, shell::Shell &shell,
                                             QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_shell(shell)
{
    setObjectName(u"TfrmSchedulerPlanPrac"_s);
    setWindowTitle(tr("Plánování pracovníků"));
    resize(1000, 700);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_label = new QLabel(this);
    m_label->setObjectName(u"lPlan"_s);
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);
    top->addWidget(m_label);
    top->addStretch();
    m_date = new QDateEdit(this);
    m_date->setObjectName(u"dtDatum"_s);
    m_date->setCalendarPopup(true);
    // The date can be changed only once setPlanItem() or setMaintenance() has given the dialog
    // something to plan; the overview follows the clock instead.
    m_date->setEnabled(false);
    top->addWidget(m_date);
    m_clock = new QLabel(this);
    m_clock->setObjectName(u"Clock"_s);
    m_clock->setVisible(false);
    top->addWidget(m_clock);
    // The chosen worker's photo and name.
    m_photo = new QLabel(this);
    m_photo->setObjectName(u"imgFoto"_s);
    m_photo->setFixedSize(planview::workerPhotoBox);
    m_photo->setVisible(false);
    top->addWidget(m_photo);
    m_workerName = new QLabel(this);
    m_workerName->setObjectName(u"lPracovnik"_s);
    m_workerName->setVisible(false);
    top->addWidget(m_workerName);
    m_plan = new QPushButton(tr("naplánovat"), this);
    m_plan->setObjectName(u"btnNaplanovat"_s);
    m_plan->setVisible(false);
    connect(m_plan, &QPushButton::clicked, this, &TfrmSchedulerPlanPrac::naplanovat);
    top->addWidget(m_plan);
    m_remove = new QPushButton(tr("odstranit"), this);
    m_remove->setObjectName(u"btnOdstranit"_s);
    m_remove->setVisible(false);
    connect(m_remove, &QPushButton::clicked, this, &TfrmSchedulerPlanPrac::odstranit);
    top->addWidget(m_remove);
    m_timePanel = new QWidget(this);
    m_timePanel->setObjectName(u"pnlCas"_s);
    auto *times = new QHBoxLayout(m_timePanel);
    times->setContentsMargins(0, 0, 0, 0);
    m_startEdit = new QTimeEdit(m_timePanel);
    m_startEdit->setObjectName(u"teStart"_s);
    m_startEdit->setDisplayFormat(u"HH:mm"_s);
    m_endEdit = new QTimeEdit(m_timePanel);
    m_endEdit->setObjectName(u"teFinish"_s);
    m_endEdit->setDisplayFormat(u"HH:mm"_s);
    // Wrapping lets the arrows step from the end of the day over to 00:00, which stands for an end
    // at midnight.
    m_endEdit->setWrapping(true);
    auto *save = new QPushButton(tr("uložit"), m_timePanel);
    save->setObjectName(u"btnUlozit"_s);
    connect(save, &QPushButton::clicked, this, &TfrmSchedulerPlanPrac::btnUlozitClick);
    times->addWidget(m_startEdit);
    times->addWidget(m_endEdit);
    times->addWidget(save);
    m_timePanel->setVisible(false);
    top->addWidget(m_timePanel);
    layout->addLayout(top);
    // The day view's workers five to a page, paged by these.
    m_paging = new QWidget(this);
    auto *paging = new QHBoxLayout(m_paging);
    paging->setContentsMargins(0, 0, 0, 0);
    using Step = planview::SchedulerPaging::Step;
    // The step is copied into each lambda, as the loop's variables are gone when a button is
    // clicked. m_view is created further down, which is fine because the lambda reads it through
    // this at the click.
    for (const auto &[name, text, step] :
         {std::tuple{"btnPreviousPage", "<<", Step::PreviousPage},
          std::tuple{"btnPrevious", "<", Step::Previous}, std::tuple{"btnNext", ">", Step::Next},
          std::tuple{"btnNextPage", ">>", Step::NextPage}}) {
        auto *button = new QToolButton(m_paging);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromLatin1(text));
        connect(button, &QToolButton::clicked, this, [this, to = step] { m_view->page(to); });
        paging->addWidget(button);
    }
    paging->addStretch();
    layout->addWidget(m_paging);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_view = new WorkerDayView(scroll);
    scroll->setWidget(m_view);
    layout->addWidget(scroll, 1);
    connect(m_view, &WorkerDayView::timeSelected, this, &TfrmSchedulerPlanPrac::selectionChanged);
    connect(m_view, &WorkerDayView::eventSelected, this, &TfrmSchedulerPlanPrac::selectionChanged);
    connect(m_view, &WorkerDayView::eventDropped, this, &TfrmSchedulerPlanPrac::eventDropped);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer"_s);
    m_timer->setInterval(60'000);
    connect(m_timer, &QTimer::timeout, this, &TfrmSchedulerPlanPrac::TimerTimer);
    // A new day may warn again that it has no workers, so m_warned is cleared here and not in
    // NaplnScheduler(), which also runs after each successful edit of the same day.
    connect(m_date, &QDateEdit::dateChanged, this, [this] {
        if (m_mode != Mode::Overview) {
            m_warned = false;
            NaplnScheduler(false);
        }
    });
}

// Opens the dialog for a plan item on its planned day, or on today's date by the application's
// clock when that day is not valid. The mode and the item are set before the load, which depends
// on the mode.
void TfrmSchedulerPlanPrac::setPlanItem(const planview::PlanKey &item, QDate planned)
{
    m_mode = Mode::PlanItem;
    m_item = item;
    m_label->setText(item.machine + u'/' + item.kind + u'/' + QString::number(item.pc));
    // Without the blocker a changed date would load the day through dateChanged and the call below
    // would load it a second time.
    const QSignalBlocker quiet(m_date);
    m_date->setDate(planned.isValid() ? planned : m_context.clock.now().date());
    m_date->setEnabled(true);
    NaplnScheduler(false);
}

// Opens the dialog for a maintenance record. It takes no planned day, so it starts at today and
// the user picks another one with the date field.
void TfrmSchedulerPlanPrac::setMaintenance(const planview::PlanKey &record)
{
    m_mode = Mode::Maintenance;
    m_item = record;
    m_label->setText(record.machine + u'/' + record.kind + u'/' + QString::number(record.pc));
    const QSignalBlocker quiet(m_date);
    m_date->setDate(m_context.clock.now().date());
    m_date->setEnabled(true);
    NaplnScheduler(false);
}

// Turns the dialog into a read-only display of the team at work. The first refresh is called
// directly, as the timer would fire only after its first full minute.
void TfrmSchedulerPlanPrac::setOverview()
{
    m_mode = Mode::Overview;
    setWindowTitle(tr("Denní přehled práce"));
    m_date->setEnabled(false);
    m_clock->setVisible(true);
    TimerTimer();
    m_timer->start();
}

// Gives the personal numbers that the load is limited to. The filter is left on in the data
// module's dataset afterwards, so other users of that dataset see it filtered too. When
// shownValues() gives nothing, the list is empty.
QList<quint32> TfrmSchedulerPlanPrac::filteredWorkers()
{
    // The worker list as the worker rights filter it.
    core::data::TableDataset &workers =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftPracovnici;
    if (!workers.isActive())
        workers.open();
    m_shell.filters.OnFilterRecPrac(u"JeNeaktivni=False"_s);
    workers.setFiltered(true);
    QList<quint32> numbers;
    if (const auto shown = workers.shownValues(u"OsobniCislo"_s))
        for (const QVariant &number : *shown)
            numbers << number.toUInt();
    return numbers;
}

// Loads one day, or two when a shift runs past midnight, and puts it into the view. The load comes
// before the first change to the view, so when it fails the error is shown and the view keeps the
// day it had.
void TfrmSchedulerPlanPrac::NaplnScheduler(bool twoDays)
{
    const QDate day = m_date->date();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        const bool overview = m_mode == Mode::Overview;
        // Team and shift times limit the load in the overview only; when planning for an item or a
        // record they are left out and the worker list alone is passed.
        WorkerSchedule::Day filled = WorkerSchedule::fill(
            m_context.connection,
            {day, twoDays, overview ? m_team : std::nullopt, filteredWorkers(),
             overview ? WorkerSchedule::shiftTimes(m_context.connection, m_shift) : std::nullopt});
        // Must be read before setDay(), which is given the day by std::move; afterwards filled can
        // no longer be relied on.
        const bool none = filled.resources.empty();
        // The time grid shows every worker on one page.
        m_view->setColumnsPerPage(overview ? 0 : workersPerPage);
        m_paging->setVisible(!overview);
        m_view->setDay(std::move(filled), day, twoDays ? 2 : 1);
        selectionChanged(); // nothing is chosen on the new day
        m_view->setVisible(!none);
        if (none && m_mode != Mode::Overview && !m_warned) {
            m_warned = true;
            // The wait cursor is taken back first, as the message waits for the user while wait is
            // still in scope.
            wait.restore();
            m_context.prompt.message(WorkerSchedule::noWorkersText(), core::Prompt::Icon::Warning);
        }
    });
}

// Refreshes the overview: finds the shift for the present time, takes over its team, and loads
// that team's day. It runs once from setOverview() and then with each tick of the timer.
void TfrmSchedulerPlanPrac::TimerTimer()
{
    const QDateTime now = m_context.clock.now();
    const QSignalBlocker quiet(m_date);
    m_date->setDate(now.date());
    m_clock->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    std::optional<WorkerSchedule::Shift> shift;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        std::vector<WorkerSchedule::ShiftRow> rows;
        const auto found = m_context.connection.select(
            u"SELECT CasOd, CasDo, Smena, Team FROM PracDispCas WHERE Datum = ? "
            "ORDER BY CasOd"_s,
            {now.date()});
        while (found->next())
            rows.push_back({planview::calendar::storedClock(found->value(0)),
                            planview::calendar::storedClock(found->value(1)),
                            found->value(2).toInt(), found->value(3).toString()});
        shift = WorkerSchedule::shiftOf(rows, now);
    });
    // Without a shift the team of the last refresh stays.
    if (shift) {
        m_team = shift->team;
        m_shift = shift->number;
    }
    // No shift has been found since the dialog was opened, so there is no team to load and the
    // view is emptied.
    if (!m_team) {
        m_view->setDay({}, now.date(), 1);
        return;
    }
    // The team's code is the caption until a description is found, so a missing, empty or
    // unreadable one still leaves a label.
    QString caption = *m_team;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const QString description =
            m_context.connection.scalar(u"SELECT Popis FROM CisTeam WHERE Team = ?"_s, {*m_team})
                .toString();
        if (!description.isEmpty())
            caption = description;
    });
    m_label->setText(caption);
    NaplnScheduler(shift && shift->crossesMidnight);
    // The view starts at the hour the running shift began: at 07:40 in a shift from 06:00 it
    // starts at 6. Without a shift, or before its start, it starts at the current hour, 7 in this
    // example.
    m_view->setFirstHour(shift && shift->start <= now ? shift->start.time().hour()
                                                      : now.time().hour());
}

// Looks the name up among the columns already loaded, without a query. A worker who is not among
// them is shown by his number, so prompts and messages always have something to name him by.
QString TfrmSchedulerPlanPrac::workerName(quint32 worker) const
{
    for (const auto &r : m_view->day().resources)
        if (r.worker == worker)
            return r.name;
    return QString::number(worker);
}

// Shows the name and photo of a loaded worker and hides both for no worker or one who is not
// loaded. The pointer leads into m_view's day and must not be kept beyond this call, since the
// next load replaces that day.
void TfrmSchedulerPlanPrac::showWorker(std::optional<quint32> worker)
{
    const WorkerSchedule::Resource *shown = nullptr;
    if (worker)
        for (const WorkerSchedule::Resource &r : m_view->day().resources)
            if (r.worker == *worker)
                shown = &r;
    m_workerName->setText(shown ? shown->name : QString());
    m_workerName->setVisible(shown);
    m_photo->setPixmap(shown && !shown->photo.isNull() ? QPixmap::fromImage(shown->photo)
                                                       : QPixmap());
    m_photo->setVisible(shown && !shown->photo.isNull());
}

// Hides all the controls first and then shows those the selection allows, so nothing stays from
// the selection before. A selected event is looked at before a selected time, and the overview
// ends here with everything hidden.
void TfrmSchedulerPlanPrac::selectionChanged()
{
    m_plan->setVisible(false);
    m_remove->setVisible(false);
    m_timePanel->setVisible(false);
    showWorker(std::nullopt);
    if (m_mode == Mode::Overview)
        return;
    const int index = m_view->selectedEvent();
    if (index >= 0) {
        const WorkerSchedule::Event &e = m_view->day().events[size_t(index)];
        showWorker(e.worker);
        // Which events may be edited depends on the mode: planned ones for a plan item, unfinished
        // ones for a maintenance record.
        const bool own = m_mode == Mode::PlanItem
            ? e.source == WorkerSchedule::Event::Source::Planned
            : e.unfinished;
        const bool editable = !e.readOnly && own;
        m_remove->setVisible(editable);
        // The times of other events are shown too, but disabled, so they can be read and not
        // changed. A Restriction gets no time panel at all.
        m_timePanel->setVisible(e.source != WorkerSchedule::Event::Source::Restriction);
        m_timePanel->setEnabled(editable);
        m_startEdit->setTime(e.start.time());
        m_endEdit->setTime(e.finish.date() > e.start.date() ? QTime(0, 0) : e.finish.time());
        return;
    }
    const auto chosen = m_view->selection();
    if (!chosen)
        return;
    showWorker(chosen->worker);
    // Planning is offered only when the chosen time passes both checks, the worker's hours and no
    // clash with the events shown. If a check fails with an error, the button stays hidden.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const planview::WorkerPlanning planning(m_context.connection);
        const bool fits = planning
                              .fits(chosen->worker, chosen->start.date(), chosen->start.time(),
                                    chosen->finish.time())
                              .fits;
        m_plan->setVisible(fits
                           && planview::WorkerPlanning::isFree(m_view->day(), chosen->worker,
                                                               chosen->start, chosen->finish, 1));
    });
}

// Plans the item or record for the worker and start chosen in the view. The end is worked out
// first, then shortened with the user's consent where it has to be, and the last question shows
// the times as they will be written.
void TfrmSchedulerPlanPrac::naplanovat()
{
    const auto chosen = m_view->selection();
    if (!chosen || m_mode == Mode::Overview)
        return;
    using planview::WorkerPlanning;
    const WorkerPlanning::Target target = m_mode == Mode::PlanItem
        ? WorkerPlanning::Target::PlanItem
        : WorkerPlanning::Target::Maintenance;
    WorkerPlanning planning(m_context.connection, target);
    core::Prompt &prompt = m_context.prompt;
    const QDateTime start = chosen->start;
    // Half an hour is what a maintenance record gets; for a plan item plannedEnd() replaces it.
    QDateTime end = start.addSecs(30 * 60);
    bool asked = core::data::runShowingErrors(&prompt, [&] {
        if (target == WorkerPlanning::Target::PlanItem)
            end = planning.plannedEnd(m_item, start);
    });
    // Stops when the end could not be worked out, as a plan item would otherwise be planned with
    // the half hour set above.
    if (!asked)
        return;
    if (target == WorkerPlanning::Target::PlanItem) {
        // Work planned from 22:00 to 01:30 would reach into the next day, so it is cut to 00:00 or
        // not planned at all. An end at exactly 00:00 still belongs to the start's day and passes
        // without a question.
        if (end.date() > start.date() && end.time() != QTime(0, 0)) {
            prompt.message(WorkerPlanning::nextDayText(), core::Prompt::Icon::Warning);
            if (!prompt.confirm(tr("Chcete zkrátit konec práce na ") + u"00:00 ?"_s))
                return;
            end = end.date().startOfDay();
        }
        const WorkerPlanning::Fit fit =
            planning.fits(chosen->worker, start.date(), start.time(), end.time());
        if (!fit.fits) {
            prompt.message(WorkerPlanning::outsideText(), core::Prompt::Icon::Warning);
            // A valid overrunEnd is the end the work can be shortened to; without one there is
            // nothing to offer and planning stops after the message.
            if (!fit.overrunEnd.isValid()
                || !prompt.confirm(tr("Chcete zkrátit konec práce na ")
                                   + fit.overrunEnd.toString(u"hh:mm"_s) + u" ?"_s))
                return;
            end = QDateTime(start.date(), fit.overrunEnd);
        }
    }
    const QString format = u"dd.MM.yyyy hh:mm"_s;
    if (!prompt.confirm(tr("Opravdu naplánovat?") + u"\r\n"_s + m_label->text() + u"\r\n"_s
                        + workerName(chosen->worker) + u"\r\n"_s + start.toString(format) + u" - "_s
                        + end.toString(format)))
        return;
    // plan() takes one day and two clock times, so an end on the next day is handed over as 00:00.
    const QTime to = end.date() > start.date() ? QTime(0, 0) : end.time();
    if (core::data::runShowingErrors(&prompt, [&] {
            planning.plan(m_item, chosen->worker, start.date(), start.time(), to);
        }))
        NaplnScheduler(false);
}

// Gives the selected event when it may be changed. It is returned as a copy, so callers can hold
// on to it while m_view's day is replaced. Whether the event belongs to the current mode is not
// tested here; selectionChanged() sees to that through the controls it shows and enables.
std::optional<WorkerSchedule::Event> TfrmSchedulerPlanPrac::editableSelection() const
{
    const int index = m_view->selectedEvent();
    if (index < 0 || m_mode == Mode::Overview || m_view->day().events[size_t(index)].readOnly)
        return std::nullopt;
    return m_view->day().events[size_t(index)];
}

// Removes the selected event after a confirmation that names the worker, the event and its times.
void TfrmSchedulerPlanPrac::odstranit()
{
    const std::optional<WorkerSchedule::Event> chosen = editableSelection();
    if (!chosen)
        return;
    const WorkerSchedule::Event &e = *chosen;
    if (!m_context.prompt.confirm(tr("Opravdu odstranit?") + u"\r\n"_s + workerName(e.worker)
                                  + u"\r\n"_s + e.caption + u"\r\n"_s + e.start.toString(u"hh:mm"_s)
                                  + u" - "_s + e.finish.toString(u"hh:mm"_s)))
        return;
    using planview::WorkerPlanning;
    WorkerPlanning planning(m_context.connection, targetOf(e));
    const bool removed = core::data::runShowingErrors(&m_context.prompt, [&] {
        planning.remove({e.machine, e.kind, e.pc}, e.worker, e.start.date(), e.start.time(),
                        rowEnd(e));
    });
    // The error has been shown by now. The day is not loaded again, so only the edit controls are
    // put away, and selecting an event brings them back.
    if (!removed) {
        m_timePanel->hide();
        m_remove->hide();
        return;
    }
    NaplnScheduler(false);
}

// Saves the times typed into the panel for the selected event; its day and its worker stay the
// same.
void TfrmSchedulerPlanPrac::btnUlozitClick()
{
    const std::optional<WorkerSchedule::Event> chosen = editableSelection();
    if (!chosen)
        return;
    const WorkerSchedule::Event &e = *chosen;
    using planview::WorkerPlanning;
    core::Prompt &prompt = m_context.prompt;
    const QTime from = m_startEdit->time();
    const QTime to = m_endEdit->time();
    // An end before the start is refused, such as 14:00 to 13:00. 00:00 is let through because it
    // means midnight at the end of the day, so 22:00 to 00:00 is valid.
    if (to < from && to != QTime(0, 0)) {
        prompt.message(from.toString(u"hh:mm"_s) + u" > "_s + to.toString(u"hh:mm"_s) + u" !"_s,
                       core::Prompt::Icon::Warning);
        return;
    }
    const QDate day = e.start.date();
    WorkerPlanning planning(m_context.connection, targetOf(e));
    // The returns inside the lambda leave only the lambda. saved becomes true on its last line, so
    // a refused check, a failed change or an error all skip the reload and leave the typed times
    // in place.
    bool saved = false;
    core::data::runShowingErrors(&prompt, [&] {
        if (!planning.fits(e.worker, day, from, to).fits) {
            prompt.message(WorkerPlanning::outsideText(), core::Prompt::Icon::Warning);
            return;
        }
        const QDateTime start(day, from);
        const QDateTime finish = WorkerSchedule::endOf(day, {from, to});
        if (!WorkerPlanning::isFree(m_view->day(), e.worker, start, finish, 2)) {
            prompt.message(WorkerPlanning::overlapText(workerName(e.worker)),
                           core::Prompt::Icon::Warning);
            return;
        }
        // The old times go along with the key to say which row is meant, the new ones are what it
        // gets. A false result means the change was not made and is reported here, apart from
        // errors that are thrown.
        if (!planning.change({e.machine, e.kind, e.pc}, e.worker, day, {e.start.time(), rowEnd(e)},
                             {from, to})) {
            prompt.message((e.source == WorkerSchedule::Event::Source::Planned
                                ? tr("Nepodařilo se změnit plán pracovníka!")
                                : tr("Nepodařilo se změnit nedokončenou údržbu pracovníka!"))
                               + u"\r\n["_s + QString::number(e.worker) + u"] "_s
                               + workerName(e.worker),
                           core::Prompt::Icon::Warning);
            return;
        }
        saved = true;
    });
    if (saved)
        NaplnScheduler(false);
}

// Handles an event dragged in the view to another time or worker, or resized. Drops that cannot be
// meant are ignored without a word; those that break a planning rule get a message.
void TfrmSchedulerPlanPrac::eventDropped(int index, quint32 worker, const QDateTime &start,
                                         const QDateTime &finish, bool resized)
{
    if (m_mode == Mode::Overview || index < 0 || index >= int(m_view->day().events.size()))
        return;
    // A copy, since the day it comes from is replaced by the load at the end.
    const WorkerSchedule::Event e = m_view->day().events[size_t(index)];
    const QDate day = e.start.date();
    // Within the day: an end at the next midnight only as 00:00.
    const bool toMidnight = finish == day.addDays(1).startOfDay();
    // The row keeps its day, so a drop may change only times and worker. Dropped at 22:00 to the
    // next 00:00 it is accepted, to 00:30 it is ignored.
    if (e.readOnly || start.date() != day || (finish.date() != day && !toMidnight)
        || finish <= start)
        return;
    using planview::WorkerPlanning;
    core::Prompt &prompt = m_context.prompt;
    const QTime from = start.time();
    const QTime to = toMidnight ? QTime(0, 0) : finish.time();
    WorkerPlanning planning(m_context.connection, targetOf(e));
    const bool otherWorker = worker != e.worker;
    const auto &columns = m_view->day().resources;
    // The new worker must be one of the loaded columns, which were limited to the filtered
    // workers.
    if (otherWorker && std::none_of(columns.begin(), columns.end(), [worker](const auto &r) {
            return r.worker == worker;
        }))
        return;
    // Stays false when the check itself fails, so an error cannot let the change through.
    bool fits = false;
    core::data::runShowingErrors(&prompt,
                                 [&] { fits = planning.fits(worker, day, from, to).fits; });
    if (!fits) {
        prompt.message(WorkerPlanning::outsideText(), core::Prompt::Icon::Warning);
        return;
    }
    if (resized && !WorkerPlanning::isFree(m_view->day(), worker, start, finish, 2)) {
        prompt.message(WorkerPlanning::overlapText(workerName(worker)),
                       core::Prompt::Icon::Warning);
        return;
    }
    const QString span = from.toString(u"hh:mm"_s) + u" - "_s + to.toString(u"hh:mm"_s);
    const QString question = otherWorker
        ? QString(tr("Opravdu změnit a přesunout na jiného pracovníka?") + u"\r\n"_s
                  + workerName(e.worker) + u" -> "_s + workerName(worker))
        : QString(tr("Opravdu změnit?") + u"\r\n"_s + workerName(e.worker));
    if (!prompt.confirm(question + u"\r\n"_s + e.caption + u"\r\n"_s + span))
        return;
    bool saved = false;
    core::data::runShowingErrors(&prompt, [&] {
        // The worker is passed as a new one only when he differs; otherwise change() gets no value
        // and the event stays with e.worker.
        saved = planning.change({e.machine, e.kind, e.pc}, e.worker, day,
                                {e.start.time(), rowEnd(e)}, {from, to},
                                otherWorker ? std::optional<quint32>(worker) : std::nullopt);
    });
    // Loaded again whether or not the change was saved, so the view shows what is stored and not
    // where the event was dropped. The failure message comes after that.
    NaplnScheduler(false);
    if (!saved)
        prompt.message(tr("Nepodařilo se změnit plán pracovníka!"), core::Prompt::Icon::Warning);
}

void TfrmSchedulerPlanPrac::closeEvent(QCloseEvent *event)
{
    // Closing does not by itself destroy the dialog, and a running timer would go on querying for
    // a window no one sees.
    m_timer->stop();
    QDialog::closeEvent(event);
}

} // namespace maintenance::forms
