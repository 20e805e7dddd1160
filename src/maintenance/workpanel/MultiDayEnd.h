#pragma once

#include "maintenance/workpanel/WorkRows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace core {
struct AppContext;
}

namespace maintenance::workpanel {

// "ukončení" of a multi-day maintenance record: every running stretch on it
// closed at now, the record dated from its first work to now and finished,
// its material issued from stock by stores and its failure report resolved
// with a line in the report's journal, then its costs recalculated.
//
// Every question (the checks, the other workers, the stores) is asked before
// the transaction; the closed rows, the record, every store's issue document,
// the report and the costs are then one transaction. A cancel or a failure
// anywhere leaves no document, the record unfinished, the rows open and the
// report unresolved. A read-only user's tables are writable for the run and
// read-only again afterwards.
class MultiDayEnd
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmVicedenniUdrPanel)

public:
    enum Step { Rows = 1, Issue, Record, ReportMaterial, Report, Costs, Commit };

    // How a run ended; the panel acts on the ones that ask for the register.
    enum class Outcome {
        Finished,
        Stopped,        // declined, refused or failed; its message shown
        OwnRowClosed,   // the others work on: only the caller's stretch closed
        NoteWanted,     // the user wants to add a note in the register first
        TasksMissing,   // the register should show the record's tasks
        FieldsMissing,  // the register should show the record
        MaterialWanted, // the register should show the record's material
    };

    // What another panel's end does differently: its texts, its own checks
    // in place of the installation's, what it adds to the record inside the
    // transaction and what it writes after the commit.
    struct Variant
    {
        QString notFound;    // the record is gone
        QString notWorker;   // installation A: the caller has no row on it
        QString endQuestion; // "really end?"
        QString othersLine;  // the line before the other workers' names
        QString finished;    // the closing message; empty: the report's number
        // The resolved report's machine flags counted again.
        bool refreshesMachine = true;
        std::function<std::optional<Outcome>(const RecordKey &)> checks;
        std::function<void(const RecordKey &)> completing;
        std::function<void(const RecordKey &)> afterCommit;
    };
    static Variant multiDay();

    // installationA: the worker check and the checks before the end, and no
    // note question.
    MultiDayEnd(core::AppContext &context, bool installationA, Variant variant = multiDay());

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // worker: the panel's worker (PracOsCis), 0 when nobody.
    Outcome run(const RecordKey &record, quint32 worker);

    // The record's duration in hours, two decimals, from its start to its end.
    static double duration(const QDateTime &start, const QDateTime &end);

private:
    struct Run;
    void enter(Step step);
    bool locate(const RecordKey &record);
    Outcome write(Run &run);
    void closeRows(Run &run);
    void completeRecord(Run &run, qint64 issueNumber);
    void reportMaterial(const Run &run);
    void resolveReport(Run &run);

    core::AppContext &m_context;
    bool m_installationA;
    Variant m_variant;
    std::function<void(Step)> m_stepHook;
};

} // namespace maintenance::workpanel
