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
    m_sql = sql;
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

Field &QueryDataset::declareField(const QString &name, FieldType type, int size)
{
    return addField(name, type, size, Field::Kind::Data);
}

void QueryDataset::setUpdateTable(const schema::TableDef &table)
{
    checkInactive("set the update table");
    m_writer.emplace(m_connection, table);
}

const TableWriter &QueryDataset::writer() const
{
    if (!m_writer)
        throw DatasetError(QStringLiteral("%1: the query is not editable").arg(name()));
    return *m_writer;
}

void QueryDataset::openCursor()
{
    QSqlQuery query = m_connection.exec(m_sql, m_params);
    const QSqlRecord record = query.record();
    bool hasDataFields = false;
    for (int i = 0; i < fieldCount(); ++i)
        hasDataFields = hasDataFields || !fieldAt(i).isCalculated();
    if (!hasDataFields)
        for (int i = 0; i < record.count(); ++i)
            if (!findField(record.fieldName(i))) {
                const schema::FieldDef *def = m_writer ? m_writer->table().field(record.fieldName(i)) : nullptr;
                Field &f = def ? addField(def->name, def->type, def->size, Field::Kind::Data)
                               : addField(record.fieldName(i), typeOf(record.field(i)), 0, Field::Kind::Data);
                f.setRequired(def && def->required);
            }
    std::vector<int> target; // the field of each column, -1 for none
    for (int i = 0; i < record.count(); ++i) {
        const Field *f = findField(record.fieldName(i));
        target.push_back(f && !f->isCalculated() ? f->index() : -1);
    }
    m_pending.clear();
    m_next = 0;
    while (query.next()) {
        Row row = newRow();
        for (int i = 0; i < record.count(); ++i)
            if (target[size_t(i)] >= 0)
                row.values[size_t(target[size_t(i)])] = fromSqlValue(fieldAt(target[size_t(i)]), query.value(i));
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
    const Field *f = findField(schema::sqlnames::rowId);
    if (!f)
        throw DatasetError(QStringLiteral("%1: an editable query must select %2")
                               .arg(name(), schema::sqlnames::rowId));
    return row.values[size_t(f->index())];
}

void QueryDataset::storeWritten(Row &row, const QVariantList &stored) const
{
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
        if (!f || f->isCalculated() || row.values[size_t(f->index())].isNull())
            continue;
        columns.append(def.name);
        values.append(toSqlValue(*f, row.values[size_t(f->index())]));
    }
    storeWritten(row, writer().insert(columns, values));
    row.identity = {++m_serial};
    return row;
}

Row QueryDataset::writeUpdate(const Row &old, Row row)
{
    QStringList columns;
    QVariantList values;
    for (const schema::FieldDef &def : writer().table().fields) {
        const Field *f = findField(def.name);
        if (!f || f->isCalculated() || row.values[size_t(f->index())] == old.values[size_t(f->index())])
            continue;
        columns.append(def.name);
        values.append(toSqlValue(*f, row.values[size_t(f->index())]));
    }
    if (columns.isEmpty())
        return row;
    storeWritten(row, writer().update(identityOf(old), columns, values));
    return row;
}

void QueryDataset::writeDelete(const Row &row)
{
    writer().remove(identityOf(row));
}

} // namespace core::data
