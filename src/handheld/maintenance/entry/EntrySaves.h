#pragma once

namespace handheld::maintenance {

struct EntryState;

// The saves an entry is handed to: a repair, a preventive maintenance and
// the next day of an open multi-day maintenance. Each writes the whole
// entry in one remote transaction and says its own outcome; true when it
// committed, after which the entry is cleared.
class EntrySaves
{
public:
    virtual ~EntrySaves() = default;

    virtual bool ZapisOpravy(const EntryState &entry) = 0;
    virtual bool ZapisPrevence(const EntryState &entry) = 0;
    virtual bool ZapisVicedenni(const EntryState &entry) = 0;
};

} // namespace handheld::maintenance
