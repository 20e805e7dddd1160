/*
 * Rebuilds a stored table to a new definition while keeping its rows. run() copies the rows aside,
 * has the caller create the new table, then copyRows reads the copy in batches and inserts row by
 * row, with rowValues converting each value. Whatever cannot be carried over is written to the log
 * instead of stopping the run. columns() must come first, since it reads the old structure and
 * sets m_hasRowId, which decides how the copy is numbered. upgradeTable runs all this in one
 * transaction.
 */
#include "core/schema/TableRestructure.h"

#include "core/log/VypisLog.h"
#include "core/schema/DefinitionText.h"
#include "core/schema/SchemaCatalog.h"
#include "core/schema/SqlNames.h"
#include "core/schema/ValueConversion.h"

#include <QSqlRecord>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

const QString workOrderField = u"CisPracPri"_s;
// The work-order number was 30 characters long when it was typed by hand; the
// longer field is composed of machine, maintenance kind and number.
constexpr int handTypedWorkOrderSize = 30;

} // namespace

TableRestructure::TableRestructure(db::Connection &connection, const TableDef &definition,
                                   log::VypisLog &log)
    : m_connection(connection)
    , m_definition(definition)
    , m_log(log)
{
}

// Answers the stored columns in their stored order, without row_seq. oldField stays null when the
// old definition is unknown or lacks the column, and newField is null when the new definition
// dropped it; the later steps test newField to decide what is copied.
QList<TableRestructure::Column>
TableRestructure::columns(const std::optional<TableDef> &oldDefinition)
{
    QSqlQuery query =
        m_connection.exec(u"SELECT * FROM %1 WHERE 1 = 0"_s.arg(id(m_definition.name)));
    const QSqlRecord record = query.record();
    QList<Column> result;
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        if (name.compare(sqlnames::rowId, Qt::CaseInsensitive) == 0) {
            m_hasRowId = true;
            continue;
        }
        const FieldDef *oldField = oldDefinition ? oldDefinition->field(name) : nullptr;
        const FieldDef *newField = m_definition.field(name);
        // PostgreSQL answers folded names; the log names fields as defined.
        const QString label = oldField ? oldField->name : newField ? newField->name : name;
        result.append({name, label, oldField, newField});
    }
    return result;
}

// The old size must be exactly the hand-typed one, so a table whose catalogue entry already has
// the longer field is not composed again. Without a known old definition the answer is false and
// the stored numbers are kept.
bool TableRestructure::composesWorkOrder(const std::optional<TableDef> &oldDefinition) const
{
    if (m_definition.name.compare(u"Udrzby"_s, Qt::CaseInsensitive) != 0
        && m_definition.name.compare(u"UdrzbyA"_s, Qt::CaseInsensitive) != 0) {
        return false;
    }
    const FieldDef *old = oldDefinition ? oldDefinition->field(workOrderField) : nullptr;
    return old && old->size == handTypedWorkOrderSize && m_definition.field(workOrderField);
}

QString TableRestructure::id(const QString &name) const
{
    return m_connection.dialect().identifier(name);
}

void TableRestructure::run(const std::function<void(const QString &)> &createTable)
{
    const auto entry = SchemaCatalog(m_connection).entry(m_definition.name);
    // Without a catalogue entry the old definition is unknown, and the values are converted
    // without an old field to go by.
    const std::optional<TableDef> oldDefinition =
        entry ? definitionFromText(entry->definition) : std::nullopt;
    const QList<Column> stored = columns(oldDefinition);
    const bool composeWorkOrder = composesWorkOrder(oldDefinition);

    const QString aside = id(m_definition.name + u"__old"_s);
    // Clears a leftover of the same name, which would make the CREATE TABLE below fail.
    m_connection.exec(u"DROP TABLE IF EXISTS "_s + aside);
    // A table made outside the program has no insertion order of its own; its
    // rows are numbered as they are read.
    const QString numbered = m_connection.dialect().numberedRowsSql(sqlnames::rowId);
    // The copy must be complete before createTable runs, because the creation drops the table of
    // that name. CREATE TABLE AS takes over the data without constraints or triggers, so the copy
    // is a plain source of rows.
    m_connection.exec(u"CREATE TABLE %1 AS SELECT %2 FROM %3"_s.arg(
        aside, m_hasRowId ? u"*"_s : numbered, id(m_definition.name)));
    createTable(m_definition.name);

    // Said once per dropped field, even for an empty table; rowValues adds a line for each value
    // actually lost.
    for (const Column &column : stored) {
        if (!column.newField) {
            m_log.append(
                tr("Tabulka %1: pole %2 v nové struktuře není, jeho hodnoty se nepřenesou.")
                    .arg(m_definition.name, column.label));
        }
    }
    copyRows(aside, stored, composeWorkOrder);
    m_connection.exec(u"DROP TABLE "_s + aside);
}

