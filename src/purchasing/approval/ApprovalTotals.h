#pragma once

#include "core/services/Money.h"

#include <optional>

namespace core::data {
class TableDataset;
}

namespace purchasing::approval {

// The offered and invoiced sums of the orders behind the approval rows a
// list shows (its range and filters), each row counted as the list shows
// it, for the list's footer.
struct ApprovalTotals
{
    core::services::Money offered;  // ObjH.KcNab
    core::services::Money invoiced; // ObjH.KcFakt

    // None while the list is closed.
    static std::optional<ApprovalTotals> of(core::data::TableDataset &decisions);
};

} // namespace purchasing::approval
