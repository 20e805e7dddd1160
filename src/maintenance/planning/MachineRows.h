#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

namespace core::db {
class Dialect;
}

namespace maintenance::planning {

// The rows of one machine: "EvidCisloStroje = ?" with the number bound, so
// no machine number is ever read as filter text.
class MachineRows final : public core::data::FilterExpression
{
public:
    MachineRows(const core::db::Dialect &dialect, QString machine);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    QString m_column;
    QString m_machine;
};

} // namespace maintenance::planning
