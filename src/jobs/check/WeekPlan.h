#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace core::data {
class MemDataset;
}
namespace core::db {
class Connection;
}

namespace jobs {

// "Export WeekPlan.xls": the listed jobs as a year plan by ISO week, one row
// a job with its weeks up to the due one marked, the weeks from the earliest
// to the latest due week written beside the job's columns.
class WeekPlan
{
    Q_DECLARE_TR_FUNCTIONS(jobs::WeekPlan)

public:
    WeekPlan();
    ~WeekPlan();

    // The ISO week of the day; 0 for none or a day outside 1900-3999.
    static int isoWeek(const QDate &day);

    // The jobs by their numbers, in that order.
    void fill(core::db::Connection &connection, const QVariantList &jobs);
    core::data::MemDataset &rows() const { return *m_rows; }
    // The fields written, in their order.
    QStringList exportedFields() const;
    // Writes the workbook; throws std::runtime_error when it cannot.
    void write(const QString &path) const;

private:
    std::unique_ptr<core::data::MemDataset> m_rows;
    int m_first = 52;
    int m_last = 1;
};

} // namespace jobs
