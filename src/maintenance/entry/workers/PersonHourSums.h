#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// The record's person-hours from its worker rows: "SUM 1" adds every
// worker's hours, "SUM 2" counts overlapping work once (the merged intervals
// of MaintenanceCosts::MergeUdrzbyPracTimes); "Přepočet" recalculates the
// costs. Each sum is one transaction.
class PersonHourSums
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    PersonHourSums(core::data::DataModules &modules, core::Prompt &prompt);

    // Every profession row: its workers' hours and their number; then the
    // record's elapsed hours. Returns the hours of all professions. Inside
    // the caller's transaction.
    double professionTotals();
    // "SUM 1": the professions' totals, the record's Trvani and SumaClovHod
    // their sum. `ask`: "Chcete sumarizovat?" first. False when not summed.
    bool sum1(bool ask = true);
    // "SUM 2": after the question, Trvani = SumaClovHod2.
    bool sum2();
    // "Přepočet".
    void recalculate();

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
