#pragma once

#include "core/data/TableDataset.h"
#include "shell/jobs/JobEnvironment.h"

#include <QCoreApplication>

namespace shell::jobs {

// `TimerHlas`: failure reports written by others since the user last looked
// at the list (`UisParam.PoslProhlHlas`), within his report rights. New ones
// show the tray item "Nové hlášení" with the sound, and the list is offered
// when its screen is there. Nothing while the failure-report work panel runs,
// while the item already shows, or while its own question shows.
class NewReportsNotice
{
    Q_DECLARE_TR_FUNCTIONS(NewReportsNotice)

public:
    explicit NewReportsNotice(JobEnvironment environment);
    ~NewReportsNotice();

    // Returns the number of new reports it announced (0: no notice).
    int TimerHlasTimer();

private:
    int countNew();

    JobEnvironment m_env;
    core::data::TableDataset m_reports;
    bool m_asking = false;
};

} // namespace shell::jobs
