#pragma once

namespace handheld::maintenance::ReportItems {

// A failure report's photos and voice note: each sent by the device in a
// request of its own, {"PorHlas", "kind", "FileName", "FilePath"} with the
// file's bytes after the JSON, and stored as a Pocketa row of its kind
// (ProfPC: 1 and 2 photos, 3 the voice note).
inline constexpr char call[] = "reportItem";
inline constexpr int voiceItem = 3;

} // namespace handheld::maintenance::ReportItems
