/*
 * Builds the orphan queries, writes a log line for each row found, deletes the rows when asked and
 * keeps both counts. A run begins with start(), goes through the searches with stageEnd() after
 * each stage, and ends with report(). withoutParent() only composes SQL and a line format for
 * find(), which does the reading and deleting. Whether a run was clean is judged by the log, not
 * by the counts.
 */
#include "jobs/check/OrphanRows.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace jobs {

OrphanRows::OrphanRows(core::db::Connection &connection, core::log::VypisLog &log)
    : m_connection(connection)
    , m_log(log)
{
}

// Resets the choice and the counts but not the log, so lines already there would keep report()
// from saying "OK".
void OrphanRows::start(bool deleteOrphans)
{
    m_delete = deleteOrphans;
    m_result = {};
}

void OrphanRows::find(const QString &table, const QString &select,
                      const std::function<QString(const QSqlQuery &)> &line)
{
    QSqlQuery rows = m_connection.exec(core::db::quotedSql(m_connection, select));
    // Row ids are collected first and deleted after finish(), so the table does not change under
    // the query still reading it.
    QVariantList found;
    while (rows.next()) {
        add(line(rows));
        found.append(rows.value(0));
    }
    rows.finish();
    if (!m_delete)
        return;
    for (const QVariant &row : found)
        m_result.deleted += core::data::boundWrite(
            m_connection, table, u"DELETE FROM {%1} WHERE {row_seq} = ?"_s.arg(table), {row});
}

void OrphanRows::withoutParent(const QString &table, const QString &parent, const QStringList &keys,
                               const QString &order, const QString &caption)
{
    QStringList columns;
    QStringList same;
    // For the keys TypZak and CisVykres this gives the columns "c.{TypZak}, c.{CisVykres}" and the
    // condition "p.{TypZak} = c.{TypZak} AND p.{CisVykres} = c.{CisVykres}". A NULL key equals
    // nothing in SQL, so such a row counts as an orphan.
    for (const QString &key : keys) {
        columns.append(u"c.{"_s + key + u'}');
        same.append(u"p.{%1} = c.{%1}"_s.arg(key));
    }
    const int count = int(keys.size());
    find(table,
         u"SELECT c.{row_seq}, %1 FROM {%2} c WHERE NOT EXISTS (SELECT 1 FROM {%3} p WHERE %4) "
         u"ORDER BY %1, c.{%5}"_s.arg(columns.join(u", "_s), table, parent, same.join(u" AND "_s),
                                      order),
         [&caption, count](const QSqlQuery &row) -> QString {
             // Column 0 is the row id that find() needs for deleting, so the keys shown start at
             // 1.
             QStringList parts;
             for (int i = 1; i <= count; ++i)
                 parts.append(row.value(i).toString());
             return caption + parts.join(u';');
         });
}

void OrphanRows::unknownTypes(const QString &table, const QString &key, const QString &caption)
{
    QSqlQuery rows = m_connection.exec(core::db::quotedSql(
        m_connection,
        u"SELECT o.{%1}, o.{CisVykres}, o.{TypOp}, o.{NazevOp} FROM {%2} o WHERE NOT EXISTS "
        u"(SELECT 1 FROM {TypyOperaci} t WHERE t.{Typ} = o.{TypOp}) ORDER BY o.{%1}, "
        u"o.{CisVykres}, o.{Por}"_s.arg(key, table)));
    while (rows.next())
        add(caption + joined(rows, {0, 1, 2, 3}));
}

void OrphanRows::add(const QString &line)
{
    m_log.append(line);
    ++m_result.errors;
}

void OrphanRows::stageEnd()
{
    // An empty log stays empty after a clean stage, which lets report() recognise a run without
    // findings. Once there is a finding, every later stage adds its blank line, even a clean one.
    if (!m_log.isEmpty())
        m_log.append();
}

void OrphanRows::report(core::Prompt &prompt, const QString &totalCaption, const Result &result)
{
    if (m_log.isEmpty()) {
        prompt.message(QCoreApplication::translate("jobs::JobConsistencyCheck", "OK"));
        return;
    }
    m_log.append(QString(49, u'='));
    m_log.append(totalCaption + QString::number(result.errors));
    m_log.append(QCoreApplication::translate("jobs::JobConsistencyCheck", "Smazáno: ")
                 + QString::number(result.deleted));
    m_log.showModal();
}

QString OrphanRows::joined(const QSqlQuery &row, std::initializer_list<int> columns)
{
    QStringList parts;
    for (int column : columns)
        parts.append(row.value(column).toString());
    return parts.join(u';');
}

} // namespace jobs
