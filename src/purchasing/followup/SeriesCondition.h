#pragma once

#include "core/data/FilterExpression.h"

#include <QList>
#include <QSet>

namespace core::db {
class Dialect;
}

namespace purchasing::followup {

// What the follow-up lists always require beside the user's filter, as a
// compiled condition no filter text can widen: the order not cancelled and
// in one of the user's series (none: no order at all).
class SeriesCondition final : public core::data::FilterExpression
{
public:
    SeriesCondition(const core::db::Dialect &dialect, const QList<qint64> &series);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    QString m_cancelled;
    QString m_series;
    QList<qint64> m_ids;
    QSet<qint64> m_set;
};

} // namespace purchasing::followup
