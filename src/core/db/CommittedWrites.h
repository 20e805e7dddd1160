#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace core::db {

class Connection;
struct ConnectionParams;

// The tables the statements of the process's connections wrote (INSERT,
// UPDATE, DELETE, whoever ran them: a cursor, plain SQL, a background job on
// a connection of its own), told once they are committed: a statement outside
// a transaction at once, a transaction's at its commit, a rolled-back one's
// never. Told on the writing connection's thread, with the database written
// (location()), so that a listener hears every connection to its database.
class CommittedWrites : public QObject
{
    Q_OBJECT

public:
    static CommittedWrites &instance();

    // Names the database whoever connects to it: connections of equal
    // locations reach the same data.
    static QString location(const ConnectionParams &params);

    // Told by a connection of each statement it ran and of each transaction
    // it ended.
    static void statementRan(const Connection &connection, const QString &sql);
    static void transactionEnded(const Connection &connection, bool committed);

    // The table an INSERT, REPLACE, UPDATE or DELETE statement writes, as the
    // statement names it (without quotes); empty for any other statement.
    static QString tableOf(QStringView sql);

Q_SIGNALS:
    void committed(const QString &location, const QStringList &tables);

private:
    CommittedWrites() = default;
};

} // namespace core::db
