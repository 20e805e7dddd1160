#pragma once

#include "handheld/maintenance/entry/EntryState.h"

#include <QJsonObject>

namespace handheld::maintenance {

// An entry as the service's maintenance saves carry it: the device sends
// what was typed, the server reads everything else (the kind's row, the
// machine's, the workers' professions and rates) itself.
namespace SaveRequest {

inline constexpr char repairCall[] = "maintenanceRepair";
inline constexpr char preventionCall[] = "maintenancePrevention";
inline constexpr char multiDayCall[] = "maintenanceMultiDay";

QJsonObject toJson(const EntryState &entry);
// Throws remote::RemoteError for a body that is no entry, or one with more
// than maxRows material or task rows.
EntryState fromJson(const QJsonObject &body, int maxRows);

} // namespace SaveRequest

} // namespace handheld::maintenance
