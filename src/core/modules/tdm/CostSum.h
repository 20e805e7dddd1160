#pragma once

#include "core/services/Money.h"

#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::db {
class Dialect;
}

namespace core::modules::tdm {

// The four cost columns of a maintenance record (internal, external,
// material, downtime), summed into its total cost.
const QStringList &costFields();

// The sum of the money fields of the current record (empty ones count 0).
services::Money costSum(const data::Dataset &row, const QStringList &fields);

// The totals of maintenance records without their condition: the sums of the
// cost columns, of Prostoj and Trvani under their own names and the count as
// Pocet, "SELECT ... FROM Udrzby"; the caller adds the WHERE.
QString costTotalsSelect(const db::Dialect &dialect);

} // namespace core::modules::tdm
