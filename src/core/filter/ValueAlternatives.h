#pragma once

#include "core/db/Collation.h"
#include "core/filter/Filter.h"
#include "core/filter/SqlCondition.h"

#include <optional>

namespace core::filter {

class SqlEmitter;

// A filter that holds where one text field equals one of several values
// under one collation and the rest of the filter holds. A reader can take the
// rows of each value in turn from an index leading with the field, each run
// already in the index's order; one read of all the values together has the
// store sort every matching row before the first is known.
struct ValueAlternatives
{
    QString column;
    db::Collation collation = db::Collation::CzechAccentInsensitive;
    QVariantList values;
    SqlCondition rest; // empty text: nothing else

    // The alternatives of a filter that is such a condition: "f = a OR f = b"
    // alone or as one part of a conjunction.
    static std::optional<ValueAlternatives> of(const Filter &filter, const SqlEmitter &emitter);
};

} // namespace core::filter
