#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>

namespace core::data {
struct DataContext;
}

namespace core::modules::tdm {

// On a connection that cannot stamp its tables (PostgreSQL, where no count
// of other connections' commits is at hand), the generation of a table's
// rows as far as this copy can tell: answers read from a table in one
// generation may stand while it lasts. A new one begins when
// - a statement of the connection writes the table, or a table whose rows
//   cascade into it, committed or not;
// - this copy's other connections commit a write of it, or another
//   workstation's notice names it (data::TableWrites);
// - the connection rolls back or runs a write whose tables it cannot name;
// - the thread's event loop runs again: another user's commit is shown from
//   the next event on, as every read of the rules showed it before.
class TableGenerations : public QObject
{
public:
    explicit TableGenerations(const data::DataContext &context);

    // Whether answers can be kept on this thread: only where an event loop
    // ends their generation between a user's steps.
    static bool canKeep();

    // The table's generation now; answers taken in it are forgotten at the
    // latest when the event loop next runs.
    quint64 generation(const QString &table);

private:
    struct Table
    {
        quint64 writes = 0;
    };
    Table &tableOf(const QString &table);
    void written(const QString &table);

    const data::DataContext &m_context;
    std::map<QString, Table> m_tables; // by the case-folded name
    quint64 m_everything = 0;          // rollbacks, unnamed writes, event loop runs
    QTimer m_nextEvent;
};

} // namespace core::modules::tdm
