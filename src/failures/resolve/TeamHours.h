#pragma once

#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace failures::resolve {

// HodinyVDobeTymu: the hours between two moments that fall within the
// available time of a maintenance team (TeamDispCas). A first or last day
// counts only when one of its rows covers the moment; the days between count
// whole. 0 when no row applies.
class TeamHours
{
public:
    static double HodinyVDobeTymu(const core::db::Connection &connection, const QString &team,
                                  const QDateTime &from, const QDateTime &to);
};

} // namespace failures::resolve
