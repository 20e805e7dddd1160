/*
 * Reads and writes two bookkeeping tables, the catalogue of definitions and the counters, with
 * every row found by sqlnames::tableKey() of the table's name. ensure() has to run before anything
 * is written. The two tables are handled apart: removing a catalogue entry leaves the counter, and
 * the other way round. No method opens a transaction of its own, so grouping several steps is up
 * to the caller.
 */
#include "core/schema/SchemaCatalog.h"

#include "core/schema/SqlNames.h"

#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

namespace core::schema {

using namespace Qt::StringLiterals;

SchemaCatalog::SchemaCatalog(db::Connection &connection)
    : m_connection(connection)
{
}

void SchemaCatalog::ensure()
{
    m_connection.exec(u"CREATE TABLE IF NOT EXISTS %1 (table_name VARCHAR(128) PRIMARY KEY, "
                      "definition TEXT NOT NULL, ddl TEXT NOT NULL)"_s.arg(sqlnames::catalogue));
    m_connection.exec(u"CREATE TABLE IF NOT EXISTS %1 (table_name VARCHAR(128) PRIMARY KEY, "
                      "counter BIGINT NOT NULL)"_s.arg(sqlnames::counters));
}

std::optional<SchemaCatalog::Entry> SchemaCatalog::entry(const QString &table) const
{
    // A database without the catalogue answers like one without the entry, so this can be asked
    // before ensure().
    if (!m_connection.tableExists(sqlnames::catalogue))
        return std::nullopt;
    QSqlQuery query = m_connection.exec(
        u"SELECT definition, ddl FROM %1 WHERE table_name = ?"_s.arg(sqlnames::catalogue),
        {sqlnames::tableKey(table)});
    if (!query.next())
        return std::nullopt;
    return Entry{query.value(0).toString(), query.value(1).toString()};
}

void SchemaCatalog::store(const QString &table, const Entry &entry)
{
    m_connection.exec(
        u"INSERT INTO %1 (table_name, definition, ddl) VALUES (?, ?, ?) ON CONFLICT (table_name) "
        "DO UPDATE SET definition = excluded.definition, ddl = excluded.ddl"_s.arg(
            sqlnames::catalogue),
        {sqlnames::tableKey(table), entry.definition, entry.ddl});
}

void SchemaCatalog::storeNew(const std::vector<std::pair<QString, Entry>> &entries,
                             const QStringList &counted)
{
    // Rows per statement well below what either server binds in one.
    constexpr qsizetype perStatement = 200;
    // 450 entries go as 200, 200 and 50 rows, three values each. A table may be named only once
    // per call, since PostgreSQL refuses an upsert that meets the same key twice in one statement.
    for (qsizetype first = 0; first < qsizetype(entries.size()); first += perStatement) {
        const qsizetype last = std::min(first + perStatement, qsizetype(entries.size()));
        QStringList rows;
        QVariantList values;
        for (qsizetype i = first; i < last; ++i) {
            const auto &[table, entry] = entries[size_t(i)];
            rows.append(u"(?, ?, ?)"_s);
            values << sqlnames::tableKey(table) << entry.definition << entry.ddl;
        }
        m_connection.exec(
            u"INSERT INTO %1 (table_name, definition, ddl) VALUES %2 ON CONFLICT (table_name) "
            "DO UPDATE SET definition = excluded.definition, ddl = excluded.ddl"_s.arg(
                sqlnames::catalogue, rows.join(u", "_s)),
            values);
    }
    // A counter that already exists is set back to 0, so `counted` must name only tables that hold
    // no numbered rows.
    for (qsizetype first = 0; first < counted.size(); first += perStatement) {
        QStringList rows;
        QVariantList values;
        for (const QString &table : counted.mid(first, perStatement)) {
            rows.append(u"(?, 0)"_s);
            values << sqlnames::tableKey(table);
        }
        m_connection.exec(
            u"INSERT INTO %1 (table_name, counter) VALUES %2 ON CONFLICT (table_name) "
            "DO UPDATE SET counter = excluded.counter"_s.arg(sqlnames::counters,
                                                             rows.join(u", "_s)),
            values);
    }
}

void SchemaCatalog::remove(const QString &table)
{
    m_connection.exec(u"DELETE FROM %1 WHERE table_name = ?"_s.arg(sqlnames::catalogue),
                      {sqlnames::tableKey(table)});
}

std::optional<qint64> SchemaCatalog::counter(const QString &table) const
{
    if (!m_connection.tableExists(sqlnames::counters))
        return std::nullopt;
    const QVariant value = m_connection.scalar(
        u"SELECT counter FROM %1 WHERE table_name = ?"_s.arg(sqlnames::counters),
        {sqlnames::tableKey(table)});
    // No counter is a different answer from a counter at 0, which belongs to a table that has
    // given out no number yet.
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

void SchemaCatalog::setCounter(const QString &table, qint64 value)
{
    // Makes the row when there is none, and otherwise sets the value as given, even a lower one;
    // the insert trigger, by contrast, only ever raises it.
    m_connection.exec(
        u"INSERT INTO %1 (table_name, counter) VALUES (?, ?) ON CONFLICT (table_name) "
        "DO UPDATE SET counter = excluded.counter"_s.arg(sqlnames::counters),
        {sqlnames::tableKey(table), value});
}

qint64 SchemaCatalog::takeNumbers(const QString &table, qint64 count)
{
    // A missing counter is treated here as a mistake in the program, not as a state the caller
    // could handle.
    if (const std::optional<qint64> first = reserveCounter(table, count))
        return *first;
    throw std::logic_error("no counter for " + table.toStdString());
}

std::optional<qint64> SchemaCatalog::reserveCounter(const QString &table, qint64 count)
{
    const QString key = sqlnames::tableKey(table);
    // The update comes before the read so that its lock already holds the row. Without a
    // surrounding transaction the lock would end with the statement, and another writer could move
    // the counter before it is read.
    const QSqlQuery update = m_connection.exec(
        u"UPDATE %1 SET counter = counter + ? WHERE table_name = ?"_s.arg(sqlnames::counters),
        {count, key});
    // No row changed means the table keeps no counter, and none is created here.
    if (update.numRowsAffected() != 1)
        return std::nullopt;
    const QVariant last = m_connection.scalar(
        u"SELECT counter FROM %1 WHERE table_name = ?"_s.arg(sqlnames::counters), {key});
    // With the counter at 10 and a count of 5 the update leaves 15, and 15 - 5 + 1 gives 11: the
    // caller owns 11 to 15.
    return last.toLongLong() - count + 1;
}

void SchemaCatalog::giveBackCounter(const QString &table, qint64 reserved, qint64 last)
{
    // After reserving up to 15 and using up to 13, the counter returns to 13, but only while it
    // still reads 15. If another writer has moved it on, nothing changes and 14 and 15 stay a gap,
    // since lowering it would hand out numbers already taken.
    m_connection.exec(
        u"UPDATE %1 SET counter = ? WHERE table_name = ? AND counter = ?"_s.arg(sqlnames::counters),
        {last, sqlnames::tableKey(table), reserved});
}

void SchemaCatalog::removeCounter(const QString &table)
{
    m_connection.exec(u"DELETE FROM %1 WHERE table_name = ?"_s.arg(sqlnames::counters),
                      {sqlnames::tableKey(table)});
}

} // namespace core::schema
