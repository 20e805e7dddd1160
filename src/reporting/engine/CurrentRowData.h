#pragma once

#include "reporting/engine/ReportData.h"

namespace core::data {
class Dataset;
}

namespace reporting {

// A report's data limited to one record: the row the dataset stands on when
// the adapter is made (a work order of the current plan row, say).
class CurrentRowData final : public ReportData
{
public:
    explicit CurrentRowData(core::data::Dataset &dataset);

    void first() override { m_at = 0; }
    void next() override { ++m_at; }
    bool eof() const override;
    int row() const override { return m_at; }
    void seek(int row) override { m_at = row; }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    core::data::Dataset &m_dataset;
    int m_row;
    int m_at = 0;
};

} // namespace reporting
