#pragma once

#include "core/filter/FieldCatalogue.h"
#include "core/filter/Filter.h"

#include <QString>

#include <utility>
#include <vector>

namespace core::filter {

// Turns what a user types into a grid column's filter cell into a condition:
// "abc", "abc*", "<>abc*", ">=5", "<5", "TODAY", "1.2.2024-29.2.2024", ...
class FilterBarConditions
{
public:
    struct Options
    {
        bool caseInsensitive = true;
        bool substringMatch = false; // plain text matches anywhere in the value
    };

    // A Boolean column shows a typed "0" as "False" and "1" as "True".
    static QString normalizedText(const FieldInfo &field, const QString &typed);

    // Throws FilterError for a value that is no valid literal of the field, a
    // day that does not parse or an operator that does not stand first.
    static ConditionPtr condition(const FieldInfo &field, const QString &typed, Options options);

    // The text itself anywhere in the field's value, case aside; nothing in
    // it is read as an operator or a pattern (a find, not a filter bar).
    static ConditionPtr contains(const FieldInfo &field, const QString &text);

    // The conditions of every column with text, in column order, all required.
    static Filter expression(const std::vector<std::pair<FieldInfo, QString>> &columns,
                             Options options);
};

} // namespace core::filter
