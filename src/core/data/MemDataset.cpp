/*
 * Keeps a dataset's rows in a vector and serves the open cursor from it. Opening works out which
 * stored rows match the master link and in what order, keeping only their positions; fetching
 * copies rows out by those positions. Updates and deletes first turn the positions not yet fetched
 * into row copies, so that the open cursor is not disturbed. Every stored row carries a serial
 * number as its identity, by which later writes find it. The index fields serve the sort, the
 * master link and the key search alike.
 */
#include "core/data/MemDataset.h"

#include "core/data/DatasetError.h"

#include <QHash>

#include <algorithm>

namespace core::data {

MemDataset::MemDataset(QString name, QObject *parent)
    : Dataset(std::move(name), parent)
    , m_collator(std::make_unique<Collator>(db::Collation::CzechAccentInsensitive))
{
}

MemDataset::~MemDataset() = default;

Field &MemDataset::declareField(const QString &name, FieldType type, int size)
{
    return addField(name, type, size, Field::Kind::Data);
}

void MemDataset::setIndexFieldNames(const QString &fields, db::Collation collation)
{
    const QStringList names = splitFieldNames(fields);
    // Each name is looked up before anything is replaced, so a lookup that throws leaves the old
    // order and collator in place.
    for (const QString &name : names)
        field(name);
    m_order = names;
    m_collator = std::make_unique<Collator>(collation);
    if (isActive()) {
        checkBrowseMode();
        reread(true);
    }
}

// Gives -1, 0 or 1. Nulls come before values and equal each other, so a null key can find a null
// field; only two strings go through the collator.
int MemDataset::compare(const QVariant &a, const QVariant &b) const
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return m_collator->compare(a.toString(), b.toString());
    const QPartialOrdering order = QVariant::compare(a, b);
    return order == QPartialOrdering::Less ? -1 : (order == QPartialOrdering::Greater ? 1 : 0);
}

