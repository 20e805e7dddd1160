#pragma once

#include "reporting/engine/ReportData.h"

#include <utility>

namespace reporting {

// The rows of a label sheet: `across` rows of the source side by side as one
// row, the slot named by a digit after the field ("EvidCislo2": the second
// label's number); a field without one is the first label's. A slot past the
// last source row is empty.
class LabelRows final : public ReportData
{
public:
    LabelRows(ReportData &source, int across);

    void first() override;
    void next() override;
    bool eof() const override { return m_eof; }
    int row() const override { return m_row; }
    void seek(int row) override;
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    // Puts the source on its row; false past its end.
    bool moveTo(int sourceRow) const;
    // The field of the slot and the source row that holds it.
    std::pair<QString, int> slotOf(const QString &field) const;

    ReportData &m_source;
    int m_across;
    int m_row = 0;
    bool m_eof = true;
    mutable int m_sourceRow = -1; // where the source stands; -1: not yet placed
};

} // namespace reporting
