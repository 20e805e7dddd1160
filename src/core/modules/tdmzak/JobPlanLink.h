#pragma once

#include <QCoreApplication>
#include <QVariant>

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
class TDMzak;
} // namespace core::modules

namespace core::modules::tdmzak {

// Work reports of jobs that go into the plan (ZakH.JeDoPlanu): each becomes a
// plan row of the job's machine, through the main module's plan datasets,
// and stays linked to it by machine, kind and PC (ProfPC).
class JobPlanLink
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    explicit JobPlanLink(TDMzak &dm);

    // Places fftZakVyk's report into the plan: the plan row, its professions
    // and workers, the row's material and the report's link, in one
    // transaction. A failed check shows its message and leaves the report
    // unplanned; so does a failed write, leaving nothing behind.
    void ZakazkaDoPlanu();
    // The planned report's date, hours and worker follow into its plan row.
    void ZmenaVykazuDoPlanu(const data::Dataset &report);
    // Before a planned report is deleted: its plan row goes; refused when the
    // machine no longer exists.
    void removePlanRow(const data::Dataset &report);
    // The row's new deadline moves the planned reports of its operations.
    void followRowDeadline(const data::Dataset &row);

    // The PC of a new plan row of the machine and kind: one above every plan
    // row (skipped ones too), performed and archived maintenance of them.
    int nextNumber(const QVariant &machine, const QVariant &kind) const;

private:
    void writePlan(const data::Dataset &report, int number);
    TDM &main() const;

    TDMzak &m_dm;
};

} // namespace core::modules::tdmzak
