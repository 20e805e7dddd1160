/*
 * Shows one database table as a cursor that reads its rows in pages, positioned by the values of a
 * row rather than by an open query. An order taken from an index, or from named fields, supplies
 * the sort text, the column expressions and the ranges that continue past a given row. Master
 * link, range and filter become SQL conditions with bound values, and the reads, counts and key
 * searches here are built from those same parts. An edit first goes through lockRow(), which locks
 * the row and rereads it unless the table's stamp shows that nothing was written; after that
 * writeUpdate() sends the changed columns. For a run of edits holdForEdits() reads the rows in
 * advance under a hold that lasts at most until the transaction ends.
 */
#include "core/data/TableDataset.h"

#include "core/data/DatasetError.h"
#include "core/data/SqlValue.h"
#include "core/data/TableWrites.h"
#include "core/db/CommittedWrites.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/SqlNames.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <stdexcept>

namespace core::data {

namespace {

// The condition of a cursor that shows every row of its table.
const QString everyRow = QStringLiteral("1 = 1");

} // namespace

// The fields are created before the order and the identification fields, which refer to them by
// name. The dataset is still closed here, so choosing the default order stores it without reading
// any row.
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
    // Writes of other cursors to this table make what was read out of date.
    connect(&TableWrites::of(connection, table.name), &TableWrites::written, this,
            [this](const void *writer) {
                // The writer's address tells whose write it was. A write through this cursor's own
                // m_writer is skipped; other writers to the same table on this connection lead to
                // storeWritten.
                if (writer != &m_writer)
                    Q_EMIT storeWritten(false);
            });
    // The identification fields come from the index with this name, else from the table's first
    // index. A table without indices gets none set here.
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
    // Table fields are added first and in table order, so field index i is also m_table.fields[i].
    // Reading, inserting and updating rely on this pairing, and an index at or past
    // m_table.fields.size() means a field that has no column in the table.
    for (const schema::FieldDef &def : m_table.fields) {
        Field &f = addField(def.name, def.type, def.size, Field::Kind::Data);
        // The database fills a required field that has a default.
        f.setRequired(
            def.required
            && (def.defaultValue.isNull() || def.defaultMode == schema::DefaultMode::NotApplied));
        if (!def.description.isEmpty())
            f.setDisplayLabel(def.description);
    }
}

void TableDataset::setReadFields(const QString &fields)
{
    // Rows already read would have been read by the old list, so the choice is accepted only while
    // the dataset is closed.
    checkInactive();
    m_readFields = splitFieldNames(fields);
    makeReadList();
}

// The fields asked for and those of the order, which the next page is read by.
void TableDataset::makeReadList()
{
    // An empty m_readList means whole rows: select() then uses the writer's own list, and
    // checkWholeRows() lets writes through.
    m_readList.clear();
    if (m_readFields.isEmpty())
        return;
    // The order's fields count as asked for because beyondRanges() takes their values from the
    // last row read; as nulls they would make the next page start in the wrong place.
    const auto read = [this](const QString &field) {
        return m_readFields.contains(field, Qt::CaseInsensitive)
            || std::any_of(m_order.begin(), m_order.end(), [&](const schema::IndexKeyField &key) {
                   return key.field.compare(field, Qt::CaseInsensitive) == 0;
               });
    };
    // A field left out is selected as NULL instead of being dropped, so column i + 1 still belongs
    // to field i. With fields A, B, C, only B asked for and an order by A, the list is the row
    // identity, A, B, NULL.
    QStringList list{schema::sqlnames::rowId};
    for (const schema::FieldDef &f : m_table.fields)
        list.append(read(f.name) ? m_connection.dialect().identifier(f.name)
                                 : QStringLiteral("NULL"));
    m_readList = list.join(QStringLiteral(", "));
}

void TableDataset::checkWholeRows() const
{
    // In a partly read row a null may mean "not read" as well as "stored as null". A write could
    // not tell the two apart, so locking, inserting, updating, deleting and holding rows are
    // refused for such a cursor.
    if (!m_readList.isEmpty())
        throw DatasetError(tr("%1: datová sada čte jen některá pole a nelze ji měnit").arg(name()));
}

void TableDataset::setIndexName(const QString &indexName)
{
    // An empty name selects the table's first index. A table without indices gets an empty order,
    // and its rows are then sorted by the hidden row identity alone.
    if (indexName.isEmpty()) {
        m_indexName = m_table.indices.empty() ? QString() : m_table.indices.front().name;
        applyOrder(m_table.indices.empty() ? std::vector<schema::IndexKeyField>()
                                           : m_table.indices.front().fields);
        return;
    }
    const schema::IndexDef *index = m_table.index(indexName);
    // Thrown before anything is assigned, so an unknown name leaves the previous order in force.
    if (!index)
        throw DatasetError(tr("%1: index %2 neexistuje").arg(name(), indexName));
    m_indexName = index->name;
    applyOrder(index->fields);
}

// Orders by the named fields without needing an index for exactly those fields. An empty list
// gives an empty order, which leaves the hidden row identity as the sort.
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
            // The index's key fields replace the bare ones, bringing their collation, direction
            // and place of nulls. For "A;B" and an index on A, B, C the first two are copied. When
            // no index starts with the fields, the defaults of IndexKeyField stay.
            keys.assign(index.fields.begin(), index.fields.begin() + qsizetype(keys.size()));
            break;
        }
    }
    m_indexName.clear();
    applyOrder(std::move(keys));
}

