/*
 * Holds pairs of field and code and offers them both as SQL with placeholders and as a test on a
 * loaded record. The SQL and its values walk the pairs in the same order, so each placeholder
 * meets its own code.
 */
#include "machines/deployment/CombinationCondition.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace machines::deployment {

CombinationCondition::CombinationCondition(const core::db::Dialect &dialect, Codes codes)
    : m_codes(std::move(codes))
{
    for (const auto &code : m_codes)
        m_columns.append(dialect.identifier(code.first));
}

QString CombinationCondition::sql() const
{
    QStringList parts;
    for (const QString &column : m_columns)
        // An empty code may be bound as null: both sides are coalesced.
        parts.append(u"COALESCE("_s + column + u", '') = COALESCE(?, '')"_s);
    // Without pairs the condition lets every row through, just as matches() does.
    return parts.isEmpty() ? u"1 = 1"_s : parts.join(u" AND "_s);
}

QVariantList CombinationCondition::values() const
{
    QVariantList values;
    for (const auto &code : m_codes)
        values.append(code.second);
    return values;
}

bool CombinationCondition::matches(const core::data::Dataset &record) const
{
    // Case is ignored here, so "t1" matches "T1"; in SQL the database's own comparison rules
    // decide.
    for (const auto &[field, code] : m_codes)
        if (record[field].asString().compare(code, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace machines::deployment
