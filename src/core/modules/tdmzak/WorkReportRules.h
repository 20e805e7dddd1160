#pragma once

#include <QCoreApplication>

#include <memory>

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDMzak;
namespace tdm {
class LookupSources;
}
} // namespace core::modules

namespace core::modules::tdmzak {

class JobSave;

// Work reports (fftZakVyk): defaults from the operation (and for a planned
// job its machine, kind and deadline), hours from the times, the period of
// the date; a saved report rolls up into its operation, row and job in its
// own transaction and is then placed into the plan; a planned report's date,
// hours and worker follow into its plan row in its save; a delete removes its
// plan row, and one with maintenance recorded is refused.
class WorkReportRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    WorkReportRules(TDMzak &dm, tdm::LookupSources &lookUps);
    ~WorkReportRules();

private:
    void newReport(data::Dataset &report);
    void hoursFromTimes(data::Dataset &report);
    void afterPost(data::Dataset &report);
    void afterSaved(const data::Dataset &report);
    void beforeDelete(data::Dataset &report);

    TDMzak &m_dm;
    std::unique_ptr<JobSave> m_save;
    // Date, hours or worker changed in the running edit.
    bool m_planFollows = false;
};

} // namespace core::modules::tdmzak
