/*
 * Lists the user's job series and turns the chosen one, or all of them, into a filter and a
 * read-only mode on the jobs. Both ways of choosing end in showJobs, which sets the mode before
 * the filter and keeps the filter text in the shared shell values.
 */
#include "jobs/SeriesChoice.h"

#include "core/app/Prompt.h"
#include "core/app/ShellValues.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// Closed and opened again only when the mode changes: the cursors keep their
// place otherwise.
void setReadOnly(core::data::Dataset &jobs, bool readOnly)
{
    if (jobs.isReadOnly() == readOnly)
        return;
    // A dataset that was closed stays closed; only an open one is opened again.
    const bool active = jobs.isActive();
    if (active)
        jobs.close();
    jobs.setReadOnly(readOnly);
    if (active)
        jobs.open();
}

} // namespace

SeriesChoice::SeriesChoice(core::modules::TDMzak &dm, core::ShellValues &values,
                           core::Prompt &prompt, int user, bool readOnlyUser)
    : m_dm(dm)
    , m_values(values)
    , m_prompt(prompt)
    , m_user(user)
    , m_readOnlyUser(readOnlyUser)
    , m_series(dm.context().connection, u"qryRadyZak"_s)
{
    m_series.setSql(u"SELECT ID, Nazev, Stredisko FROM RadyZak WHERE ID IN "
                    u"(SELECT IDradyZak FROM UisRadyZak WHERE Uzivatel = ?) ORDER BY ID"_s);
    m_series.setParams({m_user});
    m_series.setReadOnly(true);
}

void SeriesChoice::open()
{
    m_series.isActive() ? m_series.refresh() : m_series.open();
}

bool SeriesChoice::isEmpty()
{
    if (!m_series.isActive())
        m_series.open();
    return m_series.isEmpty();
}

// The right is read afresh, since the user's row may have changed after the list was read. The
// jobs become writable only when JeVyst is true and the user is not read-only; a null JeVyst reads
// as false.
bool SeriesChoice::take()
{
    if (isEmpty())
        return false;
    const int series = m_series[u"ID"_s].asInt();
    QSqlQuery row = m_dm.context().connection.exec(
        u"SELECT JeVyst FROM UisRadyZak WHERE IDradyZak = ? AND Uzivatel = ?"_s, {series, m_user});
    if (!row.next()) {
        m_prompt.message(tr("Uživatel nenalezen!"));
        return false;
    }
    m_dm.AktRadaZak() = series;
    showJobs(filterOf({series}), m_readOnlyUser || !row.value(0).toBool());
    return true;
}

bool SeriesChoice::takeAllForViewing()
{
    if (isEmpty())
        return false;
    QList<int> listed;
    // The walk moves the list's own cursor, which afterwards goes back to the first series, not to
    // the one that was selected.
    for (m_series.first(); !m_series.eof(); m_series.next())
        listed.append(m_series[u"ID"_s].asInt());
    m_series.first();
    showJobs(filterOf(listed), true);
    return true;
}

// An empty list would give an empty text; both callers return before that when no series is
// listed.
QString SeriesChoice::filterOf(const QList<int> &series)
{
    QStringList terms;
    for (const int id : series)
        terms.append(u"[IDradyZak] = "_s + QString::number(id));
    return terms.join(u" OR "_s);
}

void SeriesChoice::showJobs(const QString &filter, bool readOnly)
{
    // The sub-assemblies follow the jobs' mode, while the filter below is put on the jobs alone.
    for (core::data::Dataset *jobs : {static_cast<core::data::Dataset *>(&m_dm.fftZakH),
                                      static_cast<core::data::Dataset *>(&m_dm.fftZakR)})
        setReadOnly(*jobs, readOnly);
    m_values.FiltrZakH = filter;
    m_dm.fftZakH.setFilterOptions({});
    m_dm.fftZakH.setFilterText(filter);
    m_dm.fftZakH.setFiltered(true);
}

} // namespace jobs
