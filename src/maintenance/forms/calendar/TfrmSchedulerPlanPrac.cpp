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
#include "maintenance/planview/WorkerSchedule.h"
#include "maintenance/planview/calendar/StoredDay.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

using planview::WorkerSchedule;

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
    m_date->setEnabled(false);
    top->addWidget(m_date);
    m_clock = new QLabel(this);
    m_clock->setObjectName(u"Clock"_s);
    m_clock->setVisible(false);
    top->addWidget(m_clock);
    layout->addLayout(top);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_view = new WorkerDayView(scroll);
    m_view->setMinimumHeight(24 + 40 * 24);
    scroll->setWidget(m_view);
    layout->addWidget(scroll, 1);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer"_s);
    m_timer->setInterval(60'000);
    connect(m_timer, &QTimer::timeout, this, &TfrmSchedulerPlanPrac::TimerTimer);
    connect(m_date, &QDateEdit::dateChanged, this, [this] {
        if (m_mode != Mode::Overview) {
            m_warned = false;
            NaplnScheduler(false);
        }
    });
}

void TfrmSchedulerPlanPrac::setPlanItem(const planview::PlanKey &item, QDate planned)
{
    m_mode = Mode::PlanItem;
    m_label->setText(item.machine + u'/' + item.kind + u'/' + QString::number(item.pc));
    const QSignalBlocker quiet(m_date);
    m_date->setDate(planned.isValid() ? planned : m_context.clock.now().date());
    m_date->setEnabled(true);
    NaplnScheduler(false);
}

void TfrmSchedulerPlanPrac::setMaintenance(const planview::PlanKey &record)
{
    m_mode = Mode::Maintenance;
    m_label->setText(record.machine + u'/' + record.kind + u'/' + QString::number(record.pc));
    const QSignalBlocker quiet(m_date);
    m_date->setDate(m_context.clock.now().date());
    m_date->setEnabled(true);
    NaplnScheduler(false);
}

void TfrmSchedulerPlanPrac::setOverview()
{
    m_mode = Mode::Overview;
    setWindowTitle(tr("Denní přehled práce"));
    m_date->setEnabled(false);
    m_clock->setVisible(true);
    TimerTimer();
    m_timer->start();
}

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

void TfrmSchedulerPlanPrac::NaplnScheduler(bool twoDays)
{
    const QDate day = m_date->date();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        WorkerSchedule::Day filled = WorkerSchedule::fill(
            m_context.connection,
            {day, twoDays, m_mode == Mode::Overview ? m_team : std::nullopt, filteredWorkers()});
        const bool none = filled.resources.empty();
        m_view->setDay(std::move(filled), day, twoDays ? 2 : 1);
        m_view->setVisible(!none);
        if (none && m_mode != Mode::Overview && !m_warned) {
            m_warned = true;
            wait.restore();
            m_context.prompt.message(WorkerSchedule::noWorkersText(), core::Prompt::Icon::Warning);
        }
    });
}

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
    if (shift)
        m_team = shift->team;
    if (!m_team) {
        m_view->setDay({}, now.date(), 1);
        return;
    }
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
    m_view->setFirstHour(shift && shift->start <= now ? shift->start.time().hour()
                                                      : now.time().hour());
}

void TfrmSchedulerPlanPrac::closeEvent(QCloseEvent *event)
{
    m_timer->stop();
    QDialog::closeEvent(event);
}

} // namespace maintenance::forms
