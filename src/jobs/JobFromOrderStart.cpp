/*
 * Makes a job for a purchase order in two steps: takeSeries looks up the series and keeps it in
 * m_series, and create appends and posts the header with it. The caller must run takeSeries first
 * and stop when it returns false, since create uses m_series unchecked. linkedJob only reads, so
 * it can be asked beforehand whether the order's number is already taken by a job.
 */
#include "jobs/JobFromOrderStart.h"

#include "core/data/DataModules.h"
#include "jobs/WritableJobs.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

JobFromOrderStart::JobFromOrderStart(core::modules::TDMzak &dm, QString orderNumber)
    : m_dm(dm)
    , m_orderNumber(std::move(orderNumber))
{
}

bool JobFromOrderStart::takeSeries()
{
    const auto &user = m_dm.modules().get<core::modules::TDM>();
    // MIN over no rows gives NULL, which toInt turns into 0, so a user without a series fails the
    // test below.
    m_series = m_dm.context()
                   .connection
                   .scalar(u"SELECT MIN(IDradyZak) FROM UisRadyZak WHERE Uzivatel = ?"_s,
                           {user.loggedUserCode()})
                   .toInt();
    return m_series > 0;
}

QString JobFromOrderStart::linkedJob() const
{
    QSqlQuery found = m_dm.context().connection.exec(
        u"SELECT PCisZak FROM ZakH WHERE PCisZak = ? ORDER BY CisZak"_s, {m_orderNumber});
    return found.next() ? found.value(0).toString() : QString();
}

void JobFromOrderStart::create()
{
    m_dm.AktRadaZak() = m_series;
    makeJobsWritable(m_dm);
    core::data::TableDataset &job = m_dm.fftZakH;
    job.isActive() ? job.refresh() : job.open();
    job.setFilterOptions({});
    QString quoted = m_orderNumber;
    // Doubled quotes keep the number one literal in the filter: O'1 becomes [PCisZak] = 'O''1'.
    quoted.replace(u'\'', u"''"_s);
    job.setFilterText(u"[PCisZak] = '"_s + quoted + u'\'');
    job.setFiltered(true);
    const auto &user = m_dm.modules().get<core::modules::TDM>();
    job.append();
    job[u"PCisZak"_s] = m_orderNumber;
    job[u"IDradyZak"_s] = m_series;
    job[u"Zadavatel"_s] = user.loggedUserName();
    job[u"AktTermin"_s] = QDateTime(m_dm.context().now().date(), QTime(0, 0));
    job.post();
}

QString JobFromOrderStart::linkedText(const QString &job)
{
    return tr("Tato Objednávka už je napojena na Zakázku č. ") + job;
}

} // namespace jobs
