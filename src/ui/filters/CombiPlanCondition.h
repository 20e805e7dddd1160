#pragma once

#include "core/data/FilterExpression.h"

#include <memory>

namespace core::db {
class Connection;
}

namespace ui::filters {

// The machine and maintenance-kind parts of the combined plan filter as one
// condition of a plan dataset: the item's machine among the machines the
// machine selection's filter passes, its kind among the kinds the kind
// selection's filter passes, both or either. Written as sub-queries with the
// selections' bound values, so the database filters the plan rows; a record
// held in memory is tested by the same sub-queries.
class CombiPlanCondition final : public core::data::FilterExpression
{
public:
    // A null part is not used; at least one part is given.
    CombiPlanCondition(const core::db::Connection &connection,
                       std::shared_ptr<const core::data::FilterExpression> machines,
                       std::shared_ptr<const core::data::FilterExpression> kinds, bool useOr);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    struct Part
    {
        std::shared_ptr<const core::data::FilterExpression> filter;
        QString planField;
        QString table;
        QString keyField;
    };
    QString partSql(const Part &part, const QString &left) const;

    const core::db::Connection &m_connection;
    Part m_machines;
    Part m_kinds;
    bool m_useOr;
};

} // namespace ui::filters
