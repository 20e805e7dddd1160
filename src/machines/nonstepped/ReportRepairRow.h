#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace machines::nonstepped {

class RepairRows;

// A repair written for a failure report on the machine register's repair
// rows ("Opravy"): the register stands on the report's machine, a row with
// the report is added and its kind picked ("výběr opravy") or taken from the
// user's personal repair kind ("osobní oprava"), then the row is written
// ("Zapsat", the maintenance entry), or left for a role that plans repairs.
// Asked from the plan view for a day, the row goes into the plan on that day
// instead.
class ReportRepairRow
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmStroje)

public:
    enum class Path { Pick, Personal };
    struct Request
    {
        Path path = Path::Pick;
        int report = 0;
        // The plan view's repair day (DatumPlanOpravy): planned, not written.
        std::optional<QDate> planDay = {};
        // The report is marked repaired (JeOpr) once the row has its kind.
        bool markRepaired = false;
        // "pick:<n>" or "personal:<n>", ":JeOpr" after it to mark the
        // report; nothing for any other text.
        static std::optional<Request> fromArgument(const QString &argument);
    };
    struct Hooks
    {
        // The register made (shown or not) and its repair rows; null when it
        // did not open.
        std::function<RepairRows *(bool shown)> openRegister;
        // The register on the machine fftStroje stands on, its tab "Opravy"
        // shown and the rows prepared.
        std::function<void()> showRepairs;
        // The register's kind picker on the current row.
        std::function<void()> pickKind;
        // The register shown on "Plán údržeb".
        std::function<void()> showPlan;
        // The register closed after planning the picked repair.
        std::function<void()> closeRegister;
    };

    ReportRepairRow(core::data::DataModules &modules, core::Prompt &prompt, Hooks hooks);

    // True when a maintenance record of the report was written or, for a
    // plan day, its repair planned.
    bool run(const Request &request);

private:
    // The machine of the report located; false when missing (told).
    bool locateMachine(int report);
    bool pick(RepairRows &rows, int report);
    bool personal(RepairRows &rows, int report);
    bool write(RepairRows &rows, int report);
    // The new row on the plan day (PoslUdrzba), before its kind is set.
    void onPlanDay();
    // JeOpr of the report, written at once, where the request asks for it.
    void markRepaired(int report);
    bool plan(RepairRows &rows);
    int records(int report) const;

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    Hooks m_hooks;
    std::optional<QDate> m_planDay;
    bool m_markRepaired = false;
};

} // namespace machines::nonstepped
