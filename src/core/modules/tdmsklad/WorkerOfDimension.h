#pragma once

#include <QString>

namespace core::data {
class Field;
}
namespace core::modules {
class TDM;
}
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdmsklad {

// For the installation that books a worker's personal number in Dim4 (a
// workstation setting naming its code): "Prijmeni Jmeno" of that worker.
// Empty elsewhere, and for a Dim4 that is no number or names nobody.
QString workerOfDimension(TDM &main, tdm::LookupSources &lookUps, const data::Field &dim4);

} // namespace core::modules::tdmsklad
