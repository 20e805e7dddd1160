/*
 * Serves one dataset row by the number taken in the constructor, so later moves of the cursor do
 * not change which row number is read.
 */
#include "reporting/engine/CurrentRowData.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

namespace reporting {

CurrentRowData::CurrentRowData(core::data::Dataset &dataset)
    : m_dataset(dataset)
    , m_row(dataset.recNo())
{
}

bool CurrentRowData::eof() const
{
    return m_at > 0 || m_dataset.isEmpty();
}

QVariant CurrentRowData::value(const QString &field) const
{
    const core::data::Field *f = m_dataset.findField(field);
    return f ? m_dataset.valueAt(m_row, f->index()) : QVariant();
}

// The format asked for is ignored; the text is the dataset's own for that cell.
QString CurrentRowData::displayText(const QString &field, const QString &) const
{
    const core::data::Field *f = m_dataset.findField(field);
    return f ? m_dataset.displayTextAt(m_row, f->index()) : QString();
}

} // namespace reporting
