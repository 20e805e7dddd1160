#pragma once

namespace core::data {

class Dataset;

// Whether the dataset's current record would be held with its filter on (the
// filter text, the added and required conditions, onFilterRecord), told from
// the record itself: a screen standing on a record it has just written learns
// whether switching the filter on keeps it, without reading the records
// filtered to find it missing. The conditions are evaluated as reading a store
// that does not filter evaluates them. True while filtered; false without a
// current record.
bool currentPassesFilter(const Dataset &dataset);

} // namespace core::data
