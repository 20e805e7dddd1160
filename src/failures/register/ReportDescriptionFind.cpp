/*
 * Searches forward from the dataset's current record, remembering between calls only whether the
 * last one hit.
 */
#include "failures/register/ReportDescriptionFind.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace failures {

ReportDescriptionFind::Result ReportDescriptionFind::findNext(core::data::Dataset &reports,
                                                              const QString &text, bool matchCase)
{
    m_position = -1;
    m_length = text.size();
    // Steps past the current report first, so a second occurrence within the same description is
    // not visited.
    if (m_continuing) {
        reports.next();
    } else {
        reports.first();
    }
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int searched = 0;
    // An empty text skips the loop and never counts as found.
    while (!text.isEmpty() && !reports.eof()) {
        ++searched;
        const qsizetype at = reports[u"Popis"_s].asString().indexOf(text, 0, sensitivity);
        if (at >= 0) {
            m_position = at;
            m_continuing = true;
            return Result::Found;
        }
        reports.next();
    }
    const bool hadHits = m_continuing;
    // Reset so that the next call starts from the first report again.
    m_continuing = false;
    if (!hadHits)
        return Result::NotFound;
    // Nothing left after a hit in the last report.
    return searched == 0 ? Result::FinishedAtLast : Result::Finished;
}

} // namespace failures
