#pragma once

#include "handheld/maintenance/RemoteList.h"

#include <QCoreApplication>
#include <QList>

namespace core {
class Prompt;
}
namespace handheld::shell {
struct HandheldUser;
}

namespace handheld::maintenance {

// The plan screen's lists: the plan of every machine the user may see (his
// input filter or a named plan filter on top, put together by the server),
// his personal plan, the open multi-day work and the documents of the
// current item's maintenance kind.
class PlanLists
{
    Q_DECLARE_TR_FUNCTIONS(PlanLists)

public:
    struct NamedFilter
    {
        int cis = 0;
        QString popis;
    };

    PlanLists(remote::RemoteDatabase &database, core::Prompt &prompt);

    // TabPlanClick: the three lists of all machines; a plan the server
    // cannot read with the input filter is said and read with the rights
    // alone, else stays empty. The named filters are read the first time.
    void openAll();
    // ComboBoxFiltrPlanChange for a named filter (index into filters()):
    // "Filter error:" and the fallback as above.
    void applyFilter(int index);
    // PLÁN of the machine screen: the machine's lists as read.
    void setMachineLists(remote::RemoteRows plan, remote::RemoteRows personal,
                         remote::RemoteRows multiDay);
    // TabDokPlanClick. Throws RemoteError.
    void loadDocuments(const QString &druhUdrzby);

    const QList<NamedFilter> &filters() const { return m_filters; }
    RemoteList &plan() { return m_plan; }
    RemoteList &personal() { return m_personal; }
    RemoteList &multiDay() { return m_multiDay; }
    RemoteList &documents() { return m_documents; }
    QString planCaption() const;
    QString personalCaption() const;
    QString multiDayCaption() const;

private:
    // The plan of the part, falling back to the rights alone.
    void loadPlan(const QJsonObject &parameters);
    bool tryLoad(RemoteList &list, const QString &statement, const QJsonObject &parameters = {});

    core::Prompt &m_prompt;
    RemoteList m_plan;
    RemoteList m_personal;
    RemoteList m_multiDay;
    RemoteList m_documents;
    remote::RemoteDatabase &m_database;
    QList<NamedFilter> m_filters;
    bool m_filtersRead = false;
};

} // namespace handheld::maintenance
