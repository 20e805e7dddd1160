#pragma once

#include "core/data/FilterExpression.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace core::db {
class Dialect;
}

namespace machines {

// "The row's machine is a member of the subtree": field IN (?, ?, ...) with
// the members' numbers as bound values, so no machine number is ever read as
// SQL.
class SubtreeMembers final : public core::data::FilterExpression
{
public:
    SubtreeMembers(const core::db::Dialect &dialect, QString field, QStringList numbers);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    QString m_column;
    QString m_field;
    QStringList m_numbers;
    QSet<QString> m_set;
};

} // namespace machines