// Each change of order passes through here, because several things derive from it. The cached
// column expressions and both sort texts are dropped, and so is the range, whose values are
// matched to order fields by position. The read list is rebuilt before reorder(), since an open
// dataset is read again at once.
void TableDataset::applyOrder(std::vector<schema::IndexKeyField> keys)
{
    m_order = std::move(keys);
    m_orderColumns.clear();
    m_orderBy[0].clear();
    m_orderBy[1].clear();
    m_rangeStart.clear();
    m_rangeEnd.clear();
    makeReadList();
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
    // Range values belong to the leading order fields by position, and either list may be shorter
    // than the order. The check comes before the assignment, so a refused range leaves the old one
    // in place.
    if (start.size() > qsizetype(m_order.size()) || end.size() > qsizetype(m_order.size()))
        throw DatasetError(tr("%1: rozsah má více polí než řazení").arg(name()));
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

// Text is compared and sorted under the key's collation, so the conditions and the ORDER BY built
// from this expression agree on which text comes first. Other types use the bare column.
QString TableDataset::keyColumn(const schema::IndexKeyField &key) const
{
    const QString column = m_connection.dialect().identifier(key.field);
    if (schema::isTextType(field(key.field).type()))
        return column + QStringLiteral(" COLLATE ") + db::collationName(key.collation);
    return column;
}

std::vector<filter::SqlCondition> TableDataset::conditions(const QVariantList *master) const
{
    std::vector<filter::SqlCondition> parts = linkAndRangeConditions(master);
    // The parentheses keep a filter with OR together once the parts are joined by AND: x = 1 AND
    // (a OR b), not x = 1 AND a OR b.
    if (const FilterExpression *filter = filterExpression())
        parts.push_back({u'(' + filter->sql() + u')', filter->values()});
    return parts;
}

std::vector<filter::SqlCondition>
TableDataset::linkAndRangeConditions(const QVariantList *master) const
{
    // The parts come out in a fixed sequence: links, range start, range end.
    // shownConditionForMasters() depends on the link being first. Without an explicit master the
    // dataset's own masterValues() are used.
    const QVariantList &values = master ? *master : masterValues();
    std::vector<filter::SqlCondition> parts;
    const auto bind = [&](const QString &condition, const Field &f, const QVariant &value) {
        // The value is first converted to the field's type and then to its stored form, so a money
        // amount of 12.5 is bound as 125000 ten-thousandths.
        parts.push_back({condition, {toSqlValue(f, f.convert(value))}});
    };
    const QStringList links = linkFieldNames();
    // The i-th link field is compared through the i-th order column, so the link fields must be
    // the order's leading fields in the same sequence. A missing master value counts as null,
    // because value(i) past the end gives an invalid QVariant.
    for (qsizetype i = 0; i < links.size(); ++i) {
        const Field &f = field(links[i]);
        if (values.value(i).isNull()) {
            parts.push_back({QStringLiteral("1 = 0"), {}}); // no master record: no detail rows
            continue;
        }
        bind(orderColumns()[i] + QStringLiteral(" = ?"), f, values[i]);
    }
    // Each bound is tested on its own field, not as a combined key, and a null bound leaves that
    // side of the field open. Start (1, 5) with end (3, 7) means A from 1 to 3 and B from 5 to 7,
    // so the row (2, 9) is outside although 2 lies between 1 and 3.
    for (qsizetype i = 0; i < m_rangeStart.size(); ++i)
        if (!m_rangeStart[i].isNull())
            bind(orderColumns()[i] + QStringLiteral(" >= ?"), field(m_order[size_t(i)].field),
                 m_rangeStart[i]);
    for (qsizetype i = 0; i < m_rangeEnd.size(); ++i)
        if (!m_rangeEnd[i].isNull())
            bind(orderColumns()[i] + QStringLiteral(" <= ?"), field(m_order[size_t(i)].field),
                 m_rangeEnd[i]);
    return parts;
}

std::optional<filter::ValueAlternatives> TableDataset::indexedAlternatives() const
{
    // Gives the filter's alternatives only when an index leads with their column under the same
    // collation; otherwise the caller falls back to the filter as one condition.
    const FilterExpression *filter = filterExpression();
    std::optional<filter::ValueAlternatives> found = filter ? filter->alternatives() : std::nullopt;
    if (!found)
        return std::nullopt;
    // Without such an index each value's rows would be walked for separately.
    for (const schema::IndexDef &index : m_table.indices)
        if (!index.fields.empty()
            && index.fields.front().field.compare(found->column, Qt::CaseInsensitive) == 0
            && index.fields.front().collation == found->collation)
            return found;
    return std::nullopt;
}

// The rows past `row` in the order (after) or before it, as conditions in
// reading order, each one range of the index: the rows equal on every order
// field with a later (earlier) hidden insertion order; then, from the last
// order field to the first, the rows equal on the fields before it and past
// it on that field, and those holding null there when nulls sort past it.
std::vector<filter::SqlCondition> TableDataset::beyondRanges(const Row &row, bool after) const
{
    // A row of a page may still hold its values as the store gave them.
    const auto keyValue = [&row](const Field &f) {
        return row.stored ? fromSqlValue(f, row.storedValue(f.index()))
                          : row.values[size_t(f.index())];
    };
    // equal[i] states that the first i order fields hold this row's values, so equal[0] is empty
    // and the last entry covers the whole order. Every range below starts from one of these
    // prefixes.
    std::vector<filter::SqlCondition> equal(m_order.size() + 1);
    for (size_t i = 0; i < m_order.size(); ++i) {
        const Field &f = field(m_order[i].field);
        const QVariant value = keyValue(f);
        filter::SqlCondition same = equal[i];
        // In SQL a comparison with "= NULL" is not true for any row, so a null needs its own test,
        // which binds no value.
        const QString test = value.isNull()
            ? m_connection.dialect().identifier(f.name()) + QStringLiteral(" IS NULL")
            : orderColumns()[qsizetype(i)] + QStringLiteral(" = ?");
        same.sql += (same.sql.isEmpty() ? QString() : QStringLiteral(" AND ")) + test;
        if (!value.isNull())
            same.values.append(toSqlValue(f, value));
        equal[i + 1] = same;
    }
    const auto within = [](const filter::SqlCondition &prefix, const QString &sql,
                           const QVariantList &values) {
        // The prefix's values go before the range's own, matching the left to right order of the
        // placeholders in the text.
        return filter::SqlCondition{
            prefix.sql.isEmpty() ? sql : prefix.sql + QStringLiteral(" AND ") + sql,
            prefix.values + values};
    };
    // Example: order A, B ascending with nulls last, reading after the row (1, 5) with identity 9.
    // The ranges are A = 1 AND B = 5 AND identity > 9; A = 1 AND B > 5; A = 1 AND B IS NULL; A >
    // 1; A IS NULL. They do not overlap, so reading them one after another neither repeats a row
    // nor leaves one out.
    std::vector<filter::SqlCondition> ranges;
    ranges.push_back(
        within(equal.back(),
               schema::sqlnames::rowId + (after ? QStringLiteral(" > ?") : QStringLiteral(" < ?")),
               {row.identity.value(0)}));
    // The test happens before the decrement, so the body runs down to i = 0 and the unsigned
    // counter does not wrap inside it.
    for (size_t i = m_order.size(); i-- > 0;) {
        const schema::IndexKeyField &key = m_order[i];
        const Field &f = field(key.field);
        const QVariant value = keyValue(f);
        const QString plain = m_connection.dialect().identifier(key.field);
        // Nulls sort at one end whatever the direction: past this row's
        // value when reading towards that end.
        const bool nullsBeyond = after == key.nullsLast;
        // From a null, the rows past it on this field are the non-null ones if nulls come first in
        // the reading direction. If nulls come last, nothing on this field lies beyond, and the
        // loop goes on to the field before it.
        if (value.isNull()) {
            if (!nullsBeyond)
                ranges.push_back(within(equal[i], plain + QStringLiteral(" IS NOT NULL"), {}));
            continue;
        }
        // Reading forward in a descending field moves to smaller values, and reading backward in
        // it to greater ones; the two flags cancel out when both are set.
        const bool greater = after != key.descending;
        ranges.push_back(within(equal[i],
                                orderColumns()[qsizetype(i)]
                                    + (greater ? QStringLiteral(" > ?") : QStringLiteral(" < ?")),
                                {toSqlValue(f, value)}));
        if (nullsBeyond)
            ranges.push_back(within(equal[i], plain + QStringLiteral(" IS NULL"), {}));
    }
    return ranges;
}

// The key may be shorter than the order, in which case it fixes just the leading fields. A null in
// the key looks for a stored null.
std::vector<filter::SqlCondition> TableDataset::keyEquals(const QVariantList &key) const
{
    std::vector<filter::SqlCondition> parts;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const Field &f = field(m_order[size_t(i)].field);
        if (key[i].isNull())
            parts.push_back(
                {m_connection.dialect().identifier(f.name()) + QStringLiteral(" IS NULL"), {}});
        else
            parts.push_back(
                {orderColumns()[i] + QStringLiteral(" = ?"), {toSqlValue(f, f.convert(key[i]))}});
    }
    return parts;
}

