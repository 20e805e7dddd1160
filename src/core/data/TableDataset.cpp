#include "core/data/TableDataset.h"

#include "core/data/DatasetError.h"
#include "core/data/SqlValue.h"
#include "core/db/Connection.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/IndexOrder.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>

namespace core::data {

TableDataset::TableDataset(db::Connection &connection, const schema::TableDef &table, QString name,
                           QObject *parent)
    : Dataset(name.isEmpty() ? table.name : std::move(name), parent)
    , m_connection(connection)
    , m_table(table)
    , m_writer(connection, table)
    , m_lock(connection)
{
    createFields();
    setIndexName({});
    const schema::IndexDef *primary = table.index(QStringLiteral("FF$PRIMARY"));
    if (!primary && !table.indices.empty())
        primary = &table.indices.front();
    if (primary) {
        QStringList names;
        for (const schema::IndexKeyField &key : primary->fields)
            names.append(key.field);
        setIdentificationFields(names.join(u';'));
    }
}

TableDataset::~TableDataset() = default;

void TableDataset::createFields()
{
    for (const schema::FieldDef &def : m_table.fields) {
        Field &f = addField(def.name, def.type, def.size, Field::Kind::Data);
        // The database fills a required field that has a default.
        f.setRequired(def.required && (def.defaultValue.isNull() || def.defaultMode == schema::DefaultMode::NotApplied));
        if (!def.description.isEmpty())
            f.setDisplayLabel(def.description);
    }
}

void TableDataset::setIndexName(const QString &indexName)
{
    if (indexName.isEmpty()) {
        m_indexName = m_table.indices.empty() ? QString() : m_table.indices.front().name;
        applyOrder(m_table.indices.empty() ? std::vector<schema::IndexKeyField>()
                                           : m_table.indices.front().fields);
        return;
    }
    const schema::IndexDef *index = m_table.index(indexName);
    if (!index)
        throw DatasetError(QStringLiteral("%1: index %2 not found").arg(name(), indexName));
    m_indexName = index->name;
    applyOrder(index->fields);
}

void TableDataset::setIndexFieldNames(const QString &fields)
{
    const QStringList names = splitFieldNames(fields);
    std::vector<schema::IndexKeyField> keys;
    for (const QString &fieldName : names) {
        field(fieldName); // must exist
        schema::IndexKeyField key;
        key.field = fieldName;
        keys.push_back(key);
    }
    // Compare as the first index that starts with these fields does.
    for (const schema::IndexDef &index : m_table.indices) {
        if (index.fields.size() < keys.size())
            continue;
        bool matches = true;
        for (size_t i = 0; i < keys.size() && matches; ++i)
            matches = index.fields[i].field.compare(keys[i].field, Qt::CaseInsensitive) == 0;
        if (matches) {
            keys.assign(index.fields.begin(), index.fields.begin() + qsizetype(keys.size()));
            break;
        }
    }
    m_indexName.clear();
    applyOrder(std::move(keys));
}

void TableDataset::applyOrder(std::vector<schema::IndexKeyField> keys)
{
    m_order = std::move(keys);
    m_rangeStart.clear();
    m_rangeEnd.clear();
    reorder();
}

void TableDataset::reorder()
{
    if (isActive()) {
        checkBrowseMode();
        reread(true);
    }
}

void TableDataset::setRange(const QVariantList &start, const QVariantList &end)
{
    if (start.size() > qsizetype(m_order.size()) || end.size() > qsizetype(m_order.size()))
        throw DatasetError(QStringLiteral("%1: the range has more fields than the order").arg(name()));
    m_rangeStart = start;
    m_rangeEnd = end;
    if (isActive()) {
        checkBrowseMode();
        reread(false);
    }
}

void TableDataset::cancelRange()
{
    setRange({}, {});
}

QStringList TableDataset::keyFieldNames() const
{
    QStringList names;
    for (const schema::IndexKeyField &key : m_order)
        names.append(key.field);
    return names;
}

QString TableDataset::keyColumn(const schema::IndexKeyField &key) const
{
    const QString column = m_connection.dialect().identifier(key.field);
    if (schema::isTextType(field(key.field).type()))
        return column + QStringLiteral(" COLLATE ") + db::collationName(key.collation);
    return column;
}

void TableDataset::where(QString &sql, QVariantList &values) const
{
    QStringList parts;
    const auto bind = [&](const QString &condition, const Field &f, const QVariant &value) {
        parts.append(condition);
        values.append(toSqlValue(f, f.convert(value)));
    };
    const QStringList links = linkFieldNames();
    for (qsizetype i = 0; i < links.size(); ++i) {
        const Field &f = field(links[i]);
        if (masterValues().value(i).isNull()) {
            parts.append(QStringLiteral("1 = 0")); // no master record: no detail rows
            continue;
        }
        bind(keyColumn(m_order[size_t(i)]) + QStringLiteral(" = ?"), f, masterValues()[i]);
    }
    for (qsizetype i = 0; i < m_rangeStart.size(); ++i)
        if (!m_rangeStart[i].isNull())
            bind(keyColumn(m_order[size_t(i)]) + QStringLiteral(" >= ?"), field(m_order[size_t(i)].field),
                 m_rangeStart[i]);
    for (qsizetype i = 0; i < m_rangeEnd.size(); ++i)
        if (!m_rangeEnd[i].isNull())
            bind(keyColumn(m_order[size_t(i)]) + QStringLiteral(" <= ?"), field(m_order[size_t(i)].field),
                 m_rangeEnd[i]);
    if (const FilterExpression *filter = filterExpression()) {
        parts.append(u'(' + filter->sql() + u')');
        values += filter->values();
    }
    if (!parts.isEmpty())
        sql += QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

QString TableDataset::orderBy() const
{
    schema::IndexDef order;
    order.fields = m_order;
    return QStringLiteral(" ORDER BY ") + schema::orderByClause(m_table, order, m_connection.backend());
}

void TableDataset::openCursor()
{
    m_offset = 0;
    m_seen.clear();
}

void TableDataset::closeCursor()
{
    m_lock.release();
}

Row TableDataset::rowFromStore(const QVariantList &stored) const
{
    Row row = newRow();
    row.identity = {stored.value(0).toLongLong()};
    for (qsizetype i = 1; i < stored.size(); ++i)
        row.values[size_t(i - 1)] = fromSqlValue(fieldAt(int(i - 1)), stored[i]);
    return row;
}

std::vector<Row> TableDataset::fetchRows(int count, bool &atEnd)
{
    const int start = m_offset;
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(m_writer.selectList(), m_table.name);
    QVariantList values;
    where(sql, values);
    sql += orderBy() + QStringLiteral(" LIMIT ? OFFSET ?");
    values << count << m_offset;
    QSqlQuery query = m_connection.exec(sql, values);
    std::vector<Row> rows;
    rows.reserve(size_t(count));
    const int columns = int(m_table.fields.size()) + 1;
    QVariantList stored;
    while (query.next()) {
        stored.clear();
        for (int i = 0; i < columns; ++i)
            stored.append(query.value(i));
        Row row = rowFromStore(stored);
        ++m_offset;
        // Own writes shift the pages; a row read already is not read twice.
        if (!m_seen.insert(row.identity.value(0).toLongLong()).second)
            continue;
        rows.push_back(std::move(row));
    }
    atEnd = m_offset - start < count;
    return rows;
}

int TableDataset::countRows()
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(m_table.name);
    QVariantList values;
    where(sql, values);
    return m_connection.scalar(sql, values).toInt();
}

bool TableDataset::findKey(const QVariantList &values)
{
    if (!isActive())
        throw DatasetError(QStringLiteral("%1: the dataset is closed").arg(name()));
    checkBrowseMode();
    if (values.size() > qsizetype(m_order.size()) || values.isEmpty())
        throw DatasetError(QStringLiteral("%1: FindKey with %2 values on an order of %3 fields")
                               .arg(name())
                               .arg(values.size())
                               .arg(m_order.size()));
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(schema::sqlnames::rowId, m_table.name);
    QVariantList bound;
    where(sql, bound);
    QStringList keys;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const Field &f = field(m_order[size_t(i)].field);
        if (values[i].isNull()) {
            keys.append(m_connection.dialect().identifier(m_order[size_t(i)].field) + QStringLiteral(" IS NULL"));
            continue;
        }
        keys.append(keyColumn(m_order[size_t(i)]) + QStringLiteral(" = ?"));
        bound.append(toSqlValue(f, f.convert(values[i])));
    }
    sql += (sql.contains(QStringLiteral(" WHERE ")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE "))
        + keys.join(QStringLiteral(" AND ")) + orderBy() + QStringLiteral(" LIMIT 1");
    QSqlQuery query = m_connection.exec(sql, bound);
    if (!query.next())
        return false;
    return gotoBookmark(Bookmark{{query.value(0).toLongLong()}});
}

Row TableDataset::writeInsert(Row row)
{
    QStringList columns;
    QVariantList values;
    for (size_t i = 0; i < m_table.fields.size(); ++i) {
        if (row.values[i].isNull())
            continue;
        columns.append(m_table.fields[i].name);
        values.append(toSqlValue(fieldAt(int(i)), row.values[i]));
    }
    Row stored = rowFromStore(m_writer.insert(columns, values));
    m_seen.insert(stored.identity.value(0).toLongLong());
    return stored;
}

Row TableDataset::writeUpdate(const Row &old, Row row)
{
    QStringList columns;
    QVariantList values;
    for (size_t i = 0; i < m_table.fields.size(); ++i) {
        if (row.values[i] == old.values[i])
            continue;
        columns.append(m_table.fields[i].name);
        values.append(toSqlValue(fieldAt(int(i)), row.values[i]));
    }
    if (columns.isEmpty())
        return row;
    Row stored = rowFromStore(m_writer.update(old.identity.value(0), columns, values));
    // The row may now sort after the rows read so far: read one row early
    // rather than skip one.
    m_offset = std::max(0, m_offset - 1);
    return stored;
}

void TableDataset::writeDelete(const Row &row)
{
    RowLock lock(m_connection);
    lock.acquire(m_table.name, row.identity);
    m_writer.remove(row.identity.value(0));
    m_offset = std::max(0, m_offset - 1);
}

void TableDataset::lockRow(Row &row)
{
    m_lock.acquire(m_table.name, row.identity);
    try {
        // Edit what is stored now, not what was read a while ago.
        const QVariantList stored = m_writer.read(row.identity.value(0));
        if (stored.isEmpty())
            throw db::DbError(db::DbError::Kind::Other,
                              QStringLiteral("The record of %1 was deleted by another user").arg(m_table.name));
        row = rowFromStore(stored);
    } catch (...) {
        m_lock.release();
        throw;
    }
}

void TableDataset::unlockRow()
{
    m_lock.release();
}

} // namespace core::data
