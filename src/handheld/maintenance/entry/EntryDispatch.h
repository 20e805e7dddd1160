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
// connected and the desktop's lock is not set. Until saves are registered
// the entry is kept and the user told the save is not available.
class EntryDispatch
{
public:
    enum class Save { None, Repair, Prevention, MultiDay };

    EntryDispatch(shell::RemoteSaveFrame &frame, core::Prompt &prompt);

    void setSaves(EntrySaves *saves) { m_saves = saves; }
    bool hasSaves() const { return m_saves != nullptr; }

    // The save an entry goes to: a continued multi-day maintenance in both
    // modes, else its mode's own.
    static Save saveFor(const EntryState &entry);
    // True when a save committed (the caller clears the entry).
    bool dispatch(const EntryState &entry);

private:
    shell::RemoteSaveFrame &m_frame;
    core::Prompt &m_prompt;
    EntrySaves *m_saves = nullptr;
};

} // namespace handheld::maintenance
