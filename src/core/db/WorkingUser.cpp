/*
 * Remembers which user works on each named connection in one table shared by all threads, and
 * passes the user's code to PostgreSQL inside the session name, from which userOfSession() reads
 * it back.
 */
#include "core/db/WorkingUser.h"

#include "core/db/Connection.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

namespace core::db::workinguser {

namespace {

// Background jobs open connections of their own in their threads.
QMutex guard;
QHash<QString, int> users;

} // namespace

void set(const Connection &connection, int userCode)
{
    {
        // The lock covers the insert alone, so no other thread waits for it while the server
        // answers below.
        const QMutexLocker locked(&guard);
        users.insert(connection.name(), userCode);
    }
    if (connection.isOpen() && connection.backend() == Backend::Postgres)
        connection.exec(QStringLiteral("SELECT set_config('application_name', ?, false)"),
                        {sessionName(userCode)});
}

int of(const Connection &connection)
{
    return of(connection.name());
}

int of(const QString &connectionName)
{
    const QMutexLocker locked(&guard);
    // A name never set gives 0, the same as before a login.
    return users.value(connectionName);
}

QString sessionName(int userCode)
{
    QString program = QCoreApplication::applicationName();
    // A '/' in the program's name goes too, so the only one left is the separator: "my/app" with
    // user 7 gives "myapp/7".
    program.removeIf([](QChar c) { return !c.isLetterOrNumber() && c != u'-' && c != u'_'; });
    if (program.isEmpty() || userCode == 0)
        return program;
    return program + u'/' + QString::number(userCode);
}

int userOfSession(const QString &sessionName)
{
    const qsizetype slash = sessionName.lastIndexOf(u'/');
    if (slash < 0 || sessionName.first(slash) != workinguser::sessionName(0))
        return 0;
    bool number = false;
    const int code = sessionName.sliced(slash + 1).toInt(&number);
    return number ? code : 0;
}

} // namespace core::db::workinguser
