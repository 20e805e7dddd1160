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
    // Whether a statement may change rows of tables tableOf() does not name.
    static bool writesUnnamed(QStringView sql);

Q_SIGNALS:
    void committed(const QString &location, const QStringList &tables);
    // At once, on the connection named (Connection::name()): a statement
    // wrote the table, committed or not; a statement undid or changed rows
    // of tables it does not name (a rollback, a table emptied, altered or
    // dropped, a write inside WITH).
    void statementWrote(const QString &connection, const QString &table);
    void unnamedWrites(const QString &connection);

private:
    CommittedWrites() = default;
};

} // namespace core::db
