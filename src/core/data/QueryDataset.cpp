/*
 * Runs a parameterised SQL query and serves its result as dataset rows that can be written back to
 * one table. Opening binds one value per '?', from the master's record or from m_params, maps the
 * result's columns to fields and loads the whole result into m_pending, which fetchRows hands out
 * in portions. Writes go through the TableWriter that setUpdateTable creates, and the values it
 * returns are copied back into the row. Parameter positions assigned by QueryParameters tie
 * m_params, the master field names and the placeholder list together.
 */
#include "core/data/QueryDataset.h"

#include "core/data/DatasetError.h"
#include "core/data/SqlValue.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace core::data {

namespace {

// Used for columns the update table does not describe. Text has no case of its own and becomes
// Memo through the default.
FieldType typeOf(const QSqlField &column)
{
    switch (column.metaType().id()) {
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort: return FieldType::Integer;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return FieldType::Word32;
    case QMetaType::Double:
    case QMetaType::Float: return FieldType::Float;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::QTime: return FieldType::Time;
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    default: return FieldType::Memo;
    }
}

} // namespace

QueryDataset::QueryDataset(db::Connection &connection, QString name, QObject *parent)
    : Dataset(std::move(name), parent)
    , m_connection(connection)
{
}

QueryDataset::~QueryDataset() = default;

void QueryDataset::setSql(const QString &sql)
{
    // Parsed first, because a malformed parameter name throws here and must leave the old text and
    // values in place. Values are then kept by position, not by name.
    m_parameters = QueryParameters(sql);
    m_sql = sql;
    m_params.resize(m_parameters.count());
    if (isActive()) {
        checkBrowseMode();
        reread(false);
    }
}

void QueryDataset::setParams(const QVariantList &params)
{
    m_params = params;
    if (isActive()) {
        checkBrowseMode();
        reread(false);
    }
}

int QueryDataset::paramIndex(const QString &name) const
{
    // Unnamed '?' parameters are never found here, since indexOf skips empty names; setParams is
    // the way to give them values.
    const int index = m_parameters.indexOf(name);
    if (index < 0)
        throw DatasetError(tr("%1: parametr %2 neexistuje").arg(this->name(), name));
    return index;
}

void QueryDataset::setParam(const QString &name, const QVariant &value)
{
    const int index = paramIndex(name);
    // setParams may have left a list shorter than the parameters.
    if (m_params.size() <= index)
        m_params.resize(index + 1);
    m_params[index] = value;
    if (isActive()) {
        checkBrowseMode();
        reread(false);
    }
}

QVariant QueryDataset::param(const QString &name) const
{
    return m_params.value(paramIndex(name));
}

QStringList QueryDataset::masterFieldsInUse() const
{
    if (!hasMaster())
        return {};
    if (!masterFields().isEmpty())
        return masterFields();
    // One entry per parameter, empty where the master has no such field, so that boundValues can
    // read the list by position and fall back to m_params.
    QStringList names;
    for (const QString &name : m_parameters.names()) {
        const Field *f = name.isEmpty() ? nullptr : master()->findField(name);
        names.append(f ? f->name() : QString());
    }
    return names;
}

QStringList QueryDataset::linkFieldNames() const
{
    // Names this query has no field for are blanked rather than removed, so the other entries keep
    // their parameter positions.
    QStringList names = masterFieldsInUse();
    for (QString &name : names)
        if (!name.isEmpty() && !findField(name))
            name.clear();
    return names;
}

QVariantList QueryDataset::boundValues() const
{
    // Yields one value per '?' in the text, not per parameter. For "a = :X and b = ? and c = :x"
    // the placeholders are 0, 1, 0, so two parameters give three values. A master field in use
    // wins over a value set by setParam.
    const QStringList linked = masterFieldsInUse();
    QVariantList values;
    for (const int p : m_parameters.placeholders()) {
        const QString masterField = linked.value(p);
        if (!masterField.isEmpty()) {
            values.append(toSqlValue(master()->field(masterField), masterValues().value(p)));
            continue;
        }
        const QVariant value = m_params.value(p);
        // Money binds as its stored count of ten-thousandths.
        values.append(value.metaType() == QMetaType::fromType<services::Money>()
                          ? QVariant(value.value<services::Money>().units())
                          : value);
    }
    return values;
}

Field &QueryDataset::declareField(const QString &name, FieldType type, int size)
{
    // One declared data field is enough to stop mapColumns from creating fields; columns that find
    // no place among the declared ones are then dropped.
    return addField(name, type, size, Field::Kind::Data);
}

void QueryDataset::setUpdateTable(const schema::TableDef &table)
{
    // Belongs before opening, because mapColumns takes the name, type, size and required flag of
    // the fields it creates from this table.
    checkInactive();
    m_writer.emplace(m_connection, table);
}

const TableWriter &QueryDataset::writer() const
{
    if (!m_writer)
        throw DatasetError(tr("%1: dotaz nelze editovat").arg(name()));
    return *m_writer;
}