std::vector<size_t> MemDataset::ordered(const std::vector<int> &keys) const
{
    const QVariantList &master = masterValues();
    std::vector<size_t> shown;
    shown.reserve(m_store.size());
    for (size_t at = 0; at < m_store.size(); ++at) {
        const Row &row = m_store[at];
        bool linked = true;
        // Each master value is matched with the index field at the same place, converted to that
        // field's type. A null master value links no row, although compare holds two nulls equal.
        for (qsizetype i = 0; i < master.size() && i < qsizetype(keys.size()) && linked; ++i)
            linked = !master[i].isNull()
                && compare(row.values[size_t(keys[size_t(i)])],
                           field(m_order[i]).convert(master[i]))
                    == 0;
        if (linked)
            shown.push_back(at);
    }
    // A key's texts ranked once by the collation, the rows then sorted by
    // their ranks: the rows repeat a few thousand texts, and comparing them
    // the collation's way for each comparison of the sort cost some twenty
    // collation calls a row. Equal ranks for texts the collation holds equal;
    // a value not text (or null) has none and is compared as it is.
    std::vector<std::vector<int>> ranks(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        const size_t key = size_t(keys[k]);
        QHash<QString, int> distinct;
        std::vector<QString> texts;
        for (size_t at : shown) {
            const QVariant &value = m_store[at].values[key];
            if (value.typeId() == QMetaType::QString && !value.isNull()) {
                const QString text = value.toString();
                if (!distinct.contains(text)) {
                    distinct.insert(text, 0);
                    texts.push_back(text);
                }
            }
        }
        std::sort(texts.begin(), texts.end(), [&](const QString &a, const QString &b) {
            return m_collator->compare(a, b) < 0;
        });
        int rank = -1;
        for (size_t i = 0; i < texts.size(); ++i) {
            // The rank rises only where the collation tells neighbours apart: sorted texts A, B, C
            // with A and B equal get 0, 0, 1.
            if (i == 0 || m_collator->compare(texts[i - 1], texts[i]) != 0)
                ++rank;
            distinct[texts[i]] = rank;
        }
        std::vector<int> &rankOf = ranks[k];
        rankOf.assign(m_store.size(), -1);
        for (size_t at : shown) {
            const QVariant &value = m_store[at].values[key];
            if (value.typeId() == QMetaType::QString && !value.isNull())
                rankOf[at] = distinct.value(value.toString());
        }
    }
    // Stable, so rows equal on every key stay in store order.
    std::stable_sort(shown.begin(), shown.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const int rankA = ranks[k][a];
            const int rankB = ranks[k][b];
            if (rankA >= 0 && rankB >= 0) {
                if (rankA != rankB)
                    return rankA < rankB;
                continue;
            }
            const size_t key = size_t(keys[k]);
            const int c = compare(m_store[a].values[key], m_store[b].values[key]);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    return shown;
}

void MemDataset::openCursor()
{
    std::vector<int> keys;
    for (const QString &name : m_order)
        keys.push_back(field(name).index());
    m_snapshot.clear();
    m_places = ordered(keys);
    // Kept apart from m_places, which detachSnapshot empties, so the count still holds after a
    // write.
    m_shown = m_places.size();
    m_next = 0;
}

void MemDataset::closeCursor()
{
    m_places.clear();
    m_snapshot.clear();
    m_shown = 0;
    m_next = 0;
}

// With five places and two fetched, copies the rows at places 2 to 4 and restarts m_next at 0.
// Must run before the store changes, while the positions still point at the right rows; a second
// call finds no places and returns.
void MemDataset::detachSnapshot()
{
    if (m_places.empty())
        return;
    std::vector<Row> rest;
    rest.reserve(m_places.size() - m_next);
    for (size_t i = m_next; i < m_places.size(); ++i)
        rest.push_back(m_store[m_places[i]]);
    m_places.clear();
    m_snapshot = std::move(rest);
    m_next = 0;
}

std::vector<Row> MemDataset::fetchRows(int count, bool &atEnd)
{
    std::vector<Row> rows;
    // While places remain, rows are copied, as the store keeps its own; snapshot rows are moved
    // out, since each is handed out once. An empty cursor has neither and reports the end at once.
    if (!m_places.empty()) {
        while (m_next < m_places.size() && int(rows.size()) < count)
            rows.push_back(m_store[m_places[m_next++]]);
        atEnd = m_next >= m_places.size();
        return rows;
    }
    while (m_next < m_snapshot.size() && int(rows.size()) < count)
        rows.push_back(std::move(m_snapshot[m_next++]));
    atEnd = m_next >= m_snapshot.size();
    return rows;
}

// m_shown counts the linked rows without applying the filter expression, so with one set the
// answer is -1.
int MemDataset::countRows()
{
    return filterExpression() ? -1 : int(m_shown);
}

std::vector<Row>::iterator MemDataset::stored(const QVariantList &identity)
{
    return std::find_if(m_store.begin(), m_store.end(),
                        [&](const Row &row) { return row.identity == identity; });
}

// Appending shifts no stored position, so the open cursor needs no snapshot. The serial is not
// reset when the table is emptied, so identities are not reused.
Row MemDataset::writeInsert(Row row)
{
    row.identity = {++m_serial};
    m_store.push_back(row);
    return row;
}

// The row keeps its identity and its place in the store. A row no longer stored throws here,
// whereas writeDelete passes over it.
Row MemDataset::writeUpdate(const Row &old, Row row)
{
    detachSnapshot();
    auto it = stored(old.identity);
    if (it == m_store.end())
        throw DatasetError(tr("%1: záznam již neexistuje").arg(name()));
    row.identity = old.identity;
    *it = row;
    return row;
}

void MemDataset::writeDelete(const Row &row)
{
    detachSnapshot();
    auto it = stored(row.identity);
    if (it != m_store.end())
        m_store.erase(it);
}

// Fewer values than index fields search by the leading ones: with three fields, two values are
// accepted and four throw. Rows are fetched only as far as the search gets, so a missing key
// fetches them all.
int MemDataset::positionOfKey(const QVariantList &values)
{
    if (!isActive())
        throw DatasetError(tr("%1: datová sada je zavřená").arg(name()));
    if (values.isEmpty() || values.size() > m_order.size())
        throw DatasetError(tr("%1: hledání klíče s %2 hodnotami v řazení o %3 polích")
                               .arg(name())
                               .arg(values.size())
                               .arg(m_order.size()));
    std::vector<std::pair<int, QVariant>> wanted;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const Field &f = field(m_order[i]);
        wanted.emplace_back(f.index(), f.convert(values[i]));
    }
    for (int row = 0;; ++row) {
        while (row >= fetchedCount() && canFetchMore())
            fetchMore();
        if (row >= fetchedCount())
            return -1;
        const bool match = std::all_of(wanted.begin(), wanted.end(), [&](const auto &key) {
            return compare(valueAt(row, key.first), key.second) == 0;
        });
        if (match)
            return row;
    }
}

bool MemDataset::findKey(const QVariantList &values)
{
    checkBrowseMode();
    const int row = positionOfKey(values);
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

std::optional<Row> MemDataset::keyRow(const QVariantList &key)
{
    const int row = positionOfKey(key);
    if (row < 0)
        return std::nullopt;
    Row found = newRow();
    for (int i = 0; i < fieldCount(); ++i)
        found.values[size_t(i)] = valueAt(row, i);
    return found;
}

void MemDataset::emptyTable()
{
    if (isEditing())
        cancel();
    // The cursor is read again from the emptied store: its places go first.
    closeCursor();
    m_store.clear();
    if (isActive())
        reread(false);
}

void MemDataset::replaceRows(std::vector<std::vector<QVariant>> rows)
{
    if (isEditing())
        cancel();
    // Values go to stored fields only, skipping calculated and lookup fields between them; a short
    // row leaves its last fields as newRow gives them.
    std::vector<int> data;
    for (int i = 0; i < fieldCount(); ++i)
        if (fieldAt(i).kind() == Field::Kind::Data)
            data.push_back(i);
    // The new rows are built aside: a row with too many values or a failing conversion throws
    // while the old rows are still in place.
    std::vector<Row> store;
    store.reserve(rows.size());
    for (std::vector<QVariant> &values : rows) {
        if (values.size() > data.size())
            throw DatasetError(tr("%1: %2 hodnot řádku pro %3 polí")
                                   .arg(name())
                                   .arg(values.size())
                                   .arg(data.size()));
        Row row = newRow();
        for (size_t i = 0; i < values.size(); ++i)
            row.values[size_t(data[i])] = fieldAt(data[i]).convert(values[i]);
        row.identity = {++m_serial};
        store.push_back(std::move(row));
    }
    closeCursor();
    m_store = std::move(store);
    if (isActive())
        reread(false);
}

} // namespace core::data
