/*
 * Reads the three key fields in the fixed order that ranges on a record's rows expect.
 */
#include "core/modules/tdm2/RecordKey.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

QVariantList recordKeyOf(const data::Dataset &row)
{
    return {row[u"IDstroje"_s].value(), row[u"IDprof"_s].value(), row[u"ProfPC"_s].value()};
}

} // namespace core::modules::tdm2
