#pragma once

namespace maintenance::entry {
class EntrySteps;
}

namespace failures::aftersave {

// The failure reports' steps of the maintenance entry: a permit's plan walk
// fills the record when it shows and postpones its report after the save;
// otherwise the record's reports are resolved, silently under
// Param.AutoVyrHlas or each one wanted on the resolve panel
// ("TfrmHlaseniVyridit"); a personal repair gets its report; a repaired tool
// its movement "Po oprave"; a breakdown analysis keeps the state letter of
// its countermeasures' reports.
void fillEntrySteps(maintenance::entry::EntrySteps &steps);

} // namespace failures::aftersave
