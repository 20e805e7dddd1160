#pragma once

#include <QString>

namespace core {
class Prompt;
}
namespace handheld::shell {
class RemoteSaveFrame;
}

namespace handheld::maintenance {

class EntrySaves;
struct EntryState;

// After the confirmation: the entry to the save of its mode, only while
// connected and the desktop's lock is not set; with the automatic issue of
// its material the store choice comes first and the save after it. Until
// saves are registered the entry is kept and the user told the save is not
// available.
class EntryDispatch
{
public:
    enum class Save { None, Repair, Prevention, MultiDay };
    // Where the confirmed entry went.
    enum class Outcome { Stopped, StoreChoice, Saved };

    EntryDispatch(shell::RemoteSaveFrame &frame, core::Prompt &prompt);

    void setSaves(EntrySaves *saves) { m_saves = saves; }
    bool hasSaves() const { return m_saves != nullptr; }

    // The save an entry goes to: a continued multi-day maintenance in both
    // modes, else its mode's own.
    static Save saveFor(const EntryState &entry);
    // Stopped without the connection, under the lock or when the save
    // failed; StoreChoice when the material is issued automatically and the
    // store is still to be chosen; Saved when a save committed (the caller
    // clears the entry).
    Outcome dispatch(const EntryState &entry, bool autoIssue);
    // The save of the entry's kind, once its issue store is chosen; true
    // when it committed.
    bool save(const EntryState &entry);

private:
    shell::RemoteSaveFrame &m_frame;
    core::Prompt &m_prompt;
    EntrySaves *m_saves = nullptr;
};

} // namespace handheld::maintenance
