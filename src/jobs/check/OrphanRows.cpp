#include "jobs/check/OrphanRows.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/tdmobj/BoundWrite.h"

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

void OrphanRows::start(bool deleteOrphans)
{
    m_delete = deleteOrphans;
    m_result = {};
}

void OrphanRows::find(const QString &table, const QString &select,
                      const std::function<QString(const QSqlQuery &)> &line)
{
    QSqlQuery rows = m_connection.exec(core::modules::tdmobj::quotedSql(m_connection, select));
    QVariantList found;
    while (rows.next()) {
        add(line(rows));
        found.append(rows.value(0));
    }
    rows.finish();
    if (!m_delete)
        return;
    for (const QVariant &row : found)
        m_result.deleted += core::modules::tdmobj::boundWrite(
            m_connection, table, u"DELETE FROM {%1} WHERE {row_seq} = ?"_s.arg(table), {row});
}

void OrphanRows::add(const QString &line)
{
    m_log.append(line);
    ++m_result.errors;
}

void OrphanRows::stageEnd()
{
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
