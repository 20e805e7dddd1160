#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// "Ukončena?" of the current job. Finishing checks the end date against the
// sub-assemblies and the plan, asks its two questions first and then writes
// in one transaction: the roll-ups, the end period, the end dates of the
// rows and unfinished material (when asked for), the start of work from the
// earliest work report, every operation finished. A failure rolls the whole
// finishing back and the job stays open. Re-opening a finished job of an
// open period asks first.
class JobFinishing
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobFinishing)

public:
    JobFinishing(core::modules::TDMzak &dm, core::Prompt &prompt);

    // The box was clicked: finishes an open job or re-opens a finished one,
    // as stored. True when the job changed.
    bool toggle();
    bool finish();
    bool reopen();

private:
    // The first sub-assembly ending after the job, as the refusal says it.
    QString lateRowMessage() const;
    bool reportStillPlanned() const;
    void writeFinished(bool datesIntoRows);

    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
};

} // namespace jobs
