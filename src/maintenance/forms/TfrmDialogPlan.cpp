/*
 * Runs maintenance planning for all machines or for one and shows its progress. A plan button
 * reads the settings, builds a request and passes it to start(), which hands it to the worker; the
 * worker's signals then update the display until finished() reads the outcome and decides what to
 * show and whether to close. While a run is on, closing the window turns into a request to cancel,
 * and the dialog stays until the worker has ended. m_mode and m_request carry the request from
 * start() over to finished().
 */
#include "maintenance/forms/TfrmDialogPlan.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "maintenance/planning/AutomaticPlanning.h"
#include "maintenance/planning/PlanMarker.h"
#include "maintenance/planning/PlanningWorker.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

using planning::PlanningRun;
using planning::PlanRunStart;

namespace {

// Read-only and out of the focus chain, so that Tab moves among the buttons alone.
QLineEdit *display(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

TfrmDialogPlan::TfrmDialogPlan(core::AppContext &context, shell::Shell &shell,
                               const QString &machine, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_awake(context.systemCritical)
    , m_shell(shell)
    , m_machine(machine)
{
    setObjectName(u"TfrmDialogPlan"_s);
    setWindowTitle(tr("Plánování údržeb"));
    auto *layout = new QVBoxLayout(this);
    m_horizon = new QLabel(this);
    m_horizon->setObjectName(u"Label1"_s);
    layout->addWidget(m_horizon);

    auto *grid = new QGridLayout;
    m_counting = new QLabel(this);
    m_counting->setObjectName(u"Label2"_s);
    m_number = display(this, u"edEvidCis"_s);
    m_name = display(this, u"edNazevStroje"_s);
    m_row = display(this, u"edVeta"_s);
    m_total = display(this, u"edCelkemVet"_s);
    grid->addWidget(m_number, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(m_counting, 1, 0);
    grid->addWidget(m_row, 1, 1);
    grid->addWidget(new QLabel(u"/"_s, this), 1, 2);
    grid->addWidget(m_total, 1, 3);
    layout->addLayout(grid);
    m_status = display(this, u"edStav"_s);
    layout->addWidget(m_status);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"P1"_s);
    m_bar->setRange(0, 100);
    // QProgressBar replaces %p with the percentage: at 40 the bar reads "probíhá výpočet 40%".
    m_bar->setFormat(tr("probíhá výpočet") + u" %p%"_s);
    layout->addWidget(m_bar);
    auto *timeRow = new QHBoxLayout;
    m_timeLabel = new QLabel(tr("Čas výpočtu:"), this);
    m_timeLabel->setObjectName(u"lCas"_s);
    m_time = display(this, u"edCas"_s);
    timeRow->addWidget(m_timeLabel);
    timeRow->addWidget(m_time);
    layout->addLayout(timeRow);

    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        // Push buttons in a QDialog are auto-default, which lets Enter press one of them without
        // the user having moved to it; a planning run should not start that way.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_planAll = button(u"btnPlanovatAllnew"_s, tr("Plánovat"));
    m_planOne = button(u"btnPlanovatStrojNew"_s, tr("Plánovat"));
    m_cancel = button(u"btnZrusit"_s, tr("Zrušit"));
    m_ok = button(u"btnOK"_s, tr("OK"));
    m_back = button(u"btnZpet"_s, tr("Zpět"));
    layout->addLayout(buttons);
    // An empty machine number means planning for all machines, so exactly one of the two equally
    // labelled buttons is visible.
    m_planAll->setVisible(machine.isEmpty());
    m_planOne->setVisible(!machine.isEmpty());
    m_cancel->hide();
    m_ok->hide();
    connect(m_planAll, &QPushButton::clicked, this, &TfrmDialogPlan::btnPlanovatAllnewClick);
    connect(m_planOne, &QPushButton::clicked, this, &TfrmDialogPlan::btnPlanovatStrojNewClick);
    connect(m_cancel, &QPushButton::clicked, this, &TfrmDialogPlan::btnZrusitClick);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_back, &QPushButton::clicked, this, &QDialog::reject);

    auto *oldPlanning = new QAction(tr("Staré plánování"), this);
    oldPlanning->setObjectName(u"Starplnovn1"_s);
    connect(oldPlanning, &QAction::triggered, this, &TfrmDialogPlan::Starplnovn1Click);
    // With this policy Qt builds the right-click menu from the widget's own actions, so
    // addAction() is all the item needs.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(oldPlanning);

    m_worker =
        std::make_unique<planning::PlanningWorker>(ui::forms::dataModules(context).context());
    // Naming the dialog as the context object makes Qt run the lambda in the dialog's thread and
    // drop the connection when the dialog goes. Texts from the run are shown in normal weight;
    // bold is kept for results and for cancelling.
    connect(m_worker.get(), &planning::PlanningWorker::statusChanged, this,
            [this](const QString &text) { setStatus(text, false); });
    connect(m_worker.get(), &planning::PlanningWorker::countingChanged, m_counting,
            &QLabel::setText);
    connect(m_worker.get(), &planning::PlanningWorker::machineChanged, this,
            [this](const QString &number, const QString &name) {
                m_number->setText(number);
                m_name->setText(name);
            });
    connect(m_worker.get(), &planning::PlanningWorker::progressChanged, this,
            &TfrmDialogPlan::showProgress);
    // The end of a run is handled in finished() alone, whatever the result; the buttons hidden by
    // start() and its wait state depend on this signal.
    connect(m_worker.get(), &planning::PlanningWorker::finished, this, &TfrmDialogPlan::finished);
}

TfrmDialogPlan::~TfrmDialogPlan() = default;

bool TfrmDialogPlan::isRunning() const
{
    return m_worker->isRunning();
}

void TfrmDialogPlan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event can come again during a run, for example when a minimised window is restored;
    // the progress on display must not be wiped then.
    if (isRunning())
        return;
    // Read here for the horizon text. The plan buttons read the settings again, so a change made
    // while the dialog stands open still counts for the run.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_settings = PlanRunStart::read(ui::forms::dataModules(m_context));
    });
    m_ok->hide();
    m_cancel->hide();
    m_back->show();
    m_back->setFocus();
    for (QLineEdit *edit : {m_number, m_name, m_row, m_total, m_status})
        edit->clear();
    m_timeLabel->hide();
    m_time->hide();
    m_bar->setValue(0);
    m_horizon->setText(PlanRunStart::horizonText(m_settings.horizon));
}

