#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace jobs {

// The one-time repair of work reports stored without the number of their
// operation (PorOp): a report takes the Por of the operation of its row with
// its operation type when exactly one such operation exists; with none or
// several it stays empty, since any choice could book the hours to the wrong
// operation. All in one transaction; the answer lists what was filled, one
// line per report, for the log window.
class WorkReportLinks
{
    Q_DECLARE_TR_FUNCTIONS(jobs::WorkReportLinks)

public:
    explicit WorkReportLinks(core::db::Connection &connection);

    // Whether any report lacks its operation's number (a cheap check first).
    bool needed() const;
    QStringList repair();

private:
    core::db::Connection &m_connection;
};

} // namespace jobs