const QStringList &TableDataset::orderColumns() const
{
    // Built on first use. The size test alone would not notice a new order of equal length, so
    // applyOrder() clears the list as well.
    if (m_orderColumns.size() != qsizetype(m_order.size())) {
        m_orderColumns.clear();
        for (const schema::IndexKeyField &key : m_order)
            m_orderColumns.append(keyColumn(key));
    }
    return m_orderColumns;
}

QString TableDataset::orderBy(bool reversed) const
{
    // One text is kept for each direction. Reversing flips the direction, the place of nulls and
    // the identity together, so the rows come back as an exact mirror: A ASC NULLS LAST, identity
    // ASC becomes A DESC NULLS FIRST, identity DESC. The identity at the end makes the order
    // total, which lets beyondRanges() continue from one definite row even among equal keys.
    QString &text = m_orderBy[reversed ? 1 : 0];
    if (!text.isEmpty())
        return text;
    QStringList keys;
    for (size_t i = 0; i < m_order.size(); ++i) {
        const schema::IndexKeyField &key = m_order[i];
        keys.append(
            orderColumns()[qsizetype(i)]
            + ((key.descending != reversed) ? QStringLiteral(" DESC") : QStringLiteral(" ASC"))
            + ((key.nullsLast != reversed) ? QStringLiteral(" NULLS LAST")
                                           : QStringLiteral(" NULLS FIRST")));
    }
    keys.append(schema::sqlnames::rowId
                + (reversed ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    text = QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
    return text;
}

namespace {

// " WHERE a AND b" of the conditions, their values appended in order.
QString whereClause(const std::vector<filter::SqlCondition> &parts, QVariantList &values)
{
    // Values are appended to those already in the list, so a caller that builds one statement from
    // several clauses must call this in the order in which the clauses stand in the text.
    QStringList texts;
    for (const filter::SqlCondition &part : parts) {
        texts.append(part.sql);
        values += part.values;
    }
    return texts.isEmpty() ? QString()
                           : QStringLiteral(" WHERE ") + texts.join(QStringLiteral(" AND "));
}

} // namespace

std::optional<filter::SqlCondition> TableDataset::shownCondition() const
{
    if (!isActive())
        throw DatasetError(tr("%1: datová sada je zavřená").arg(name()));
    return shownConditionFor(masterValues());
}

std::optional<filter::SqlCondition> TableDataset::currentShownCondition() const
{
    if (!isActive())
        throw DatasetError(tr("%1: datová sada je zavřená").arg(name()));
    return shownConditionFor(currentMasterValues());
}

std::optional<filter::SqlCondition>
TableDataset::shownConditionFor(const QVariantList &master) const
{
    // With a record filter set, no SQL condition is offered for the shown rows. The empty result
    // is distinct from "1 = 1", which says that every row is shown.
    if (hasRecordFilter())
        return std::nullopt;
    filter::SqlCondition shown;
    const QString where = whereClause(conditions(&master), shown.values);
    // The leading " WHERE " is cut off so that the text can be embedded in another condition. An
    // unrestricted cursor yields "1 = 1", which shownRows() recognises.
    shown.sql = where.isEmpty() ? everyRow : where.mid(int(qstrlen(" WHERE ")));
    return shown;
}

std::optional<filter::SqlCondition>
TableDataset::shownConditionForMasters(const QVariantList &masters) const
{
    if (!isActive())
        throw DatasetError(tr("%1: datová sada je zavřená").arg(name()));
    const QStringList links = linkFieldNames();
    // The widened link is an IN over one column, so a cursor with several link fields, or none,
    // gets no answer here.
    if (hasRecordFilter() || links.size() != 1)
        return std::nullopt;
    // The link's own condition for one master, "key = ?" compared as the
    // order's index compares it, widened to all of them.
    filter::SqlCondition link;
    const Field &f = field(links.front());
    for (const QVariant &master : masters) {
        if (master.isNull())
            continue; // no master record: no detail rows
        link.values.append(toSqlValue(f, f.convert(master)));
    }
    // Null masters have been left out of the list: masters 4, null and 7 give "IN (?, ?)" with two
    // values. When none remain, the condition matches no row.
    link.sql = link.values.isEmpty() ? QStringLiteral("1 = 0")
                                     : orderColumns().front() + QStringLiteral(" IN (")
            + QStringList(link.values.size(), QStringLiteral("?")).join(QStringLiteral(", "))
            + u')';
    // The range and the filter as for one master; the link's part, first,
    // replaced.
    const QVariantList noMaster{QVariant()};
    // A null master makes the link part "1 = 0", which stands first and binds nothing. It can
    // therefore be swapped for the IN without disturbing the values of the range and filter behind
    // it.
    std::vector<filter::SqlCondition> parts = conditions(&noMaster);
    parts.front() = std::move(link);
    filter::SqlCondition shown;
    shown.sql = whereClause(parts, shown.values).mid(int(qstrlen(" WHERE ")));
    return shown;
}

std::optional<QList<QVariantList>> TableDataset::shownRows(const QString &fields,
                                                           RowOrder order) const
{
    const std::optional<filter::SqlCondition> shown = shownCondition();
    if (!shown)
        return std::nullopt;
    std::vector<const Field *> read;
    QStringList columns;
    for (const QString &name : fields.split(u';', Qt::SkipEmptyParts)) {
        read.push_back(&field(name.trimmed()));
        columns.append(m_connection.dialect().identifier(read.back()->name()));
    }
    // The identity goes last, so the asked fields keep positions 0 to n - 1 and each returned row
    // has one entry more than there are fields asked for.
    columns.append(schema::sqlnames::rowId);
    // The rows are chosen by their identities first: the filter's columns are
    // then read from an index holding them where there is one, only the rows
    // chosen are read whole, and those alone sorted. Read in the order's index,
    // a filter the index cannot answer would visit every row of the table.
    // Without a condition every row is shown: read in the order's index
    // straight, as the identities first would only add a set of them all.
    const QString table = m_writer.tableSql();
    const QString select =
        QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table);
    // The three texts are filled in by one arg() call, which does not look for place markers in
    // the inserted texts; a percent sign within the condition thus stays as it is. The condition
    // appears once, so its values are bound once.
    const std::unique_ptr<db::ResultRows> rows =
        m_connection.select((shown->values.isEmpty() && shown->sql == everyRow ? select
                                                                               : select
                                     + QStringLiteral(" WHERE %1 IN (SELECT %1 FROM %2 WHERE %3)")
                                           .arg(schema::sqlnames::rowId, table, shown->sql))
                                + (order == RowOrder::Listed ? orderBy() : QString()),
                            shown->values);
    QList<QVariantList> values;
    while (rows->next()) {
        QVariantList row;
        row.reserve(qsizetype(read.size()) + 1);
        for (size_t i = 0; i < read.size(); ++i)
            row.append(fromSqlValue(*read[i], rows->value(int(i))));
        row.append(rows->value(int(read.size())));
        values.append(std::move(row));
    }
    return values;
}

std::optional<QVariantList> TableDataset::shownValues(const QString &fieldName) const
{
    // A row from shownRows() holds the field followed by the identity, and just the field is
    // taken. There is one value per row, so duplicates and nulls remain.
    const std::optional<QList<QVariantList>> rows = shownRows(fieldName);
    if (!rows)
        return std::nullopt;
    QVariantList values;
    values.reserve(rows->size());
    for (const QVariantList &row : *rows)
        values.append(row.first());
    return values;
}

std::vector<Row> TableDataset::select(const std::vector<filter::SqlCondition> &where,
                                      const QString &order, int limit,
                                      const filter::ValueAlternatives *alternatives) const
{
    QVariantList values;
    const QString table = m_writer.tableSql();
    // Bound values are collected in the order of the text: those of the condition first, the final
    // limit last. With three alternatives and a limit of 100 the inner reads choose at most 300
    // identities, and the outer order and limit cut them to the first 100.
    const QString condition = alternatives
        ? QStringLiteral(" WHERE %1 IN (%2)")
              .arg(schema::sqlnames::rowId,
                   chosenByValue(where, *alternatives, order, limit, values))
        : whereClause(where, values);
    const QString sql = QStringLiteral("SELECT %1 FROM %2")
                            .arg(m_readList.isEmpty() ? m_writer.selectList() : m_readList, table)
        + condition + order + QStringLiteral(" LIMIT ?");
    values.append(limit);
    const std::unique_ptr<db::ResultRows> read = m_connection.select(sql, values);
    std::vector<Row> rows;
    // The reservation is capped so that a very large limit does not allocate memory for rows that
    // may not exist.
    rows.reserve(size_t(std::min(limit, 2000)));
    while (read->next())
        rows.push_back(rowFromStore(*read));
    return rows;
}

// The identities of the first `limit` rows in the order of each value in
// turn: together they hold the first `limit` rows of all the values (a row
// of two values that compare equal counts once in the IN that takes them).
QString TableDataset::chosenByValue(const std::vector<filter::SqlCondition> &where,
                                    const filter::ValueAlternatives &alternatives,
                                    const QString &order, int limit, QVariantList &values) const
{
    // This has to be the collation that indexedAlternatives() matched to the index; under another
    // one the index could not answer the equality.
    const QString column = m_connection.dialect().identifier(alternatives.column)
        + QStringLiteral(" COLLATE ") + db::collationName(alternatives.collation);
    std::vector<filter::SqlCondition> parts = where;
    if (!alternatives.rest.sql.isEmpty())
        parts.push_back({u'(' + alternatives.rest.sql + u')', alternatives.rest.values});
    QStringList reads;
    for (qsizetype i = 0; i < alternatives.values.size(); ++i) {
        // Each value gets its own copy of the shared conditions, so their bound values are
        // repeated for every subquery: the shared ones, then the value, then the limit.
        std::vector<filter::SqlCondition> ofValue = parts;
        ofValue.push_back({column + QStringLiteral(" = ?"), {alternatives.values[i]}});
        // The inner SELECT is wrapped so that its ORDER BY and LIMIT apply to this value's rows
        // before the union. The counter gives every derived table a different alias.
        reads.append(QStringLiteral("SELECT %1 FROM (SELECT %1 FROM %2")
                         .arg(schema::sqlnames::rowId, m_writer.tableSql())
                     + whereClause(ofValue, values) + order
                     + QStringLiteral(" LIMIT ?) AS value%1").arg(i));
        values.append(limit);
    }
    return reads.join(QStringLiteral(" UNION ALL "));
}

std::optional<Row> TableDataset::firstRow(const std::vector<filter::SqlCondition> &where) const
{
    std::vector<Row> rows = select(where, orderBy(), 1);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

// There is nothing to open: every page is a SELECT of its own, placed by the row it continues
// from.
void TableDataset::openCursor() { }

void TableDataset::readingStore()
{
    // Both stamps start equal. m_heldStamp later moves along with this cursor's own updates, while
    // m_readStamp keeps marking what the table was like at this point.
    m_readStamp = m_connection.tableStamp(m_table.name);
    m_heldStamp = m_readStamp;
}

bool TableDataset::storeUnchanged() const
{
    // Without a stamp nothing is known about writes, so the answer is that the store may have
    // changed.
    return m_readStamp && m_connection.tableStamp(m_table.name) == m_readStamp;
}

void TableDataset::closeCursor()
{
    endHeldEdits();
    m_lock.release();
}

Row TableDataset::rowFromStore(const db::ResultRows &stored) const
{
    // Column 0 is the identity and column i + 1 is field i. Fields beyond the table's own have no
    // column and are not filled here.
    const int fields = std::min(fieldCount(), int(m_table.fields.size()));
    if (readingPage()) {
        // A view paints few of a record's fields: they are converted when used.
        Row row;
        // The stored flag says that the values are still in database form, so a reader must pass
        // them through fromSqlValue(), as beyondRanges() does. If no packed form is available, the
        // raw values are copied one by one under the same flag.
        row.identity = {stored.value(0).toLongLong()};
        row.stored = true;
        row.packed = stored.stored(1, fields);
        if (!row.packed.isEmpty())
            return row;
        row.values.resize(size_t(fieldCount()));
        for (int i = 0; i < fields; ++i)
            row.values[size_t(i)] = stored.value(i + 1);
        return row;
    }
    Row row = newRow();
    row.identity = {stored.value(0).toLongLong()};
    for (int i = 0; i < fields; ++i)
        row.values[size_t(i)] = fromSqlValue(fieldAt(i), stored.value(i + 1));
    return row;
}

Row TableDataset::rowFromStore(const QVariantList &stored) const
{
    Row row = newRow();
    row.identity = {stored.value(0).toLongLong()};
    for (qsizetype i = 1; i < stored.size(); ++i)
        row.values[size_t(i - 1)] = fromSqlValue(fieldAt(int(i - 1)), stored[i]);
    return row;
}

std::vector<Row> TableDataset::readBeyond(const std::vector<filter::SqlCondition> &where,
                                          const Row *row, bool after, int count,
                                          const filter::ValueAlternatives *byValue) const
{
    // Without a row the reading starts at the first row when going forward, and at the last one
    // when going backward. Backward results come nearest first: before row 5 of 1 to 10, a count
    // of 3 gives 4, 3, 2.
    if (!row)
        return select(where, orderBy(!after), count, byValue);
    std::vector<Row> rows;
    for (const filter::SqlCondition &range : beyondRanges(*row, after)) {
        std::vector<filter::SqlCondition> ranged = where;
        ranged.push_back(range);
        // Each range is asked for only what is still missing: if the first gives 30 of 100 rows,
        // the next is limited to 70. As the ranges come in reading order, appending keeps the rows
        // sorted.
        for (Row &read : select(ranged, orderBy(!after), count - int(rows.size()), byValue))
            rows.push_back(std::move(read));
        if (int(rows.size()) >= count)
            break;
    }
    return rows;
}

std::vector<Row> TableDataset::readWindow(const Row *row, bool after, int count) const
{
    // A filter of one field's values is read value by value where an index
    // leads with the field.
    if (const std::optional<filter::ValueAlternatives> byValue = indexedAlternatives())
        return readBeyond(linkAndRangeConditions(), row, after, count, &*byValue);
    return readBeyond(conditions(), row, after, count);
}

std::vector<Row> TableDataset::readAfter(const Row *after, int count)
{
    return readWindow(after, true, count);
}

std::vector<Row> TableDataset::readBefore(const Row *before, int count)
{
    return readWindow(before, false, count);
}

std::optional<Row> TableDataset::readIdentity(const QVariantList &identity)
{
    // The cursor's conditions apply too, so a row that exists but no longer fits the link, range
    // or filter is reported as absent.
    std::vector<filter::SqlCondition> where = conditions();
    where.push_back({schema::sqlnames::rowId + QStringLiteral(" = ?"), {identity.value(0)}});
    return firstRow(where);
}

int TableDataset::countAfter(const Row *after, int limit)
{
    const std::vector<filter::SqlCondition> where = conditions();
    // Without a row a single empty range stands for everything the cursor shows.
    const std::vector<filter::SqlCondition> ranges =
        after ? beyondRanges(*after, true) : std::vector<filter::SqlCondition>{{}};
    int count = 0;
    for (const filter::SqlCondition &range : ranges) {
        std::vector<filter::SqlCondition> ranged = where;
        if (!range.sql.isEmpty())
            ranged.push_back(range);
        QVariantList values;
        // The inner LIMIT lets the database stop once enough rows are seen. With a limit of 1000
        // and 400 rows in the first range, the second is counted up to 600, so the result does not
        // exceed the limit.
        const QString sql =
            QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM %1").arg(m_writer.tableSql())
            + whereClause(ranged, values) + QStringLiteral(" LIMIT ?) AS counted");
        values.append(limit - count);
        count += m_connection.scalar(sql, values).toInt();
        if (count >= limit)
            break;
    }
    return count;
}

int TableDataset::countRows()
{
    QVariantList values;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(m_writer.tableSql())
        + whereClause(conditions(), values);
    return m_connection.scalar(sql, values).toInt();
}

// The rows the cursor shows whose leading order fields hold key.
std::vector<filter::SqlCondition> TableDataset::keyConditions(const QVariantList &key) const
{
    // The key has to name at least one and at most all of the order's fields, since its values are
    // matched to them by position.
    if (key.size() > qsizetype(m_order.size()) || key.isEmpty())
        throw DatasetError(tr("%1: hledání klíče s %2 hodnotami v řazení o %3 polích")
                               .arg(name())
                               .arg(key.size())
                               .arg(m_order.size()));
    std::vector<filter::SqlCondition> where = conditions();
    for (filter::SqlCondition &part : keyEquals(key))
        where.push_back(std::move(part));
    return where;
}

std::optional<Row> TableDataset::keyRow(const QVariantList &key)
{
    return firstRow(keyConditions(key));
}

bool TableDataset::findKey(const QVariantList &values)
{
    if (!isActive())
        throw DatasetError(tr("%1: datová sada je zavřená").arg(name()));
    checkBrowseMode();
    // Stale rows are refreshed before the search. If the key is not found, positionOn() is not
    // called and false is returned.
    refreshIfStale();
    std::optional<Row> found = keyRow(values);
    if (!found)
        return false;
    positionOn(std::move(*found));
    return true;
}

QVariant TableDataset::valueAtKey(const QVariantList &key, const QString &fieldName) const
{
    if (!isActive())
        throw DatasetError(tr("%1: datová sada je zavřená").arg(name()));
    // A field whose index lies past the table's own has no column to select, so it is refused.
    const int index = field(fieldName).index();
    if (index >= int(m_table.fields.size()))
        throw DatasetError(tr("%1: pole %2 není v tabulce").arg(name(), fieldName));
    // The rows findKey reads, in its order: the same first row.
    const std::vector<filter::SqlCondition> where = keyConditions(key);
    QVariantList values;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2")
            .arg(m_connection.dialect().identifier(m_table.fields[size_t(index)].name),
                 m_writer.tableSql())
        + whereClause(where, values) + orderBy() + QStringLiteral(" LIMIT 1");
    const std::unique_ptr<db::ResultRows> read = m_connection.select(sql, values);
    // An invalid QVariant is returned when no row matches; a stored null also comes back as null,
    // so isNull() does not tell the two apart.
    return read->next() ? fromSqlValue(fieldAt(index), read->value(0)) : QVariant();
}

// An index whose leading field is one of the fields sought narrows the rows
// the database reads; each candidate is then compared as locate compares.
bool TableDataset::locateInStore(const std::vector<std::pair<int, QVariant>> &wanted,
                                 LocateOptions options, std::optional<Row> &found)
{
    // Returning false means that the store cannot answer this search and leaves found untouched.
    // Returning true means the search was carried out, with found empty when no row matches.
    if (options.partialKey)
        return false;
    const schema::IndexKeyField *lead = nullptr;
    for (const schema::IndexDef &index : m_table.indices) {
        for (const auto &[fieldIndex, value] : wanted)
            if (!index.fields.empty() && !fieldAt(fieldIndex).isCalculated()
                && index.fields.front().field.compare(fieldAt(fieldIndex).name(),
                                                      Qt::CaseInsensitive)
                    == 0)
                lead = &index.fields.front();
        if (lead)
            break;
    }
    if (!lead)
        return false;
    const bool text = schema::isTextType(field(lead->field).type());
    // A case-sensitive collation would miss rows differing in case only.
    if (text && options.caseInsensitive && lead->collation != db::Collation::CzechAccentInsensitive
        && lead->collation != db::Collation::CzechStringSort
        && lead->collation != db::Collation::NoLocale)
        return false;
    // These conditions may let through more rows than wanted, since matches() decides in the end,
    // but they must not exclude a wanted one. A non-null text value outside the leading field is
    // therefore left to matches().
    std::vector<filter::SqlCondition> where = conditions();
    for (const auto &[fieldIndex, value] : wanted) {
        const Field &f = fieldAt(fieldIndex);
        const QString column = m_connection.dialect().identifier(f.name());
        if (value.isNull())
            where.push_back({column + QStringLiteral(" IS NULL"), {}});
        else if (f.name().compare(lead->field, Qt::CaseInsensitive) == 0)
            where.push_back(
                {column
                     + (text ? QStringLiteral(" COLLATE ") + db::collationName(lead->collation)
                             : QString())
                     + QStringLiteral(" = ?"),
                 {toSqlValue(f, value)}});
        else if (!schema::isTextType(f.type()) && !f.isCalculated())
            where.push_back({column + QStringLiteral(" = ?"), {toSqlValue(f, value)}});
    }
    const auto matches = [&](const Row &row) {
        for (const auto &[fieldIndex, value] : wanted) {
            const QVariant &have = row.values[size_t(fieldIndex)];
            // A null matches only another null; comparing it further as text or by value would mix
            // it up with an empty value.
            if (value.isNull() || have.isNull()) {
                if (value.isNull() != have.isNull())
                    return false;
            } else if (value.typeId() == QMetaType::QString) {
                const Qt::CaseSensitivity cs =
                    options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                if (have.toString().compare(value.toString(), cs) != 0)
                    return false;
            } else if (have != value) {
                return false;
            }
        }
        return true;
    };
    found.reset();
    // Candidates are read 100 at a time, each page starting after the last row of the one before.
    // With 250 candidates and no match the pages hold 100, 100 and 50 rows, and the short page
    // ends the search.
    constexpr int page = 100;
    std::optional<Row> after;
    for (;;) {
        std::vector<Row> rows = readBeyond(where, after ? &*after : nullptr, true, page);
        for (Row &row : rows)
            if (matches(row)) {
                found = std::move(row);
                return true;
            }
        if (int(rows.size()) < page)
            return true;
        after = rows.back();
    }
}

SqlRow TableDataset::insertedRow(const Row &row) const
{
    checkWholeRows();
    SqlRow inserted(m_table.name);
    for (size_t i = 0; i < m_table.fields.size(); ++i) {
        // A null value is left out of the insert instead of being sent as NULL, so the database
        // can apply the column's default.
        if (!row.values[i].isNull())
            inserted.set(m_table.fields[i].name, toSqlValue(fieldAt(int(i)), row.values[i]));
    }
    return inserted;
}

SqlRow TableDataset::appendedRow() const
{
    if (state() != State::Insert)
        throw std::logic_error("no record is being appended");
    // The row is handed to the caller without being written, so post handlers would not run around
    // the write. A cursor that has them is refused.
    if (events.beforePost || events.afterPost)
        throw std::logic_error("a cursor with post handlers writes through post");
    return insertedRow(checkedBuffer());
}

Row TableDataset::writeInsert(Row row)
{
    const SqlRow inserted = insertedRow(row);
    QStringList columns;
    QVariantList values;
    for (const auto &[column, value] : inserted.columns()) {
        columns.append(column);
        values.append(value);
    }
    // The returned row is built from what the writer hands back, not from the row passed in.
    return rowFromStore(m_writer.insert(columns, values));
}

Row TableDataset::writeUpdate(const Row &old, Row row)
{
    checkWholeRows();
    QStringList columns;
    QVariantList values;
    for (size_t i = 0; i < m_table.fields.size(); ++i) {
        // Unchanged fields are not sent. If nothing differs, no statement runs and the stamp stays
        // as it was.
        if (row.values[i] == old.values[i])
            continue;
        columns.append(m_table.fields[i].name);
        values.append(toSqlValue(fieldAt(int(i)), row.values[i]));
    }
    if (columns.isEmpty())
        return row;
    // The stamp must be taken before the update, as followOwnUpdate() needs to know the state just
    // ahead of it.
    const std::optional<db::TableStamp> before =
        m_heldStamp ? m_connection.tableStamp(m_table.name) : std::nullopt;
    const qint64 identity = old.identity.value(0).toLongLong();
    const auto held = m_heldForEdit.find(identity);
    if (held == m_heldForEdit.end()) {
        Row stored = rowFromStore(m_writer.update(old.identity.value(0), columns, values));
        followOwnUpdate(before);
        return stored;
    }
    // The row's own update lets the other held rows stand; a second edit of
    // this one reads it as any edit does.
    m_heldForEdit.erase(held);
    QVariantList written;
    {
        // While the flag is set, the watch installed by holdForEdits() ignores this connection's
        // writes, so the other held rows survive the update. Leaving the block restores the flag,
        // also when the update throws.
        const QScopedValueRollback<bool> own(m_heldWriting, true);
        written = m_writer.update(old.identity.value(0), columns, values);
    }
    followOwnUpdate(before);
    return rowFromStore(written);
}

void TableDataset::followOwnUpdate(const std::optional<db::TableStamp> &before)
{
    // If the stamp had already moved before the update, someone else wrote in between and the rows
    // read earlier may be out of date. Without a held stamp lockRow() reads the row again. Past
    // this test before holds a value, because it equals a stamp that is set.
    if (!m_heldStamp || before != m_heldStamp) {
        m_heldStamp.reset();
        return;
    }
    // A trigger that wrote the table, this row again included, counts as a
    // write of its own.
    db::TableStamp oneRowMore = *before;
    // One updated row should raise the count by exactly one. From 7 writes to 8 the stamp is
    // carried on; at 9 something else wrote as well, and the stamp is dropped.
    ++oneRowMore.writes;
    const std::optional<db::TableStamp> after = m_connection.tableStamp(m_table.name);
    m_heldStamp = after == oneRowMore ? after : std::nullopt;
}

void TableDataset::writeDelete(const Row &row)
{
    checkWholeRows();
    // The delete takes a lock object of its own, so m_lock keeps whatever an edit has taken with
    // it.
    RowLock lock(m_connection);
    lock.acquire(m_table.name, row.identity);
    m_writer.remove(row.identity.value(0));
}

// Ties the hold to a scope: the constructor takes it and the destructor ends it. The cursor must
// outlive this object.
TableDataset::HeldEdits::HeldEdits(TableDataset &cursor, const QVariantList &identities)
    : m_cursor(cursor)
{
    m_cursor.holdForEdits(identities);
}

TableDataset::HeldEdits::~HeldEdits()
{
    m_cursor.endHeldEdits();
}

void TableDataset::holdForEdits(const QVariantList &identities)
{
    // A new hold replaces the previous one, so its rows and watches go first, even if nothing can
    // be held afterwards.
    endHeldEdits();
    checkWholeRows();
    // Held rows last until the write transaction ends: its commit lets them
    // go, and outside a transaction nothing is held (each edit locks and
    // reads its row as before).
    if (identities.isEmpty()
        || !m_connection.deferToCommit([cursor = QPointer<TableDataset>(this)] {
               // The deferred call may come after the cursor has been destroyed, in which case the
               // QPointer is null.
               if (cursor)
                   cursor->endHeldEdits();
           }))
        return;
    // Asked inside the write transaction, each free row stays held until its
    // end (RowLock::heldElsewhere); the rows are read under that hold, and on
    // PostgreSQL locked for update, so nobody changes them meanwhile.
    QVariantList free = identities;
    const QList<qsizetype> held = RowLock::heldElsewhere(m_connection, m_table.name, identities);
    // Positions are removed from the back so that the earlier ones stay valid: for positions 1 and
    // 3, removing 1 first would shift the other. Rows held elsewhere are not read here, and
    // lockRow() treats them as ordinary rows.
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        free.removeAt(*it);
    // A step of at least one keeps the loop advancing. With 2500 rows and a limit of 1000 bound
    // values, three statements read 1000, 1000 and 500 rows.
    const qsizetype perStatement =
        std::max<qsizetype>(1, m_connection.dialect().boundValuesLimit());
    const int columns = int(m_table.fields.size()) + 1;
    for (qsizetype from = 0; from < free.size(); from += perStatement) {
        const QVariantList part = free.mid(from, perStatement);
        const std::unique_ptr<db::ResultRows> rows = m_connection.select(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)%5")
                .arg(m_writer.selectList(), m_writer.tableSql(), schema::sqlnames::rowId,
                     QStringList(part.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                     m_connection.dialect().lockRowsSql()),
            part);
        while (rows->next()) {
            QVariantList stored;
            stored.reserve(columns);
            for (int i = 0; i < columns; ++i)
                stored.append(rows->value(i));
            // Kept as read, identity first, which is the layout that the list form of
            // rowFromStore() expects. An identity that no longer exists simply gets no entry, and
            // lockRow() then finds the row gone.
            m_heldForEdit.insert(stored.value(0).toLongLong(), stored);
        }
    }
    // A write of this connection other than the held rows' own updates may
    // change them (a rule's statement, a cascade, a rollback).
    db::CommittedWrites &writes = db::CommittedWrites::instance();
    const QString name = m_connection.name();
    // The signals report writes by connection name, so those of other connections are ignored. A
    // foreign write on this one drops all held rows, as it is not known which of them it changed.
    const auto letGo = [this, name](const QString &connection) {
        if (connection == name && !m_heldWriting)
            m_heldForEdit.clear();
    };
    m_heldWatch = {
        connect(&writes, &db::CommittedWrites::statementWrote, this,
                [letGo](const QString &connection, const QString &) { letGo(connection); }),
        connect(&writes, &db::CommittedWrites::unnamedWrites, this, letGo)};
    // A commit writes nothing a listener hears of (the release deferred to it
    // above lets the rows go); a rollback is heard as unnamed writes.
}

void TableDataset::endHeldEdits()
{
    // Can be called repeatedly, since with nothing held both containers are empty. The commit, the
    // end of a HeldEdits scope, closing and a new hold all come through here.
    for (const QMetaObject::Connection &watch : std::as_const(m_heldWatch))
        disconnect(watch);
    m_heldWatch.clear();
    m_heldForEdit.clear();
}

void TableDataset::lockRow(Row &row)
{
    checkWholeRows();
    // A held row needs neither a lock of its own nor a read: it was read under the transaction's
    // hold, and a write that could have changed it would have removed it from the map.
    if (!m_heldForEdit.isEmpty()) {
        // Held rows are gone once their transaction ends (see holdForEdits).
        const auto held = m_heldForEdit.constFind(row.identity.value(0).toLongLong());
        if (held != m_heldForEdit.cend()) {
            row = rowFromStore(*held);
            return;
        }
    }
    // The lock comes before the stamp check and the read, so the row cannot be changed by another
    // holder of that lock between being read and being edited.
    m_lock.acquire(m_table.name, row.identity);
    try {
        // Edit what is stored now, not what was read a while ago: the row is
        // read again unless nothing can have written the table since.
        if (m_heldStamp && m_connection.tableStamp(m_table.name) == m_heldStamp)
            return;
        const QVariantList stored = m_writer.read(row.identity.value(0));
        // An empty result means the row is gone, and the edit fails instead of continuing with the
        // old values.
        if (stored.isEmpty())
            throw db::DbError(
                db::DbError::Kind::Other,
                QStringLiteral("The record of %1 was deleted by another user").arg(m_table.name));
        row = rowFromStore(stored);
    } catch (...) {
        // A failed edit must not leave the row locked, so the lock is released before the error
        // goes on to the caller.
        m_lock.release();
        throw;
    }
}

void TableDataset::unlockRow()
{
    m_lock.release();
}

} // namespace core::data
