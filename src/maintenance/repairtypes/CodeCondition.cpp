/*
 * Tests one column against a code, either as an SQL condition with its bound value or directly on
 * a record in memory, and an empty code matches nothing in both forms.
 */
#include "maintenance/repairtypes/CodeCondition.h"

#include "core/data/Dataset.h"
#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace maintenance::repairtypes {

// The column name has to be built before field is moved away, which rests on the order the members
// are declared in.
CodeCondition::CodeCondition(const core::db::Dialect &dialect, QString field, QVariant code)
    : m_column(dialect.identifier(field))
    , m_field(std::move(field))
    , m_code(code.toString())
{
}

QString CodeCondition::sql() const
{
    // The constant condition has no placeholder, so values() must be empty in exactly the same
    // case.
    return m_code.isEmpty() ? u"1 = 0"_s : m_column + u" = ?"_s;
}

QVariantList CodeCondition::values() const
{
    return m_code.isEmpty() ? QVariantList{} : QVariantList{m_code};
}

bool CodeCondition::matches(const core::data::Dataset &record) const
{
    return !m_code.isEmpty()
        && record[m_field].asString().compare(m_code, Qt::CaseInsensitive) == 0;
}

} // namespace maintenance::repairtypes
