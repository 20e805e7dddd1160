/*
 * Copies the current row's field values into a new row and leaves that row in insert state. Values
 * are collected by field index before the cursor moves, then written to the new row.
 */
#include "machines/extras/RowCopy.h"

#include "core/data/Dataset.h"

#include <QVariant>

#include <vector>

namespace machines::extras {

namespace {

using Values = std::vector<std::pair<int, QVariant>>;

// The stored fields' values of the record the rows stand on.
Values valuesOf(core::data::Dataset &rows)
{
    Values values;
    for (int i = 0; i < rows.fieldCount(); ++i) {
        const core::data::Field &field = rows.fieldAt(i);
        if (!field.isCalculated() && !field.isReadOnly())
            values.emplace_back(i, field.value());
    }
    return values;
}

void write(core::data::Dataset &rows, const Values &values)
{
    // Nulls are skipped, so a field that is empty in the source keeps whatever the new row starts
    // with.
    for (const auto &[index, value] : values)
        if (!value.isNull())
            rows.fieldAt(index).setValue(value);
}

} // namespace

RowCopy::RowCopy(core::data::Dataset &rows)
    : m_rows(rows)
{
}

void RowCopy::copy(bool append)
{
    // An empty table is accepted while its first row is still being typed; that row is posted
    // below and then copied.
    if (!m_rows.isActive() || (m_rows.isEmpty() && !m_rows.isEditing()))
        return;
    if (m_rows.isEditing())
        m_rows.post();
    const Values values = valuesOf(m_rows);
    if (append)
        m_rows.append();
    else
        m_rows.insert();
    write(m_rows, values);
}

void RowCopy::appendCopy()
{
    copy(true);
}

void RowCopy::insertCopy()
{
    copy(false);
}

void RowCopy::fillFromAbove(const QString &field)
{
    if (m_rows.state() != core::data::Dataset::State::Insert)
        return;
    // The typed values must be read before the cancel, which throws the new row away so that the
    // row above can be read.
    Values typed = valuesOf(m_rows);
    const int column = m_rows.field(field).index();
    m_rows.cancel();
    if (m_rows.isEmpty())
        return;
    const QVariant above = m_rows.field(field).value();
    m_rows.insert();
    for (auto &[index, value] : typed)
        if (index == column)
            value = above;
    write(m_rows, typed);
}

} // namespace machines::extras
