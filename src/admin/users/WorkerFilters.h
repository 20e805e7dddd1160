#pragma once

#include <QList>
#include <QString>

namespace core::db {
class Connection;
}

namespace admin::users {

// Each user's worker filter (UiStRightFiltry.FiltrPrac), derived from his
// rows of PracRights: the administrator sees every worker, anyone else the
// workers he has rights to, a user without rights none. The caller runs the
// rebuilds inside its own transaction.
class WorkerFilters
{
public:
    explicit WorkerFilters(core::db::Connection &connection);

    QString filterFor(int kodUis) const;
    void rebuild(const QList<int> &users) const;

    // Param.JeFiltrPrac: worker lists follow the filters.
    bool switchedOn() const;
    // Stores the switch; switching it on rebuilds the filters of the users.
    void setSwitch(bool on, const QList<int> &users) const;

private:
    core::db::Connection &m_connection;
};

} // namespace admin::users
