/*
 * Describes the rows of one machine in two forms: an SQL condition with one placeholder, and a
 * test on a record already in memory. sql() and values() belong together, since the condition
 * holds no number and values() supplies it.
 */
#include "maintenance/planning/MachineRows.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Dialect.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace maintenance::planning {

MachineRows::MachineRows(const core::db::Dialect &dialect, QString machine)
    // In the key's collation, so the database finds the rows by its index.
    : m_column(dialect.identifier(u"EvidCisloStroje"_s)
               + core::schema::keyCollation(u"Plan"_s, u"byEvidCisloStrojeAsc"_s))
    , m_machine(std::move(machine))
{
}

QString MachineRows::sql() const
{
    return m_column + u" = ?"_s;
}

QVariantList MachineRows::values() const
{
    return {m_machine};
}

bool MachineRows::matches(const core::data::Dataset &record) const
{
    return record[u"EvidCisloStroje"_s].asString() == m_machine;
}

} // namespace maintenance::planning
