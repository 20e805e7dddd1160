#pragma once

#include <QVariantList>

namespace core::data {
class Dataset;
}

namespace core::modules::tdm2 {

// The key of the maintenance record a row belongs to (IDstroje, IDprof,
// ProfPC), in the order of the record's EvidCisloStroje;DruhUdrzby;ProfPC.
QVariantList recordKeyOf(const data::Dataset &row);

} // namespace core::modules::tdm2
