/*
 * Routes a confirmed entry to one of three saves and reports what became of it. dispatch first
 * asks the frame whether writing is allowed, then lets an automatic issue stop for the store
 * choice, after which save is the way back in. Until setSaves has supplied an object, save shows a
 * message and returns false.
 */
#include "handheld/maintenance/entry/EntryDispatch.h"

#include "handheld/maintenance/entry/EntrySaves.h"
#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/maintenance/entry/EntryTexts.h"
#include "handheld/shell/RemoteSaveFrame.h"

#include "core/app/Prompt.h"

namespace handheld::maintenance {

EntryDispatch::EntryDispatch(shell::RemoteSaveFrame &frame, core::Prompt &prompt)
    : m_frame(frame)
    , m_prompt(prompt)
{
}

EntryDispatch::Save EntryDispatch::saveFor(const EntryState &entry)
{
    // Tested before the mode, so a continued prevention goes to MultiDay, not to Prevention.
    if (entry.multiDayContinuation)
        return Save::MultiDay;
    return entry.mode == EntryState::Mode::Prevention ? Save::Prevention : Save::Repair;
}

EntryDispatch::Outcome EntryDispatch::dispatch(const EntryState &entry, bool autoIssue)
{
    if (!m_frame.mayWrite())
        return Outcome::Stopped;
    if (autoIssue && !entry.material.isEmpty())
        return Outcome::StoreChoice;
    return save(entry) ? Outcome::Saved : Outcome::Stopped;
}

bool EntryDispatch::save(const EntryState &entry)
{
    if (!m_saves) {
        m_prompt.message(EntryTexts::text(EntryTexts::UlozeniNedostupne));
        return false;
    }
    switch (saveFor(entry)) {
    case Save::MultiDay: return m_saves->ZapisVicedenni(entry);
    case Save::Prevention: return m_saves->ZapisPrevence(entry);
    case Save::Repair: return m_saves->ZapisOpravy(entry);
    case Save::None: break;
    }
    return false;
}

} // namespace handheld::maintenance