void TfrmDialogPlan::closeEvent(QCloseEvent *event)
{
    // The run ends first: its transaction never outlives the dialog.
    if (isRunning()) {
        // Closing during a run only asks for the cancel. The event is ignored, and the dialog
        // closes later, when finished() gets the cancelled result.
        btnZrusitClick();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc and the back button arrive here, and so do the calls from finished(). Those close the dialog
// only if the worker no longer reports itself as running when it emits its signal.
void TfrmDialogPlan::reject()
{
    if (isRunning()) {
        btnZrusitClick();
        return;
    }
    QDialog::reject();
}

void TfrmDialogPlan::setStatus(const QString &text, bool bold)
{
    QFont font = m_status->font();
    font.setBold(bold);
    m_status->setFont(font);
    m_status->setText(text);
}

void TfrmDialogPlan::showProgress(qint64 row, qint64 total, int percent)
{
    m_row->setText(QString::number(row));
    m_total->setText(QString::number(total));
    m_bar->setValue(percent);
}

void TfrmDialogPlan::Starplnovn1Click()
{
    m_planAll->hide();
    m_planOne->hide();
}

void TfrmDialogPlan::btnPlanovatAllnewClick()
{
    // Guards against a second run on the one worker, whose signals and outcome the dialog could
    // not tell apart.
    if (isRunning())
        return;
    // Reading the settings, building the request and starting share one guard: an error in an
    // earlier step is shown and start() is not reached, so the buttons stay as they were.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::DataModules &modules = ui::forms::dataModules(m_context);
        m_settings = PlanRunStart::read(modules);
        PlanningRun::Request request =
            PlanRunStart::forAll(modules, m_context.prompt, m_settings, false);
        request.markOwnerConnected = m_shell.planRecalculation.ownerConnected;
        start(request);
    });
}

void TfrmDialogPlan::btnPlanovatStrojNewClick()
{
    if (isRunning())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::DataModules &modules = ui::forms::dataModules(m_context);
        auto &machines = modules.get<core::modules::TDM>().fftStroje;
        // The run uses its own connection and would not see an edit still pending in this dataset,
        // so the machine is posted first. If the post fails, the error is shown and nothing is
        // planned from the old values.
        if (machines.isActive() && machines.isEditing())
            machines.post();
        m_settings = PlanRunStart::read(modules);
        PlanningRun::Request request = PlanRunStart::forMachine(modules, m_settings, m_machine);
        request.markOwnerConnected = m_shell.planRecalculation.ownerConnected;
        start(request);
    });
}

// Only asks the worker to stop and says so at once. The cancel button and the wait state stay
// until finished() runs, and the run may still end with another result, which is then the one
// shown.
void TfrmDialogPlan::btnZrusitClick()
{
    if (!isRunning())
        return;
    m_cancelPressed = true;
    setStatus(PlanningRun::cancelledText(), true);
    m_worker->cancel();
}

void TfrmDialogPlan::start(const PlanningRun::Request &request)
{
    // The run writes through its own connection: a transaction open on the
    // program's would hold it up.
    if (core::db::SaveScope::refusesRunning(m_context.connection, m_context.prompt))
        return;
    // Copied because the request is a local of the click handler and is gone by the time
    // finished() needs it.
    m_mode = request.mode;
    m_request = request;
    m_cancelPressed = false;
    // The dialog is switched to its running state before the worker starts, so finished() finds it
    // complete however soon the run ends.
    m_planAll->hide();
    m_planOne->hide();
    m_back->hide();
    m_cancel->show();
    m_cancel->setFocus();
    setStatus({}, false);
    m_wait.emplace();
    m_worker->start(request);
}

