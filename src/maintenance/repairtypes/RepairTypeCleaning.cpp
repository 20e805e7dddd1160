/*
 * Decides which lower levels of a record are cleared when one of its repair types changes, and
 * only answers flags without writing anything. levelsGoingWith() picks the rule from the switches
 * and hands the hierarchy case to levelsBelow(), which asks the parent look-up given at
 * construction.
 */
#include "maintenance/repairtypes/RepairTypeCleaning.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/repairtypes/RepairTypePicker.h"

using namespace Qt::StringLiterals;

namespace maintenance::repairtypes {

RepairTypeCleaning::RepairTypeCleaning(ParentOf parentOf)
    : m_parentOf(std::move(parentOf))
{
}

RepairTypeCleaning RepairTypeCleaning::fromTables(core::db::Connection &connection)
{
    // The look-up keeps a reference to the connection, which must outlive this object and its
    // copies.
    return RepairTypeCleaning([&connection](int level, const QString &code) {
        const QString table = u"TypOpr%1"_s.arg(level);
        // For level 3 this reads TypOpr2 from the table TypOpr3, the row being found by its own
        // code.
        auto row = connection.select(u"SELECT TypOpr%1 FROM %2 WHERE "_s.arg(level - 1).arg(table)
                                         + core::schema::keyEquals(table, u"byTyp"_s),
                                     {code});
        return row->next() ? std::optional<QString>(row->value(0).toString()) : std::nullopt;
    });
}

std::array<bool, 6> RepairTypeCleaning::levelsBelow(int changed, const Codes &codes) const
{
    std::array<bool, 6> clear{};
    // A change of level 3 tests levels 6, 5 and 4; a change of level 6 or 7 tests none.
    for (int level = 6; level > changed && level >= 2; --level) {
        const QString &code = codes[size_t(level - 1)];
        const QString &above = codes[size_t(level - 2)];
        if (code.isEmpty() || above.isEmpty())
            continue;
        const std::optional<QString> parent = m_parentOf(level, code);
        clear[size_t(level - 1)] = parent && parent->compare(above, Qt::CaseInsensitive) == 0;
    }
    return clear;
}

std::array<bool, 6> RepairTypeCleaning::levelsGoingWith(int changed, const Codes &codes,
                                                        const RepairTypeSettings &settings) const
{
    std::array<bool, 6> clear{};
    // Level 1 marks levels 2 and 3, level 2 marks only level 3, without asking for parents. A
    // change from level 3 down goes on to the hierarchy switch even with the links on.
    if (settings.links && changed <= 2) {
        for (int below = changed + 1; below <= 3; ++below)
            clear[size_t(below - 1)] = true;
        return clear;
    }
    if (!settings.hierarchy)
        return clear;
    return levelsBelow(changed, codes);
}

} // namespace maintenance::repairtypes
