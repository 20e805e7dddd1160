#pragma once

#include <QCoreApplication>

#include <memory>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data
namespace core::modules {
class TDMzak;
}

namespace core::modules::tdmzak {

class JobSave;

// Job operations (fftZakOp): numbering, the operation type's name, planned
// hours as a time, a new number carried to the reports in the operation's
// save, the planned hours spread over the reports when the operation is
// finished or reopened, the row roll-up after a save or delete; a delete
// takes the reports with it. The template operations share the type and
// hour rules.
class OperationRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    explicit OperationRules(TDMzak &dm);
    ~OperationRules();

    // TypOp of a job or template operation: NazevOp from the operation types,
    // or the message and the pending change is cancelled.
    static void typeChanged(TDMzak &dm, data::Field &type);
    // PlanHodinMin: the planned hours as a time of day.
    static void plannedHoursChanged(data::Field &hours);
    // The operation's planned hours for its row: PlanHodin times the row's pieces.
    double plannedForRow(const data::Dataset &operation) const;

private:
    void newOperation(data::Dataset &operation);
    void beforePost(data::Dataset &operation);
    void spread(data::Dataset &operation);
    void beforeDelete(data::Dataset &operation);

    TDMzak &m_dm;
    std::unique_ptr<JobSave> m_save;
};

} // namespace core::modules::tdmzak
