/*
 * Supplies the PostgreSQL parts of a table's DDL as text and runs nothing itself. Column types,
 * the row id and null handling are filled in one by one, while triggers() gathers the PL/pgSQL
 * bodies and function() wraps each into a function and a trigger that share one name. Those names
 * come from the table name and a short suffix, and dropTable() relies on the same suffixes. The
 * insert trigger works on the counter rows that SchemaCatalog keeps, under the same table key.
 */
#include "core/schema/PostgresDdlWriter.h"

#include "core/schema/SqlNames.h"

namespace core::schema {

using namespace Qt::StringLiterals;

QStringList PostgresDdlWriter::dropTable(const QString &tableName) const
{
    // Dropping the table takes its triggers along but not their functions, and a function still
    // used by a trigger cannot be dropped, so the table goes first. A suffix added in triggers()
    // has to be added here too, or its function stays behind. IF EXISTS is needed because a table
    // gets only the functions it has work for.
    QStringList statements{u"DROP TABLE IF EXISTS "_s + id(tableName)};
    for (const QString &suffix : {u"bi"_s, u"bu"_s, u"cascade_del"_s, u"cascade_upd"_s})
        statements.append(
            u"DROP FUNCTION IF EXISTS %1()"_s.arg(sqlnames::objectName(tableName, suffix)));
    return statements;
}

QStringList PostgresDdlWriter::calls(const QStringList &statements) const
{
    // A script of a few hundred statements: a refusal's text still names
    // its statement, and no script grows past what the server reads at once.
    constexpr qsizetype perScript = 500;
    QStringList scripts;
    // 1200 statements make scripts of 500, 500 and 200; an empty list makes none.
    for (qsizetype first = 0; first < statements.size(); first += perScript)
        scripts.append(statements.mid(first, perScript).join(u";\n"_s));
    return scripts;
}

QString PostgresDdlWriter::rowIdColumn() const
{
    // One sequence numbers the rows of every table: a sequence of each
    // table's own was a fifth of the server's work on a new database.
    return sqlnames::rowId
        + u" BIGINT NOT NULL DEFAULT nextval('%1') PRIMARY KEY"_s.arg(sqlnames::rowNumbers);
}

QStringList PostgresDdlWriter::beforeTable() const
{
    // The default of the row id column names this sequence, so it must exist before the table. All
    // tables share it, hence IF NOT EXISTS.
    return {u"CREATE SEQUENCE IF NOT EXISTS "_s + sqlnames::rowNumbers};
}

QString PostgresDdlWriter::columnType(const FieldDef &field) const
{
    // The unsigned types take the next wider column: 65535 does not fit SMALLINT, nor 4294967295
    // INTEGER. A string without a size becomes TEXT, and times keep milliseconds.
    switch (field.type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::NullString:
        return field.size > 0 ? u"VARCHAR(%1)"_s.arg(field.size) : u"TEXT"_s;
    case FieldType::Memo: return u"TEXT"_s;
    case FieldType::Boolean: return u"BOOLEAN"_s;
    case FieldType::Byte:
    case FieldType::Int8:
    case FieldType::Int16: return u"SMALLINT"_s;
    case FieldType::Word16:
    case FieldType::Integer: return u"INTEGER"_s;
    case FieldType::Word32:
    case FieldType::AutoInc:
    case FieldType::Currency: return u"BIGINT"_s;
    case FieldType::Float: return u"DOUBLE PRECISION"_s;
    case FieldType::Date: return u"DATE"_s;
    case FieldType::Time: return u"TIME(3)"_s;
    case FieldType::DateTime: return u"TIMESTAMP(3)"_s;
    case FieldType::Blob:
    case FieldType::GraphicBlob: return u"BYTEA"_s;
    }
    return u"TEXT"_s;
}

bool PostgresDdlWriter::nativeRange(FieldType type) const
{
    // These two fill their column type exactly, so the type itself refuses values out of range.
    // Byte and Int8 share the wider SMALLINT, and the unsigned types also sit in columns that hold
    // more than they may.
    return type == FieldType::Int16 || type == FieldType::Integer;
}

QString PostgresDdlWriter::notNullClause(const FieldDef &field) const
{
    // PostgreSQL checks this after the BEFORE triggers, so a NULL sent to a required field can
    // still be replaced by its default.
    return field.required ? u" NOT NULL"_s : QString();
}

QStringList PostgresDdlWriter::function(const QString &tableName, const QString &suffix,
                                        const QString &timing, const QStringList &body,
                                        const QString &result) const
{
    const QString name = sqlnames::objectName(tableName, suffix);
    // The function comes first because the trigger refers to it. Passing all parts in one arg()
    // call keeps a "%1" inside the body from being replaced in turn. The trigger is created
    // without OR REPLACE, so the table must not have one of that name yet.
    return {
        u"CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN %2 "
        "RETURN %3; END $body$"_s.arg(name, body.join(u' '), result),
        u"CREATE TRIGGER %1 %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()"_s.arg(name, timing,
                                                                               id(tableName)),
    };
}

QStringList PostgresDdlWriter::beforeInsert(const TableDef &table, const QString &tableName) const
{
    QStringList body;
    if (const FieldDef *autoInc = table.autoIncField()) {
        const QString key = quoted(sqlnames::tableKey(tableName));
        // With the counter at 7, a row without a number gets 8. An explicit 12 raises the counter
        // to 12, so the next automatic number is 13, while an explicit 5 leaves it at 7. The
        // update locks the counter's row until the transaction ends, so two inserts cannot get the
        // same number.
        body.append(
            u"IF NEW.%1 IS NULL THEN "
            "UPDATE %2 SET counter = counter + 1 WHERE table_name = %3 RETURNING counter INTO "
            "NEW.%1; "
            "ELSE UPDATE %2 SET counter = NEW.%1 WHERE table_name = %3 AND counter < NEW.%1; "
            "END IF;"_s.arg(id(autoInc->name), sqlnames::counters, key));
    }
    for (const FieldDef &field : table.fields) {
        if (appliesDefault(field))
            body.append(
                u"NEW.%1 := COALESCE(NEW.%1, %2);"_s.arg(id(field.name), defaultLiteral(field)));
    }
    return body;
}

QStringList PostgresDdlWriter::triggers(const TableDef &table, const QString &tableName,
                                        const std::vector<CascadePlan> &cascades) const
{
    QStringList statements;
    if (const QStringList body = beforeInsert(table, tableName); !body.isEmpty())
        statements += function(tableName, u"bi"_s, u"BEFORE INSERT"_s, body, u"NEW"_s);

    // A required field with a default takes it also on change, as SQLite's
    // NOT NULL ON CONFLICT REPLACE does, so both backends behave alike.
    QStringList onChange;
    for (const FieldDef &field : table.fields) {
        if (appliesDefault(field)
            && (field.required || field.defaultMode == DefaultMode::AlsoOnChange)) {
            onChange.append(
                u"NEW.%1 := COALESCE(NEW.%1, %2);"_s.arg(id(field.name), defaultLiteral(field)));
        }
    }
    if (!onChange.isEmpty())
        statements += function(tableName, u"bu"_s, u"BEFORE UPDATE"_s, onChange, u"NEW"_s);

    QStringList deletes;
    QStringList updates;
    for (const CascadePlan &plan : cascades) {
        // OLD is used because the detail rows still carry the key of the deleted owner.
        deletes.append(u"DELETE FROM %1 WHERE %2%3;"_s.arg(
            id(plan.detailTable), matchCondition(plan, u"OLD"_s), sharedGuard(plan, u"OLD"_s)));
        if (!plan.cascadeUpdate)
            continue;
        QStringList changed;
        QStringList sets;
        for (const CascadeLink &link : plan.links) {
            // IS DISTINCT FROM also sees a change from or to NULL; with <> the condition would be
            // NULL and the details would not follow.
            changed.append(u"OLD.%1 IS DISTINCT FROM NEW.%1"_s.arg(id(link.ownerField)));
            sets.append(u"%1 = NEW.%2"_s.arg(id(link.detailField), id(link.ownerField)));
        }
        // Details are found by the old key and given the new one. One changed link field is enough
        // to rewrite them all.
        updates.append(u"IF %1 THEN UPDATE %2 SET %3 WHERE %4%5; END IF;"_s.arg(
            changed.join(u" OR "_s), id(plan.detailTable), sets.join(u", "_s),
            matchCondition(plan, u"OLD"_s), sharedGuard(plan, u"OLD"_s)));
    }
    // The result of an AFTER row trigger is ignored, so these return NULL, whereas the BEFORE
    // triggers return the row to be written.
    if (!deletes.isEmpty())
        statements += function(tableName, u"cascade_del"_s, u"AFTER DELETE"_s, deletes, u"NULL"_s);
    if (!updates.isEmpty())
        statements += function(tableName, u"cascade_upd"_s, u"AFTER UPDATE"_s, updates, u"NULL"_s);
    return statements;
}

QString PostgresDdlWriter::nullsPlacement(const IndexKeyField &key) const
{
    // An index serves a sort only when the placement of nulls agrees, so this must match what
    // orderByClause() writes.
    return key.nullsLast ? u" NULLS LAST"_s : u" NULLS FIRST"_s;
}

} // namespace core::schema
