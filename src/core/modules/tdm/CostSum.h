#pragma once

#include "core/services/Money.h"

#include <QStringList>

namespace core::data {
class Dataset;
}

namespace core::modules::tdm {

// The four cost columns of a maintenance record (internal, external,
// material, downtime), summed into its total cost.
const QStringList &costFields();

// The sum of the money fields of the current record (empty ones count 0).
services::Money costSum(const data::Dataset &row, const QStringList &fields);

} // namespace core::modules::tdm
