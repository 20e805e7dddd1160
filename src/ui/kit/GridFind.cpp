/*
 * Searches a dataset by moving its real cursor, so a hit needs no further positioning and a miss
 * has to be undone with a bookmark. The scope sets the starting row and the direction, and
 * nextScope turns a first search into one that goes on from the hit. The search does not wrap
 * round at either end.
 */
#include "ui/kit/GridFind.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

namespace ui::kit {

GridFind::GridFind(core::data::Dataset &rows)
    : m_rows(rows)
{
}

bool GridFind::matches(const QString &value, const Search &search) const
{
    const Qt::CaseSensitivity sensitivity =
        search.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    switch (search.match) {
    case Match::AnyPart: return value.contains(search.text, sensitivity);
    // With case aside, "pra" matches "Praha" here and in AnyPart, but not in Whole.
    case Match::Start: return value.startsWith(search.text, sensitivity);
    case Match::Whole: return value.compare(search.text, sensitivity) == 0;
    }
    return false;
}

bool GridFind::find(const Search &search)
{
    const core::data::Field *field = m_rows.isActive() ? m_rows.findField(search.field) : nullptr;
    // These cases leave before the post below, so a search that cannot run does not touch a
    // pending edit.
    if (!field || search.text.isEmpty() || m_rows.isEmpty())
        return false;
    // Posted before the cursor moves and before the bookmark is taken, so the bookmark marks the
    // row as saved.
    if (m_rows.isEditing())
        m_rows.post();
    const core::data::Bookmark before = m_rows.bookmark();
    const bool backwards =
        search.scope == Scope::FromCurrentBack || search.scope == Scope::FromLast;
    switch (search.scope) {
    case Scope::FromFirst: m_rows.first(); break;
    case Scope::FromLast: m_rows.last(); break;
    case Scope::FromCurrent: m_rows.next(); break;
    case Scope::FromCurrentBack: m_rows.prior(); break;
    }
    // A step past either end is no row to compare.
    const bool stepped =
        search.scope == Scope::FromCurrent || search.scope == Scope::FromCurrentBack;
    if (stepped && (backwards ? m_rows.bof() : m_rows.eof())) {
        m_rows.gotoBookmark(before);
        return false;
    }
    while (true) {
        // The field object is fetched once and gives the text of whichever row is current, as the
        // grid displays it.
        if (matches(field->displayText(), search))
            return true;
        if (backwards) {
            m_rows.prior();
            if (m_rows.bof())
                break;
        } else {
            m_rows.next();
            // The row is compared before the step, so the last one has had its turn when eof ends
            // the loop; bof does the same backwards.
            if (m_rows.eof())
                break;
        }
    }
    m_rows.gotoBookmark(before);
    return false;
}

GridFind::Scope GridFind::nextScope(Scope scope)
{
    return scope == Scope::FromFirst || scope == Scope::FromCurrent ? Scope::FromCurrent
                                                                    : Scope::FromCurrentBack;
}

} // namespace ui::kit
