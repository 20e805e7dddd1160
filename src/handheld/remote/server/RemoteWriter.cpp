/*
 * Builds and runs a device's write in two stages. build() looks up the table and its columns in
 * the schema, turns JSON values into typed variants and assembles SQL with placeholders, throwing
 * RemoteError on a name or value it cannot accept. run() first lets WriteGuard fill in the write,
 * then builds it, has WriteGuard check it and only then executes it, narrowed to the rows the
 * check returned. An insert into a table with a counter field needs a second query to learn the
 * number given.
 */
#include "handheld/remote/server/RemoteWriter.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/WriteGuard.h"

#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/Money.h"

#include <QDate>
#include <QJsonArray>
#include <QSet>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;
using core::schema::FieldDef;
using core::schema::FieldType;
using core::schema::TableDef;

namespace handheld::remote {

namespace {

// Memo fields an UPDATE writes; other memos are written by inserts only.
bool memoWrittenByUpdate(const QString &table, const QString &field)
{
    // Entries are upper case because the lookup upper-cases the schema's names. A memo that is not
    // listed is dropped from an UPDATE without an error.
    static const QSet<QString> pairs{u"HLASENI.POPIS"_s, u"INVRD.POZN"_s, u"UDRZBY.POZNAMKA"_s,
                                     u"UKONYUDRZBY.HMEMO"_s};
    return pairs.contains((table + u'.' + field).toUpper());
}

// build() skips the types refused here instead of throwing; an auto-increment field still gets
// through when it is an assigned key.
bool isWrittenType(FieldType type)
{
    return type != FieldType::AutoInc && type != FieldType::Blob && type != FieldType::GraphicBlob;
}

bool isTextType(FieldType type)
{
    return type == FieldType::String || type == FieldType::WideString
        || type == FieldType::NullString || type == FieldType::Memo;
}

// A typed NULL, so PostgreSQL learns the parameter's type.
template<typename T>
QVariant nullOf()
{
    return QVariant(QMetaType::fromType<T>(), nullptr);
}

[[noreturn]] void refuseValue(const FieldDef &field)
{
    throw RemoteError(u"Invalid value of column %1"_s.arg(field.name));
}

// A date sent as a number is a day count of the device; 0 or less is no date.
bool isEmptyDayNumber(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() <= 0;
}

// The value bound for a field, by the field's type.
QVariant boundValue(const FieldDef &field, const QJsonValue &value)
{
    // A value missing from the JSON is undefined, not null. A Boolean takes either as false; the
    // other types bind a typed NULL for null but refuse a missing value.
    switch (field.type) {
    case FieldType::Boolean: return value.isNull() || value.isUndefined() ? false : value.toBool();
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::NullString:
    case FieldType::Memo:
        if (value.isNull())
            return nullOf<QString>();
        if (!value.isString())
            refuseValue(field);
        return value.toString();
    case FieldType::Float:
        if (value.isNull())
            return nullOf<double>();
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            refuseValue(field);
        return value.toDouble();
    case FieldType::Currency:
        if (value.isNull())
            return nullOf<qlonglong>();
        if (!value.isDouble())
            refuseValue(field);
        return core::services::Money::fromDouble(value.toDouble()).toSqlValue();
    case FieldType::Date: {
        if (value.isNull() || isEmptyDayNumber(value))
            return nullOf<QDate>();
        // A positive day number also gets this far, and toString() yields an empty string for it,
        // so it is refused: 0 becomes NULL, 45000 throws, ISO text is bound as a date.
        const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
        if (!date.isValid())
            refuseValue(field);
        return date;
    }
    case FieldType::Time: {
        if (value.isNull())
            return nullOf<QTime>();
        const QTime time = QTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!time.isValid())
            refuseValue(field);
        return time;
    }
    case FieldType::DateTime: {
        if (value.isNull() || isEmptyDayNumber(value))
            return nullOf<QDateTime>();
        const QDateTime dateTime = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!dateTime.isValid())
            refuseValue(field);
        return dateTime;
    }
    default:
        if (value.isNull())
            return nullOf<qlonglong>();
        // Whole numbers only: 12 is bound as 12, while 12.5 is refused rather than cut to 12. An
        // assigned auto-increment key is converted here too.
        if (!value.isDouble() || value.toDouble() != std::floor(value.toDouble()))
            refuseValue(field);
        return qlonglong(value.toDouble());
    }
}

const FieldDef &fieldOf(const TableDef &table, const QString &name)
{
    // The callers put the name of the returned field into the SQL; the name the device sent serves
    // only for this lookup and the error text.
    const FieldDef *field = table.field(name);
    if (!field)
        throw RemoteError(u"Unknown column %1 of table %2"_s.arg(name, table.name));
    return *field;
}

} // namespace

