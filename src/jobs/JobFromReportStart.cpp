/*
 * Carries a failure report into a job and back in three steps: takeSeries prepares the job
 * headers, start appends and fills a new one, and finish postpones the report once a job for it is
 * found in the database. start leaves the header unposted, so it has to be saved between start and
 * finish. start also reads the series back from AktRadaZak, so takeSeries must have succeeded
 * first.
 */
#include "jobs/JobFromReportStart.h"

#include "core/data/DataModules.h"
#include "jobs/WritableJobs.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmdiag/IssuedDocumentPostponement.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

JobFromReportStart::JobFromReportStart(core::modules::TDMzak &dm, qint64 report)
    : m_dm(dm)
    , m_report(report)
{
}

bool JobFromReportStart::takeSeries()
{
    const auto &user = m_dm.modules().get<core::modules::TDM>();
    const int series = m_dm.context()
                           .connection
                           .scalar(u"SELECT IDradyZAKzHlas FROM UisParam WHERE KodUIS = ?"_s,
                                   {user.loggedUserCode()})
                           .toInt();
    // A missing parameter row and an empty series both read as 0 and end here, before the module's
    // series or filter is touched.
    if (series <= 0)
        return false;
    m_dm.AktRadaZak() = series;
    makeJobsWritable(m_dm);
    core::data::TableDataset &headers = m_dm.fftZakH;
    headers.isActive() ? headers.refresh() : headers.open();
    const QString filter = u"[PorHlas] = "_s + QString::number(m_report);
    headers.setFilterOptions({});
    if (headers.filterText() != filter)
        headers.setFilterText(filter);
    headers.setFiltered(true);
    return true;
}

void JobFromReportStart::start()
{
    QSqlQuery found = m_dm.context().connection.exec(
        u"SELECT EvidCislo, NaklStredisko, ZkratkaHlas, Kdo, VyresitDo, Popis FROM Hlaseni "
        u"WHERE PorHlas = ?"_s,
        {m_report});
    // Without the report no header is appended.
    if (!found.next())
        return;
    core::data::TableDataset &job = m_dm.fftZakH;
    job.append();
    job[u"PorHlas"_s] = m_report;
    job[u"IDradyZak"_s] = m_dm.AktRadaZak();
    job[u"EvidCislo"_s] = found.value(0);
    job[u"NaklStred"_s] = found.value(1);
    job[u"NazevZak"_s] = found.value(2);
    job[u"Zadavatel"_s] = found.value(3);
    if (const QDateTime due = found.value(4).toDateTime(); due.isValid())
        job[u"AktTermin"_s] = due;
    const QString text = found.value(5).toString();
    // The new record may already hold a description, so the report's text goes on a new line below
    // it instead of replacing it.
    if (!text.isEmpty()) {
        const QString before = job[u"PopisZak"_s].asString();
        job[u"PopisZak"_s] = before.isEmpty() ? text : before + u"\r\n"_s + text;
    }
}

bool JobFromReportStart::finish()
{
    // A repeated call returns false although the first one did the work, so false alone does not
    // mean that no job exists.
    if (m_finished)
        return false;
    QSqlQuery stored = m_dm.context().connection.exec(
        u"SELECT PCisZak FROM ZakH WHERE PorHlas = ? ORDER BY CisZak"_s, {m_report});
    if (!stored.next())
        return false;
    // The number is copied out first, because the query's values cannot be read after finish().
    const QString number = stored.value(0).toString();
    stored.finish();
    m_finished = true;
    const auto &user = m_dm.modules().get<core::modules::TDM>();
    return core::modules::tdmdiag::IssuedDocumentPostponement(
               m_dm.context().connection, {u"TypResHlasZak"_s, tr("Vytvořena Zakázka č. :")})
        .postpone(m_report, number, user.loggedUserCode(), user.loggedUserName(),
                  m_dm.context().now());
}

} // namespace jobs
