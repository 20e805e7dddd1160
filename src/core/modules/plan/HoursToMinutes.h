#pragma once

namespace core::data {
class Dataset;
}

namespace core::modules::plan {

// A change of Hodiny sets Minuty: hours × 60 to the nearest whole minute,
// halves to the even neighbour.
void addHoursToMinutes(data::Dataset &resources);

} // namespace core::modules::plan
