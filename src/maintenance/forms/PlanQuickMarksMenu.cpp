/*
 * Adds a bulk submenu to the plan list's row menu and carries out its four actions. Marking and
 * unmarking work on the plan dataset through a QuickMarks made for the logged-in user, and refresh
 * the list afterwards. The write-off starts from the user's own marks instead, locates each row
 * through a hook and hands it to PlanRowActions. Its progress panel and its bulk entry values are
 * shared with the shell and the context, so it resets them before the run and clears up after it.
 */
#include "maintenance/forms/PlanQuickMarksMenu.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/planview/QuickMarks.h"
#include "shell/Shell.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

// The row menu is the QObject parent, so this object is deleted with it. The owner, context, shell
// and actions are kept as references and must outlive that menu; the hooks are moved in and belong
// to this object.
PlanQuickMarksMenu::PlanQuickMarksMenu(ui::forms::RegisterWindow &owner, core::AppContext &context,
                                       shell::Shell &shell, planview::PlanRowActions &actions,
                                       QMenu &rowMenu, Hooks hooks)
    : QObject(&rowMenu)
    , m_owner(owner)
    , m_context(context)
    , m_shell(shell)
    , m_actions(actions)
    , m_hooks(std::move(hooks))
{
    m_menu = rowMenu.addMenu(tr("Hromadný rychlý zápis"));
    m_menu->setObjectName(u"Hromadnrychlzpis1"_s);
    // Returns the action so that the filter-dependent items can be collected. The bulk write-off
    // drops the result and therefore stays enabled without a filter.
    const auto addMark = [this](const QString &name, const QString &caption, auto handler) {
        QAction *action = m_menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_markItems = {
        addMark(u"OznacitA"_s, tr("Označit vše vybrané jako provedené rychlým zápisem (A) "),
                [this] { markAll(u"A"_s); }),
        addMark(u"OznacitN"_s, tr("Označit vše vybrané jako neprovedené rychlým zápisem  (N) "),
                [this] { markAll(u"N"_s); }),
        addMark(u"ZrusitMoje"_s, tr("Zrušit u vybraných moje označení rychlého zápisu"),
                [this] { cancelMyMarks(); }),
    };
    addMark(u"Hromadnzpis1"_s, tr("Hromadný zápis"), [this] { writeOffMarked(); });
    // Marking the listed rows needs a filter in force.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        // Worked out afresh at each opening, since the filter can change in between. A window
        // without a filter object counts as unfiltered and greys the three items.
        const bool lit = m_owner.filter() && m_owner.filter()->lit();
        for (QAction *item : std::as_const(m_markItems))
            item->setEnabled(lit);
    });
}

// "A" goes through with an empty message; "N" needs a text from the user first.
void PlanQuickMarksMenu::markAll(const QString &mark)
{
    core::AppContext &context = m_context;
    QString message;
    if (mark == u"N"_s) {
        // A cancelled prompt and an empty text both end here, before any row has been marked.
        const std::optional<QString> text = context.prompt.input(u"Message"_s, u"Message"_s);
        if (!text || text->isEmpty())
            return;
        message = *text;
    }
    core::data::runShowingErrors(&context.prompt, [&] {
        core::modules::TDM &m = tdm(context);
        planview::QuickMarks::Marking result;
        {
            // The inner block ends the wait cursor before the warning is shown, so the user does
            // not answer a message under a busy cursor.
            const core::services::WaitCursor wait;
            planview::QuickMarks marks(context.connection, m.loggedUserCode());
            result = marks.markListed(m.fftPlan, mark, message);
            m.fftPlan.refresh();
        }
        // Rows that could not be marked do not fail the run: they are counted, and the user gets
        // one warning with the total.
        if (result.notAllowed > 0)
            context.prompt.message(planview::QuickMarks::notMarked(result.notAllowed),
                                   core::Prompt::Icon::Warning);
    });
}

void PlanQuickMarksMenu::cancelMyMarks()
{
    core::AppContext &context = m_context;
    core::data::runShowingErrors(&context.prompt, [&] {
        const core::services::WaitCursor wait;
        core::modules::TDM &m = tdm(context);
        planview::QuickMarks marks(context.connection, m.loggedUserCode());
        marks.cancelListed(m.fftPlan);
        m.fftPlan.refresh();
    });
}

// Takes all the rows the user has marked, so the filter on the list does not decide what is
// written off.
void PlanQuickMarksMenu::writeOffMarked()
{
    core::AppContext &context = m_context;
    core::data::TableDataset &plan = tdm(context).fftPlan;
    core::data::runShowingErrors(&context.prompt, [&] {
        plan.checkBrowseMode();
        const planview::QuickMarks marks(context.connection, tdm(context).loggedUserCode());
        const std::vector<planview::QuickMarks::MarkedRow> rows = marks.userMarks();
        // Applies just to installations named in the setting. One repair stops the whole batch:
        // with nine other rows and one "Oprava", none of the ten is written off.
        if (m_hooks.installationIn(u"Plan/BulkWithoutRepairsInstallations"_s)
            && std::any_of(rows.begin(), rows.end(),
                           [](const auto &row) { return row.type == u"Oprava"_s; })) {
            context.prompt.message(tr("Nelze hromadně odepsat, výběr obsahuje opravu!"),
                                   core::Prompt::Icon::Warning);
            return;
        }
        // With no marks the method ends silently; the question is put only when there is a count
        // to show.
        if (rows.empty()
            || !context.prompt.confirm(planview::QuickMarks::bulkQuestion(int(rows.size()))))
            return;
        // Fetched once, after the confirmation, and used for each row of the batch.
        const planview::PlanRowActions::MachineRegister machines = m_hooks.machineRegister();
        m_shell.progress.setPosition(0);
        m_shell.progress.ProgressPanelShow();
        // Each batch chooses its date and pattern afresh.
        context.shellValues.bulkEntry = {};
        // A scope guard, so the panel is hidden and the batch's choices are cleared even when an
        // exception leaves the run. Left in place, those choices would carry over into a later
        // write-off.
        const auto hide = qScopeGuard([this, &context] {
            m_shell.progress.ProgressPanelHide();
            context.shellValues.bulkEntry = {};
        });
        planview::QuickMarks::writeOffAll(
            rows,
            [this](const planview::QuickMarks::MarkedRow &row) {
                return m_hooks.locateRow({row.machine, row.kind, row.pc});
            },
            [&](const planview::QuickMarks::MarkedRow &row) {
                // A refused row told the user why; the run goes on.
                core::data::runShowingErrors(&context.prompt, [&] {
                    // Each row is written off with its own mark, so one batch can mix performed
                    // and not performed rows. The error handler around this call is separate from
                    // the outer one, which would end the batch at the first failure.
                    m_actions.writeOff({row.machine, row.kind, row.pc}, machines, row.mark);
                });
            },
            [this](int percent) {
                // The loop keeps control from the event loop, so pending events are processed here
                // to let the panel repaint.
                m_shell.progress.setPosition(percent);
                QApplication::processEvents();
            });
        plan.refresh();
    });
}

} // namespace maintenance::forms
