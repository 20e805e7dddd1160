/*
 * Builds one half-open condition on a date field in two forms: SQL with bound values, and a test
 * on a record in memory. Both forms must accept the same rows, so a change to one belongs in the
 * other too.
 */
#include "ui/kit/DayRange.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace ui::kit {

DayRange::DayRange(const core::db::Dialect &dialect, QString field, bool withTime, QDate first,
                   QDate end)
    : m_column(dialect.identifier(field))
    , m_field(std::move(field))
    , m_withTime(withTime)
    , m_first(first)
    , m_end(end)
{
}

std::shared_ptr<const DayRange> DayRange::on(const core::data::TableDataset &dataset,
                                             const QString &field, QDate first, QDate end)
{
    const core::data::Field *date = dataset.findField(field);
    const bool withTime = date && date->type() == core::data::FieldType::DateTime;
    return std::make_shared<DayRange>(dataset.connection().dialect(), field, withTime, first, end);
}

QVariant DayRange::bound(QDate day) const
{
    return m_withTime ? QVariant(QDateTime(day, QTime(0, 0))) : QVariant(day);
}

QString DayRange::sql() const
{
    return u'(' + m_column + u" >= ? AND "_s + m_column + u" < ?)"_s;
}

QVariantList DayRange::values() const
{
    // The order follows the two question marks in sql().
    return {bound(m_first), bound(m_end)};
}

bool DayRange::matches(const core::data::Dataset &record) const
{
    const core::data::Field &date = record[m_field];
    // A null date is outside every range, as an SQL comparison with NULL is never true.
    if (date.isNull())
        return false;
    const QDate day = m_withTime ? date.asDateTime().date() : date.asDate();
    // With first 1 March and end 1 April, 31 March 23:59 matches and 1 April 0:00 does not.
    return day >= m_first && day < m_end;
}

} // namespace ui::kit
