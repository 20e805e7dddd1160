/*
 * Hooks into a register window's period menu, filter buttons and list bar, and turns a quick
 * period, a picked worker or both into one condition on the window's filter. The constructor makes
 * the connections and decides whether a picker is built; after that, control comes mostly through
 * signals. The shared state keeps the last period and worker, so that a pick can be combined with
 * the period before it and a period with the worker before it. Database and filter calls run
 * inside runShowingErrors, so that their errors reach the user.
 */
#include "people/forms/WorkerPeriodBar.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "shell/Shell.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/RegisterFrameBar.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/DayRange.h"
#include "ui/kit/QuickPeriods.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace people {

namespace {

using Item = ui::kit::QuickPeriods::Item;

// The default user role of an entry holds the worker's number, so the name shown in the label
// needs a role of its own.
constexpr int nameRole = Qt::UserRole + 1;

// Pairs the object name of an action in the window's period menu with the period it stands for. An
// action the menu lacks is skipped when connecting.
struct QuickItem
{
    const char *name;
    Item item;
};
constexpr QuickItem quickItems[] = {{"Dnes", Item::Today},
                                    {"Vcera", Item::Yesterday},
                                    {"MinMes", Item::PriorMonth},
                                    {"AktMes", Item::CurrentMonth}};

} // namespace

// The window is the parent and so ends this object's life; the context, shell and rows are kept by
// reference and must outlive it. If the query for the user's own number fails, m_ownWorker stays
// 0, which openOnOwnMonth reads as no own worker.
WorkerPeriodBar::WorkerPeriodBar(ui::forms::RegisterWindow &window, core::AppContext &context,
                                 shell::Shell &shell, core::data::TableDataset &rows)
    : QObject(&window)
    , m_window(window)
    , m_context(context)
    , m_shell(shell)
    , m_rows(rows)
{
    setObjectName(u"WorkerPeriodBar"_s);
    core::modules::TDM &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    core::data::runShowingErrors(&context.prompt, [&] {
        m_pickerInstallation = core::modules::tdm2::installationRule(dm, installationSetting);
        if (m_pickerInstallation)
            m_ownWorker =
                context.connection
                    .scalar(u"SELECT OsCis FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
                    .toUInt();
    });
    if (QMenu *periods = window.frameBar() ? window.frameBar()->periodMenu() : nullptr) {
        // After the frame's own step, which puts the period on the list.
        for (const QuickItem &quick : quickItems)
            if (auto *action = periods->findChild<QAction *>(QLatin1StringView(quick.name)))
                connect(action, &QAction::triggered, this,
                        [this, action, item = quick.item] { periodChosen(item, action->text()); });
    }
    // A button emits pressed before clicked, so the period and worker are forgotten before
    // anything tied to the click runs.
    if (QWidget *bar = window.listFilterButtons())
        if (auto *buttons = bar->findChild<ui::forms::FilterButtons *>())
            for (QPushButton *button : {buttons->lamp(), buttons->storedButton()})
                if (button)
                    connect(button, &QPushButton::pressed, this, &WorkerPeriodBar::reset);
    const int role = dm.loggedUserRole();
    if (m_pickerInstallation && (role == 1 || role == 2 || role == 4))
        addPicker();
}

void WorkerPeriodBar::addPicker()
{
    m_picker = new QComboBox(m_window.listBar());
    m_picker->setObjectName(u"cxLookupComboBox1"_s);
    m_picker->setMinimumContentsLength(16);
    // The empty entry with number 0 must stay first: picked reads 0 as no worker, and reset goes
    // back to index 0.
    m_picker->addItem(QString(), 0u);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        auto &modules = ui::forms::dataModules(m_context);
        core::data::TableDataset workers(m_context.connection,
                                         *modules.context().tables(u"Pracovnici"_s),
                                         u"tblPracovniciVyber"_s);
        workers.setIndexName(u"byPrijmeni"_s);
        workers.setFilterCompiler(modules.context().filterCompiler);
        // Other users pick among the workers their worker filter shows.
        const shell::UserFilterRights &rights = m_shell.filters.user();
        // Applies only to a non-administrator whose flag is set and whose filter text is not
        // blank. The filter is set before open, so the loop below sees just the workers it lets
        // through.
        if (!modules.get<core::modules::TDM>().loggedUserIsAdministrator() && rights.jeFiltrPrac
            && !rights.FiltrPrac.trimmed().isEmpty()) {
            workers.setFilterText(rights.FiltrPrac);
            workers.setFiltered(true);
        }
        workers.open();
        for (workers.first(); !workers.eof(); workers.next()) {
            const quint32 number = workers[u"OsobniCislo"_s].value().toUInt();
            const QString name = workers[u"Prijmeni"_s].asString().trimmed() + u' '
                + workers[u"Jmeno"_s].asString().trimmed();
            m_picker->addItem(QString::number(number) + u"  "_s + name, number);
            m_picker->setItemData(m_picker->count() - 1, name.trimmed(), nameRole);
        }
    });
    m_pickerName = new QLabel(m_window.listBar());
    m_pickerName->setObjectName(u"lJmenoPrac"_s);
    m_pickerName->setMinimumWidth(110);
    // Every change, the program's too, names the worker and forgets the
    // print dialog's period; only the user's pick filters.
    connect(m_picker, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_pickerName->setText(m_picker->itemData(index, nameRole).toString());
        forgetPrintPeriod();
    });
    // Both connections come after the list is filled, because adding the first entry already
    // changes the current index and would run the handler.
    connect(m_picker, &QComboBox::activated, this, &WorkerPeriodBar::picked);
    m_window.listBarRow()->addWidget(m_picker);
    m_window.listBarRow()->addWidget(m_pickerName);
}

