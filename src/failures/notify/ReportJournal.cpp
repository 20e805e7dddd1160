#include "failures/notify/ReportJournal.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace failures::notify {

ReportJournal::ReportJournal(core::data::Dataset &report)
    : m_report(report)
{
}

void ReportJournal::storePending()
{
    if (m_report.isEditing())
        m_report.post();
}

void ReportJournal::append(const QString &text)
{
    if (!m_report.isEditing())
        m_report.edit();
    m_report[u"Popis"_s] = m_report[u"Popis"_s].asString() + text;
    m_report.post();
}

} // namespace failures::notify
