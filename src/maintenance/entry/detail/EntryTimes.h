#pragma once

#include <QCoreApplication>
#include <QDateTime>

#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class Dataset;
class TableDataset;
} // namespace core::data

namespace maintenance::entry {

class EntryState;

// The record's work interval and downtime on the entry's main tab: the
// durations that follow the dates and times, the start date that carries the
// other dates, the copies into the downtime and the downtime journal, and the
// downtime start taken from the linked failure report.
class EntryTimes
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryTimes(core::data::DataModules &modules, core::Prompt &prompt);

    // The hours from a start to an end (two decimals); none when the end
    // comes before the start. An end day left empty comes before any start;
    // an empty time is 00:00 in the sum.
    static std::optional<double> hoursBetween(const QDateTime &startDay, const QTime &start,
                                              const QDateTime &endDay, const QTime &end);

    // Leaving the end date or a work time: the duration and the reaction time
    // follow. True when the signed-in user's fill as a worker should run now
    // (UisParam.NaplnitMnePrac with a duration).
    bool workIntervalLeft();
    // Leaving a downtime date or time: the downtime follows, and the record's
    // breakdown analysis takes its restart, start and minutes.
    void downtimeLeft();
    // Leaving the start date: checked against the machine's last recorded
    // maintenance (calendar stepped series), then the end and downtime dates
    // follow it. startCaption: the start label, for the warning of a missing date.
    void startDateLeft(const EntryState &state, const QString &startCaption);
    // Leaving the minutes editor of the duration (downtime false) or the downtime.
    void minutesLeft(bool downtime);
    // "kopie do prostoje": the work interval becomes the downtime, after the question.
    void copyToDowntime();
    // The question before "kopie do prostoje"; true when the copy goes on. The
    // installation named by EntryCopyToDowntimeUnaskedInstallation copies
    // without asking.
    bool copyConfirmed();
    // "Kopie do prostoje": the current worker's interval into the machine's
    // downtime journal and the record's downtime, once per day and start.
    void copyWorkerToDowntime();
    // The same for the current row of another list of the record's workers.
    void copyWorkerToDowntime(core::data::TableDataset &worker);
    // The two items of "F": the downtime start from the linked report's time
    // of entry (fromEntry, after the question) or from when the machine stood.
    void downtimeStartFromReport(bool fromEntry);
    // "Další prostoje": true when the record's downtime may be listed (it has
    // a type, or there is none); a downtime is written to the journal first.
    bool furtherDowntimes();
    // "SAP?" clicked: the breakdown analysis follows the box.
    void sapClicked(bool ticked);

private:
    void reactionTime(core::data::Dataset &record);
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
