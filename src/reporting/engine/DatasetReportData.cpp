/*
 * Walks the dataset's own cursor as report rows: first, next and seek move it, and value and
 * displayText read the record it then stands on. The end state is kept in m_atEnd, refreshed after
 * first and next. The constructor notes the starting record and the destructor returns to it, so
 * the dataset must outlive the adapter.
 */
#include "reporting/engine/DatasetReportData.h"

#include "core/data/DisplayFormat.h"
#include "core/data/Dataset.h"

namespace reporting {

DatasetReportData::DatasetReportData(core::data::Dataset &dataset)
    : m_dataset(dataset)
{
    if (!m_dataset.isActive())
        m_dataset.open();
    // Taken after open(), so that a dataset opened here is also put back on the record it opened
    // on.
    m_hadRecord = m_dataset.recNo() >= 0;
    m_start = m_dataset.bookmark();
}

DatasetReportData::~DatasetReportData()
{
    // No return when there was no record at the start or the dataset was closed meanwhile.
    if (m_hadRecord && m_dataset.isActive() && !m_start.isNull())
        m_dataset.gotoBookmark(m_start);
}

void DatasetReportData::first()
{
    m_dataset.first();
    m_atEnd = m_dataset.eof();
}

void DatasetReportData::next()
{
    m_dataset.next();
    m_atEnd = m_dataset.eof();
}

bool DatasetReportData::eof() const
{
    return m_atEnd;
}

int DatasetReportData::row() const
{
    return m_dataset.recNo();
}

void DatasetReportData::seek(int row)
{
    // Going back to the last row after the end stands on it again, although
    // the dataset stays at its end when the row is its current one.
    m_dataset.moveTo(row);
    m_atEnd = false;
}

QVariant recordValue(const core::data::Dataset &dataset, const QString &field)
{
    const core::data::Field *f = dataset.findField(field);
    return f ? f->value() : QVariant();
}

QString recordText(const core::data::Dataset &dataset, const QString &field, const QString &format)
{
    const core::data::Field *f = dataset.findField(field);
    if (!f)
        return {};
    if (format.isEmpty())
        return f->displayText();
    return core::data::formatValue(f->value(), f->type(), format);
}

QVariant DatasetReportData::value(const QString &field) const
{
    return recordValue(m_dataset, field);
}

QString DatasetReportData::displayText(const QString &field, const QString &format) const
{
    return recordText(m_dataset, field, format);
}

} // namespace reporting
