/*
 * Grows the report's Popis by writing back the old text plus the new, with no separator added, so
 * callers put their own line break in front.
 */
#include "failures/notify/ReportJournal.h"

#include "core/data/WriteFields.h"
#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace failures::notify {

ReportJournal::ReportJournal(core::data::Dataset &report)
    : m_report(report)
{
}

void ReportJournal::storePending()
{
    // Outside an edit there is nothing to post, so the call then leaves the report untouched.
    if (m_report.isEditing())
        m_report.post();
}

void ReportJournal::append(const QString &text)
{
    core::data::writeFields(m_report,
                            {{u"Popis"_s, QString(m_report[u"Popis"_s].asString() + text)}});
}

} // namespace failures::notify
