#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QTime>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class Dataset;
class TableDataset;
} // namespace core::data

namespace maintenance::entry {

// Worker rows filled from the record's own start, end and duration: a work
// over midnight becomes one row a day (the start day to midnight, whole days
// of 24 h, the last day to the end time). Locked rows (JeFix) stay as they
// are. Each fill is one transaction; filling again gives the same rows.
class WorkDurationFill
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    enum class Rows {
        // "Profese/Prac": every worker of every profession, then the
        // professions' sums.
        AllProfessions,
        // "Pracovníci": every worker of the record once (the worker's first row).
        EveryWorker,
        // "Pracovníci": the current row.
        CurrentRow,
    };

    WorkDurationFill(core::data::DataModules &modules, core::Prompt &prompt);

    // The days after the start day that get a row of their own; 0 when the
    // work fits one day (an end at midnight of the next day included).
    static int daysAfterStart(const QDate &start, const QDate &end, const QTime &endTime);

    // The button: the start date, the question, the fill. False when nothing
    // was filled.
    bool run(Rows rows, const QString &startCaption);
    // The current row of `rows` filled or split, inside the caller's
    // transaction. `recordDuration`: a one-day row takes the record's Trvani
    // as its hours even when its times say otherwise.
    void fillRow(core::data::TableDataset &rows, const QVariant &profession, bool recordDuration);

private:
    void fillEveryWorker(core::data::TableDataset &rows, bool ownProfession);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
