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
// A photo or the voice note of the entry, each in a request of its own ahead
// of the save: {"kind", "name"} with the file's bytes after the JSON. The
// save names the kinds it carries ("items") and takes them.
inline constexpr char itemCall[] = "maintenanceItem";
inline constexpr int photo1Item = 1;
inline constexpr int photo2Item = 2;
inline constexpr int signatureItem = 3;
inline constexpr int voiceItem = 4;
inline constexpr char voiceFileName[] = "Pocketa_Voice_Udr.wav";

// The entry's photos and voice note by kind: their files on the device.
QList<std::pair<int, QString>> itemFiles(const EntryState &entry);

QJsonObject toJson(const EntryState &entry);
// Throws remote::RemoteError for a body that is no entry, or one with more
// than maxRows material or task rows. Its items carry only their kinds.
EntryState fromJson(const QJsonObject &body, int maxRows);

} // namespace SaveRequest

} // namespace handheld::maintenance
