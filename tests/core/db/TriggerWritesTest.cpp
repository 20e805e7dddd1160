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

// Whether an insert into "Karta" may be written again by triggers other than
// its own insert trigger, whose writes into the table find nothing to do for
// a row that already holds what it would fill in.
TEST(TriggerWritesTest, FindsTriggersThatWriteTheInsertedTableAgain)
{
    const QString own =
        u"CREATE TRIGGER karta__ai AFTER INSERT ON \"Karta\" FOR EACH ROW BEGIN UPDATE "
        "schema_autoinc SET counter = NEW.\"Cislo\" WHERE NEW.\"Cislo\" > counter; UPDATE "
        "\"Karta\" SET \"Stav\" = COALESCE(\"Stav\", 'N') WHERE \"$id\" = NEW.\"$id\"; END"_s;
    const TriggerWrites::Trigger ownInsert{u"Karta"_s, own};
    const TriggerWrites::Trigger changed{u"Karta"_s, QString(own).replace(u"'N'"_s, u"'X'"_s)};
    const TriggerWrites::Trigger onUpdate{
        u"Karta"_s,
        u"CREATE TRIGGER u AFTER UPDATE ON Karta BEGIN UPDATE Karta SET Kod = 1; END"_s};
    const TriggerWrites::Trigger counterBack{
        u"schema_autoinc"_s,
        u"CREATE TRIGGER c AFTER UPDATE ON schema_autoinc BEGIN UPDATE Karta SET Kod = 1; END"_s};
    const TriggerWrites::Trigger toDetail{
        u"Karta"_s,
        u"CREATE TRIGGER d AFTER INSERT ON Karta BEGIN INSERT INTO Radek (Kod) VALUES (1); END"_s};
    const TriggerWrites::Trigger unknown{u"Karta"_s, u"CREATE TRIGGER odd"_s};
    const std::vector<Case> cases{
        {"no trigger", {}, false},
        {"its own insert trigger", {ownInsert}, false},
        {"an insert trigger of another text", {changed}, true},
        {"an update trigger does not fire on insert", {ownInsert, onUpdate}, false},
        {"its own trigger's counter written back into it", {ownInsert, counterBack}, true},
        {"an insert trigger writing a detail", {ownInsert, toDetail}, false},
        {"a trigger not understood", {ownInsert, unknown}, true},
    };
    for (const Case &c : cases) {
        const TriggerWrites writes(c.triggers);
        EXPECT_EQ(writes.insertMayRewrite(u"Karta"_s, own), c.rewrites) << c.name;
    }
    EXPECT_TRUE(TriggerWrites({ownInsert}).has(u"karta"_s, own));
    EXPECT_FALSE(TriggerWrites({changed}).has(u"Karta"_s, own));
}

} // namespace
