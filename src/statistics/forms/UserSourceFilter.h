#pragma once

#include "statistics/planfulfilment/SourceFilter.h"

#include <QString>

namespace core::data {
class Dataset;
}
namespace shell {
class Shell;
}

namespace statistics {

// Which rights filter of the logged user restricts a source.
enum class RightsOf { Maintenance, Plan, Reports };

// A filter text for a source table compiled with the logged user's rights
// into bound SQL over the table's own columns; the text may be empty (the
// rights alone). A rights filter that cannot be read lets nothing through.
// Throws core::filter::FilterError when the text itself is no valid filter.
planfulfilment::SourceFilter userSourceFilter(shell::Shell &shell,
                                              const core::data::Dataset &source,
                                              const QString &text, RightsOf rights);

// The condition a list's filter holds now (with the rights it was bound
// with); empty when the list is not filtered.
planfulfilment::SourceFilter listSourceFilter(const core::data::Dataset &list);

} // namespace statistics
