/*
 * Fills the plan screen's lists either from the server for all machines or from rows handed in for
 * one machine. Plan loads go through loadPlan(), which has a narrower second attempt, while
 * tryLoad() turns a RemoteError into a message and a false result. The named filters are read by
 * openAll() and later picked by index in applyFilter().
 */
#include "handheld/maintenance/PlanLists.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"

#include "core/app/Prompt.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

PlanLists::PlanLists(remote::RemoteDatabase &database, core::Prompt &prompt)
    : m_prompt(prompt)
    , m_plan(database)
    , m_personal(database)
    , m_multiDay(database)
    , m_documents(database)
    , m_database(database)
{
}

bool PlanLists::tryLoad(RemoteList &list, const QString &statement, const QJsonObject &parameters)
{
    try {
        list.load(statement, parameters);
        return true;
    } catch (const remote::RemoteError &error) {
        m_prompt.error(error.text());
        return false;
    }
}

void PlanLists::loadPlan(const QJsonObject &parameters)
{
    if (tryLoad(m_plan, u"tblPlan"_s, parameters))
        return;
    // A failed load leaves the old rows in place, so the list is emptied before the second
    // attempt; otherwise a failure there would leave rows of an earlier filter on show.
    m_plan.close();
    // The rights alone; when even that fails the list stays empty.
    try {
        m_plan.load(u"tblPlan"_s, {{u"part"_s, u"rights"_s}});
    } catch (const remote::RemoteError &) {
        m_plan.close();
    }
}

void PlanLists::openAll()
{
    loadPlan({{u"part"_s, u"input"_s}});
    tryLoad(m_personal, u"tblOsobniPlan"_s);
    tryLoad(m_multiDay, u"tblVicedenni"_s);
    // The flag is set only after a successful read, so a failed one is tried again at the next
    // openAll().
    if (m_filtersRead)
        return;
    try {
        const remote::RemoteRows rows = m_database.query(u"tblUISFiltrPlan"_s);
        for (int i = 0; i < rows.count(); ++i) {
            const QString popis = rows.value(i, u"Popis"_s).toString();
            // Filters without a text are left out, so an index into m_filters need not be the row
            // number. With Cis 1, 2, 3 and the second text empty, index 1 is Cis 3, which is why
            // applyFilter() sends the stored cis.
            if (!popis.isEmpty())
                m_filters.append({rows.value(i, u"Cis"_s).toInt(), popis});
        }
        m_filtersRead = true;
    } catch (const remote::RemoteError &error) {
        m_prompt.error(error.text());
    }
}

void PlanLists::applyFilter(int index)
{
    if (index < 0 || index >= m_filters.size())
        return;
    loadPlan({{u"part"_s, u"named"_s}, {u"Cis"_s, m_filters.at(index).cis}});
}

void PlanLists::setMachineLists(remote::RemoteRows plan, remote::RemoteRows personal,
                                remote::RemoteRows multiDay)
{
    m_plan.setRows(std::move(plan));
    m_personal.setRows(std::move(personal));
    m_multiDay.setRows(std::move(multiDay));
}

void PlanLists::loadDocuments(const QString &druhUdrzby)
{
    m_documents.load(u"tblDokumentyUdr"_s, {{u"DruhUdrzby"_s, druhUdrzby}});
}

QString PlanLists::planCaption() const
{
    return tr("PLÁN [", "IDS_95") + QString::number(m_plan.count()) + u']';
}

QString PlanLists::personalCaption() const
{
    return tr("OSOBNÍ PLÁN [", "IDS_101") + QString::number(m_personal.count()) + u']';
}

QString PlanLists::multiDayCaption() const
{
    // This text has no opening bracket of its own, unlike the two captions above, so it is added
    // here.
    return tr("VICEDENNÍ (NEDOKONČENÉ) ÚDRŽBY", "IDS_110") + u" ["_s
        + QString::number(m_multiDay.count()) + u']';
}

} // namespace handheld::maintenance
