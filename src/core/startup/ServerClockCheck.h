#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace core::startup {

// The workstation's clock against the database server's: more than two
// minutes either way is a difference the user is told about and the login
// record notes.
class ServerClockCheck
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static constexpr qint64 toleranceSeconds = 120;

    // The database server's local date and time; invalid when it cannot be read.
    static QDateTime serverNow(const db::Connection &connection);
    // An invalid server time is no difference.
    static bool differs(const QDateTime &local, const QDateTime &server);
    // The warning in the active language (Czech: language 1).
    static QString warning(const QDateTime &local, const QDateTime &server, int language);
    // The note of the login record.
    static QString loginNote(const QDateTime &local, const QDateTime &server);
};

} // namespace core::startup
