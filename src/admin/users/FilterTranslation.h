#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace admin::users {

// Renames field names in a filter text: only whole names (bare, in square
// brackets or in double quotes), compared without regard to case; a longer
// name that starts with one, and anything inside a quoted value, stay as
// they are.
class FilterTranslation
{
public:
    using Renames = std::vector<std::pair<QString, QString>>;

    explicit FilterTranslation(Renames renames);

    QString apply(const QString &filter) const;

    // A machine filter as the performed maintenance reads it.
    static const FilterTranslation &maintenance();
    // A machine filter as the plan reads it.
    static const FilterTranslation &plan();

private:
    QString renamed(const QString &name) const;

    Renames m_renames;
};

} // namespace admin::users
