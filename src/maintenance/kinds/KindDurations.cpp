/*
 * Keeps a kind's hour and minute fields in step when one of them is left.
 */
#include "maintenance/kinds/KindDurations.h"

#include "core/data/Dataset.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

QString KindDurations::partner(const QString &field)
{
    static const QStringList pairs{u"ImplHodin"_s, u"TrvaniMin"_s, u"Prostoj"_s, u"ProstojMin"_s};
    // The pairs lie side by side, so flipping the lowest bit of the index gives the partner: 0 and
    // 1 swap, 2 and 3 swap. A new pair must start at an even index.
    for (qsizetype i = 0; i < pairs.size(); ++i)
        if (pairs[i].compare(field, Qt::CaseInsensitive) == 0)
            return pairs[i ^ 1];
    return {};
}

bool KindDurations::isHours(const QString &field)
{
    return field.compare(u"ImplHodin"_s, Qt::CaseInsensitive) == 0
        || field.compare(u"Prostoj"_s, Qt::CaseInsensitive) == 0;
}

void KindDurations::left(core::data::Dataset &kind, const QString &field)
{
    const QString other = partner(field);
    if (other.isEmpty() || !kind.isEditing())
        return;
    const double value = kind[field].asFloat();
    // 1.5 hours give 90 minutes and 0.375 hours (22.5) give 22; the other way, 90 minutes give 1.5
    // hours, unrounded.
    if (isHours(field))
        kind[other] = QVariant(qint64(std::nearbyint(value * 60.0))); // halves to even
    else
        kind[other] = QVariant(value / 60.0);
    kind.post();
}

} // namespace maintenance::kinds
