/*
 * Decides from the entry's own fields whether a task is answered and which kind the entry is
 * recorded under.
 */
#include "handheld/maintenance/entry/EntryState.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

bool EntryTask::answered() const
{
    // A number of 0 counts as an answer; an unticked yes/no does not.
    if (format == u"Num")
        return hNum.has_value();
    if (format == u"Boolean")
        return hBool;
    if (format == u"Date")
        return hDate.isValid();
    if (format == u"String40")
        return !hStr40.isEmpty();
    if (format == u"Memo")
        return !hMemo.isEmpty();
    return true;
}

QString EntryState::kind() const
{
    if (mode == Mode::Prevention)
        return planDruhUdrzby;
    return druhOpravy.isEmpty() ? implOsOpr : druhOpravy;
}

} // namespace handheld::maintenance
