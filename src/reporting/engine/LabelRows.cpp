/*
 * Turns several source rows into one label row. A read splits the field into name and slot, then
 * walks the source to that slot's row, so even const reads move the source.
 */
#include "reporting/engine/LabelRows.h"

#include <algorithm>

namespace reporting {

LabelRows::LabelRows(ReportData &source, int across)
    : m_source(source)
    , m_across(std::max(1, across))
{
}

void LabelRows::first()
{
    m_sourceRow = -1;
    seek(0);
}

void LabelRows::next()
{
    seek(m_row + 1);
}

void LabelRows::seek(int row)
{
    m_row = row;
    // A label row exists while its first slot does: 7 source rows at 3 across give rows 0 to 2,
    // the last with one label.
    m_eof = !moveTo(row * m_across);
}

bool LabelRows::moveTo(int sourceRow) const
{
    // Counted here, whatever numbering the source's rows have; the engine
    // walks forward and goes back a row at group ends only.
    if (m_sourceRow < 0 || m_sourceRow > sourceRow) {
        m_source.first();
        m_sourceRow = 0;
    }
    while (!m_source.eof() && m_sourceRow < sourceRow) {
        m_source.next();
        ++m_sourceRow;
    }
    return !m_source.eof() && m_sourceRow == sourceRow;
}

std::pair<QString, int> LabelRows::slotOf(const QString &field) const
{
    int slot = 1;
    QString name = field;
    // With 3 across and m_row 2, "EvidCislo2" gives the field EvidCislo in source row 2 * 3 + 2 -
    // 1 = 7. A digit of 0 or above m_across stays part of the name.
    if (!field.isEmpty() && field.back().isDigit()) {
        const int digit = field.back().digitValue();
        if (digit >= 1 && digit <= m_across) {
            slot = digit;
            name.chop(1);
        }
    }
    return {name, m_row * m_across + slot - 1};
}

QVariant LabelRows::value(const QString &field) const
{
    const auto [name, sourceRow] = slotOf(field);
    return moveTo(sourceRow) ? m_source.value(name) : QVariant();
}

QString LabelRows::displayText(const QString &field, const QString &format) const
{
    const auto [name, sourceRow] = slotOf(field);
    return moveTo(sourceRow) ? m_source.displayText(name, format) : QString();
}

} // namespace reporting
