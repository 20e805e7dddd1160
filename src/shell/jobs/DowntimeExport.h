#pragma once

#include "shell/jobs/JobEnvironment.h"

#include <QDate>
#include <QString>

namespace core::db {
class Connection;
}

namespace shell::jobs {

// The automatic downtime export (`ExpProstoj`, a 60-s tick): at either of the
// user's times `UisParam.ExpProstojCas1` / `ExpProstojCas2`, once a day each,
// writes "Velmaris.unl" (downtimes from `ExpProstojDat` on) and
// "CisProstoj.unl" (downtime types) into `ExpProstojPath`.
class DowntimeExport
{
public:
    explicit DowntimeExport(JobEnvironment environment);

    // Returns whether the files were written.
    bool ExpProstojTimer();

    // Both files into folder: "|" between values, CR LF, code page 1250,
    // dates d/m/yy, times hh:mm:ss, decimal comma. Throws std::runtime_error
    // when a file cannot be written. Returns how many characters the code
    // page could not hold as they are (written without their accent or "?").
    static int write(const core::db::Connection &connection, const QString &folder,
                     const QDate &from);
    // Whole minutes between two times of day, halves to the even neighbour.
    static int minutes(const QTime &from, const QTime &to);

private:
    JobEnvironment m_env;
};

} // namespace shell::jobs
