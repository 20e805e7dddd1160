/*
 * Walks all kinds and, through the detail dataset that follows the current kind, ticks the first
 * profession where none is ticked. The caller's place among the kinds is bookmarked before the
 * walk and restored after it.
 */
#include "maintenance/kinds/ResponsibleProfessions.h"

#include "core/data/Dataset.h"

#include <QElapsedTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

ResponsibleProfessions::ResponsibleProfessions(core::data::Dataset &kinds,
                                               core::data::Dataset &professions)
    : m_kinds(kinds)
    , m_professions(professions)
{
}

void ResponsibleProfessions::fill(const std::function<void(int percent)> &progress)
{
    if (!m_kinds.isActive() || m_kinds.isEmpty())
        return;
    // An edit in progress is posted before the walk moves off its row.
    if (m_kinds.isEditing())
        m_kinds.post();
    const core::data::Bookmark current = m_kinds.bookmark();
    const double count = m_kinds.recordCount();
    QElapsedTimer shown;
    shown.start();
    int done = 0;
    for (m_kinds.first(); !m_kinds.eof(); m_kinds.next()) {
        ++done;
        // The progress is told at most every 100 ms, and at the end.
        if (progress && (shown.elapsed() >= 100 || done == int(count))) {
            // With three kinds, the first gives 33 and the last 100.
            progress(int(std::lround(done / count * 100)));
            shown.restart();
        }
        if (!m_professions.isActive())
            m_professions.open();
        // A successful locate means a responsible profession exists, so running the command again
        // changes nothing for that kind.
        if (m_professions.isEmpty() || m_professions.locate(u"ZodProfese"_s, {true}))
            continue;
        m_professions.first();
        m_professions.edit();
        m_professions[u"ZodProfese"_s] = true;
        m_professions.post();
    }
    m_kinds.gotoBookmark(current);
}

} // namespace maintenance::kinds
