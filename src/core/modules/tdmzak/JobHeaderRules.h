#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <memory>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data
namespace core::modules {
class TDMzak;
namespace tdm {
class LookupSources;
}
} // namespace core::modules

namespace core::modules::tdmzak {

class JobNumbering;
class JobSave;

// Job headers (fftZakH): a new job's defaults and number, the series counter
// in the job's insert transaction, the fallback number and the first row; a
// new deadline moves the unfinished rows, a new check date fills the jobs
// form's note; the piece count rescales the rows; a delete takes every row
// with it or nothing. Calculated: week days, month, ratios and names.
class JobHeaderRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    JobHeaderRules(TDMzak &dm, JobNumbering &numbering, tdm::LookupSources &lookUps);
    ~JobHeaderRules();

private:
    void addFields(tdm::LookupSources &lookUps);
    void newJob(data::Dataset &job);
    void beforePost(data::Dataset &job);
    void afterPost(data::Dataset &job);
    void moveRows(data::Dataset &job);
    // A job for a failure report that already has one is refused.
    void refuseSecondForReport(const data::Dataset &job);
    void checkDateChanged(const data::Field &date);
    void beforeDelete(data::Dataset &job);

    TDMzak &m_dm;
    JobNumbering &m_numbering;
    std::unique_ptr<JobSave> m_save;
    // The number shown when the new job was started.
    QString m_shownNumber;
    QDate m_checkBefore;
};

} // namespace core::modules::tdmzak
