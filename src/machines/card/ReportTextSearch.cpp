/*
 * Hands each search step to the shared finder over the report dataset and turns its two closing
 * results into a message; any other result goes back without one, for the caller to act on.
 */
#include "machines/card/ReportTextSearch.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"

namespace machines::card {

ReportTextSearch::ReportTextSearch(core::data::Dataset &reports, core::Prompt &prompt)
    : m_reports(reports)
    , m_prompt(prompt)
{
}

ReportTextSearch::Result ReportTextSearch::findNext(const QString &text, bool matchCase)
{
    const Result result = m_find.findNext(m_reports, text, matchCase);
    if (result == Result::Finished)
        m_prompt.message(tr("Vyhledávání ukončeno.", "IDS_7"), core::Prompt::Icon::Information);
    else if (result == Result::NotFound)
        m_prompt.message(tr("Nenalezeno!", "IDS_9"), core::Prompt::Icon::Error);
    return result;
}

} // namespace machines::card
