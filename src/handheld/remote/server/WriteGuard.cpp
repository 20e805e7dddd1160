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
    if (value.isEmpty())
        return;
    if (rule.stores.contains(column, Qt::CaseInsensitive))
        access.requireStore(value);
    if (rule.machines.contains(column, Qt::CaseInsensitive))
        access.requireMachine(connection, value);
}

QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : value.isDouble() ? value.toVariant().toString() : QString();
}

} // namespace

const WriteRule &WriteGuard::ruleOf(const QJsonObject &write)
{
    const QString table = write.value(u"table"_s).toString();
    const QString key = write.value(u"key"_s).toString();
    if (table.isEmpty() || key.isEmpty())
        throw RemoteError(u"Primary Key and UpdateTableName Required for Live Updates"_s);
    const WriteRule *rule = WritePolicy::find(table, key);
    if (!rule)
        throw RemoteError(u"Table %1 with key %2 is not written by the handheld"_s.arg(table, key));
    return *rule;
}

void WriteGuard::check(const QJsonObject &write, const RemoteWriter::Statement &statement,
                       core::db::Connection &connection, const UserAccess &access)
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

    // The values written.
    if (op != u"delete") {
        for (const QJsonValue &entry : fields) {
            const QJsonObject field = entry.toObject();
            requireNamed(*rule, field.value(u"name"_s).toString(), textOf(field.value(u"value"_s)),
                         connection, access);
        }
    }
    if (op == u"insert")
        return;

    // The rows found: by the key's values, and by a look at the rows for the
    // store and machine columns the key does not hold and the write does not
    // replace (a tool moves from any machine to one of his).
    const QStringList keyNames = key.split(u';', Qt::SkipEmptyParts);
    const QJsonObject keyValues = write.value(u"keyValues"_s).toObject();
    for (const QString &name : keyNames)
        requireNamed(*rule, name, textOf(keyValues.value(name)), connection, access);
    QStringList assigned;
    if (op == u"update") {
        for (const QJsonValue &field : fields)
            assigned << field.toObject().value(u"name"_s).toString();
    }
    QStringList others;
    for (const QString &column : rule->stores + rule->machines) {
        if (!keyNames.contains(column, Qt::CaseInsensitive)
            && !assigned.contains(column, Qt::CaseInsensitive) && !others.contains(column))
            others << column;
    }
    if (others.isEmpty())
        return;
    QStringList quoted;
    for (const QString &column : std::as_const(others))
        quoted << connection.dialect().identifier(column);
    QSqlQuery rows = connection.exec(u"SELECT "_s + quoted.join(u", "_s) + u" FROM "_s
                                         + statement.table + statement.where,
                                     statement.whereValues);
    while (rows.next()) {
        for (int i = 0; i < others.size(); ++i)
            requireNamed(*rule, others.at(i), rows.value(i).toString(), connection, access);
    }
}

} // namespace handheld::remote
