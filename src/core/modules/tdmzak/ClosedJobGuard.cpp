/*
 * Decides whether a finished job is closed to changes and puts the delete question for job
 * records. Both the job's end and the closed period are read from the database on every call, so
 * the answer doesn't depend on what a dataset has loaded.
 */
#include "core/modules/tdmzak/ClosedJobGuard.h"

#include "core/app/Prompt.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "core/db/QuotedSql.h"

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;

namespace {

QString deleteQuestion()
{
    return QCoreApplication::translate("TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?");
}

} // namespace

ClosedJobGuard::ClosedJobGuard(TDMzak &dm)
    : m_dm(dm)
{
}

bool ClosedJobGuard::frozen(const QVariant &job) const
{
    // A null job, which currentJob gives when no job is open, counts as not frozen.
    if (job.isNull())
        return false;
    db::Connection &connection = m_dm.context().connection;
    QSqlQuery header = connection.exec(
        db::quotedSql(connection, u"SELECT {JeKon}, {UcoEnd} FROM {ZakH} WHERE {CisZak} = ?"_s),
        {job});
    if (!header.next() || !header.value(0).toBool())
        return false;
    const QString end = header.value(1).toString();
    const QString closed =
        connection.scalar(db::quotedSql(connection, u"SELECT {ZakUco} FROM {Param}"_s)).toString();
    // The periods compare as text, so both must be written in one fixed-width form with the larger
    // unit first. An empty end sorts first and freezes a finished job.
    return end <= closed;
}

void ClosedJobGuard::check(const QVariant &job) const
{
    if (!m_dm.PrepocetZakBezi && frozen(job))
        data::refuse(m_dm.context().prompt, tr("Zakázka je již ukončena, nelze změnit!"));
}

void ClosedJobGuard::confirmDelete() const
{
    data::requireDeleteYes(m_dm.context().prompt, deleteQuestion());
}

void ClosedJobGuard::confirmDeleteYesNo() const
{
    data::requireYes(m_dm.context().prompt, deleteQuestion());
}

QVariant ClosedJobGuard::currentJob() const
{
    const data::TableDataset &jobs = m_dm.fftZakH;
    if (!jobs.isActive() || jobs.isEmpty())
        return {};
    return jobs[u"CisZak"_s].value();
}

} // namespace core::modules::tdmzak
