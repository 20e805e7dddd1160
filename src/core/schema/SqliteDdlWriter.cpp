/*
 * Turns a table definition into SQLite column clauses and triggers. Limits the engine does not
 * enforce by itself become CHECK constraints, while the defaults of required fields are settled by
 * the NOT NULL clause during the write. What needs the finished row, namely the counter, the
 * defaults of optional fields and the cascades, goes into AFTER triggers that triggers() gathers.
 * The insert and change triggers find their row by row_seq, and the counter by the table's
 * lower-case key in schema_autoinc.
 */
#include "core/schema/SqliteDdlWriter.h"

#include "core/schema/SqlNames.h"

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

bool isRequiredWithDefault(const FieldDef &field)
{
    // A default marked NotApplied must not reach the column, so such a field keeps a plain NOT
    // NULL and refuses a NULL.
    return field.required && !field.defaultValue.isNull()
        && field.defaultMode != DefaultMode::NotApplied;
}

} // namespace

QStringList SqliteDdlWriter::dropTable(const QString &tableName) const
{
    // Indices and triggers go with the table.
    return {u"DROP TABLE IF EXISTS "_s + id(tableName)};
}

QString SqliteDdlWriter::rowIdColumn() const
{
    // An alias of the rowid: a new row always gets a higher number than every row
    // in the table, and VACUUM keeps the numbers.
    return sqlnames::rowId + u" INTEGER PRIMARY KEY"_s;
}

QString SqliteDdlWriter::columnType(const FieldDef &field) const
{
    const QString name = id(field.name);
    switch (field.type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::NullString:
        // A size of zero or less means text without a limit.
        if (field.size <= 0)
            return u"TEXT"_s;
        // SQLite ignores the length in VARCHAR(n), so the CHECK enforces it: size 30 gives
        // VARCHAR(30) with length <= 30. A NULL passes, because a CHECK fails only on a false
        // result.
        return u"VARCHAR(%1) CHECK (length(%2) <= %1)"_s.arg(field.size).arg(name);
    case FieldType::Memo: return u"TEXT"_s;
    case FieldType::Boolean: return u"BOOLEAN CHECK (%1 IN (0, 1))"_s.arg(name);
    case FieldType::Float: return u"REAL"_s;
    case FieldType::Currency:
        // INTEGER affinity would still keep 1.5 as a REAL, so typeof refuses whatever does not end
        // up stored as an integer or NULL.
        return u"INTEGER CHECK (typeof(%1) IN ('integer', 'null'))"_s.arg(name);
    case FieldType::Date: return u"DATE"_s;
    case FieldType::Time: return u"TIME"_s;
    case FieldType::DateTime: return u"DATETIME"_s;
    case FieldType::Blob:
    case FieldType::GraphicBlob: return u"BLOB"_s;
    default: return u"INTEGER"_s;
    }
}

bool SqliteDdlWriter::nativeRange(FieldType) const
{
    // An INTEGER column takes any 64-bit value whatever the field type, so the column type itself
    // limits no range.
    return false;
}

QString SqliteDdlWriter::notNullClause(const FieldDef &field) const
{
    // The auto-increment value is written after the row, so NOT NULL would
    // refuse every row that leaves it to the counter.
    if (!field.required || field.type == FieldType::AutoInc)
        return {};
    // REPLACE puts the column's default in place of a NULL, on insert and update.
    return isRequiredWithDefault(field) ? u" NOT NULL ON CONFLICT REPLACE"_s : u" NOT NULL"_s;
}

QString SqliteDdlWriter::insertTrigger(const TableDef &table, const QString &tableName) const
{
    QStringList body;
    const QString key = quoted(sqlnames::tableKey(tableName));
    const QString rowMatch = sqlnames::rowId + u" = NEW."_s + sqlnames::rowId;
    // NEW keeps the value the INSERT gave even after the row is updated, so all three conditions
    // see the original. With the counter at 7, an empty field raises it to 8 and then receives 8;
    // a given 20 moves the counter to 20, and a given 5 leaves it alone. The counter must rise
    // before the row reads it.
    if (const FieldDef *autoInc = table.autoIncField()) {
        const QString f = id(autoInc->name);
        body.append(
            u"UPDATE %1 SET counter = counter + 1 WHERE table_name = %2 AND NEW.%3 IS NULL;"_s.arg(
                sqlnames::counters, key, f));
        body.append(u"UPDATE %1 SET %2 = (SELECT counter FROM %3 WHERE table_name = %4) "
                    "WHERE %5 AND NEW.%2 IS NULL;"_s.arg(id(tableName), f, sqlnames::counters, key,
                                                         rowMatch));
        body.append(
            u"UPDATE %1 SET counter = NEW.%3 WHERE table_name = %2 AND NEW.%3 > counter;"_s.arg(
                sqlnames::counters, key, f));
    }
    QStringList sets;
    QStringList nulls;
    for (const FieldDef &field : table.fields) {
        // Required fields are left out: their NOT NULL clause acts during the write, before an
        // AFTER trigger could fill anything.
        if (appliesDefault(field) && !field.required) {
            sets.append(u"%1 = COALESCE(%1, %2)"_s.arg(id(field.name), defaultLiteral(field)));
            nulls.append(id(field.name) + u" IS NULL"_s);
        }
    }
    if (!sets.isEmpty()) {
        // One UPDATE serves all these fields: COALESCE leaves the filled ones as they are, and the
        // IS NULL tests skip a row with nothing to fill.
        body.append(u"UPDATE %1 SET %2 WHERE %3 AND (%4);"_s.arg(id(tableName), sets.join(u", "_s),
                                                                 rowMatch, nulls.join(u" OR "_s)));
    }
    if (body.isEmpty())
        return {};
    // The multi-argument arg() does not scan the text it inserts, so a "%1" inside a default
    // literal stays as it is; chained arg() calls would replace it.
    return u"CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW BEGIN %3 END"_s.arg(
        sqlnames::objectName(tableName, u"ai"_s), id(tableName), body.join(u' '));
}

