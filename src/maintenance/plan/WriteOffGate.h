#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSettings;

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class ReadOnlyMode;
} // namespace core::data

namespace machines::plan {

// The plan row to write off, as callers name it, and how they call.
struct WriteOffRequest
{
    QString machine; // EvidCisloStroje
    QString kind;    // DruhUdrzby
    int pc = 0;      // PC
    // The bulk quick write-off's marker ("A"/"N" while it runs): no question
    // about future dates.
    QString bulkMarker;
    // The main window's personal repair runs: no check of unfinished work.
    bool personalRepair = false;

    // As the argument of the machine register's write-off by name:
    // "<machine>\t<kind>\t<pc>\t<bulkMarker>"; none for one that names no row.
    QString toArgument() const;
    static std::optional<WriteOffRequest> fromArgument(const QString &argument);
};

// The installations (Param.AdrKod) with the two extra checks, a workstation
// setting each (installation codes, comma-separated).
struct WriteOffSettings
{
    QStringList unfinishedWorkInstallations; // "WriteOffUnfinishedWorkInstallations"
    QStringList masterOnlyInstallations;     // "WriteOffMasterOnlyInstallations"

    static WriteOffSettings read(const QSettings &registry);
};

// The one gate through which a planned item becomes performed work: it
// decides whether the current plan row may be written off now, by this user,
// in this order of the maintenance cycle, marks it as being written and opens
// the maintenance entry. It writes only repairs of state: a half-saved record
// deleted after a question, a stale execution counter, the row's mark.
class WriteOffGate
{
    Q_DECLARE_TR_FUNCTIONS(machines::plan::WriteOffGate)

public:
    struct Hooks
    {
        // Plans the current machine again (the plan tab's "Plánovat").
        std::function<void()> replan;
        // The whole-subtree view is shown (its rows may be of other machines).
        std::function<bool()> subtreeShown;
        // Opens the maintenance entry modally and returns when it is closed;
        // a bulk write-off's entry saves its record by itself.
        std::function<void(const QString &bulkMarker, bool personalRepair)> openEntry;
        // Closes the failure report register when it shows.
        std::function<void()> closeFailureReports;
        // The wait cursor.
        std::function<void(bool)> busy;
    };
    enum class Outcome { Nothing, Refused, Entered };

    WriteOffGate(core::data::DataModules &modules, core::Prompt &prompt,
                 core::data::ReadOnlyMode *readOnly, WriteOffSettings settings, Hooks hooks);

    // Positions the machine and its plan on the request's row and goes
    // through the gate; a row that is not in the plan does nothing.
    Outcome run(const WriteOffRequest &request);
    // The gate on the rows current in fftStroje and fftPlanDetail
    // (SMDBGrid1DblClick).
    Outcome SMDBGrid1DblClick(const QString &bulkMarker = {}, bool personalRepair = false);

    // Clears the current plan row's mark when it is set.
    void OdznacJeZapis();

    // Texts of the checks (for callers that explain them).
    static QString refusal(const QString &reason);

private:
    struct Row;
    Outcome gate(const QString &bulkMarker, bool personalRepair);
    bool unfinishedWork();
    bool existingRecord(const Row &row);
    bool readingAfterPlanning(const Row &row);
    bool dateOrder(const Row &row);
    // The row is not later than the last written execution: refused, re-planned.
    bool olderThanLast(const Row &row, const QDateTime &last);
    bool cycleOrder(const Row &row);
    bool assignedKindOrder(const Row &row, bool withDate);
    int counter(const Row &row, int level);
    QString dateText(const QDateTime &value) const;
    void refuse(const QString &reason);
    // OdznacJeZapis of a row this gate marked.
    void takeBackMark();
    void warn(const QString &text);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::data::ReadOnlyMode *m_readOnly;
    WriteOffSettings m_settings;
    Hooks m_hooks;
    bool m_marked = false;
};

} // namespace machines::plan
