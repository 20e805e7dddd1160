#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace core::db {
class Connection;
}

namespace maintenance::repairtypes {

struct RepairTypeSettings;

// The levels a changed repair type takes with it (the hierarchy on): from
// level 6 up to the one below the changed level, a level is cleared when its
// type is in its list and names the record's type of the level above as its
// parent. The record's codes are read as they were before the change, so the
// chain that hangs from the old value goes and a type whose parent does not
// match the level above stays.
class RepairTypeCleaning
{
public:
    // The parent code a type of a level (2 to 6) names; none when the list
    // does not hold the type.
    using ParentOf = std::function<std::optional<QString>(int level, const QString &code)>;
    // codes[0] … codes[5]: the record's TypOpr1 … TypOpr6.
    using Codes = std::array<QString, 6>;

    explicit RepairTypeCleaning(ParentOf parentOf);
    // The parents as the level tables TypOpr2 … TypOpr6 store them.
    static RepairTypeCleaning fromTables(core::db::Connection &connection);

    // The levels below `changed` (1 to 5) to clear, true at index level − 1.
    std::array<bool, 6> levelsBelow(int changed, const Codes &codes) const;
    // What a level chosen anew or cleared with Delete (1 to 7) takes with it
    // by the switches: with the links, levels 1 and 2 take the levels down to
    // 3 whole and nothing else; with the hierarchy, the chain of levelsBelow;
    // with neither, nothing.
    std::array<bool, 6> levelsGoingWith(int changed, const Codes &codes,
                                        const RepairTypeSettings &settings) const;

private:
    ParentOf m_parentOf;
};

} // namespace maintenance::repairtypes
