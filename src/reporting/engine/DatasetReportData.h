#pragma once

#include "core/data/Bookmark.h"
#include "reporting/engine/ReportData.h"

namespace core::data {
class Dataset;
}

namespace reporting {

// A field of the record a dataset stands on as reports read it: null when the
// field is unknown; the text by the display format or the field's own.
QVariant recordValue(const core::data::Dataset &dataset, const QString &field);
QString recordText(const core::data::Dataset &dataset, const QString &field, const QString &format);

// A dataset as report data. The dataset is opened when closed; its current
// record is put back when the adapter goes, since screens share the cursor.
class DatasetReportData final : public ReportData
{
public:
    explicit DatasetReportData(core::data::Dataset &dataset);
    ~DatasetReportData() override;
    DatasetReportData(const DatasetReportData &) = delete;
    DatasetReportData &operator=(const DatasetReportData &) = delete;

    void first() override;
    void next() override;
    bool eof() const override;
    int row() const override;
    void seek(int row) override;
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    core::data::Dataset &m_dataset;
    core::data::Bookmark m_start;
    bool m_hadRecord = false;
    bool m_atEnd = true;
};

} // namespace reporting
