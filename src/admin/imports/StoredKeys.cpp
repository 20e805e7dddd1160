/*
 * Answers whether a key from an import file is already in the master table. The caller passes a
 * batch to readBatch(), asks stored() for its keys and reports each new record with added(). The
 * batch's answers are replaced by the next batch, whereas the added keys stay for the life of the
 * object.
 */
#include "admin/imports/StoredKeys.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace admin::imports {

namespace {

// Only the leading field counts: an index over A and B is found for A, not for B.
const core::schema::IndexDef *keyIndex(const core::schema::TableDef &table, const QString &field)
{
    for (const core::schema::IndexDef &index : table.indices)
        if (!index.fields.empty()
            && index.fields.front().field.compare(field, Qt::CaseInsensitive) == 0)
            return &index;
    return nullptr;
}

// Falls to binary comparison when the field leads no index, is unknown or is not text.
core::db::Collation collationOf(const core::schema::TableDef &table, const QString &field)
{
    const core::schema::IndexDef *index = keyIndex(table, field);
    const core::schema::FieldDef *def = table.field(field);
    if (!index || !def || !core::schema::isTextType(def->type))
        return core::db::Collation::Binary;
    return index->fields.front().collation;
}

} // namespace

StoredKeys::StoredKeys(const core::db::Connection &connection, const core::schema::TableDef &table,
                       const QString &field)
    : m_connection(connection)
    , m_table(table.name)
    , m_collator(collationOf(table, field))
{
    const core::schema::IndexDef *index = keyIndex(table, field);
    m_column = index ? core::schema::keyColumn(table.name, index->name) : field;
}

QString StoredKeys::batchSql(qsizetype count) const
{
    QString values;
    // Each placeholder takes at most five characters: two keys give "(?), (?)".
    values.reserve(count * 5);
    for (qsizetype i = 0; i < count; ++i)
        values += i == 0 ? u"(?)"_s : u", (?)"_s;
    return u"WITH f(k) AS (VALUES %1) SELECT k FROM f WHERE EXISTS (SELECT 1 FROM %2 WHERE %3 = "
           "f.k)"_s.arg(values, m_table, m_column);
}

void StoredKeys::readBatch(const QStringList &keys)
{
    m_stored.clear();
    if (keys.isEmpty())
        return;
    QVariantList binds;
    binds.reserve(keys.size());
    for (const QString &key : keys)
        binds.append(key);
    // The statement returns the file's own spelling of a key, not the table's, so stored() can
    // look it up exactly even where the collation ignores case.
    const auto rows = m_connection.select(batchSql(keys.size()), binds);
    while (rows->next())
        m_stored.insert(rows->value(0).toString());
}

QString StoredKeys::coarse(const QString &key)
{
    // Compatibility decomposition splits "É" into "E" and a combining accent; the accent is
    // dropped and the case folded, so "É1" becomes "e1".
    QString form = key.normalized(QString::NormalizationForm_KD);
    form.removeIf([](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing || category == QChar::Other_Format;
    });
    return form.toCaseFolded();
}

bool StoredKeys::stored(const QString &key) const
{
    if (m_stored.contains(key))
        return true;
    const auto added = m_added.constFind(coarse(key));
    if (added == m_added.cend())
        return false;
    // Sharing a coarse form is not yet equality: "Á1" and "a1" meet in one list, and the collation
    // decides.
    for (const QString &other : *added)
        if (m_collator.compare(key, other) == 0)
            return true;
    return false;
}

void StoredKeys::added(const QString &key)
{
    m_added[coarse(key)].append(key);
}

} // namespace admin::imports
