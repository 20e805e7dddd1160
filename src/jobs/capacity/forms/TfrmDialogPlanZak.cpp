/*
 * Shows the dialog that runs the planning in a PlanningThread and follows it to its end. The
 * constructor builds the widgets and wires the thread's signals, plan() locks the buttons and
 * starts the thread, showStep() paints its progress, and finish() reads the outcome and lets the
 * user leave. The horizon and the closing flag are fixed at construction, so one dialog serves one
 * set of inputs.
 */
#include "jobs/capacity/forms/TfrmDialogPlanZak.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "jobs/capacity/PlanningThread.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::capacity::forms {

// The window flags ask for a title bar without a system menu or close button, so leaving goes
// through reject(). The thread is a child of the dialog and is destroyed with it.
TfrmDialogPlanZak::TfrmDialogPlanZak(core::AppContext &context, PlanningHorizon::Result horizon,
                                     bool closing, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
    , m_horizon(std::move(horizon))
    , m_closing(closing)
    , m_thread(new PlanningThread(context.connection.params(), this))
{
    setObjectName(u"TfrmDialogPlanZak"_s);
    setWindowTitle(tr("Plánování zakázek"));
    Label1 = new QLabel(m_horizon.text(), this);
    Label1->setObjectName(u"Label1"_s);
    Label2 = new QLabel(this);
    Label2->setObjectName(u"Label2"_s);
    edStav = new QLineEdit(this);
    edStav->setObjectName(u"edStav"_s);
    edStav->setReadOnly(true);
    P1 = new QProgressBar(this);
    P1->setObjectName(u"P1"_s);
    P1->setRange(0, 100);
    P1->setValue(0);
    P1->setFormat(tr("probíhá výpočet") + u" %p%"_s);
    btnPlanovat = new QPushButton(tr("Plánovat"), this);
    btnPlanovat->setObjectName(u"btnPlanovat"_s);
    btnZpet = new QPushButton(tr("Zavřít"), this);
    btnZpet->setObjectName(u"btnZpet"_s);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPlanovat);
    buttons->addWidget(btnZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto *state = new QHBoxLayout;
    state->addWidget(Label2);
    state->addWidget(edStav, 1);
    layout->addLayout(state);
    layout->addWidget(P1);
    layout->addLayout(buttons);

    connect(btnPlanovat, &QPushButton::clicked, this, &TfrmDialogPlanZak::plan);
    connect(btnZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_thread, &PlanningThread::progressChanged, this, &TfrmDialogPlanZak::showStep);
    connect(m_thread, &PlanningThread::finished, this, &TfrmDialogPlanZak::finish);
}

TfrmDialogPlanZak::~TfrmDialogPlanZak() = default;

bool TfrmDialogPlanZak::isRunning() const
{
    return m_thread->isRunning();
}

void TfrmDialogPlanZak::reject()
{
    // Esc while the run works does not leave it.
    if (!isRunning())
        QDialog::reject();
}

void TfrmDialogPlanZak::plan()
{
    // btnPlanovat is never enabled again, not even by finish(), so a second call does nothing
    // after a failed run either.
    if (isRunning() || !btnPlanovat->isEnabled())
        return;
    btnPlanovat->setEnabled(false);
    btnZpet->setEnabled(false);
    showStep(1, 0);
    // The date is read from the clock once, here, and the whole run gets that one value even if it
    // passes midnight.
    m_thread->start(
        {.today = m_context.clock.now().date(), .horizonEnd = m_horizon.end, .closing = m_closing});
}

void TfrmDialogPlanZak::showStep(int step, int percent)
{
    Label2->setText(QString::number(step) + u'/' + QString::number(CapacityPlanning::stepCount));
    edStav->setText(CapacityPlanning::stepText(step));
    P1->setValue(percent);
}

void TfrmDialogPlanZak::finish()
{
    // The outcome is read only in this slot, after the thread has signalled its end.
    const PlanningThread::Outcome &outcome = m_thread->outcome();
    btnZpet->setEnabled(true);
    if (outcome.failed) {
        edStav->setText(tr("CHYBA!"));
        m_context.prompt.error(outcome.error);
    } else {
        // On failure the bar keeps the last reported percentage; only success moves it to 100.
        edStav->setText(tr("HOTOVO"));
        P1->setValue(100);
        if (!outcome.newPeriod.isEmpty()) {
            // The program's own copy of the settings reads the new period.
            if (m_context.modules) {
                auto &param = m_context.modules->get<core::modules::TDM>().fftParam;
                // A settings dataset that is not open is left alone.
                if (param.isActive())
                    param.refresh();
            }
            m_context.prompt.message(tr("Nastaveno nové ZakUco : ") + outcome.newPeriod);
        }
    }
    // Emitted after success and failure alike, once the buttons and texts show the result.
    Q_EMIT runEnded();
}

} // namespace jobs::capacity::forms
