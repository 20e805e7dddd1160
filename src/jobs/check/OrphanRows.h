#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QSqlQuery;

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace jobs {

// What the consistency checks of the jobs and of the norms share: rows whose
// parent is gone listed in the log window (and deleted when the user chose
// so), stages parted by an empty line, and at the end "OK" for a clean log or
// the 49 "=" with the counts and the log shown.
class OrphanRows
{
public:
    struct Result
    {
        int errors = 0;
        int deleted = 0;
    };

    OrphanRows(core::db::Connection &connection, core::log::VypisLog &log);

    void start(bool deleteOrphans);
    bool deletes() const { return m_delete; }
    // Each row the query finds (its row id first) becomes a line; with
    // deletion on, the row goes. select names identifiers in braces.
    void find(const QString &table, const QString &select,
              const std::function<QString(const QSqlQuery &)> &line);
    // The rows of table whose keys name no row of parent, each "<caption>"
    // and the keys joined, in the order of the keys and then order.
    void withoutParent(const QString &table, const QString &parent, const QStringList &keys,
                       const QString &order, const QString &caption);
    // The operations of table whose TypOp the code list lacks, each
    // "<caption>key;CisVykres;TypOp;NazevOp"; they are only reported.
    void unknownTypes(const QString &table, const QString &key, const QString &caption);
    // A finding that deletes nothing.
    void add(const QString &line);
    void deleted(int rows) { m_result.deleted += rows; }
    void stageEnd();
    const Result &result() const { return m_result; }

    // totalCaption: the text before the error count.
    void report(core::Prompt &prompt, const QString &totalCaption, const Result &result);

    // The columns of a row joined by ";".
    static QString joined(const QSqlQuery &row, std::initializer_list<int> columns);

private:
    core::db::Connection &m_connection;
    core::log::VypisLog &m_log;
    bool m_delete = false;
    Result m_result;
};

} // namespace jobs
