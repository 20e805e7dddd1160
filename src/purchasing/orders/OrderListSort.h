#pragma once

#include "ui/kit/ListSort.h"

#include <vector>

namespace purchasing::orders {

// The title-click sorts of the order lists, through the stored indices of
// ObjH only: the number and each date turn between ascending and
// descending, the other keys sort ascending. In the alternate-index
// installation a partner's or a name's newest order comes first.
struct OrderListSort
{
    static std::vector<ui::kit::SortColumn> columns(bool alternateIndex);
};

} // namespace purchasing::orders
