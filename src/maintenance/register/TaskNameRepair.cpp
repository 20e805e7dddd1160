/*
 * Puts task names back from two backup tables, first in the tasks of the maintenance kinds and
 * then in the tasks of the records. rowsOf() reads each table in key order, namesOf() turns a
 * backup into a lookup by joined key, and rename() writes a single name. The second pass falls
 * back on the kind names gathered by the first, so their order matters. Both run inside one
 * SaveScope, and run() returns a numbered log of the changes.
 */
#include "maintenance/register/TaskNameRepair.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QHash>
#include <QSqlQuery>

#include <cmath>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

struct Row
{
    QStringList key;
    QString name;
};

// The key columns come first in the select, so the name stands at index keyColumns.size(). Key
// values are kept as text in the order of keyColumns, which rename() and the lookups rely on.
std::vector<Row> rowsOf(const core::db::Connection &connection, const QString &table,
                        const QStringList &keyColumns)
{
    QSqlQuery query = connection.exec(
        u"SELECT %1, NazevUkon FROM %2 ORDER BY %1"_s.arg(keyColumns.join(u", "_s), table));
    std::vector<Row> rows;
    while (query.next()) {
        Row row;
        for (int at = 0; at < keyColumns.size(); ++at)
            row.key << query.value(at).toString();
        row.name = query.value(int(keyColumns.size())).toString();
        rows.push_back(std::move(row));
    }
    return rows;
}

QHash<QString, QString> namesOf(const std::vector<Row> &rows)
{
    QHash<QString, QString> names;
    // The first row of a key wins and later duplicates are ignored. The separator keeps keys apart
    // that would otherwise run together: "1" with "23" and "12" with "3" would both read "123".
    for (const Row &row : rows)
        if (!names.contains(row.key.join(u'\x1f')))
            names.insert(row.key.join(u'\x1f'), row.name);
    return names;
}

QString quotedChange(const QString &from, const QString &to)
{
    return u" - z \""_s + from + u"\" na \""_s + to + u'"';
}

void rename(const core::db::Connection &connection, const QString &table,
            const QStringList &keyColumns, const Row &row, const QString &name)
{
    QStringList where;
    // The new name is bound first because SET precedes the key conditions in the statement.
    QVariantList values{name};
    for (int at = 0; at < keyColumns.size(); ++at) {
        where << keyColumns[at] + u" = ?"_s;
        values << row.key[at];
    }
    connection.exec(u"UPDATE %1 SET NazevUkon = ? WHERE %2"_s.arg(table, where.join(u" AND "_s)),
                    values);
}

} // namespace

TaskNameRepair::TaskNameRepair(core::db::Connection &connection)
    : m_connection(connection)
{
}

bool TaskNameRepair::available() const
{
    try {
        for (const QString &table : {u"UkonyDrUdrZal"_s, u"UkonyUdrzbyZal"_s}) {
            if (!m_connection.tableExists(table))
                return false;
            // Reading from the table shows that it can be queried, not just that it exists; an
            // exception counts as not available.
            m_connection.scalar(u"SELECT COUNT(*) FROM %1"_s.arg(table));
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QStringList TaskNameRepair::run(const Progress &progress)
{
    const QStringList kindKey{u"IDprof"_s, u"KodUkon"_s};
    const QStringList recordKey{u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"KodUkon"_s};
    QStringList log;
    int changes = 0;
    // Each pass reports from its own row count, so the percentage climbs to 100 twice. With 3 rows
    // the steps are 33, 67 and 100.
    const auto report = [&progress](size_t done, size_t all) {
        if (progress && all > 0)
            progress(int(std::lround(double(done) / double(all) * 100)));
    };
    core::db::SaveScope scope(m_connection);

    const QHash<QString, QString> kindBackup =
        namesOf(rowsOf(m_connection, u"UkonyDrUdrZal"_s, kindKey));
    std::vector<Row> kindRows = rowsOf(m_connection, u"UkonyDrUdr"_s, kindKey);
    QHash<QString, QString> kindNames;
    for (size_t at = 0; at < kindRows.size(); ++at) {
        Row &row = kindRows[at];
        const auto backup = kindBackup.constFind(row.key.join(u'\x1f'));
        if (backup != kindBackup.constEnd() && *backup != row.name) {
            log << QString::number(++changes) + u". Změna UkonyDrUr : "_s + row.key.join(u'/')
                    + quotedChange(row.name, *backup);
            rename(m_connection, u"UkonyDrUdr"_s, kindKey, row, *backup);
            // The restored name replaces the old one in memory too, since kindNames is filled from
            // this row and the second pass must see the repaired name.
            row.name = *backup;
        }
        if (!kindNames.contains(row.key.join(u'\x1f')))
            kindNames.insert(row.key.join(u'\x1f'), row.name);
        report(at + 1, kindRows.size());
    }

    const QHash<QString, QString> recordBackup =
        namesOf(rowsOf(m_connection, u"UkonyUdrzbyZal"_s, recordKey));
    const std::vector<Row> recordRows = rowsOf(m_connection, u"UkonyUdrzby"_s, recordKey);
    for (size_t at = 0; at < recordRows.size(); ++at) {
        const Row &row = recordRows[at];
        const auto backup = recordBackup.constFind(row.key.join(u'\x1f'));
        const QString key = row.key.join(u'/');
        // A backup of the record's own task takes precedence: when it exists, the kind's name is
        // not consulted, even if the two differ.
        if (backup != recordBackup.constEnd()) {
            if (*backup != row.name) {
                log << QString::number(++changes) + u". Změna UkonyUdrzby : "_s + key
                        + quotedChange(row.name, *backup);
                rename(m_connection, u"UkonyUdrzby"_s, recordKey, row, *backup);
            }
        } else {
            // Positions 1 and 3 of the record key are IDprof and KodUkon, which joined the same
            // way form the key used in kindNames. A task known to neither source keeps its name.
            const auto kind = kindNames.constFind(row.key[1] + u'\x1f' + row.key[3]);
            if (kind != kindNames.constEnd() && *kind != row.name) {
                log << QString::number(++changes) + u". Změna UkonyUdrzby new : "_s + key
                        + quotedChange(row.name, *kind);
                rename(m_connection, u"UkonyUdrzby"_s, recordKey, row, *kind);
            }
        }
        report(at + 1, recordRows.size());
    }
    // Reached only after both passes; an exception on the way leaves the scope without a commit.
    scope.commit();
    return log;
}

} // namespace maintenance::performed
