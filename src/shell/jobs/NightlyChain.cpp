/*
 * A tick passes three gates: the switch, the user and the once-a-day check. The imports then run
 * at once, while the planning and the mail are handed to the defer function as one piece of work,
 * which keeps their order.
 */
#include "shell/jobs/NightlyChain.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/schema/upgrade/ParamRow.h"
#include "shell/Shell.h"
#include "shell/jobs/DailyRun.h"
#include "shell/jobs/JobLog.h"
#include "shell/jobs/JobOwners.h"

#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;

namespace shell::jobs {

NightlyChain::NightlyChain(JobEnvironment environment,
                           std::function<void(std::function<void()>)> defer)
    : m_env(environment)
    , m_defer(std::move(defer))
{
    if (!m_defer)
        m_defer = [](std::function<void()> work) { QTimer::singleShot(0, std::move(work)); };
}

bool NightlyChain::PustPlanTimer()
{
    const core::schema::ParamRow param(m_env.context.connection);
    // An empty SpustAutoPlanUIS reads as 0 and would equal a user code of 0, so the code must also
    // be positive.
    if (!param.value(u"SpustAutoPlan"_s).toBool()
        || param.value(u"SpustAutoPlanUIS"_s).toInt() != m_env.shell.userCode()
        || m_env.shell.userCode() <= 0)
        return false;
    // Asked after the other gates, so a workstation that is not meant to run the chain does not
    // consult the daily record.
    if (!m_env.daily.due(u"PustPlan"_s, DailyRun::timeOf(param.value(u"SpustAutoPlanV"_s))))
        return false;

    const JobOwners &owners = m_env.owners;
    if (param.value(u"AutoDiag"_s).toBool() && param.value(u"JeDavkaTxt"_s).toBool()
        && !param.value(u"CestaDG"_s).toString().trimmed().isEmpty())
        m_env.log.run(u"AutoImportDavkyDG"_s, owners.AutoImportDavkyDG);

    // The path's first two characters are a drive; only the rest names the file.
    if (!param.value(u"MTBFpath"_s).toString().mid(2).trimmed().isEmpty() && owners.mtbfImport) {
        // Caught here and not through JobLog::run, because a failure also adds a dated line to a
        // file of its own.
        try {
            owners.mtbfImport();
        } catch (const std::exception &error) {
            m_env.log.appendLine(u"MTBFerror.log"_s,
                                 m_env.context.clock.today().toString(u"dd.MM.yyyy"_s)
                                     + u" Error!!!"_s);
            m_env.log.failure(u"MTBF"_s, QString::fromUtf8(error.what()));
        }
    }

    // Read again: a recalculation may have started since the tick began. The
    // planning runs after the tick returns, the mail after the planning.
    const bool plan =
        !core::schema::ParamRow(m_env.context.connection).value(u"JeTransPlan"_s).toBool();
    // Captures this, so the chain must outlive the deferred work. The plan flag is fixed now; when
    // it is false, only the planning is left out and the mail still runs.
    m_defer([this, plan] {
        if (plan)
            m_env.log.run(u"PustPlan"_s, m_env.owners.autoPlanning);
        m_env.log.run(u"PodlimitMail"_s, m_env.owners.belowMinimumMail);
    });
    return true;
}

} // namespace shell::jobs
