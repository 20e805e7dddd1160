/*
 * Builds the SQL text that creates a table, leaving what differs between backends to virtual
 * methods. createTable sets the order: the backend's preparation, the table with its columns, the
 * indices, then the triggers with the cascades resolved by planCascades. Column definitions and
 * triggers draw on the same default rules, and matchCondition and sharedGuard give the triggers
 * their conditions. Nothing is executed here; the caller receives the statements as a list whose
 * order must be kept.
 */
#include "core/schema/DdlWriter.h"

#include "core/schema/PostgresDdlWriter.h"
#include "core/schema/SqlNames.h"
#include "core/schema/SqliteDdlWriter.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QTime>

#include <cmath>

namespace core::schema {

using namespace Qt::StringLiterals;

std::unique_ptr<DdlWriter> DdlWriter::create(db::Backend backend)
{
    return db::Dialect::makeFor<DdlWriter, SqliteDdlWriter, PostgresDdlWriter>(backend);
}

std::optional<std::pair<qint64, qint64>> integerRange(FieldType type)
{
    // These ranges serve twice: isIntegerType asks whether there is one, and columnDefinition
    // writes it as a CHECK. A type added here therefore also has its defaults written as whole
    // numbers.
    switch (type) {
    case FieldType::Byte: return std::pair<qint64, qint64>{0, 255};
    case FieldType::Int8: return std::pair<qint64, qint64>{-128, 127};
    case FieldType::Int16: return std::pair<qint64, qint64>{-32768, 32767};
    case FieldType::Word16: return std::pair<qint64, qint64>{0, 65535};
    case FieldType::Integer: return std::pair<qint64, qint64>{-2147483648LL, 2147483647LL};
    case FieldType::Word32:
    // The upper end does not fit a signed 32-bit integer, hence the 64-bit pair.
    case FieldType::AutoInc: return std::pair<qint64, qint64>{0, 4294967295LL};
    default: return std::nullopt;
    }
}

qint64 currencyUnits(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        // Exact decimal text: whole part and up to four decimals.
        QString text = value.toString().trimmed().replace(u',', u'.');
        // The sign is taken off first and put back at the end. Read with the whole part, the minus
        // of -0.5 would be lost, as its whole part is 0; this way the result is -5000.
        const bool negative = text.startsWith(u'-');
        if (negative || text.startsWith(u'+'))
            text.remove(0, 1);
        const qsizetype dot = text.indexOf(u'.');
        const QString whole = dot < 0 ? text : text.left(dot);
        // Padding to four digits gives the decimals their weight: 12,5 becomes 12 and 5000, so
        // 125000 units. Digits past the fourth are cut: 1.23456 gives 12345.
        const QString decimals = (dot < 0 ? QString() : text.mid(dot + 1)).leftJustified(4, u'0');
        const qint64 units = whole.toLongLong() * 10000 + decimals.left(4).toLongLong();
        return negative ? -units : units;
    }
    // A double rarely holds a decimal amount exactly, so the product is rounded to a whole unit
    // before the cast, which by itself would drop the fraction.
    return qint64(std::nearbyint(value.toDouble() * 10000.0));
}

bool DdlWriter::appliesDefault(const FieldDef &field)
{
    // An AutoInc field gets no DEFAULT even when its definition carries a value.
    return !field.defaultValue.isNull() && field.defaultMode != DefaultMode::NotApplied
        && field.type != FieldType::AutoInc;
}

QString DdlWriter::quoted(const QString &text)
{
    QString escaped = text;
    // A quote inside an SQL string is written twice: O'Brien becomes 'O''Brien'. Without this the
    // literal would end early.
    escaped.replace(u'\'', u"''"_s);
    return u'\'' + escaped + u'\'';
}

QString DdlWriter::defaultLiteral(const FieldDef &field) const
{
    const QVariant &v = field.defaultValue;
    if (v.isNull())
        return u"NULL"_s;
    // Integer types are dealt with before the switch, so its cases need to cover the remaining
    // types alone.
    if (isIntegerType(field.type))
        return QString::number(v.toLongLong());
    switch (field.type) {
    case FieldType::Boolean: return v.toBool() ? u"TRUE"_s : u"FALSE"_s;
    // Seventeen significant digits are enough for any double to read back as the same value.
    case FieldType::Float: return QString::number(v.toDouble(), 'g', 17);
    // Money is written as whole ten-thousandths, so a default of 12.5 becomes 125000.
    case FieldType::Currency: return QString::number(currencyUnits(v));
    case FieldType::Time: return quoted(v.toTime().toString(u"HH:mm:ss.zzz"));
    case FieldType::Date: return quoted(v.toDate().toString(Qt::ISODate));
    case FieldType::DateTime: return quoted(v.toDateTime().toString(Qt::ISODateWithMs));
    default: return quoted(v.toString());
    }
}

