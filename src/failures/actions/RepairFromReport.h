#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantList>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace core::modules::tdmdiag {
class FailureReportRightChecks;
}

namespace failures::actions {

// What the register leaves for the repair entry it hands a report to, and
// reads back when the entry ends: the list's filter and the report.
struct RepairHandOver
{
    bool NavratDoHlaseni = false;
    QString FiltrHlaseniNavrat; // the list's filter text
    bool FiltrNavrat = false;   // whether it was in force
    int PorHlasNavrat = 0;
    // The repair row marks the report repaired once it has a kind.
    bool markRepaired = false;

    // Taken from the list standing on the report.
    static RepairHandOver from(const core::data::TableDataset &list);
    // The list's filter as it was; after a save (or the report marked
    // repaired) read again and standing on the report.
    void restore(core::data::TableDataset &list, bool saved) const;
};

// "Zápis opravy z hlášení" (výběr opravy, osobní oprava): the checks of the
// report the register stands on, the offer to continue an unfinished record
// written from it, then the hand-over to the machine register's repair row,
// which writes the repair; the list comes back as it was. A read-only user's
// tables are writable only while the hand-over runs.
class RepairFromReport
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    enum class Path { Pick, Personal };
    struct Hooks
    {
        // Opens a maintenance record of the report (its machine, kind and number).
        std::function<void(const QVariantList &record)> openRecord;
        // The machine register writes the repair; true when it was saved.
        std::function<bool(Path path, const RepairHandOver &handOver)> writeRepair;
        // The machine register writes the report's planned prevention of
        // this kind on the report's machine.
        std::function<void(const QString &kind)> writePrevention;
    };

    RepairFromReport(core::AppContext &context,
                     core::modules::tdmdiag::FailureReportRightChecks &rights, Hooks hooks);

    // The machine out of operation, the right HlasZapOpr, the report's
    // rights filter; false when refused (told).
    bool allowed() const { return inOperation() && mayWrite(); }
    bool inOperation() const;
    bool mayWrite() const;
    // Where the installation says so, prevention planned with the report
    // comes first: on the report's machine it is offered for writing and the
    // command ends; on another machine the user may go on with the repair.
    // False when the command ends here.
    bool plannedPrevention() const;
    // The personal repair kind must be a maintenance kind.
    bool personalKindKnown() const;
    // The first unfinished record the user continues (asked per record,
    // where the installation says so the first without asking); empty when
    // there is none or every one was declined.
    QVariantList unfinishedToContinue() const;
    // The whole command; false when refused or nothing was written.
    bool run(Path path);
    // What the machine register's repair row is handed: "pick:<n>" or
    // "personal:<n>", with ":JeOpr" where the row marks the report repaired.
    static QString repairArgument(Path path, const RepairHandOver &handOver);

private:
    core::AppContext &m_context;
    core::modules::tdmdiag::FailureReportRightChecks &m_rights;
    Hooks m_hooks;
};

} // namespace failures::actions
