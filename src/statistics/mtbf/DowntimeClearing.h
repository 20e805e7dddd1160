#pragma once

#include <QDate>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace statistics::mtbf {

// The downtime rows (StrSledPro) of chosen machines over a date range, both
// days included, counted or deleted before they are written again from the
// performed maintenance. Only the machines about to be filled lose rows.
class DowntimeClearing
{
public:
    explicit DowntimeClearing(core::db::Connection &connection);

    int count(const QStringList &machines, QDate from, QDate to) const;
    // One transaction; answers the rows deleted.
    int remove(const QStringList &machines, QDate from, QDate to);

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::mtbf