// Rows are inserted in the order of their old row_seq. The old number itself is not among the
// targets, so the new table numbers its rows afresh in the same order.
void TableRestructure::copyRows(const QString &source, const QList<Column> &columns,
                                bool composeWorkOrder)
{
    QStringList selected;
    QStringList targets;
    for (const Column &column : columns) {
        // The stored name as the backend reports it; a table made outside the
        // program may have any name, quotes included.
        selected.append(u'"' + QString(column.name).replace(u'"', u"\"\""_s) + u'"');
        if (column.newField)
            targets.append(column.newField->name);
    }
    // An index into the targets, not into the columns: with stored fields A, B and CisPracPri,
    // where B was dropped, it is 1 and not 2. rowValues skips the same columns, so the index fits
    // its list too.
    qsizetype workOrderIndex = -1;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (targets[i].compare(workOrderField, Qt::CaseInsensitive) == 0)
            workOrderIndex = i;
    }
    // The stored table lacks the column although the definitions have it, so it is added as the
    // last target.
    if (composeWorkOrder && workOrderIndex < 0) {
        targets.append(workOrderField);
        workOrderIndex = targets.size() - 1;
    }

    QString insert;
    // With no field to carry over, an empty column list would not be valid SQL; this form still
    // creates one new row per old row.
    if (targets.isEmpty()) {
        insert = u"INSERT INTO %1 DEFAULT VALUES"_s.arg(id(m_definition.name));
    } else {
        QStringList marks;
        marks.fill(u"?"_s, targets.size());
        QStringList quotedTargets;
        for (const QString &target : std::as_const(targets))
            quotedTargets.append(id(target));
        insert = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
            id(m_definition.name), quotedTargets.join(u", "_s), marks.join(u", "_s));
    }
    // Read in batches: a PostgreSQL result read row by row ends when the next
    // statement runs on the connection.
    constexpr int batchSize = 1000;
    // row_seq becomes column 0 of the result, which is why the reading loop runs up to and
    // including columns.size() and row.mid(1) removes it again.
    selected.prepend(sqlnames::rowId);
    const QString select = u"SELECT %1 FROM %2 WHERE %3 > ? ORDER BY %3 LIMIT %4"_s.arg(
        selected.join(u", "_s), source, sqlnames::rowId, QString::number(batchSize));

    int rowNumber = 0;
    // Each query continues after the last number read. With 2500 rows the batches hold 1000, 1000
    // and 500, and a fourth, empty one ends the loop.
    qint64 lastRow = -1;
    for (;;) {
        // The whole batch is fetched before the first insert runs on the same connection.
        std::vector<QVariantList> batch;
        QSqlQuery rows = m_connection.exec(select, {lastRow});
        while (rows.next()) {
            QVariantList row;
            for (int i = 0; i <= columns.size(); ++i)
                row.append(rows.value(i));
            batch.push_back(std::move(row));
        }
        if (batch.empty())
            break;
        lastRow = batch.back().constFirst().toLongLong();
        for (const QVariantList &row : batch) {
            ++rowNumber;
            m_connection.exec(
                insert,
                rowValues(row.mid(1), columns, rowNumber, composeWorkOrder, workOrderIndex));
        }
    }
}

// Answers the values in the order of the targets, one for each question mark of the INSERT.
QVariantList TableRestructure::rowValues(const QVariantList &row, const QList<Column> &columns,
                                         int rowNumber, bool composeWorkOrder,
                                         qsizetype workOrderIndex)
{
    QVariantList values;
    QVariantMap byName;
    for (int i = 0; i < columns.size(); ++i) {
        const Column &column = columns[i];
        const QVariant &value = row[i];
        // Kept before the check for dropped fields, so the work order can still be composed from a
        // field that the new table no longer has.
        byName.insert(column.name.toLower(), value);
        if (!column.newField) {
            // A NULL in a dropped field loses nothing and is not logged.
            if (!value.isNull()) {
                m_log.append(tr("Tabulka %1, věta %2: hodnota „%3“ pole %4 se nepřenesla.")
                                 .arg(m_definition.name, QString::number(rowNumber),
                                      valueText(value), column.label));
            }
            continue;
        }
        const auto converted = convertValue(value, column.oldField, *column.newField);
        if (!converted) {
            m_log.append(
                tr("Tabulka %1, věta %2: hodnotu „%3“ pole %4 nelze převést, pole zůstává prázdné.")
                    .arg(m_definition.name, QString::number(rowNumber), valueText(value),
                         column.label));
        }
        // A failed conversion still appends a NULL; leaving it out would shift every later value
        // to the wrong field.
        values.append(converted.value_or(QVariant()));
    }
    if (composeWorkOrder) {
        // Uses the stored values, not the converted ones: 12, P and 345 give "12/P/345". A missing
        // or NULL part leaves its place empty, as in "12//345".
        const QString composed = byName.value(u"evidcislostroje"_s).toString() + u'/'
            + byName.value(u"druhudrzby"_s).toString() + u'/'
            + byName.value(u"profpc"_s).toString();
        // An index inside the list replaces the old hand-typed value; an index equal to its size
        // means copyRows added the field at the end.
        if (workOrderIndex < values.size())
            values[workOrderIndex] = composed;
        else
            values.append(composed);
    }
    return values;
}

} // namespace core::schema
