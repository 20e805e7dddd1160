#pragma once

#include "failures/resolve/ResolveInstallations.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QVariantList>

namespace core {
struct AppContext;
}
namespace core::modules::tdmdiag {
class FailureReportRightChecks;
}

namespace failures::resolve {

// "Hromadné vyřízení hlášení": ticked reports resolved one after the other
// with no questions. Reports already resolved, outside the user's rights
// filter or (on the maintenance-bound installation) without a maintenance
// record are sorted out first with one statement per batch. A report whose
// checks surely pass and whose save writes only the report, its order and
// its maintenance records' flag is stored with the others like it, each run
// of them (in the ticked order) by set statements in one transaction that
// rolls back whole, then told one by one; any other report goes through the
// checks and the save of one resolution, in its own transaction. The list's
// views are held back until the run ends.
class BulkResolve
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    struct Result
    {
        int resolved = 0;    // stored resolutions
        int lastHandled = 0; // PorHlas
        QStringList log;     // reports left open, one line each
    };

    BulkResolve(core::AppContext &context, ResolveInstallations installations,
                core::modules::tdmdiag::FailureReportRightChecks &rights);

    // The reports by PorHlas, in the order they were ticked. An error that
    // escapes a save ends the run there and is thrown; `result` then holds
    // what was committed before it.
    Result run(const QList<int> &reports);
    const Result &result() const { return m_result; }

    // The rows of a batch's statements.
    static constexpr int batch = 500;

private:
    QList<int> matching(const QString &sql, const QVariantList &first,
                        const QList<int> &reports) const;

    core::AppContext &m_context;
    ResolveInstallations m_installations;
    core::modules::tdmdiag::FailureReportRightChecks &m_rights;
    Result m_result;
};

} // namespace failures::resolve
