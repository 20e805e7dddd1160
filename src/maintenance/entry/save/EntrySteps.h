#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::db {
class Connection;
}

namespace maintenance::entry {

class EntryState;

// What a step another area owns gets from the maintenance entry.
struct EntryStepCall
{
    core::AppContext &context;
    const EntryState &state;
    const core::ScreenRegistry &screens;
};

// The steps of the maintenance entry that another area owns, each filled by
// that area when it registers its screens, so the entry names none of them:
// the failure reports fill a permit's plan walk, the resolving of the
// record's reports, the personal repair's report, the tool's movement
// after a repair and the state letter of a breakdown analysis' reports. A
// step nobody filled is skipped (AfterCommit logs the save's ones).
// One per main window, reached through the context's services while it lives.
class EntrySteps : public QObject
{
public:
    using Step = std::function<void(const EntryStepCall &call)>;
    // The letter a breakdown analysis keeps for the failure reports raised for
    // its countermeasures (their numbers, 0 for none), given the stored one;
    // nothing when the stored letter stands.
    using ReportsLetter = std::function<std::optional<QString>(
        const core::db::Connection &db, const std::array<int, 6> &reports, const QString &stored)>;

    EntrySteps(core::AppContext &context, QObject *parent);
    ~EntrySteps() override;

    // The steps of the program's main window; null before its areas registered.
    static EntrySteps *of(const core::AppContext &context);

    // When the entry first shows, its record set up.
    Step shown;
    // After the commit, at their places among AfterCommit's follow-ups.
    Step moveTool;       // PohybNastrojePoOprave
    Step resolveReport;  // the reports of the record and its tasks
    Step personalRepair; // ZalozitHlaseniOsobniOpravy
    // After the countermeasures' reports were made, and when the analysis asks.
    ReportsLetter reportsLetter;
    // The short repair entry's report, resolved inside the entry's save with
    // its journal ended by lines; what it returns runs after the commit.
    using ShortRepairResolve = std::function<std::function<void()>(
        core::AppContext &context, quint32 report, const QString &lines)>;
    ShortRepairResolve resolveShortRepair;

private:
    core::AppContext &m_context;
};

} // namespace maintenance::entry