void TfrmDialogPlan::showLog(const QStringList &lines)
{
    core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing;
    // Without a log window, or with no lines, nothing opens, so callers need not check either case
    // themselves.
    if (!listing || lines.isEmpty())
        return;
    for (const QString &line : lines)
        listing->append(line);
    listing->showModal();
}

// Common clean-up comes first for every result, then the branch by result. Done and the three
// failures that show the back button can leave the dialog open; failed checks and a cancel close
// it through reject().
void TfrmDialogPlan::finished()
{
    // Ends the wait begun in start() before any message or log can open below.
    m_wait.reset();
    m_outcome = m_worker->outcome();
    m_cancel->hide();
    // The run wrote through another connection, so the program's own datasets are out of date.
    // They are read again whatever the result was.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        planning::AutomaticPlanning::readAgain(ui::forms::dataModules(m_context));
    });
    // True for the filtered mode as well as for the full one; both use the listing branch below,
    // while a single machine has its own.
    const bool all = m_mode != PlanningRun::Mode::One;
    switch (m_outcome.result) {
    case PlanningRun::Result::Done: {
        setStatus(PlanningRun::doneText(), true);
        // A run that left no item is no success to the user.
        core::data::runShowingErrors(&m_context.prompt, [this] {
            // Zero items replaces the done text set just above. The status field takes the first
            // line of the text, so "A\nB" shows A, and the warning box takes all of it. An
            // automatic run gets no box, since that would wait for somebody to answer it.
            if (PlanRunStart::plannedItems(m_context.connection, m_request) > 0)
                return;
            const QString text = PlanRunStart::nothingPlannedText(m_settings.horizon);
            setStatus(text.section(u'\n', 0, 0), true);
            if (!m_request.automatic)
                m_context.prompt.warning(text);
        });
        // The elapsed milliseconds are added to midnight and shown as a time of day: 3725000 ms
        // gives 01:02:05.
        m_time->setText(QTime(0, 0).addMSecs(int(m_outcome.elapsedMs)).toString(u"HH:mm:ss"_s));
        m_timeLabel->show();
        m_time->show();
        m_ok->show();
        m_ok->setFocus();
        // The mails go out after a full run only, not after a filtered or single-machine one. A
        // failure to send is shown but leaves the run's result as it is.
        if (m_mode == PlanningRun::Mode::All)
            core::data::runShowingErrors(&m_context.prompt, [this] {
                planning::MouldCounterMails::send(ui::forms::dataModules(m_context),
                                                  m_context.clock.now(), m_shell.generalMail);
            });
        if (all) {
            // The listing comes before accept(), so the user sees it while the dialog is still
            // there. A filtered run then closes in any case, a full run only if the settings say
            // so; otherwise the OK button waits.
            if (m_outcome.hasLines() && m_settings.showLog)
                showLog(m_outcome.listing(m_mode));
            if (m_mode == PlanningRun::Mode::Filtered || m_settings.closesAfterRun(false))
                accept();
        } else if (!m_outcome.messages.isEmpty()) {
            // For a single machine the messages are shown without asking the showLog setting, and
            // the dialog stays open for OK.
            showLog(m_outcome.messages);
        }
        break;
    }
    case PlanningRun::Result::CheckFailed:
        // A machine with check errors is not planned: the findings, then away.
        showLog(m_outcome.listing(m_mode));
        reject();
        break;
    case PlanningRun::Result::Cancelled:
        setStatus(PlanningRun::cancelledText(), true);
        // Set after a cancel and after a failure, but not after a refusal or an unknown machine,
        // where the filter is left alone.
        m_shell.filters.OnFilterRecPlan(u"JeVynech = false"_s);
        reject();
        break;
    case PlanningRun::Result::Refused:
        // The dialog stays open with the back button as the way out: OK is not offered, and the
        // plan buttons remain hidden since start().
        m_context.prompt.warning(m_outcome.error);
        m_back->show();
        break;
    case PlanningRun::Result::NotFound:
        m_context.prompt.message(PlanningRun::notFoundText());
        m_back->show();
        break;
    case PlanningRun::Result::Failed:
        m_shell.filters.OnFilterRecPlan(u"JeVynech = false"_s);
        m_context.prompt.warning(PlanningRun::failureText() + u'\n' + m_outcome.error);
        m_back->show();
        break;
    }
}

void TfrmDialogPlan::registerScreen(shell::Shell &shell, core::AppContext &context)
{
    // The factory keeps references to the context and the shell, so both must outlive the
    // registered screen. The call's argument becomes the machine number; an empty one opens the
    // dialog for all machines.
    core::Screen screen{u"TfrmDialogPlan"_s,
                        core::ScreenKind::Dialog,
                        u"sESTAVITPLN1"_s,
                        [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                            return new TfrmDialogPlan(context, shell, call.argument, call.owner);
                        },
                        {}};
    // A total recalculation of another session refuses the dialog (a mark
    // left by a copy that is gone is cleared).
    screen.mayOpen = [&shell](const core::ScreenCall &) {
        // JeSpustenPlan() answers whether a recalculation is running, so its result is negated to
        // give leave to open.
        return !shell.planRecalculation.JeSpustenPlan();
    };
    shell.screens.add(std::move(screen));
}

} // namespace maintenance