// Number 0 clears the kept period and worker together and drops the filter if the list has one.
// Another number is combined with the kept period, or filters by the worker alone when there is
// none.
void WorkerPeriodBar::picked()
{
    ui::kit::RegisterFilter *filter = m_window.filter();
    if (!filter)
        return;
    const quint32 worker = m_picker->currentData().toUInt();
    if (worker == 0) {
        const bool filtered = m_rows.isFiltered();
        m_state.clear();
        if (filtered)
            core::data::runShowingErrors(&m_context.prompt, [&] {
                filter->drop(ui::forms::dataModules(m_context)
                                 .get<core::modules::TDM>()
                                 .loggedUserIsAdministrator());
            });
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The kept last day lies inside the period, so the range is given the day after it: the
        // 1st to the 31st is passed as the 1st to the 1st of the next month.
        if (const auto &days = m_state.days())
            filter->applyCondition(
                std::make_shared<workrows::WorkerOnDays>(
                    ui::kit::DayRange::on(m_rows, u"Datum"_s, days->first, days->last.addDays(1)),
                    m_rows, worker),
                workrows::WorkerPeriod::workerCaption(days->caption, worker));
        else
            filter->applyText(workrows::WorkerPeriod::workerCaption({}, worker));
    });
    // Kept so that the next quick period can narrow to the same worker.
    m_state.setWorker(worker);
}

void WorkerPeriodBar::periodChosen(Item item, const QString &caption)
{
    const auto days = ui::kit::QuickPeriods(m_context.clock.now().date(), QString()).days(item);
    ui::kit::RegisterFilter *filter = m_window.filter();
    if (!days || !filter)
        return;
    QString label = item == Item::Today ? u"(today)"_s
        : item == Item::Yesterday       ? u"(today-1)"_s
                                        : QString(caption).remove(u'&');
    // The end from QuickPeriods is one day past the period, hence the step back. The filter's text
    // is read before applyCondition below changes the filter, and becomes the caption that picked
    // later joins with a worker.
    m_state.setPeriod({days->first, days->second.addDays(-1), filter->text()}, std::move(label));
    forgetPrintPeriod();
    // Outside the picker installation the list stays as the menu's own action left it; the period
    // is only noted.
    if (!m_pickerInstallation)
        return;
    const quint32 worker = m_state.periodWorker(m_picker != nullptr, m_ownWorker);
    if (worker == 0)
        return;
    const workrows::WorkerPeriod::Days &period = *m_state.days();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        filter->applyCondition(
            std::make_shared<workrows::WorkerOnDays>(
                ui::kit::DayRange::on(m_rows, u"Datum"_s, period.first, period.last.addDays(1)),
                m_rows, worker),
            workrows::WorkerPeriod::workerCaption(period.caption, worker));
    });
}

void WorkerPeriodBar::openOnOwnMonth()
{
    if (!m_pickerInstallation || m_ownWorker == 0 || m_rows.isFiltered())
        return;
    QMenu *periods = m_window.frameBar() ? m_window.frameBar()->periodMenu() : nullptr;
    QAction *month = periods ? periods->findChild<QAction *>(u"AktMes"_s) : nullptr;
    if (!month)
        return;
    // The worker must be set before the trigger below, because periodChosen runs inside it and
    // asks the state whom to filter by.
    m_state.setWorker(m_ownWorker);
    // findData gives -1 for a worker not in the list, which max turns into the empty entry.
    // Setting the index from code does not emit activated, so picked does not run here.
    if (m_picker)
        m_picker->setCurrentIndex(std::max(m_picker->findData(m_ownWorker), 0));
    // Named for the month before it stands for it.
    month->setText(ui::kit::QuickPeriods(m_context.clock.now().date(),
                                         QLocale().dateFormat(QLocale::ShortFormat))
                       .monthCaption(Item::CurrentMonth));
    month->trigger();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_rows.isActive())
            m_rows.last();
    });
}

void WorkerPeriodBar::forgetPrintPeriod()
{
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        prints->frmParamTisk().clearPeriod();
}

// Forgets the choice but leaves the filter itself alone. Moving the picker to its empty entry also
// clears the name and the print period through the index handler.
void WorkerPeriodBar::reset()
{
    m_state.clear();
    if (m_picker)
        m_picker->setCurrentIndex(0);
}

} // namespace people
