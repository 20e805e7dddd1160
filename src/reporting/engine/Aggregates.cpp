/*
 * Keeps one running total per aggregate element and turns it into a number or printed text. The
 * constructor registers the elements, add() feeds in one data row at a time, reset() clears at
 * group breaks, and value() and text() only read, so they must be called before the reset that
 * ends a group.
 */
#include "reporting/engine/Aggregates.h"

#include "core/data/DisplayFormat.h"
#include "core/services/Money.h"
#include "reporting/engine/ReportData.h"

#include <algorithm>

namespace reporting {

namespace {

// Money is converted by its own method; other types go through QVariant, which gives 0 for text
// that is not a number.
double numberOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<core::services::Money>())
        return value.value<core::services::Money>().toDouble();
    return value.toDouble();
}

} // namespace

Aggregates::Aggregates(const ReportLayout &layout)
{
    // The keys are element addresses, so the layout must outlive this object and its element lists
    // must not be reallocated.
    for (const ReportBand *band : layout.bands())
        for (const ReportElement &e : band->elements)
            if (e.kind == ElementKind::Aggregate)
                m_running.insert(&e, Running{});
}

void Aggregates::reset(const QString &group)
{
    // An element with no resetGroup is cleared only by a call with an empty name.
    for (auto it = m_running.begin(); it != m_running.end(); ++it)
        if (group.isEmpty() || it.key()->resetGroup == group)
            it.value() = Running{};
}

void Aggregates::add(const ReportData &data)
{
    for (auto it = m_running.begin(); it != m_running.end(); ++it) {
        Running &r = it.value();
        ++r.rows;
        const QVariant v = it.key()->field.isEmpty() ? QVariant() : data.value(it.key()->field);
        if (v.isNull())
            continue;
        const double n = numberOf(v);
        // The first value is taken as it is; otherwise the maximum of -5 and -3 would be the
        // initial 0.
        r.max = r.count == 0 ? n : std::max(r.max, n);
        r.sum += n;
        ++r.count;
    }
}

QVariant Aggregates::value(const ReportElement &element) const
{
    const Running r = m_running.value(&element);
    switch (element.aggregate) {
    case AggregateKind::Count: return element.field.isEmpty() ? r.rows : r.count;
    case AggregateKind::Sum: return r.sum;
    case AggregateKind::Max: return r.max;
    // Nulls do not count: 10, null and 20 average 15. Without values the result is 0, not a
    // division by zero.
    case AggregateKind::Average: return r.count ? r.sum / r.count : 0.0;
    }
    return {};
}

QString Aggregates::text(const ReportElement &element) const
{
    if (element.aggregate == AggregateKind::Count)
        return QString::number(value(element).toLongLong());
    return core::data::formatValue(value(element).toDouble(), core::schema::FieldType::Float,
                                   element.displayFormat);
}

} // namespace reporting
