#include "shell/jobs/DispatchedJobs.h"

#include "core/app/AppContext.h"
#include "core/schema/upgrade/ParamRow.h"
#include "shell/Shell.h"
#include "shell/jobs/DailyRun.h"
#include "shell/jobs/JobLog.h"
#include "shell/jobs/JobOwners.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace shell::jobs {

DispatchedJobs::DispatchedJobs(JobEnvironment environment)
    : m_env(environment)
{
}

int DispatchedJobs::HlasExpMinutes() const
{
    const core::schema::ParamRow param(m_env.context.connection);
    if (!param.value(u"HlasExp"_s).toBool() || !isUser(u"HlasExpUIS"_s))
        return 0;
    return std::max(0, param.value(u"HlasExpInt"_s).toInt());
}

int DispatchedJobs::HlasPellarMinutes() const
{
    if (!isUser(u"HlasPellarUIS"_s))
        return 0;
    return std::max(
        0, core::schema::ParamRow(m_env.context.connection).value(u"InterHlasPellar"_s).toInt());
}

int DispatchedJobs::SynchronizaceMinutes() const
{
    const int user = m_env.shell.userCode();
    QSqlQuery row =
        m_env.context.connection.exec(u"SELECT AutoStart, AutoInt, AutoUIS FROM LUDROWparam"_s);
    if (user <= 0 || !row.next() || !row.value(0).toBool() || row.value(2).toInt() != user)
        return 0;
    const int minutes = row.value(1).toInt();
    return minutes >= 1 && minutes <= 1440 ? minutes : 0;
}

bool DispatchedJobs::PustInvTimer()
{
    const core::schema::ParamRow param(m_env.context.connection);
    if (!param.value(u"SpustAutoInv"_s).toBool() || param.value(u"JeInventura"_s).toBool()
        || param.value(u"JeUcoSkl"_s).toBool() || !isUser(u"SpustAutoInvUIS"_s)
        || param.value(u"JeTransPlan"_s).toBool() || !m_env.owners.PustInv)
        return false;
    if (!m_env.daily.due(u"PustInv"_s, DailyRun::timeOf(param.value(u"SpustAutoInvV"_s))))
        return false;
    return m_env.log.run(u"PustInv"_s, m_env.owners.PustInv);
}

bool DispatchedJobs::HlasDenniTestTimer()
{
    if (!isUser(u"DenniTestHlasUIS"_s) || !m_env.owners.HlasDenniTest)
        return false;
    const QTime at = DailyRun::timeOf(
        core::schema::ParamRow(m_env.context.connection).value(u"DenniTestHlasKdy"_s));
    if (!m_env.daily.due(u"HlasDenniTest"_s, at))
        return false;
    return m_env.log.run(u"HlasDenniTest"_s, m_env.owners.HlasDenniTest);
}

bool DispatchedJobs::HlasExpTimer()
{
    if (HlasExpMinutes() <= 0)
        return false;
    return m_env.log.run(u"HlasExp"_s, m_env.owners.HlasExp);
}

bool DispatchedJobs::HlasPellarTimer()
{
    if (HlasPellarMinutes() <= 0)
        return false;
    return m_env.log.run(u"HlasPellar"_s, m_env.owners.HlasPellar);
}

bool DispatchedJobs::RavellaImportTimer()
{
    const core::schema::ParamRow param(m_env.context.connection);
    const QString file = param.value(u"RavellaTXT"_s).toString().trimmed();
    if (!param.value(u"RavellaImport"_s).toBool() || !isUser(u"RavellaUIS"_s) || file.isEmpty()
        || !QFileInfo::exists(QDir(file).filePath(u"NahradniDily.txt"_s)))
        return false;
    return m_env.log.run(u"RavellaImport"_s, m_env.owners.RavellaImport);
}

bool DispatchedJobs::SynchronizaceTimer()
{
    if (SynchronizaceMinutes() <= 0)
        return false;
    return m_env.log.run(u"Synchronizace"_s, m_env.owners.Synchronizace);
}

bool DispatchedJobs::isUser(const QString &field) const
{
    const int user = m_env.shell.userCode();
    return user > 0
        && core::schema::ParamRow(m_env.context.connection).value(field).toInt() == user;
}

} // namespace shell::jobs
