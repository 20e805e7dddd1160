#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::performed {

// The times of the record the register stands on (TDM::fftUdrzbyAll), as its
// main tab edits them: the duration and the downtime that follow the dates
// and times after "Změnit a přepočítat?", the minutes twins, the copy of the
// work into the downtime, the sums of the workers' hours and the user filled
// in as a worker. Every rule leaves the record posted.
class RecordTimes
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    RecordTimes(core::data::DataModules &modules, core::Prompt &prompt);

    // Leaving the end date or a work time: an end before the start is
    // "Nelze!" and a duration of 0; otherwise, after the question (none on a
    // multi-day record), the duration and the reaction time follow. No
    // cancels the edit, the value just typed with it.
    void workIntervalLeft();
    // Leaving a downtime date or time: the same for the downtime, which the
    // record's breakdown analysis follows.
    void downtimeLeft();
    // Leaving the minutes of the duration (downtime false) or the downtime.
    void minutesLeft(bool downtime);
    // "kopie do prostoje": the work's dates, times and hours become the
    // downtime's, after the question.
    void copyToDowntime();
    // The two items of "F": the downtime start from the linked report.
    void downtimeStartFromReport(bool fromEntry);
    // "SUM 1", "SUM 2", "Přepočet".
    void sum1();
    void sum2();
    void recalculate();
    // "Naplnit mne jako pracovníka": true when the user's rows were written.
    bool fillMe();

private:
    // The record's pending edit posted.
    void posted();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::performed