QString SqliteDdlWriter::changeTrigger(const TableDef &table, const QString &tableName) const
{
    QStringList sets;
    QStringList nulls;
    for (const FieldDef &field : table.fields) {
        if (appliesDefault(field) && !field.required
            && field.defaultMode == DefaultMode::AlsoOnChange) {
            sets.append(u"%1 = COALESCE(%1, %2)"_s.arg(id(field.name), defaultLiteral(field)));
            nulls.append(u"NEW."_s + id(field.name) + u" IS NULL"_s);
        }
    }
    if (sets.isEmpty())
        return {};
    // WHEN spares the second write unless one of these fields was saved as NULL.
    return u"CREATE TRIGGER %1 AFTER UPDATE ON %2 FOR EACH ROW WHEN %3 BEGIN "
           "UPDATE %2 SET %4 WHERE %5 = NEW.%5; END"_s.arg(sqlnames::objectName(tableName, u"au"_s),
                                                           id(tableName), nulls.join(u" OR "_s),
                                                           sets.join(u", "_s), sqlnames::rowId);
}

QStringList SqliteDdlWriter::triggers(const TableDef &table, const QString &tableName,
                                      const std::vector<CascadePlan> &cascades) const
{
    QStringList statements;
    for (const QString &trigger :
         {insertTrigger(table, tableName), changeTrigger(table, tableName)}) {
        if (!trigger.isEmpty())
            statements.append(trigger);
    }
    QStringList deletes;
    for (const CascadePlan &plan : cascades) {
        // All cascades share one delete trigger. The owner row is already gone when it runs, so
        // its key is read from OLD.
        deletes.append(u"DELETE FROM %1 WHERE %2%3;"_s.arg(
            id(plan.detailTable), matchCondition(plan, u"OLD"_s), sharedGuard(plan, u"OLD"_s)));
    }
    if (!deletes.isEmpty()) {
        statements.append(u"CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW BEGIN %3 END"_s.arg(
            sqlnames::objectName(tableName, u"cascade_del"_s), id(tableName), deletes.join(u' ')));
    }
    int number = 0;
    for (const CascadePlan &plan : cascades) {
        // Counted before the skip, so the number is the cascade's position: if only the first and
        // third re-key, the suffixes are cascade_upd1 and cascade_upd3.
        ++number;
        if (!plan.cascadeUpdate)
            continue;
        QStringList owners;
        QStringList changed;
        QStringList sets;
        for (const CascadeLink &link : plan.links) {
            owners.append(id(link.ownerField));
            // IS NOT also compares NULLs: a key going from NULL to 5 counts as changed, where <>
            // would yield NULL and the trigger would not fire.
            changed.append(u"OLD.%1 IS NOT NEW.%1"_s.arg(id(link.ownerField)));
            sets.append(u"%1 = NEW.%2"_s.arg(id(link.detailField), id(link.ownerField)));
        }
        // UPDATE OF fires when an owner field is merely named in the SET list, so WHEN checks for
        // a real change. The detail rows still hold the old key, hence they are matched on OLD and
        // set from NEW.
        statements.append(
            u"CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4 BEGIN "
            "UPDATE %5 SET %6 WHERE %7%8; END"_s.arg(
                sqlnames::objectName(tableName, u"cascade_upd"_s + QString::number(number)),
                owners.join(u", "_s), id(tableName), changed.join(u" OR "_s), id(plan.detailTable),
                sets.join(u", "_s), matchCondition(plan, u"OLD"_s), sharedGuard(plan, u"OLD"_s)));
    }
    return statements;
}

QString SqliteDdlWriter::nullsPlacement(const IndexKeyField &) const
{
    // SQLite indices cannot say it; a query names it in its ORDER BY
    // (orderByClause), and the index still serves the equality and range look-ups.
    return {};
}

} // namespace core::schema
