#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace admin::directory {

// The login log (`Login`) and its archive (`LoginA`): each login's duration,
// open logins, and moving the rows a view shows into the archive.
class LoginOverview
{
    Q_DECLARE_TR_FUNCTIONS(TfrmLogin)

public:
    static inline const QString durationField = QStringLiteral("PrihlasenCalc");

    LoginOverview(core::db::Connection &connection, core::Prompt &prompt);

    // Minutes from login to logout to two decimals; empty while either is.
    static QVariant durationMinutes(const QDateTime &from, const QDateTime &to);
    // A login without its start or end (still logged in, or never logged out).
    static bool isOpen(const core::data::Dataset &log, int row);
    // Gives a closed log dataset its duration field.
    static void addDuration(core::data::Dataset &log);

    // Asks, then moves every row the live log shows (its filter applies) with
    // its note into the archive, all or nothing. Answers whether it moved.
    bool archive(core::data::Dataset &live);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace admin::directory
