#pragma once

#include "failures/entry/ReportEntryMarks.h"

#include <QList>

namespace core {
struct AppContext;
}
namespace core::modules::tdmdiag {
class FailureReportRightChecks;
}

namespace failures::takeover {

// "Hromadné převzetí hlášení": the ticked reports taken over one after the
// other with no questions. A report not resolved, already taken over or
// outside the take-over filter is skipped silently, one that fails a check
// is left unchanged; each other one is stored in its own transaction and its
// mail sent after it.
class BulkTakeOver
{
public:
    struct Result
    {
        int takenOver = 0;
        int lastHandled = 0; // PorHlas
    };

    BulkTakeOver(core::AppContext &context,
                 core::modules::tdmdiag::FailureReportRightChecks &rights);

    // The reports by PorHlas, in the order they were ticked. An error that
    // escapes a save ends the run there and is thrown; result() then holds
    // what was done before it.
    void run(const QList<int> &reports, entry::ReportEntryMarks &marks);
    const Result &result() const { return m_result; }

private:
    core::AppContext &m_context;
    core::modules::tdmdiag::FailureReportRightChecks &m_rights;
    Result m_result;
};

} // namespace failures::takeover
