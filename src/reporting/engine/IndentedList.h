#pragma once

#include "reporting/engine/ListLayout.h"

#include <memory>

namespace reporting {

// A list printed under each print of the band that holds it: the rows of the
// named source with the columns' headings above them, both moved right by
// indent (mm). Its elements are named as in a list layout with "R" appended.
std::shared_ptr<SubreportSpec> indentedList(const QString &source,
                                            const std::vector<ListColumn> &columns, double indent);

} // namespace reporting
