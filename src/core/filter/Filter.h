#pragma once

#include "core/filter/Ast.h"
#include "core/filter/FieldCatalogue.h"
#include "core/filter/FilterOptions.h"

#include <QString>

#include <vector>

namespace core::filter {

// A checked filter: a condition tree over the caller's fields, ready to be
// evaluated in memory (MemEvaluator) or written as SQL (SqlEmitter). An empty
// filter selects every row. Cheap to copy; the tree is shared and immutable.
class Filter
{
public:
    Filter() = default;
    explicit Filter(ConditionPtr root)
        : m_root(std::move(root))
    {
    }

    // Tokenize, parse and check one complete filter text. Throws FilterError;
    // blank text gives an empty filter. "Today" macros are resolved beforehand
    // (TodayMacros), as the stored text keeps them.
    static Filter parse(const QString &text, const FieldCatalogue &fields,
                        FilterOptions options = {});

    // Every non-empty part must hold: each part stays one bracketed group, so
    // no part can change how another is read.
    static Filter allOf(const std::vector<Filter> &parts);

    bool isEmpty() const { return !m_root; }
    const ConditionPtr &root() const { return m_root; }

private:
    ConditionPtr m_root;
};

} // namespace core::filter
