/*
 * Builds a report's key from the personal number, date and shift fields of a record.
 */
#include "machines/toolshop/ReportKeys.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

ReportKey ReportKey::of(const core::data::Dataset &record)
{
    return {record[u"OsobniCislo"_s].value(), record[u"Datum"_s].asDateTime(),
            record[u"Smena"_s].asString()};
}

} // namespace machines::toolshop