RemoteWriter::Statement RemoteWriter::build(const QJsonObject &write,
                                            const core::db::Connection &connection)
{
    const QString tableName = write.value(u"table"_s).toString();
    const QString keyList = write.value(u"key"_s).toString();
    if (tableName.isEmpty() || keyList.isEmpty())
        throw RemoteError(u"Primary Key and UpdateTableName Required for Live Updates"_s);
    const TableDef *table = core::schema::findTable(tableName);
    if (!table)
        throw RemoteError(u"Unknown table %1"_s.arg(tableName));

    const auto &dialect = connection.dialect();
    const QString op = write.value(u"op"_s).toString();
    const QJsonArray fields = write.value(u"fields"_s).toArray();
    const QJsonObject keyValues = write.value(u"keyValues"_s).toObject();
    Statement statement;

    // An auto-increment field that is one part of a longer key (a stock
    // document row's number) is numbered by the device and written as given;
    // an auto-increment key of its own is left to the database.
    const QStringList keyNames = keyList.split(u';', Qt::SkipEmptyParts);
    // With the key "A;B" and A the counter, a sent A of 3 is written as 3; with the key "A" alone
    // it is skipped. A null is not taken as assigned.
    const auto isAssignedKey = [&keyNames](const FieldDef &field, const QJsonValue &value) {
        return field.type == FieldType::AutoInc && !value.isNull() && keyNames.size() > 1
            && keyNames.contains(field.name, Qt::CaseInsensitive);
    };

    QStringList columns;
    QVariantList columnValues;
    for (const QJsonValue &entry : fields) {
        const QJsonObject f = entry.toObject();
        const FieldDef &field = fieldOf(*table, f.value(u"name"_s).toString());
        if (!isWrittenType(field.type) && !isAssignedKey(field, f.value(u"value"_s)))
            continue;
        if (op == u"update" && field.type == FieldType::Memo
            && !memoWrittenByUpdate(table->name, field.name))
            continue;
        // The two lists must grow together, since the n-th placeholder takes the n-th value.
        columns << dialect.identifier(field.name);
        columnValues << boundValue(field, f.value(u"value"_s));
    }

    QString where;
    QVariantList whereValues;
    // An insert needs no key values. For the other operations a missing one throws here, even when
    // no field is left to write.
    if (op != u"insert") {
        for (const QString &keyName : keyNames) {
            const FieldDef &field = fieldOf(*table, keyName);
            if (!keyValues.contains(keyName))
                throw RemoteError(u"Missing value of key %1"_s.arg(keyName));
            where += (where.isEmpty() ? u" WHERE "_s : u" AND "_s) + dialect.identifier(field.name)
                + u" = ?"_s;
            const QJsonValue value = keyValues.value(keyName);
            // A text key may arrive as a number, which boundValue() would refuse, so 15 is bound
            // as "15". A null key is bound as NULL and matches no row, because "= NULL" is never
            // true in SQL.
            whereValues << (isTextType(field.type) && !value.isString() && !value.isNull()
                                ? QVariant(value.toVariant().toString())
                                : boundValue(field, value));
        }
    }

    const QString quotedTable = dialect.identifier(table->name);
    statement.table = quotedTable;
    statement.where = where;
    statement.whereValues = whereValues;
    if (op == u"insert") {
        if (columns.isEmpty())
            return statement;
        statement.sql = u"INSERT INTO "_s + quotedTable + u" ("_s + columns.join(u", "_s)
            + u") VALUES ("_s + QStringList(columns.size(), u"?"_s).join(u", "_s) + u')';
        statement.values = columnValues;
        // RETURNING hands back the row's sequence number, which run() binds as the one parameter
        // of readBack to select the counter of that same row.
        if (const FieldDef *counter = table->autoIncField()) {
            statement.sql += u" RETURNING "_s + core::schema::sqlnames::rowId;
            statement.readBack = u"SELECT "_s + dialect.identifier(counter->name) + u" FROM "_s
                + quotedTable + u" WHERE "_s + core::schema::sqlnames::rowId + u" = ?"_s;
        }
    } else if (op == u"update") {
        if (columns.isEmpty())
            return statement;
        // join() puts " = ?" after each column but the last, which gets its own: A and B with the
        // key K give SET A = ?, B = ? WHERE K = ?. The values must follow that order, fields first
        // and key values after them.
        statement.sql =
            u"UPDATE "_s + quotedTable + u" SET "_s + columns.join(u" = ?, "_s) + u" = ?"_s + where;
        statement.values = columnValues + whereValues;
    } else if (op == u"delete") {
        statement.sql = u"DELETE FROM "_s + quotedTable + where;
        statement.values = whereValues;
    } else {
        throw RemoteError(u"Unknown write %1"_s.arg(op));
    }
    return statement;
}

RemoteWriter::Outcome RemoteWriter::run(const QJsonObject &sent, core::db::Connection &connection,
                                        const UserAccess &access)
{
    // Everything below works on the completed write and not on the one sent, so the check sees the
    // same values that are built into the statement.
    const QJsonObject write = WriteGuard::withMachineValues(sent, connection);
    Statement statement = build(write, connection);
    const core::filter::SqlCondition rows = WriteGuard::check(write, connection, access);
    // Tested after the check, so a write with no field left to store can still be refused.
    if (statement.sql.isEmpty())
        return {};
    if (statement.readBack.isEmpty()) {
        if (!rows.sql.isEmpty()) {
            // The condition's values are appended last, matching its place in the text. The
            // brackets keep it whole: without them K = ? AND a OR b would also touch rows with
            // other keys.
            statement.sql += u" AND ("_s + rows.sql + u')';
            statement.values += rows.values;
        }
        const int touched = connection.exec(statement.sql, statement.values).numRowsAffected();
        // None touched: no such row, or one that is not his, which is refused.
        if (touched == 0 && !rows.sql.isEmpty())
            WriteGuard::requireRows(write, statement, connection, access);
        return {touched, {}};
    }
    // The counter is filled by the table's trigger, after the row's own
    // sequence number is known.
    QVariant rowSeq;
    {
        // The braces destroy this query before readBack runs on the same connection. If no row
        // comes back, the outcome is zero rows and no number.
        QSqlQuery query = connection.exec(statement.sql, statement.values);
        if (!query.next())
            return {};
        rowSeq = query.value(0);
    }
    return {1, connection.scalar(statement.readBack, {rowSeq})};
}

} // namespace handheld::remote
