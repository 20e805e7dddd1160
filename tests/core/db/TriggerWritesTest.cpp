#include "core/db/TriggerWrites.h"

#include <gtest/gtest.h>

using core::db::TriggerWrites;
using namespace Qt::StringLiterals;

namespace {

struct Case
{
    const char *name;
    QList<TriggerWrites::Trigger> triggers;
    bool rewrites;
};

// Whether an update of "Karta" may be written again by triggers, as SQLite
// stores them (the texts as the schema writes them, and hand-made ones).
TEST(TriggerWritesTest, FindsTriggersThatWriteTheUpdatedTableAgain)
{
    // As the schema writes them: AFTER <event> ON the table, one UPDATE in the body.
    const auto written = [](const QString &table, const QString &event, const QString &target) {
        return TriggerWrites::Trigger{
            table,
            u"CREATE TRIGGER \"%1_t\" AFTER %2 ON \"%1\" FOR EACH ROW BEGIN UPDATE \"%3\" "
            "SET \"Stav\" = 'N' WHERE \"$id\" = NEW.\"$id\"; END"_s.arg(table, event, target)};
    };
    const TriggerWrites::Trigger ownDefaults = written(u"Karta"_s, u"UPDATE"_s, u"Karta"_s);
    const TriggerWrites::Trigger ownInsert = written(u"Karta"_s, u"INSERT"_s, u"Karta"_s);
    const TriggerWrites::Trigger cascade = written(u"Karta"_s, u"UPDATE OF \"Kod\""_s, u"Radek"_s);
    const TriggerWrites::Trigger detailDefaults = written(u"Radek"_s, u"UPDATE"_s, u"Radek"_s);
    const TriggerWrites::Trigger detailBack{
        u"radek"_s,
        u"create trigger back after delete on radek begin insert or replace into "
        "main.[KARTA] (Kod) values (OLD.Kod); end"_s};
    const TriggerWrites::Trigger otherTable{
        u"Sklad"_s,
        u"CREATE TRIGGER s AFTER UPDATE ON Sklad BEGIN UPDATE Karta SET Kod = 1; END"_s};
    const TriggerWrites::Trigger unknown{u"Karta"_s, u"CREATE TRIGGER odd"_s};
    const std::vector<Case> cases{
        {"no trigger", {}, false},
        {"its own defaults on change", {ownDefaults}, true},
        {"its insert trigger does not fire on update", {ownInsert}, false},
        {"a cascade to a detail", {cascade, detailDefaults}, false},
        {"a cascade whose detail writes it back", {cascade, detailBack}, true},
        {"a trigger of a table it does not reach", {otherTable}, false},
        {"a trigger not understood", {unknown}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TriggerWrites(c.triggers).updateMayRewrite(u"Karta"_s), c.rewrites) << c.name;
}

} // namespace
