#pragma once

#include "reporting/engine/ReportData.h"

namespace core::data {
class Dataset;
}

namespace reporting {

// The one record a dataset stands on as report data, so a print of the
// current report neither walks nor moves the shared list.
class CurrentReportData final : public ReportData
{
public:
    explicit CurrentReportData(const core::data::Dataset &dataset);

    void first() override { m_atEnd = false; }
    void next() override { m_atEnd = true; }
    bool eof() const override { return m_atEnd; }
    int row() const override { return 0; }
    void seek(int) override { m_atEnd = false; }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    const core::data::Dataset &m_dataset;
    bool m_atEnd = false;
};

} // namespace reporting
