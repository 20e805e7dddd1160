#pragma once

#include "failures/panel/ReportRepair.h"
#include "maintenance/workpanel/MultiDayEnd.h"
#include "maintenance/workpanel/WorkRows.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace core {
struct AppContext;
}
namespace maintenance::workpanel {
class WorkerIdentity;
}

namespace failures::panel {

// The installation variants of the report's work panel, by the installation
// code (Param.AdrKod) in the workstation settings "WorkPanel/InstallationA"
// and "WorkPanel/InstallationB".
struct PanelInstallations
{
    bool a = false; // no questions on start, PORUCHA downtime, classification
    bool b = false; // repair types 1-5, material and note asked before the end
    static PanelInstallations of(core::AppContext &context);
};

// "začátek", "přerušení" and "ukončení" of the work panel on a failure
// report: the report's unfinished repair found or made (from the plan or the
// user's personal repair kind), the worker's stretches on it, the report
// marked as work started, and at the end the repair finished and the report
// resolved. Every question is asked first; each action's writes are then one
// transaction. A read-only user's tables are writable only while one runs.
class ReportWorkPanel
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseniPanel2)

public:
    using Outcome = maintenance::workpanel::MultiDayEnd::Outcome;

    ReportWorkPanel(core::AppContext &context, PanelInstallations installations);

    struct Started
    {
        bool written = false;
        // Several planned repairs: the user picks one (recordPlanned).
        std::vector<PlannedRepair> choice;
        // Refused for open rows elsewhere: the record of the first.
        std::optional<maintenance::workpanel::RecordKey> elsewhere;
    };
    Started start(qint64 report, maintenance::workpanel::WorkerIdentity &worker);
    // The planned repair recorded as the report's repair and taken out of
    // the plan and the machine's repairs tab.
    bool recordPlanned(qint64 report, const PlannedRepair &plan,
                       maintenance::workpanel::WorkerIdentity &worker);
    void interrupt(qint64 report, quint32 worker);
    Outcome end(qint64 report, quint32 worker);

    ReportRepair &repair() { return m_repair; }
    // Told inside a start's transaction after the worker row (tests fail it there).
    void setAfterWorkerRow(std::function<void()> hook) { m_afterWorkerRow = std::move(hook); }

    static QString noRepairText(qint64 report);
    static QString missingPersonalKindText();
    static QString unsavedReportText();

private:
    // Asked about the worker's open rows elsewhere; false when he may not start.
    bool settleOthers(quint32 worker,
                      std::optional<maintenance::workpanel::WorkRows::OpenRow> &close,
                      Started &started);
    void markWorkStarted(qint64 report);
    bool confirmAndMaybeLogOff(const QString &lines,
                               maintenance::workpanel::WorkerIdentity &worker);
    bool createRepair(qint64 report, const QString &kind, const std::optional<PlannedRepair> &plan,
                      maintenance::workpanel::WorkerIdentity &worker,
                      const std::optional<maintenance::workpanel::WorkRows::OpenRow> &close,
                      bool markStarted);
    void completeFailure(const maintenance::workpanel::RecordKey &repair, qint64 report);
    std::optional<Outcome> checksB(const maintenance::workpanel::RecordKey &repair);

    core::AppContext &m_context;
    PanelInstallations m_installations;
    ReportRepair m_repair;
    maintenance::workpanel::WorkRows m_rows;
    std::function<void()> m_afterWorkerRow;
};

} // namespace failures::panel
