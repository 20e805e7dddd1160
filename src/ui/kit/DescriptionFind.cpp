/*
 * Walks the dataset's own cursor from row to row until a text is found, and remembers between
 * calls whether the last search ended on a hit. The caller must leave the cursor on that hit,
 * because the next search steps on from wherever it stands.
 */
#include "ui/kit/DescriptionFind.h"

#include "core/data/Dataset.h"

namespace ui::kit {

DescriptionFind::DescriptionFind(QString field, ShownText shown)
    : m_field(std::move(field))
    , m_shown(std::move(shown))
{
}

DescriptionFind::Result DescriptionFind::findNext(core::data::Dataset &rows, const QString &text,
                                                  bool matchCase)
{
    m_position = -1;
    m_length = text.size();
    if (m_continuing) {
        rows.next();
    } else {
        rows.first();
    }
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int searched = 0;
    while (!text.isEmpty() && !rows.eof()) {
        ++searched;
        const QString stored = rows[m_field].asString();
        // The position counts in the shown text, not in the stored markup.
        const qsizetype at = (m_shown ? m_shown(stored) : stored).indexOf(text, 0, sensitivity);
        if (at >= 0) {
            m_position = at;
            m_continuing = true;
            return Result::Found;
        }
        rows.next();
    }
    const bool hadHits = m_continuing;
    m_continuing = false;
    // With three rows and a hit in the second, the next search reads one row and gives Finished;
    // after a hit in the third it reads none and gives FinishedAtLast.
    if (!hadHits)
        return Result::NotFound;
    // Nothing left after a hit in the last row.
    return searched == 0 ? Result::FinishedAtLast : Result::Finished;
}

} // namespace ui::kit
