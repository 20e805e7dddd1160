#pragma once

#include "ui/filters/ListFilter.h"

#include <optional>

namespace core::db {
class Connection;
}

namespace failures::notify {

// A stored report filter (a row of UISFiltr) as the notification rules name it.
struct StoredReportFilter
{
    int Cis = 0;
    ui::filters::FilterResult filter;

    // None when no row has the number.
    static std::optional<StoredReportFilter> find(const core::db::Connection &connection, int cis);
};

} // namespace failures::notify
