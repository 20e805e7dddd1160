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

// The job's state was chosen ("Stav"): a state with a resolution type gives
// the job's failure report that type and a journal line; a state with a tool
// state code offers the movement of the job's machine into it ("Navozen
// zakázkou č.<job>"). The question comes first; the report and the movement
// are then written in one transaction.
class JobStateChange
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobStateChange)

public:
    // journalLine: the dated line with the user (jobs::JobNote's).
    JobStateChange(core::modules::TDMzak &dm, core::Prompt &prompt, QString login,
                   QString journalLine);

    // On the current job, its new state being stored first. The tool's new
    // state name, empty when no movement was written.
    QString apply();

private:
    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
    QString m_login;
    QString m_journalLine;
};

} // namespace jobs
