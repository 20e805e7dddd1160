#pragma once

namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// What the job register's grid editors write besides the value typed: a row's
// new due date sets its lead before the job's due date, an operation's time
// per piece as hours and minutes sets its planned hours.
class JobGridRules
{
public:
    explicit JobGridRules(core::modules::TDMzak &dm);

    // fftZakR in edit: RelPredstih := the job's AktTermin - the row's, in whole days.
    void rowDueDateChanged();
    // fftZakOp: into edit, PlanHodin := PlanHodinMin (a time of day) in hours.
    void operationTimeChanged();
    // The same for the norm's operation (fftTypyZakOp).
    void normOperationTimeChanged();

private:
    static void hoursFromTime(core::data::TableDataset &operation);

    core::modules::TDMzak &m_dm;
};

} // namespace jobs
