#pragma once

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace machines::picker {

// "Kopie": the current failure report stored again for each chosen machine,
// its texts and flags from the report, its location, cost centre and types
// from the machine, written now by the logged user. One transaction for all:
// a failure stores none. The copies are numbered by the database and notify
// nobody.
class ReportCopy
{
public:
    ReportCopy(core::db::Connection &connection, QString login);

    // progress gets the share done in percent. Answers the copies stored.
    int run(const core::data::Dataset &report, const QStringList &machines, const QDateTime &now,
            const std::function<void(int percent)> &progress = {});

private:
    core::db::Connection &m_connection;
    QString m_login;
};

} // namespace machines::picker
