/*
 * Answers field reads through recordValue and recordText, the helpers DatasetReportData uses too;
 * the dataset is held by reference and must outlive the object.
 */
#include "reporting/engine/CurrentReportData.h"

#include "reporting/engine/DatasetReportData.h"

namespace reporting {

CurrentReportData::CurrentReportData(const core::data::Dataset &dataset)
    : m_dataset(dataset)
{
}

QVariant CurrentReportData::value(const QString &field) const
{
    return reporting::recordValue(m_dataset, field);
}

QString CurrentReportData::displayText(const QString &field, const QString &format) const
{
    return reporting::recordText(m_dataset, field, format);
}

} // namespace reporting
