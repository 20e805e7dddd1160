#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::modules {
class TDMzak;
}

namespace jobs {

// A job issued for a failure report (the report's command "Vystavení Zakázky
// dle Hlášení", which has checked the right, the user's series and that no
// job is linked yet): the jobs in the user's series for jobs from reports,
// writable and filtered to the report; the new header filled from the report
// (its machine, cost centre, short text, author, solve-by date and
// description); when the register closes with the job saved, the report
// postponed with the user's resolution type for jobs (TypResHlasZak).
class JobFromReportStart
{
    Q_DECLARE_TR_FUNCTIONS(jobs::forms::TfrmZakazky)

public:
    JobFromReportStart(core::modules::TDMzak &dm, qint64 report);

    // The user's series IDradyZAKzHlas for new jobs, the jobs writable and
    // filtered to the report; false without a series.
    bool takeSeries();
    // Appends the job header and fills it from the report.
    void start();
    // The register closed: the report postponed when a job of it is stored
    // (once). False when none is.
    bool finish();

private:
    core::modules::TDMzak &m_dm;
    qint64 m_report;
    bool m_finished = false;
};

} // namespace jobs