void QueryDataset::mapColumns(const QSqlRecord &record, std::vector<int> &target)
{
    // Names are made unique regardless of case before any lookup, so a join's second id cannot
    // overwrite the first: ID, id, ID become ID, id_1, ID_2.
    QStringList columns;
    for (int i = 0; i < record.count(); ++i) {
        const QString read = record.fieldName(i).isEmpty() ? QStringLiteral("Column%1").arg(i + 1)
                                                           : record.fieldName(i);
        QString unique = read;
        for (int n = 1; columns.contains(unique, Qt::CaseInsensitive); ++n)
            unique = read + QStringLiteral("_%1").arg(n);
        columns.append(unique);
    }
    // Collected before any field is created below; when it is empty, the match by position further
    // down is off as well.
    std::vector<int> dataFields;
    for (int i = 0; i < fieldCount(); ++i)
        if (!fieldAt(i).isCalculated())
            dataFields.push_back(i);
    if (dataFields.empty()) {
        for (int i = 0; i < record.count(); ++i) {
            if (findField(columns[i]))
                continue;
            const schema::FieldDef *def = m_writer ? m_writer->table().field(columns[i]) : nullptr;
            Field &f = def ? addField(def->name, def->type, def->size, Field::Kind::Data)
                           : addField(columns[i], typeOf(record.field(i)), 0, Field::Kind::Data);
            f.setRequired(def && def->required);
        }
    }
    // With declared fields A and Total and columns A and sum, A matches by name and gives 0; sum
    // names no field, so it takes the second data field and gives 1. Position is refused when that
    // field's own column is in the result, otherwise two columns would fill one field.
    target.clear();
    for (int i = 0; i < record.count(); ++i) {
        const Field *f = findField(columns[i]);
        if (f && !f->isCalculated()) {
            target.push_back(f->index());
        } else if (size_t(i) < dataFields.size()
                   && !columns.contains(fieldAt(dataFields[size_t(i)]).name(),
                                        Qt::CaseInsensitive)) {
            target.push_back(
                dataFields[size_t(i)]); // an unnamed sum fills the field declared for it
        } else {
            target.push_back(-1);
        }
    }
}

void QueryDataset::openCursor()
{
    // Run even without a master record: the columns give the fields.
    QSqlQuery query = m_connection.exec(m_parameters.sql(), boundValues());
    const QSqlRecord record = query.record();
    std::vector<int> target; // the field of each column, -1 for none
    mapColumns(record, target);
    m_pending.clear();
    m_next = 0;
    if (hasMaster() && !masterOnRecord())
        return;
    while (query.next()) {
        Row row = newRow();
        for (int i = 0; i < record.count(); ++i)
            if (target[size_t(i)] >= 0)
                row.values[size_t(target[size_t(i)])] =
                    fromSqlValue(fieldAt(target[size_t(i)]), query.value(i));
        // The serial only tells rows apart in memory and is not reset on reopening; writes find
        // their row through identityOf instead.
        row.identity = {++m_serial};
        m_pending.push_back(std::move(row));
    }
}

void QueryDataset::closeCursor()
{
    m_pending.clear();
    m_next = 0;
}

std::vector<Row> QueryDataset::fetchRows(int count, bool &atEnd)
{
    std::vector<Row> rows;
    // Rows are moved out, so each is handed over once per opening. The end is reported together
    // with the last rows: four pending rows fetched in twos set atEnd on the second call.
    while (m_next < m_pending.size() && int(rows.size()) < count)
        rows.push_back(std::move(m_pending[m_next++]));
    atEnd = m_next >= m_pending.size();
    return rows;
}

int QueryDataset::countRows()
{
    return -1;
}

QVariant QueryDataset::identityOf(const Row &row) const
{
    // Uses the selected row id, not row.identity. A query without that column can still insert,
    // but not update or delete.
    const Field *f = findField(schema::sqlnames::rowId);
    if (!f)
        throw DatasetError(
            tr("%1: editovatelný dotaz musí vybírat %2").arg(name(), schema::sqlnames::rowId));
    return row.values[size_t(f->index())];
}

void QueryDataset::takeStored(Row &row, const QVariantList &stored) const
{
    // The returned list holds the row id first and then the table's columns in definition order,
    // hence the offset of one. A shorter list is accepted: three entries for three columns fill
    // only the first two.
    if (const Field *f = findField(schema::sqlnames::rowId))
        row.values[size_t(f->index())] = stored.value(0);
    const auto &columns = writer().table().fields;
    for (size_t i = 0; i < columns.size() && qsizetype(i) + 1 < stored.size(); ++i)
        if (const Field *f = findField(columns[i].name); f && !f->isCalculated())
            row.values[size_t(f->index())] = fromSqlValue(*f, stored[qsizetype(i) + 1]);
}

Row QueryDataset::writeInsert(Row row)
{
    QStringList columns;
    QVariantList values;
    for (const schema::FieldDef &def : writer().table().fields) {
        const Field *f = findField(def.name);
        // Nulls are left out so that the database can apply its column defaults.
        if (!f || f->isCalculated() || row.values[size_t(f->index())].isNull())
            continue;
        columns.append(def.name);
        values.append(toSqlValue(*f, row.values[size_t(f->index())]));
    }
    takeStored(row, writer().insert(columns, values));
    row.identity = {++m_serial};
    return row;
}

Row QueryDataset::writeUpdate(const Row &old, Row row)
{
    QStringList columns;
    QVariantList values;
    for (const schema::FieldDef &def : writer().table().fields) {
        const Field *f = findField(def.name);
        // Only changed values are written; unlike in an insert, a value changed to null is
        // included.
        if (!f || f->isCalculated()
            || row.values[size_t(f->index())] == old.values[size_t(f->index())])
            continue;
        columns.append(def.name);
        values.append(toSqlValue(*f, row.values[size_t(f->index())]));
    }
    // Edits confined to fields outside the update table also end here, without a statement.
    if (columns.isEmpty())
        return row;
    // The id comes from old, so an edited id field cannot redirect the write.
    takeStored(row, writer().update(identityOf(old), columns, values));
    return row;
}

void QueryDataset::writeDelete(const Row &row)
{
    writer().remove(identityOf(row));
}

} // namespace core::data