QString DdlWriter::columnDefinition(const FieldDef &field) const
{
    QString sql = id(field.name) + u' ' + columnType(field);
    if (appliesDefault(field))
        sql += u" DEFAULT "_s + defaultLiteral(field);
    sql += notNullClause(field);
    // A column type that does not hold the range itself gets a CHECK, for a Byte one between 0 and
    // 255. A NULL passes a CHECK in SQL, so whether the field may be empty is left to
    // notNullClause.
    if (const auto range = integerRange(field.type); range && !nativeRange(field.type)) {
        sql += u" CHECK (%1 BETWEEN %2 AND %3)"_s.arg(id(field.name), QString::number(range->first),
                                                      QString::number(range->second));
    }
    return sql;
}

QString DdlWriter::indexKeys(const TableDef &table, const IndexDef &index) const
{
    QStringList keys;
    for (const IndexKeyField &key : index.fields) {
        const FieldDef *field = table.field(key.field);
        // The spelling comes from the field's definition, so two indices that write the same field
        // in different case give the same text and indexStatements sees them as equal. An unknown
        // field keeps the key's own spelling.
        QString part = id(field ? field->name : key.field);
        if (field && isTextType(field->type))
            part += u" COLLATE "_s + db::collationName(key.collation);
        part += key.descending ? u" DESC"_s : u" ASC"_s;
        part += nullsPlacement(key);
        keys.append(part);
    }
    return keys.join(u", "_s);
}

QStringList DdlWriter::indexStatements(const TableDef &table, const QString &tableName) const
{
    // Indices declared under several names with the same keys (one per list
    // or report that orders by them) would be the same B-tree kept several
    // times, each paid on every insert. One is made: a unique one when there
    // is one, so its constraint holds, else the first. Each name still orders
    // and seeks by its keys (orderByClause), served by the one made.
    QSet<QString> uniqueKeys;
    // The unique keys are gathered in a pass of their own because a plain index may be declared
    // before the unique one that replaces it. With plain A and then unique B on the same keys, A
    // is skipped and B is made.
    for (const IndexDef &index : table.indices)
        if (index.unique)
            uniqueKeys.insert(indexKeys(table, index));
    QSet<QString> made;
    QStringList statements;
    for (const IndexDef &index : table.indices) {
        const QString keys = indexKeys(table, index);
        // A unique index is never skipped, as it carries a constraint and not just an order.
        if (!index.unique && (uniqueKeys.contains(keys) || made.contains(keys)))
            continue;
        made.insert(keys);
        statements.append(u"CREATE %1INDEX %2 ON %3 (%4)"_s.arg(
            index.unique ? u"UNIQUE "_s : QString(), sqlnames::objectName(tableName, index.name),
            id(tableName), keys));
    }
    return statements;
}

QStringList DdlWriter::createTable(const TableDef &table, const QString &tableName,
                                   const std::vector<TableDef> &schema) const
{
    QStringList columns{rowIdColumn()};
    for (const FieldDef &field : table.fields)
        columns.append(columnDefinition(field));
    QStringList statements = beforeTable();
    // One arg call fills both places at once, so a percent sign with a digit inside a name or a
    // default text stays as it is.
    statements.append(u"CREATE TABLE %1 (%2)"_s.arg(id(tableName), columns.join(u", "_s)));
    statements += indexStatements(table, tableName);
    // Triggers come last, when the table they belong to exists. An unresolved cascade throws
    // SchemaError here, so the caller gets no partial list.
    statements += triggers(table, tableName, planCascades(table, schema));
    return statements;
}

QString DdlWriter::matchCondition(const CascadePlan &plan, const QString &row) const
{
    QStringList parts;
    for (const CascadeLink &link : plan.links) {
        // The row argument goes in unquoted, as it is a trigger's row name such as OLD and not an
        // identifier of the schema.
        QString part = id(plan.detailTable) + u'.' + id(link.detailField) + u" = "_s + row + u'.'
            + id(link.ownerField);
        if (link.collation)
            part += u" COLLATE "_s + db::collationName(*link.collation);
        parts.append(part);
    }
    return parts.join(u" AND "_s);
}

QString DdlWriter::sharedGuard(const CascadePlan &plan, const QString &row) const
{
    QString guard;
    // Each shared owner adds its own NOT EXISTS, so one of them still holding the key is enough to
    // keep the detail rows. Every piece starts with AND, so the guard has to follow another
    // condition; with no shared owners it is empty.
    for (const SharedOwner &other : plan.sharedOwners) {
        QStringList parts;
        for (size_t i = 0; i < plan.links.size(); ++i) {
            // The other owner is compared with the row's values instead of the detail's. Where
            // matchCondition holds the two are equal by the same collation.
            QString part = id(other.table) + u'.' + id(other.fields[i]) + u" = "_s + row + u'.'
                + id(plan.links[i].ownerField);
            if (plan.links[i].collation)
                part += u" COLLATE "_s + db::collationName(*plan.links[i].collation);
            parts.append(part);
        }
        guard += u" AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2)"_s.arg(id(other.table),
                                                                      parts.join(u" AND "_s));
    }
    return guard;
}

} // namespace core::schema
