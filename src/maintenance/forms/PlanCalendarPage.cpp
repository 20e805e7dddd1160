/*
 * Connects the calendar tab to the plan list held in the data module's fftPlan. The constructor
 * builds the tab with callbacks into the other screens, shown() hands it the list's current row
 * and planned day, and left() moves the list to the item the tab reports as chosen. Steps that
 * refresh or reposition the list run inside runShowingErrors with the context's prompt. The worker
 * on display at leaving is kept until takeWorker() collects it.
 */
#include "maintenance/forms/PlanCalendarPage.h"

#include "maintenance/forms/calendar/PlanCalendarTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/requests/WorkerPickerRequest.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/plan/forms/PlanPrints.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QLayout>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

PlanCalendarPage::PlanCalendarPage(core::AppContext &context, shell::Shell &shell,
                                   planview::PlanRowActions &actions, QWidget &page, Hooks hooks)
    : QObject(&page)
    , m_context(context)
    , m_shell(shell)
    , m_actions(actions)
    , m_hooks(std::move(hooks))
{
    // The page must already have a layout, because the next line uses it unchecked. Adding the tab
    // makes it a child of the page, which also owns this object.
    m_tab = build(page);
    page.layout()->addWidget(m_tab);
}

PlanCalendarTab *PlanCalendarPage::build(QWidget &page)
{
    core::modules::TDM &m = tdm(m_context);
    // The callbacks capture this object and a reference to the data module, so both have to
    // outlive the tab.
    PlanCalendarTab::Hooks hooks;
    hooks.hasRight = m_hooks.hasRight;
    // Both flags are read at each call, so a change takes effect without rebuilding the tab.
    hooks.readOnly = [&m] { return m.loggedUserReadOnly() || m.PlanReadOnlyForScreens; };
    hooks.writeOff = [this, &m](const planview::PlanKey &key) {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            const core::services::WaitCursor wait;
            m_actions.writeOff(key, m_hooks.machineRegister());
            // Comes after the write-off so that the list reads its result; an exception from the
            // write-off skips it.
            m.fftPlan.refresh();
        });
    };
    hooks.machineCard = [this, &m](const planview::PlanKey &key) {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            m.fftPlan.checkBrowseMode();
            m_actions.machineCard(key, m_hooks.machineRegister());
        });
    };
    hooks.printWorkOrder = [this](const planview::PlanKey &key) { printWorkOrder(key); };
    hooks.planRepair = [this](QDate day) {
        // The day travels through shared shell state, not as an argument, so it has to be stored
        // before the screen opens.
        m_shell.state.DatumPlanOpravy = day;
        m_shell.screens.openMenuItem(u"Hlen1"_s);
    };
    hooks.chooseWorkers = [this] { return chooseWorkers(); };
    hooks.markOwnerConnected = [this] {
        // The first operand tests that a callback is set; without one the answer is false.
        return m_shell.planRecalculation.ownerConnected
            && m_shell.planRecalculation.ownerConnected();
    };
    hooks.listChanged = [this, &m] {
        core::data::runShowingErrors(&m_context.prompt, [&m] { m.fftPlan.refresh(); });
    };
    hooks.captions = [this] {
        using Captions = planview::calendar::CalendarItems::Captions;
        // The first match wins: an installation listed under both settings gets ParentMachine, one
        // listed under neither gets Stored.
        if (m_hooks.installationIn(u"Plan/CalendarParentCaptionInstallations"_s))
            return Captions::ParentMachine;
        if (m_hooks.installationIn(u"Plan/CalendarReportCaptionInstallations"_s))
            return Captions::Report;
        return Captions::Stored;
    };
    return new PlanCalendarTab(m_context, m.fftPlan, std::move(hooks), &page);
}

std::vector<planview::calendar::CalendarWorkers::Worker> PlanCalendarPage::chooseWorkers()
{
    std::vector<planview::calendar::CalendarWorkers::Worker> chosen;
    // Without a registered picker the result is empty, just as when no numbers come back.
    if (!m_shell.screens.contains(u"TfrmCisPrac"_s))
        return chosen;
    QStringList numbers;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::requests::WorkerPickerRequest request;
        request.filter = core::requests::WorkerPickerRequest::Filter::Rights;
        request.text = u"(JeNeaktivni=False)"_s;
        m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &numbers);
    });
    for (const QString &text : std::as_const(numbers)) {
        const quint32 number = text.toUInt();
        chosen.push_back(
            {number,
             m_context.connection
                 .scalar(u"SELECT KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s, {number})
                 .toString()
                 .trimmed()});
    }
    return chosen;
}

void PlanCalendarPage::shown()
{
    core::data::TableDataset &plan = tdm(m_context).fftPlan;
    // On a closed or empty list both stay unset, and the tab gets no row and an invalid day.
    std::optional<qint64> current;
    QDate day;
    if (plan.isActive() && !plan.isEmpty()) {
        current = plan[u"ID"_s].value().toLongLong();
        day = plan[u"DatumP"_s].value().toDate();
        // Second attempt for a value that does not convert straight to a date but does read as a
        // date with time. If both fail, the day stays invalid.
        if (!day.isValid())
            day = plan[u"DatumP"_s].value().toDateTime().date();
    }
    m_tab->showOn(current, day);
}

void PlanCalendarPage::left()
{
    m_worker = m_tab->worker();
    const std::optional<qint64> chosen = m_tab->leave();
    core::data::TableDataset &plan = tdm(m_context).fftPlan;
    // With item 42 chosen, a list on row 42 is left alone and one on row 17 goes on to the locate.
    // An empty list stands on nothing, so the search is still tried.
    if (!chosen || !plan.isActive()
        || (!plan.isEmpty() && plan[u"ID"_s].value().toLongLong() == *chosen))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        plan.locate(u"ID"_s, {*chosen});
    });
}

void PlanCalendarPage::reloadIfVisible()
{
    // Qt also reports a widget as not visible when one of its parents is hidden, so a calendar
    // behind another page reads nothing.
    if (m_tab->isVisible())
        m_tab->reload();
}

void PlanCalendarPage::printWorkOrder(const planview::PlanKey &key)
{
    // The work order prints the machine's plan row the machine register's
    // plan tab stands on.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::modules::TDM &m = tdm(m_context);
        if (!m.fftStroje.isActive())
            m.fftStroje.open();
        // The register has to stand on the machine before the plan detail is opened and searched;
        // if the machine is not found, nothing is printed.
        if (!m.fftStroje.locate(u"EvidCislo"_s, {key.machine}, {.caseInsensitive = true}))
            return;
        if (!m.fftPlanDetail.isActive())
            m.fftPlanDetail.open();
        if (m.fftPlanDetail.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, key.values()))
            machines::PlanPrints(m_context, m_shell).Pracpkaz1Click();
    });
}

} // namespace maintenance::forms
