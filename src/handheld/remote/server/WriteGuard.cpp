#include "handheld/remote/server/WriteGuard.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/UserAccess.h"

#include "core/db/Connection.h"

#include <QJsonArray>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

// A store or machine value; an empty one names none.
void requireNamed(const WriteRule &rule, const QString &column, const QString &value,
                  core::db::Connection &connection, const UserAccess &access)
{
    if (rule.authors.contains(column, Qt::CaseInsensitive))
        access.requireAuthor(value);
    if (value.isEmpty())
        return;
    if (rule.stores.contains(column, Qt::CaseInsensitive))
        access.requireStore(value);
    if (rule.machines.contains(column, Qt::CaseInsensitive))
        access.requireMachine(connection, value);
    if (rule.reports.contains(column, Qt::CaseInsensitive))
        WriteGuard::requireReport(connection, access, value);
}

QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString()
        : value.isDouble()  ? value.toVariant().toString()
                            : QString();
}

// The store and machine columns of the rows an update or delete finds that
// neither the key holds nor the write replaces (a tool moves from any
// machine to one of his).
QStringList rowColumns(const WriteRule &rule, const QJsonObject &write)
{
    const QStringList keyNames = write.value(u"key"_s).toString().split(u';', Qt::SkipEmptyParts);
    QStringList assigned;
    if (write.value(u"op"_s).toString() == u"update") {
        for (const QJsonValue &field : write.value(u"fields"_s).toArray())
            assigned << field.toObject().value(u"name"_s).toString();
    }
    QStringList columns;
    for (const QString &column : rule.stores + rule.machines) {
        if (!keyNames.contains(column, Qt::CaseInsensitive)
            && !assigned.contains(column, Qt::CaseInsensitive) && !columns.contains(column))
            columns << column;
    }
    return columns;
}

} // namespace

const WriteRule &WriteGuard::ruleOf(const QJsonObject &write)
{
    const QString table = write.value(u"table"_s).toString();
    const QString key = write.value(u"key"_s).toString();
    if (table.isEmpty() || key.isEmpty())
        throw RemoteError(u"Primary Key and UpdateTableName Required for Live Updates"_s);
    QStringList columns;
    for (const QJsonValue &field : write.value(u"fields"_s).toArray())
        columns << field.toObject().value(u"name"_s).toString();
    const WriteRule *rule = WritePolicy::find(table, key, write.value(u"op"_s).toString(), columns);
    if (!rule)
        throw RemoteError(u"Table %1 with key %2 is not written by the handheld"_s.arg(table, key));
    return *rule;
}

core::filter::SqlCondition WriteGuard::check(const QJsonObject &write,
                                             core::db::Connection &connection,
                                             const UserAccess &access)
{
    const WriteRule *rule = &ruleOf(write);
    const QString table = write.value(u"table"_s).toString();
    const QString key = write.value(u"key"_s).toString();
    const QString op = write.value(u"op"_s).toString();
    const bool allowed = op == u"insert" ? !rule->inserts.isEmpty()
        : op == u"update"                ? !rule->updates.isEmpty()
                                         : rule->deletes;
    if (!allowed)
        throw RemoteError(u"The handheld does not %1 rows of table %2"_s.arg(op, table));
    const QJsonArray fields = write.value(u"fields"_s).toArray();
    if (op != u"delete") {
        for (const QJsonValue &field : fields) {
            const QString column = field.toObject().value(u"name"_s).toString();
            if (!rule->allows(op, column))
                throw RemoteError(
                    u"Column %1 of table %2 is not written by the handheld"_s.arg(column, table));
        }
    }
    access.requireRights(rule->rights);
    if (rule->returnRight)
        access.requireReturnRight();

    // The values written.
    if (op != u"delete") {
        for (const QJsonValue &entry : fields) {
            const QJsonObject field = entry.toObject();
            requireNamed(*rule, field.value(u"name"_s).toString(), textOf(field.value(u"value"_s)),
                         connection, access);
        }
    }
    if (op == u"insert")
        return {};

    // The rows found: by the key's values, and by a condition on the other
    // columns, so the statement itself touches none of another's rows.
    const QJsonObject keyValues = write.value(u"keyValues"_s).toObject();
    for (const QString &name : key.split(u';', Qt::SkipEmptyParts))
        requireNamed(*rule, name, textOf(keyValues.value(name)), connection, access);
    core::filter::SqlCondition rows;
    const auto add = [&rows](const QString &sql) {
        rows.sql += (rows.sql.isEmpty() ? QString() : u" AND "_s) + sql;
    };
    for (const QString &column : rowColumns(*rule, write)) {
        const QString name = connection.dialect().identifier(column);
        const QString none = u"("_s + name + u" IS NULL OR "_s + name + u" = ''"_s;
        if (rule->stores.contains(column, Qt::CaseInsensitive)) {
            const QStringList stores = access.stores();
            add(none
                + (stores.isEmpty() ? u")"_s
                                    : u" OR "_s + name + u" IN ("_s
                           + QStringList(stores.size(), u"?"_s).join(u", "_s) + u"))"_s));
            for (const QString &store : stores)
                rows.values << store;
        }
        if (rule->machines.contains(column, Qt::CaseInsensitive)) {
            const core::filter::SqlCondition &machines = access.machines();
            if (machines.sql.isEmpty())
                continue;
            add(none + u" OR "_s + name + u" IN (SELECT EvidCislo FROM Stroje WHERE "_s
                + machines.sql + u"))"_s);
            rows.values += machines.values;
        }
    }
    return rows;
}

void WriteGuard::requireReport(core::db::Connection &connection, const UserAccess &access,
                               const QString &porHlas)
{
    QSqlQuery report =
        connection.exec(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s, {porHlas.toLongLong()});
    if (!report.next())
        throw RemoteError(u"Hlášení č. %1 neexistuje"_s.arg(porHlas));
    access.requireMachine(connection, report.value(0).toString());
}

void WriteGuard::requireRows(const QJsonObject &write, const RemoteWriter::Statement &statement,
                             core::db::Connection &connection, const UserAccess &access)
{
    const WriteRule &rule = ruleOf(write);
    const QStringList columns = rowColumns(rule, write);
    if (columns.isEmpty())
        return;
    QStringList quoted;
    for (const QString &column : columns)
        quoted << connection.dialect().identifier(column);
    QSqlQuery rows = connection.exec(u"SELECT "_s + quoted.join(u", "_s) + u" FROM "_s
                                         + statement.table + statement.where,
                                     statement.whereValues);
    while (rows.next()) {
        for (int i = 0; i < columns.size(); ++i)
            requireNamed(rule, columns.at(i), rows.value(i).toString(), connection, access);
    }
}

} // namespace handheld::remote
