#pragma once

#include "reporting/forms/FilteredListPrint.h"

#include <QLatin1StringView>
#include <QString>

#include <memory>
#include <vector>

namespace core {
struct AppContext;
}

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace people::workrows {

// The worker rows of performed maintenance ("UdrzbyPrac") as the register
// lists them: each row with its worker, machine, record, profession, work
// type and cost centre looked up, and its calculated shares (description on
// one line, cost, day and night hours, productive hours). A list of its own,
// so the prints that read beyond the register's filter list the same way.
std::unique_ptr<core::data::TableDataset> workRowsList(core::AppContext &context);

// The list print's layout key, columns and sums: every print over the same
// layout (the list print, the productivity) prints the same way.
inline constexpr QLatin1StringView listPrintKey{"UdrzbyPrac"};
std::vector<reporting::ListColumn> listPrintColumns();
reporting::ListTotals listPrintTotals();

// Whether the row's day and times lie within the print period's moments
// (the prints whose dialog offers times).
bool workRowWithin(const core::data::Dataset &row, const QDateTime &start, const QDateTime &end);

} // namespace people::workrows
