#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace stock::closing {

// The maintenance material issued by the period's valued issue lines takes
// their unit price, and its records are marked for a cost recalculation
// (`Udrzby.Prepocti`). laterCancellations: also the issues that cancel an
// issue of an earlier period.
void priceMaintenanceMaterial(const core::db::Connection &connection, const QString &period,
                              bool laterCancellations);

} // namespace stock::closing
