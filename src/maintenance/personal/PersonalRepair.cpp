/*
 * Carries out the personal repair command as a chain of checks, each of which can end it: machines
 * exist, one is picked, the worker's open job is settled where the installation asks for it, and
 * the machine and kind pass. Only then is the repair handed to the writeRepair hook. Settling
 * commits its own change before the machine is checked. Messages go to the user from the step that
 * refuses, so run itself just returns false.
 */
#include "maintenance/personal/PersonalRepair.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/ReadOnlyMode.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/workpanel/WorkRows.h"
#include "maintenance/workpanel/WorkerIdentity.h"

using namespace Qt::StringLiterals;

namespace maintenance::personal {

namespace {

const QString lineBreak = u"\r\n"_s;

core::modules::TDM &tdm(core::AppContext &context)
{
    return context.modules->get<core::modules::TDM>();
}

} // namespace

PersonalRepair::PersonalRepair(core::AppContext &context, Hooks hooks)
    : m_context(context)
    , m_hooks(std::move(hooks))
{
}

bool PersonalRepair::run()
{
    using core::modules::tdm2::installationRule;
    if (!m_context.connection.exec(u"SELECT 1 FROM Stroje LIMIT 1"_s).next())
        return false;
    // No value and an empty machine number are both taken as nothing picked.
    const std::optional<QString> machine = m_hooks.pickMachine(tr("Výběr stroje", "IDS_1234"));
    if (!machine || machine->isEmpty())
        return false;
    const bool settling = installationRule(tdm(m_context), u"PersonalRepair/TimeSettling"_s);
    // The installation whose write-off refuses a worker with unfinished work
    // lets its own personal repair through; the one that settles the time
    // has its entry started as a personal repair.
    const bool marked =
        settling || installationRule(tdm(m_context), u"WriteOffUnfinishedWorkInstallations"_s);
    if (settling) {
        // The report panel's worker: the logged user's unless a card named another.
        using maintenance::workpanel::WorkerIdentity;
        WorkerIdentity worker(
            m_context.connection, m_context.shellValues.reportPanel,
            m_context.shellValues.PanelKodUIS,
            WorkerIdentity::loggedUser(m_context.connection, tdm(m_context).loggedUserCode()));
        // Stays false when an error is raised before the assignment, so a failure in finding the
        // worker or closing the job also ends the command. The worker is asked for only after
        // atOpening.
        bool settled = false;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            worker.atOpening();
            settled = settleTime(worker.worker());
        });
        if (!settled)
            return false;
    }
    const std::optional<QString> kind = check(*machine);
    if (!kind)
        return false;
    // Named so that it lives until the return and covers the whole hook call; an unnamed temporary
    // would end on this very line.
    const core::data::ReadOnlyLift lift(m_context.readOnly);
    return m_hooks.writeRepair(*machine, *kind, marked);
}

// The checks run from the machine to the kind to the user's right, and the first that fails shows
// its message and gives no kind.
std::optional<QString> PersonalRepair::check(const QString &machine)
{
    core::db::Connection &db = m_context.connection;
    core::Prompt &prompt = m_context.prompt;
    if (db.scalar(u"SELECT JeMimoProvoz FROM Stroje WHERE EvidCislo = ?"_s, {machine}).toBool()) {
        prompt.message(tr("Tento stroj je mimo provoz. Nelze plánovat.", "IDS_1764"),
                       core::Prompt::Icon::Warning);
        return std::nullopt;
    }
    auto &dm = tdm(m_context);
    const QString kind =
        db.scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    // An empty kind is refused without asking the database. A kind set for the user but since
    // removed from StupneUdrzby takes the same way, with its name in the message.
    if (kind.isEmpty()
        || !db.exec(u"SELECT 1 FROM StupneUdrzby WHERE Nazev = ?"_s, {kind}).next()) {
        prompt.message(tr("Osobní kód opravy \"", "IDS_1625") + kind
                           + tr("\" není v druzích údržby. Opravte!", "IDS_1626"),
                       core::Prompt::Icon::Information);
        if (m_hooks.openHelp)
            m_hooks.openHelp();
        return std::nullopt;
    }
    if (!dm.kindRights.KontrolaDrUdrRights(kind)) {
        prompt.message(tr("Nemáte přiděleno právo na tento druh údržby!", "IDS_1235"),
                       core::Prompt::Icon::Warning);
        return std::nullopt;
    }
    return kind;
}

bool PersonalRepair::settleTime(quint32 worker)
{
    using maintenance::workpanel::WorkRows;
    WorkRows rows(m_context.connection, m_context.clock);
    // No open row means there is nothing to settle and the repair may go on. One row can be closed
    // after the user agrees; two or more are refused, and the message names only the first.
    const std::vector<WorkRows::OpenRow> open = rows.openRows(worker);
    if (open.empty())
        return true;
    const WorkRows::OpenRow &first = open.front();
    const QString lines = tr("Oprava: ") + first.record.machine + u'/' + first.record.kind + u'/'
        + QString::number(first.record.pc) + lineBreak + tr("Čas od:") + u' '
        + first.from.toString(u"hh:mm:ss"_s);
    core::Prompt &prompt = m_context.prompt;
    if (open.size() >= 2) {
        prompt.message(tr("Máte započatou jinou nedokončenou práci. Nelze.") + lineBreak + lines,
                       core::Prompt::Icon::Information);
        return false;
    }
    if (!prompt.confirm(tr("Máte započatou jinou nedokončenou práci.") + lineBreak + lines
                        + lineBreak + tr("Chcete přerušit tuto vaší předchozí práci?")))
        return false;
    // Read after the user has answered, so the time the question stood open still counts towards
    // the interrupted job.
    const QDateTime now = rows.now();
    // The day rows and the closed row are one change.
    return core::data::runShowingErrors(&prompt, [&] {
        const core::data::ReadOnlyLift lift(m_context.readOnly);
        core::db::SaveScope scope(m_context.connection);
        // The worker is locked before his row is closed, inside the same scope. An error in either
        // call skips the commit.
        rows.lockWorker(worker);
        rows.close(first, now, WorkRows::Closing::Start);
        scope.commit();
    });
}

} // namespace maintenance::personal
