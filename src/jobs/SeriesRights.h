#pragma once

#include "core/data/FilterExpression.h"

#include <QSet>

namespace core::db {
class Connection;
}

namespace jobs {

// The jobs a user may see: those of a series he has a row of in UisRadyZak.
// Put on the jobs as their required condition, so no filter text, base filter
// or opener widens it.
class SeriesRights : public core::data::FilterExpression
{
public:
    SeriesRights(core::db::Connection &connection, int user);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

    bool allows(int series) const { return m_series.contains(series); }

private:
    int m_user;
    QSet<int> m_series;
};

} // namespace jobs
