#pragma once

#include <QString>

#include <array>
#include <optional>

namespace core::db {
class Connection;
}

namespace failures {
struct ReportListColours;
}

namespace failures::ewo {

// How far the failure reports raised for a sheet's countermeasures are: each
// link's state, and the sheet's one letter (StavHlas), the lowest of them:
// "N" open, "O" postponed, "V" resolved, "P" resolved and accepted; empty
// when no linked report exists. Resolved decides before postponed.
class EwoStateLetter
{
public:
    // None: no link; Missing: the linked report no longer exists.
    enum class State { None, Missing, Open, Postponed, Resolved, Accepted };
    using Links = std::array<int, 6>;
    using States = std::array<State, 6>;

    static State stateOf(bool resolved, bool postponed, bool accepted);
    static States read(const core::db::Connection &db, const Links &links);
    // The letter of the lowest state among the existing reports.
    static QString summary(const States &states);
    // 1 "N" … 4 "P", 5 empty, 0 any other text (matches nothing).
    static int rankOfLetter(const QString &letter);
    // Whether the stored letter must become summary.
    static bool changes(const QString &stored, const QString &summary);
    // The letter of the linked reports when the stored one must become it.
    static std::optional<QString> changed(const core::db::Connection &db, const Links &links,
                                          const QString &stored);

    // A link's colours (stored red-first, as the settings keep them); a
    // Missing link keeps what it showed, so its caller leaves it alone.
    struct Look
    {
        int background = 0;
        int font = 0;
        bool operator==(const Look &) const = default;
    };
    static constexpr int white = 0xFFFFFF;
    static constexpr int acceptedBackground = 0xF0CAA6; // sky blue, stored red-first
    static Look look(State state, const ReportListColours &colours, int windowText);
    // The list row of a sheet by its letter; false for any other letter.
    static bool rowLook(const QString &letter, const ReportListColours &colours, Look &look);
};

} // namespace failures::ewo
