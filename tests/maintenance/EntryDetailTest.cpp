/*
 * Tests the rules behind writing a maintenance record: durations, worker rows, repair and downtime
 * types, reports, tasks and the checks at save. The plain tests at the top call pure rules with
 * tables of cases and need no database. The others store plan row 5, open its record, put field
 * values in as a user would, then call a rule object or press a button of the form. Results are
 * checked in up to three places: the record in edit, the stored tables read back by SQL, and the
 * texts given to the shared prompt. Prompt answers and handlers for modal windows must be in place
 * before the call that opens them, as that call returns only when the window or question is done.
 */
#include "EntryFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/detail/EntryHeaderLinks.h"
#include "maintenance/entry/detail/EntryRepairTypes.h"
#include "maintenance/entry/detail/EntryTasks.h"
#include "maintenance/entry/detail/EntryTimes.h"
#include "maintenance/entry/detail/WorkerPatterns.h"
#include "machines/forms/DowntimeRowPickers.h"
#include "maintenance/entry/forms/TfrmUdrzbyProstoj.h"
#include "maintenance/entry/forms/EntryMainPage.h"
#include "maintenance/entry/forms/EntryTasksPage.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/forms/KindTaskPicture.h"
#include "maintenance/entry/save/SaveChecks.h"
#include "maintenance/repairtypes/RepairTypeCleaning.h"
#include "maintenance/repairtypes/RepairTypePicker.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QApplication>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using maintenance::entry::EntryState;
using maintenance::entry::EntryTimes;

// Pins the year to 2025, so a case names only month and day. The machine's last record, dated 1
// December 2024, therefore lies before every date built here.
QDateTime on(int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2025, month, day), QTime(hour, minute));
}

// Hours from a start to an end: a day boundary counts whole, a wrong order none.
TEST(EntryTimesRule, HoursFollowDatesAndTimes)
{
    // Day and time of day come apart, as the record stores them in separate fields. An empty
    // optional stands for an interval that is refused, which is not the same as zero hours.
    struct Case
    {
        const char *what;
        QDateTime startDay;
        QTime start;
        QDateTime endDay;
        QTime end;
        std::optional<double> hours;
    };
    // Worked through: 1 March 22:00 to 3 March 06:00 is 2 h to midnight, 24 h for the whole day
    // between and 6 h after it, so 32. From 08:00 to 10:20 is 2.333 h, expected as 2.33. Midnight
    // ends a day's work only when the end day is the next one; 00:00 on the start's own day lies
    // before 08:00 and is refused.
    const Case cases[] = {
        {"over midnight", on(3, 1), {22, 0}, on(3, 2), {6, 0}, 8.0},
        {"same day", on(3, 1), {8, 0}, on(3, 1), {10, 20}, 2.33},
        {"to the next midnight", on(3, 1), {22, 0}, on(3, 2), {0, 0}, 2.0},
        {"over two midnights", on(3, 1), {22, 0}, on(3, 3), {6, 0}, 32.0},
        {"end before start on one day", on(3, 1), {8, 0}, on(3, 1), {6, 0}, std::nullopt},
        {"midnight on the start's own day", on(3, 1), {8, 0}, on(3, 1), {0, 0}, std::nullopt},
        {"end day before the start's", on(3, 2), {8, 0}, on(3, 1), {9, 0}, std::nullopt},
        {"no end day", on(3, 1), {8, 0}, {}, {9, 0}, std::nullopt},
        {"a start day with a time of day counts by its day",
         on(3, 1, 6),
         {8, 0},
         on(3, 1),
         {9, 0},
         1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The optionals are compared exactly, with no tolerance, so the result must already be
        // rounded to two decimals for the 2.33 case to pass.
        EXPECT_EQ(EntryTimes::hoursBetween(c.startDay, c.start, c.endDay, c.end), c.hours);
    }
}

// Levels 1 to 3 = A, B, C: the chain under a changed level goes, a type not
// under the level above stays.
TEST(RepairTypeCleaningRule, TheChainUnderTheOldValueGoes)
{
    // Each key is a type and its value the type one level up: C hangs from B and B from A, while X
    // hangs from Q, which no case has in the level above. The pair b2 and a is in small letters
    // for the case that mixes them with a capital A.
    const QMap<QString, QString> parents{
        {u"B"_s, u"A"_s}, {u"C"_s, u"B"_s}, {u"X"_s, u"Q"_s}, {u"b2"_s, u"a"_s}};
    // The lookup ignores the level it is asked about, as the codes here are unique across levels.
    // It captures the map by reference, so the map must outlive the cleaning object.
    const maintenance::repairtypes::RepairTypeCleaning cleaning(
        [&](int, const QString &code) -> std::optional<QString> {
            // QMap::value gives an empty string for a missing key, so the test for the key comes
            // first. That keeps "the list lacks this type" apart from "this type has an empty
            // parent".
            if (!parents.contains(code))
                return std::nullopt;
            return parents.value(code);
        });
    struct Case
    {
        const char *what;
        // The level that changed, counted from 1. The codes beside it are the values from before
        // the change, as the chain is followed from the old value.
        int changed;
        maintenance::repairtypes::RepairTypeCleaning::Codes codes;
        // Index 0 is level 1, so a changed level 1 that takes levels 2 and 3 reads false, true,
        // true. Slots left out are false, and an empty pair of braces means nothing is cleared.
        std::array<bool, 6> cleared;
    };
    // The chain breaks at the first level that does not hang from the one above. With A, Z, C the
    // list lacks Z, so Z stays, and C stays too because its parent is B and not Z. An empty level
    // 2 breaks it as well: C has nothing above it to hang from.
    const Case cases[] = {
        {"level 1 takes B and C", 1, {u"A"_s, u"B"_s, u"C"_s}, {false, true, true}},
        {"C not under B stays", 1, {u"A"_s, u"B"_s, u"X"_s}, {false, true, false}},
        {"level 2 takes C only", 2, {u"A"_s, u"B"_s, u"C"_s}, {false, false, true}},
        {"a type the list lacks stays", 1, {u"A"_s, u"Z"_s, u"C"_s}, {false, false, false}},
        {"codes compare without case", 1, {u"A"_s, u"b2"_s}, {false, true, false}},
        {"nothing above, nothing goes", 2, {u"A"_s, {}, u"C"_s}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cleaning.levelsBelow(c.changed, c.codes), c.cleared);
    }
}

// Delete in a level 2-7 by the two switches: the links take level 3 only,
// the hierarchy the chain hanging from the cleared level.
TEST(RepairTypeCleaningRule, DeleteTakesWhatTheSwitchesSay)
{
    using maintenance::repairtypes::RepairTypeSettings;
    // A1 hangs from A and A1x from A1, which makes a chain over levels 2 to 4. Z9 hangs from Q and
    // serves as the level 4 that does not belong under A1.
    const QMap<QString, QString> parents{{u"A1"_s, u"A"_s}, {u"A1x"_s, u"A1"_s}, {u"Z9"_s, u"Q"_s}};
    const maintenance::repairtypes::RepairTypeCleaning cleaning(
        [&](int, const QString &code) -> std::optional<QString> {
            if (!parents.contains(code))
                return std::nullopt;
            return parents.value(code);
        });
    // The first switch is the hierarchy, the second the links. With both on, the links decide:
    // deleting level 2 takes A1 from level 3 but leaves A1x in level 4, although A1x hangs from
    // A1.
    const RepairTypeSettings hierarchy{true, false}, links{false, true}, both{true, true},
        neither{false, false};
    struct Case
    {
        const char *what;
        int deleted;
        maintenance::repairtypes::RepairTypeCleaning::Codes codes;
        RepairTypeSettings settings;
        // Index 0 is again level 1 and the last slot level 6. The deleted level itself is not
        // marked, only the ones going with it: deleting level 2 of R, A, A1, A1x marks indexes 2
        // and 3.
        std::array<bool, 6> cleared;
    };
    const Case cases[] = {
        {"the chain under level 2",
         2,
         {u"R"_s, u"A"_s, u"A1"_s, u"A1x"_s},
         hierarchy,
         {false, false, true, true}},
        {"a level 4 of another parent stays", 3, {u"R"_s, u"A"_s, u"A1"_s, u"Z9"_s}, hierarchy, {}},
        {"links: level 3 only",
         2,
         {u"R"_s, u"A"_s, u"A1"_s, u"A1x"_s},
         both,
         {false, false, true, false}},
        {"links: nothing under level 3", 3, {u"R"_s, u"A"_s, u"A1"_s, u"A1x"_s}, links, {}},
        {"neither: the level alone", 2, {u"R"_s, u"A"_s, u"A1"_s, u"A1x"_s}, neither, {}},
        {"level 7 takes nothing", 7, {u"R"_s, u"A"_s, u"A1"_s, u"A1x"_s}, hierarchy, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cleaning.levelsGoingWith(c.deleted, c.codes, c.settings), c.cleared);
    }
}

// Base of the tests that need a database, run once for each backend. A test calls record5 first,
// which leaves the record of plan row 5 open; the rule objects are then built on the same modules
// and prompt, so what one of them writes the test sees through the record or by SQL.
class EntryDetailTest : public entrytest::EntryFixture
{
protected:
    // A record from the plan row of sequence 5, dated 1 March.
    void record5(QVariantMap plan = {})
    {
        // Insert replaces a value already in the map, so the plan date is 1 March and the planned
        // hours 1.0 whatever the caller passes for these two fields.
        plan.insert(u"DatumP"_s, on(3, 1));
        plan.insert(u"ImplHodin"_s, 1.0);
        planRow(5, plan);
        // The planned profession EL goes in before the set-up runs. The test that fills the user
        // in later reads the hours and worker count from the record's profession row with the same
        // code.
        insertRow(u"PlanProfs"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Revize1"_s},
                   {u"ProfPC"_s, 5},
                   {u"KodProfs"_s, u"EL"_s}});
        setUp(5);
    }
    // The signed-in user as worker 11 (or as no worker).
    void signedInAs(const QVariant &person)
    {
        // Changes the loaded row of the signed-in user through its dataset, so code reading the
        // worker number from that dataset sees it at once. A null variant makes a user who is no
        // worker.
        core::data::Dataset &user = module<core::modules::TDM>().fftUISall;
        user.edit();
        user[u"OsCis"_s] = person;
        user.post();
    }
    QList<QVariantList> workerRows()
    {
        // Reads the stored rows of worker 11 alone. The order by date and start time lets the
        // tests take index 0 as the earliest piece of work, and the date is cut to a plain QDate
        // so that whole rows compare with literals.
        QList<QVariantList> rows;
        auto q = db().select(u"SELECT Datum, CasOd, CasDo, Hodiny, ZodOsoba FROM UdrzbyPrac "
                             "WHERE ProfPC = 5 AND OsobniCislo = 11 ORDER BY Datum, CasOd"_s);
        while (q->next())
            rows.append({q->value(0).toDateTime().date(), q->value(1).toTime(),
                         q->value(2).toTime(), q->value(3).toDouble(), q->value(4).toBool()});
        return rows;
    }
    // Gives a new rules object on each call, so nothing is carried from one call to the next
    // except through the record, the tables and the prompt.
    maintenance::entry::EntryTimes times() { return {*context->modules, prompt}; }
};

// Takes the work interval and the downtime through the same arithmetic, each with hours and
// minutes that must agree, and then copies the one into the other.
TEST_P(EntryDetailTest, TheDurationFollowsTheTimesAndAWrongOrderIsRefused)
{
    record5();
    set({{u"Datum"_s, on(3, 1)},
         {u"Zacatek"_s, QTime(22, 0)},
         {u"DatKonec"_s, on(3, 2)},
         {u"Konec"_s, QTime(6, 0)}});
    EntryTimes rules = times();
    // The returned flag says whether the user should now be filled in as a worker, not whether the
    // interval was valid. It is false here because the user's setting for that is not on.
    EXPECT_FALSE(rules.workIntervalLeft()) << "no worker fill asked for";
    EXPECT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), 8.0);
    EXPECT_EQ(value(u"TrvaniMin"_s).toInt(), 480);
    EXPECT_TRUE(prompt.shown().isEmpty());

    set({{u"DatKonec"_s, on(3, 1)}, {u"Konec"_s, QTime(21, 0)}});
    // The end is now 21:00 on the start's own day, an hour before 22:00. The interval is refused
    // with a message and the duration falls to zero, so the old 8 hours cannot stay beside times
    // they do not fit.
    rules.workIntervalLeft();
    EXPECT_EQ(prompt.lastText(), u"Nelze!"_s);
    EXPECT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), 0.0);
    EXPECT_EQ(value(u"Konec"_s).toTime(), QTime(21, 0)) << "the typed time stays";

    // The downtime by the same rule, and its minutes typed.
    prompt.clear();
    set({{u"DatZacatekP"_s, on(3, 1)},
         {u"ZacatekP"_s, QTime(23, 0)},
         {u"DatKonecP"_s, on(3, 2)},
         {u"KonecP"_s, QTime(1, 30)}});
    // From 23:00 to 01:30 the next day is 1 h before midnight and 1.5 h after it.
    rules.downtimeLeft();
    EXPECT_DOUBLE_EQ(value(u"Prostoj"_s).toDouble(), 2.5);
    set({{u"ProstojMin"_s, 30}});
    // Here the typed minutes lead and the hours follow: 30 minutes become 0.5 h, replacing the 2.5
    // h worked out from the times. The argument true picks the downtime's pair of fields.
    rules.minutesLeft(true);
    EXPECT_DOUBLE_EQ(value(u"Prostoj"_s).toDouble(), 0.5);
    EXPECT_TRUE(prompt.shown().isEmpty());

    // "kopie do prostoje": the work interval, or with the downtime start taken
    // from reports a start already there kept and counted to the record's end.
    struct Copy
    {
        const char *what;
        bool fromReports;
        QDateTime start;
        double hours;
    };
    // Both cases start from work 08:00 to 10:00 and a downtime start already at 06:00. With the
    // switch off the start is overwritten, giving 10 - 8 = 2 h; with it on the 06:00 stays, giving
    // 10 - 6 = 4 h.
    const Copy copies[] = {
        {"the work interval", false, on(3, 1, 8), 2.0},
        {"the kept start", true, on(3, 1, 6), 4.0},
    };
    for (const Copy &c : copies) {
        SCOPED_TRACE(c.what);
        db().exec(u"UPDATE Param SET OdstavenOdzHlas = ?"_s, {c.fromReports});
        set({{u"Datum"_s, on(3, 1)},
             {u"Zacatek"_s, QTime(8, 0)},
             {u"DatKonec"_s, on(3, 1)},
             {u"Konec"_s, QTime(10, 0)},
             {u"Trvani"_s, 2.0},
             {u"DatZacatekP"_s, on(3, 1)},
             {u"ZacatekP"_s, QTime(6, 0)}});
        // The copy asks for confirmation before it writes, so the answer has to be queued ahead of
        // the call.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        rules.copyToDowntime();
        EXPECT_EQ(prompt.lastText(), u"Chcete opravdu zkopírovat?"_s);
        EXPECT_EQ(value(u"ZacatekP"_s).toTime(), c.start.time());
        EXPECT_EQ(value(u"KonecP"_s).toTime(), QTime(10, 0));
        EXPECT_DOUBLE_EQ(value(u"Prostoj"_s).toDouble(), c.hours);
    }
}

// Leaving the start date has two effects: the end date and both downtime dates are pulled to it,
// and a date not later than the machine's last record is turned back to the plan date.
TEST_P(EntryDetailTest, TheStartDateCarriesTheOtherDatesAndIsCheckedAgainstTheLastRecord)
{
    record5();
    EntryState state = EntryState::fromCurrentPlanRow(*context->modules);
    set({{u"Datum"_s, on(5, 5)},
         {u"DatKonec"_s, on(5, 7)},
         {u"DatZacatekP"_s, on(5, 6)},
         {u"DatKonecP"_s, on(5, 7)}});
    // The three other dates begin on 6 and 7 May, after the new start, and would be valid as they
    // stand. They are set to 5 May all the same: the start date is carried over, not just used as
    // a lower limit.
    times().startDateLeft(state, u"Začátek"_s);
    for (const QString &field : {u"DatKonec"_s, u"DatZacatekP"_s, u"DatKonecP"_s})
        EXPECT_EQ(value(field).toDateTime(), on(5, 5)) << field.toStdString();
    EXPECT_TRUE(prompt.shown().isEmpty());

    // The machine's last record is dated 1 December 2024.
    set({{u"Datum"_s, QDateTime(QDate(2024, 12, 1), QTime(0, 0))}});
    // The date typed equals that of the last record, so this checks the limit itself: the same day
    // is refused like an earlier one. The plan date put back is then carried to the end date as
    // well.
    times().startDateLeft(state, u"Začátek"_s);
    EXPECT_EQ(prompt.lastText(),
              u"Datum údržby je starší nebo stejné jak datum posl.zapsané údržby!"_s);
    EXPECT_EQ(value(u"Datum"_s).toDateTime(), on(3, 1)) << "back to the plan date";
    EXPECT_EQ(value(u"DatKonec"_s).toDateTime(), on(3, 1));
}

// A choice in level 1 does three things at once: it clears the lower levels as the two switches
// say, brings the downtime type set for the chosen type, and reports whether the MTBF tick should
// be on.
TEST_P(EntryDetailTest, RepairTypesCleanTheirChainAndLevelOneBringsItsDowntimeType)
{
    record5();
    // Type N points to the downtime type P and has its MTBF flag set, while A has neither. Going
    // from A to N and back shows the downtime type arriving and leaving again.
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"A"_s}});
    insertRow(u"TypOpr1"_s,
              {{u"Typ1"_s, u"N"_s}, {u"TypProstoje"_s, u"P"_s}, {u"NaplnitMTBF"_s, true}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"B"_s}, {u"TypOpr1"_s, u"A"_s}});
    insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"C"_s}, {u"TypOpr2"_s, u"B"_s}});
    insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"X"_s}, {u"TypOpr2"_s, u"Q"_s}});
    auto &dm2 = module<core::modules::TDM2>();
    // Built once, before any case changes the switches. The cases still expect different results,
    // so the switches must be read when a type is taken and not kept from construction.
    maintenance::entry::EntryRepairTypes types(*context->modules);
    const auto chooseLevel1 = [&](const QString &code) {
        core::data::TableDataset &list = dm2.fftTypOpr1;
        // The rows were inserted straight into the table, so an open list has to be read again
        // before it can find them. The locate matters because the type is taken from the list's
        // current row.
        list.isActive() ? list.refresh() : list.open();
        EXPECT_TRUE(list.locate(u"Typ1"_s, {code}));
        return types.take(1, list);
    };
    struct Case
    {
        const char *what;
        bool hierarchy, links;
        QString level3;
        QString after2, after3;
    };
    // Before each choice the record holds A and B in levels 1 and 2. Under the hierarchy B goes
    // since it hangs from A, and C since it hangs from B, but X hangs from Q and stays. The links
    // do not look at parents, so there X goes as well.
    const Case cases[] = {
        {"hierarchy: B and C go", true, false, u"C"_s, {}, {}},
        {"hierarchy: C not under B stays", true, false, u"X"_s, {}, u"X"_s},
        {"links: levels 2 and 3 go", false, true, u"X"_s, {}, {}},
        {"neither: nothing goes", false, false, u"C"_s, u"B"_s, u"C"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The switches are set anew for each case and the three levels refilled, since the case
        // before has left N in level 1 and perhaps emptied the others.
        db().exec(u"UPDATE Param SET JeHierTypOpr = ?, JeTypOprVazby = ?"_s,
                  {c.hierarchy, c.links});
        set({{u"TypOpr1"_s, u"A"_s}, {u"TypOpr2"_s, u"B"_s}, {u"TypOpr3"_s, c.level3}});
        const auto outcome = chooseLevel1(u"N"_s);
        EXPECT_EQ(value(u"TypOpr1"_s).toString(), u"N"_s);
        EXPECT_EQ(value(u"TypOpr2"_s).toString(), c.after2);
        EXPECT_EQ(value(u"TypOpr3"_s).toString(), c.after3);
        EXPECT_EQ(value(u"TypProstoje"_s).toString(), u"P"_s);
        // The flag is optional so that a choice can also leave the tick alone. Here it must hold a
        // value: true comes from the flag of type N.
        EXPECT_EQ(outcome.mtbf, std::optional<bool>(true));
    }
    // A type without a downtime type empties it; Delete on level 1 too.
    set({{u"TypOpr2"_s, u"B"_s}});
    EXPECT_EQ(chooseLevel1(u"A"_s).mtbf, std::optional<bool>(false));
    EXPECT_TRUE(value(u"TypProstoje"_s).toString().isEmpty());
    set({{u"TypProstoje"_s, u"P"_s}});
    EXPECT_EQ(types.clear(1).mtbf, std::optional<bool>(false));
    EXPECT_TRUE(value(u"TypOpr1"_s).toString().isEmpty());
    EXPECT_TRUE(value(u"TypProstoje"_s).toString().isEmpty());
    // Read by SQL and not from the record, as the clearing has to reach the table without a save.
    // QString treats null and empty as equal, so a stored NULL and an empty text both pass.
    EXPECT_EQ(db().scalar(u"SELECT TypOpr1 FROM Udrzby WHERE ProfPC = 5"_s).toString(), QString())
        << "stored at once";

    // The level-7 tree opens on the machine's group, whatever the record holds.
    db().exec(u"UPDATE Stroje SET SkupinaOprav = ? WHERE EvidCislo = 'M1'"_s, {u"HYD"_s});
    set({{u"TypOpr7"_s, u"EL"_s}});
    // The record holds EL in level 7 and the machine HYD as its repair group; the machine's value
    // is the one returned.
    EXPECT_EQ(types.machineGroup(), u"HYD"_s);
}

// Delete in level 2 of the form with the hierarchy on: levels 4, 3 and 2
// go by their parents and are stored at once.
TEST_P(EntryDetailTest, DeleteInALevelClearsTheLevelsHangingFromIt)
{
    record5();
    db().exec(u"UPDATE Param SET JeHierTypOpr = ?, JeTypOprVazby = ?"_s, {true, false});
    insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"A1"_s}, {u"TypOpr2"_s, u"A"_s}});
    insertRow(u"TypOpr4"_s, {{u"Typ4"_s, u"A1x"_s}, {u"TypOpr3"_s, u"A1"_s}});
    // K in level 5 hangs from another type than A1x, so the chain ends at level 4 and K must still
    // be there after the delete.
    insertRow(u"TypOpr5"_s, {{u"Typ5"_s, u"K"_s}, {u"TypOpr4"_s, u"other"_s}});
    set({{u"TypOpr1"_s, u"R"_s},
         {u"TypOpr2"_s, u"A"_s},
         {u"TypOpr3"_s, u"A1"_s},
         {u"TypOpr4"_s, u"A1x"_s},
         {u"TypOpr5"_s, u"K"_s}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.mainPage()->repairTypeDeleted(2);
    // Asks the database, not the record, so the test fails if the levels are emptied only on the
    // form. A NULL reads as an empty string here and matches the empty entries expected.
    auto row = db().select(
        u"SELECT TypOpr1, TypOpr2, TypOpr3, TypOpr4, TypOpr5 FROM Udrzby WHERE ProfPC = 5"_s);
    ASSERT_TRUE(row->next());
    QStringList stored;
    for (int i = 0; i < 5; ++i)
        stored.append(row->value(i).toString());
    EXPECT_EQ(stored, (QStringList{u"R"_s, {}, {}, {}, u"K"_s}));
}

// Fills the signed-in user in for work over two midnights, which needs one row per calendar day.
// Pressing twice must rebuild the same three rows and not add three more.
TEST_P(EntryDetailTest, FillingMeTwiceLeavesOneSetOfRowsAndKeepsTheResponsibleFlag)
{
    record5();
    set({{u"Datum"_s, on(3, 1)},
         {u"Zacatek"_s, QTime(22, 0)},
         {u"DatKonec"_s, on(3, 3)},
         {u"Konec"_s, QTime(6, 0)},
         {u"Trvani"_s, 32.0}});
    EntryState state = EntryState::fromCurrentPlanRow(*context->modules);
    maintenance::entry::EntryWorkers workers(*context->modules, prompt);
    maintenance::entry::WorkerPatterns patterns(*context->modules, prompt, workers);

    // A user with no worker number is refused before anything is written: the call gives false,
    // tells the user and leaves no row behind.
    signedInAs(QVariant());
    EXPECT_FALSE(patterns.fillMe(state, u"Začátek"_s));
    EXPECT_EQ(prompt.lastText(), u"Nejste zadaný jako pracovník!"_s);
    EXPECT_TRUE(workerRows().isEmpty());

    signedInAs(11);
    prompt.clear();
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(patterns.fillMe(state, u"Začátek"_s));
        const QList<QVariantList> rows = workerRows();
        ASSERT_EQ(rows.size(), 3);
        // The 32 hours split into 22:00 to midnight on 1 March (2 h), all of 2 March (24 h) and
        // midnight to 06:00 on 3 March (6 h). The last value is the responsible flag, false after
        // the first press and true after the second, because the test sets it in between.
        EXPECT_EQ(rows[0],
                  (QVariantList{QDate(2025, 3, 1), QTime(22, 0), QTime(0, 0), 2.0, press == 2}));
        EXPECT_DOUBLE_EQ(rows[1][3].toDouble(), 24.0);
        EXPECT_EQ(rows[2], (QVariantList{QDate(2025, 3, 3), QTime(0, 0), QTime(6, 0), 6.0, false}));
        auto profession = db().select(
            u"SELECT Hodiny, PocPrac FROM UdrzbyProfs WHERE ProfPC = 5 AND KodProfs = 'EL'"_s);
        ASSERT_TRUE(profession->next());
        // The profession's totals follow the worker rows: 2 + 24 + 6 = 32 hours. The count is 3
        // although it is one person, since it goes by rows.
        EXPECT_DOUBLE_EQ(profession->value(0).toDouble(), 32.0);
        EXPECT_EQ(profession->value(1).toInt(), 3);
        // The second press must keep a responsible person marked by hand.
        db().exec(u"UPDATE UdrzbyPrac SET ZodOsoba = ? WHERE ProfPC = 5 AND Datum = ?"_s,
                  {true, on(3, 1)});
        // The flag was set by SQL, behind the dataset's back. Without this refresh the next press
        // would work from the loaded rows, where the flag is still false.
        module<core::modules::TDM2>().fftUdrzbyPrac.refresh();
    }
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// Copies the user's stored pattern of working times to the workers of the record. It must be
// repeatable, and it must not touch a row marked as locked.
TEST_P(EntryDetailTest, APatternFillsTheEmptyRowAddsTheRestOnceAndLeavesLockedRows)
{
    record5();
    const int user = module<core::modules::TDM>().loggedUserCode();
    // Two intervals for one pattern, 06:00 to 10:00 and 12:00 to 14:00. A worker has one empty row
    // to begin with, so the first interval fills that row and the second needs a new one.
    for (const auto &[from, to] :
         {std::pair{QTime(6, 0), QTime(10, 0)}, std::pair{QTime(12, 0), QTime(14, 0)}})
        insertRow(u"UdrzbyPracVzor"_s,
                  {{u"KodUIS"_s, user},
                   {u"Datum"_s, on(3, 1)},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"TypPrace"_s, u"N"_s}});
    auto &dm2 = module<core::modules::TDM2>();
    core::data::TableDataset &workers = dm2.fftUdrzbyPrac;
    // Both workers get a row with no times. They differ only in the lock, so any difference in the
    // result comes from it.
    for (const auto &[person, locked] : {std::pair{11, false}, std::pair{12, true}}) {
        workers.append();
        workers[u"OsobniCislo"_s] = person;
        workers[u"JeFix"_s] = locked;
        workers.post();
    }
    maintenance::entry::EntryWorkers rules(*context->modules, prompt);
    maintenance::entry::WorkerPatterns patterns(*context->modules, prompt, rules);
    const auto rowsOfPerson = [this](int person) {
        QList<QVariantList> rows;
        auto q = db().select(u"SELECT CasOd, CasDo, TypPrace FROM UdrzbyPrac WHERE ProfPC = 5 "
                             "AND OsobniCislo = ? ORDER BY CasOd"_s,
                             {person});
        while (q->next())
            rows.append({q->value(0).toTime(), q->value(1).toTime(), q->value(2).toString()});
        return rows;
    };
    // Taken before the first press, so the locked row is compared with its own earlier state and
    // no assumption is made about what its empty times look like.
    const QList<QVariantList> locked = rowsOfPerson(12);
    ASSERT_EQ(locked.size(), 1);
    const QList<QVariantList> filled{{QTime(6, 0), QTime(10, 0), u"N"_s},
                                     {QTime(12, 0), QTime(14, 0), u"N"_s}};
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(patterns.fillFromPattern());
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        // The same two rows are expected after either press. On the second one both intervals are
        // already there and must be recognised, or worker 11 would end with four rows.
        EXPECT_EQ(rowsOfPerson(11), filled);
        EXPECT_EQ(rowsOfPerson(12), locked) << "a locked row gets nothing";
    }
}

// Follows one report through everything linked to the record: the record itself, its analysis in
// EWO, its row in the downtime journal and, for a module change, the report in turn. The steps
// build on each other, so their order matters.
TEST_P(EntryDetailTest, AReportPickCarriesItsModuleIntoTheAnalysisInOneGo)
{
    record5();
    set({{u"Datum"_s, on(3, 1)}, {u"Zacatek"_s, QTime(10, 0)}, {u"KodModul"_s, u"M1"_s}});
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 77},
               {u"EvidCislo"_s, u"M1"_s},
               {u"Kdy"_s, on(3, 1, 7, 30)},
               {u"KodModul"_s, u"M2"_s},
               {u"NazevModul"_s, u"Čerpadlo"_s},
               {u"TypOpr7"_s, u"HYD"_s}});
    // The analysis and the journal row carry the same kind and sequence 5 as the record. They
    // stand ready beforehand, as the test is about updating linked rows and not about making them.
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"DruhUdrzby"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodModul"_s, u"M1"_s}});
    insertRow(u"StrSledPro"_s,
              {{u"EvidCisStroje"_s, u"M1"_s},
               {u"VyrDat"_s, on(3, 1)},
               {u"CasProstOd"_s, QTime(10, 0)},
               {u"CasProstDo"_s, QTime(11, 0)},
               {u"TypProstoje"_s, u"P"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5}});
    maintenance::entry::EntryHeaderLinks links(*context->modules, prompt);
    links.takeReport(77);
    EXPECT_EQ(prompt.texts(), QStringList{u"EWO - změna modulu z M1 na M2"_s});
    EXPECT_EQ(value(u"PorHlas"_s).toUInt(), 77u);
    // The report was entered at 07:30 and the work began at 10:00, which makes a reaction time of
    // 2.5 h.
    EXPECT_DOUBLE_EQ(value(u"ReDoba"_s).toDouble(), 2.5);
    EXPECT_EQ(value(u"TypOpr7"_s).toString(), u"HYD"_s);
    EXPECT_EQ(db().scalar(u"SELECT KodModul FROM Udrzby WHERE ProfPC = 5"_s).toString(), u"M2"_s);
    EXPECT_EQ(db().scalar(u"SELECT Ana3 FROM EWO WHERE ProfPC = 5"_s).toString(), u"Čerpadlo"_s);
    EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM StrSledPro WHERE ProfPC = 5"_s).toInt(), 77);
    // The new module is already stored, as the SQL above shows, yet the record must be back in
    // edit so that the user can go on typing.
    EXPECT_EQ(record().state(), core::data::Dataset::State::Edit);

    // A module chosen goes to the analysis and to the linked report, both told.
    prompt.clear();
    insertRow(u"Moduly"_s,
              {{u"SkMod"_s, u"S1"_s}, {u"KodModul"_s, u"M3"_s}, {u"NazevModul"_s, u"Ventil"_s}});
    core::data::TableDataset &modules = module<core::modules::TDM>().nxModuly;
    // The module list may have been opened before the new row was inserted, so it is read again;
    // takeModule then works from the row the locate stops on.
    modules.isActive() ? modules.refresh() : modules.open();
    ASSERT_TRUE(modules.locate(u"KodModul"_s, {u"M3"_s}));
    links.takeModule(modules);
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"EWO - změna modulu z M2 na M3"_s,
                           u"Hlášení č.77 - změna modulu z M2 na M3"_s}));
    EXPECT_EQ(db().scalar(u"SELECT KodModul FROM Hlaseni WHERE PorHlas = 77"_s).toString(),
              u"M3"_s);
    EXPECT_EQ(db().scalar(u"SELECT SkMod FROM Udrzby WHERE ProfPC = 5"_s).toString(), u"S1"_s);

    // The downtime starts when the report was entered; the analysis follows.
    set({{u"DatKonecP"_s, on(3, 1)}, {u"KonecP"_s, QTime(10, 30)}});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    times().downtimeStartFromReport(true);
    // The report's 07:30 becomes the downtime start. Up to 10:30 that is 3 hours, and the analysis
    // gets the same interval as two full date-times and 180 minutes.
    EXPECT_EQ(value(u"ZacatekP"_s).toTime(), QTime(7, 30));
    EXPECT_DOUBLE_EQ(value(u"Prostoj"_s).toDouble(), 3.0);
    auto analysis = db().select(u"SELECT Zacatek, Rozjezd, ProstojMin FROM EWO"_s);
    ASSERT_TRUE(analysis->next());
    EXPECT_EQ(analysis->value(0).toDateTime(), on(3, 1, 7, 30));
    EXPECT_EQ(analysis->value(1).toDateTime(), on(3, 1, 10, 30));
    EXPECT_EQ(analysis->value(2).toInt(), 180);
    times().sapClicked(true);
    EXPECT_TRUE(db().scalar(u"SELECT BoolSAP FROM EWO"_s).toBool());

    // Delete in the report edit unlinks at once.
    links.clearReport();
    EXPECT_TRUE(db().scalar(u"SELECT PorHlas FROM Udrzby WHERE ProfPC = 5"_s).isNull());

    // The note's first 40 characters, line breaks gone, into an empty short description.
    links.noteLeft(u"Výměna ložiska\r\nna hřídeli motoru a kontrola vůle"_s);
    // The line break is removed before the text is cut, and no space takes its place, hence
    // "ložiskana". Cutting first would count the two break characters and leave only 38 of the 40.
    EXPECT_EQ(value(u"Popis40"_s).toString(), u"Výměna ložiskana hřídeli motoru a kontro"_s);
}

// Copies a worker's interval into the downtime journal and adds its hours to the record's
// downtime. A second press must neither write a second row nor add the hours again.
TEST_P(EntryDetailTest, AWorkersIntervalGoesToTheDowntimeJournalOnce)
{
    record5();
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    auto &dm2 = module<core::modules::TDM2>();
    core::data::TableDataset &workers = dm2.fftUdrzbyPrac;
    workers.append();
    workers[u"OsobniCislo"_s] = 11;
    workers[u"Datum"_s] = on(3, 1);
    workers[u"CasOd"_s] = QTime(22, 0);
    // A worker row has a single date, so an end of 00:00 means the midnight closing that day:
    // 22:00 to 00:00 counts as 2 hours and is not a wrong order.
    workers[u"CasDo"_s] = QTime(0, 0);
    workers.post();

    // Without a downtime type the journal refuses the row.
    times().copyWorkerToDowntime();
    // The refusal must leave nothing half done: the user is told to make the entry by hand, and
    // the journal stays empty.
    EXPECT_EQ(prompt.lastText(), u"Chyba zápisu do MTBF! Zápis proveďte ručně"_s);
    EXPECT_EQ(count(u"StrSledPro"_s), 0);

    set({{u"TypProstoje"_s, u"P"_s}, {u"Prostoj"_s, 1.0}});
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        prompt.clear();
        times().copyWorkerToDowntime();
        EXPECT_EQ(prompt.texts(), QStringList{u"OK"_s});
        EXPECT_EQ(count(u"StrSledPro"_s), 1);
        // The record starts with 1.0 h and the worker's 2 h are added once, giving 3.0. Were they
        // added on each press, the second would show 5.0.
        EXPECT_DOUBLE_EQ(value(u"Prostoj"_s).toDouble(), 3.0) << "the hours to midnight, once";
    }
    EXPECT_EQ(db().scalar(u"SELECT OsCis FROM StrSledPro"_s).toInt(), 11);

    // The downtime start from a report the record does not have.
    prompt.clear();
    times().downtimeStartFromReport(false);
    EXPECT_EQ(prompt.texts(), QStringList{u"Není napojené hlášení!"_s});
}

// Covers the two rules of the task list: ticked tasks keep the order they were handed over in, and
// each row takes a value only in the column that fits its format.
TEST_P(EntryDetailTest, TickedTasksAppendInOrderAndOnlyTheFormatsCellTakesAValue)
{
    record5();
    for (const auto &[code, format] : {std::pair{u"T1"_s, u"Date"_s}, std::pair{u"T2"_s, u"Num"_s},
                                       std::pair{u"T3"_s, u"Boolean"_s}})
        insertRow(u"CisUkony"_s,
                  {{u"KodUkon"_s, code},
                   {u"NazevUkon"_s, QString(u"Úkon "_s + code)},
                   {u"Format"_s, format}});
    auto &dm = module<core::modules::TDM>();
    auto &dm2 = module<core::modules::TDM2>();
    dm.nxCisUkony.isActive() ? dm.nxCisUkony.refresh() : dm.nxCisUkony.open();
    maintenance::entry::EntryTasks tasks(*context->modules);
    // The order T3, T1, T2 is neither that of the codes nor that in which the tasks were inserted,
    // so a list sorted either way would fail the check.
    tasks.take({u"T3"_s, u"T1"_s, u"T2"_s});
    QStringList codes;
    // This query has no ORDER BY, so only the number of stored rows is checked from it. The order
    // is checked on the dataset, which is what the user sees.
    auto q = db().select(u"SELECT KodUkon FROM UkonyUdrzby WHERE ProfPC = 5"_s);
    while (q->next())
        codes.append(q->value(0).toString());
    EXPECT_EQ(codes.size(), 3);
    core::data::TableDataset &rows = dm2.fftUkonyUdrzby;
    QStringList shown;
    for (rows.first(); !rows.eof(); rows.next())
        shown.append(rows[u"KodUkon"_s].asString());
    EXPECT_EQ(shown, (QStringList{u"T3"_s, u"T1"_s, u"T2"_s}));

    ASSERT_TRUE(rows.locate(u"KodUkon"_s, {u"T1"_s}));
    // T1 has the format Date, so of the five value columns only hDate may be open for typing.
    for (const QString &field : {u"hNum"_s, u"hBool"_s, u"hDate"_s, u"hStr40"_s, u"hMemo"_s})
        EXPECT_EQ(maintenance::entry::EntryTasks::isValueCell(rows, field), field == u"hDate"_s)
            << field.toStdString();
    rows.edit();
    // The write is stopped at the assignment, not at the post. The row stays in edit after the
    // exception, so the allowed column can be filled and posted straight away.
    EXPECT_THROW(rows[u"hNum"_s] = 4.0, core::data::Abort);
    rows[u"hDate"_s] = on(3, 2);
    rows.post();
    EXPECT_EQ(db().scalar(u"SELECT hDate FROM UkonyUdrzby WHERE KodUkon = 'T1'"_s).toDateTime(),
              on(3, 2));
}

// The buttons of the repair-type and downtime-type edits open the program's
// lists as pickers; a choice writes the record, a cancel nothing.
TEST_P(EntryDetailTest, ThePickerButtonsWriteTheChoiceAndACancelNothing)
{
    record5();
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"S"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"A"_s}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"B"_s}, {u"TypOpr1"_s, u"A"_s}});
    // D hangs from Q and not from A, so it must be missing from the offered list while the record
    // has A in level 1 and the hierarchy is on.
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"D"_s}, {u"TypOpr1"_s, u"Q"_s}});
    db().exec(u"UPDATE Param SET JeHierTypOpr = ?"_s, {true});
    set({{u"TypOpr1"_s, u"A"_s}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    // An edit's button is found by the edit's name with "Button" added. The assertion sits in a
    // lambda, so a missing button ends only the lambda; it also keeps the click from using a null
    // pointer.
    const auto press = [&](const QString &edit) {
        auto *button = form.findChild<QToolButton *>(edit + u"Button"_s);
        ASSERT_TRUE(button) << edit.toStdString();
        button->click();
    };
    // Level 2 offers the children of A only; cancelled, then chosen.
    QStringList offered;
    // Registered before the press, because the click runs the dialog and returns only after it
    // closes. The list is read while the dialog is up, when the filter by parent is in force, and
    // then cancelled.
    whenModalShows([&](QWidget &modal) {
        auto &list = module<core::modules::TDM2>().fftTypOpr2;
        for (list.first(); !list.eof(); list.next())
            offered.append(list[u"Typ2"_s].asString());
        static_cast<QDialog &>(modal).reject();
    });
    press(u"RxDBComboEdit2"_s);
    EXPECT_EQ(offered, QStringList{u"B"_s});
    EXPECT_TRUE(value(u"TypOpr2"_s).toString().isEmpty());
    // Accepting takes the list's current row. B is the only one offered, so no row has to be
    // sought first.
    whenModalShows([&](QWidget &modal) { static_cast<QDialog &>(modal).accept(); });
    press(u"RxDBComboEdit2"_s);
    EXPECT_EQ(db().scalar(u"SELECT TypOpr2 FROM Udrzby WHERE ProfPC = 5"_s).toString(), u"B"_s);

    // The downtime type ticks "naplnit do MTBF" for a failure and clears it otherwise.
    for (const auto &[type, failure] : {std::pair{u"P"_s, true}, std::pair{u"S"_s, false}}) {
        SCOPED_TRACE(type.toStdString());
        // Both downtime types are offered here, so the handler moves the list to the wanted row
        // before accepting. P goes first and S second, so the tick is seen going on and then off
        // again.
        whenModalShows([&](QWidget &modal) {
            ASSERT_TRUE(module<core::modules::TDMdiag>().fftCisProstoj.locate(u"Typ"_s, {type}));
            static_cast<QDialog &>(modal).accept();
        });
        press(u"RxDBComboEdit8"_s);
        EXPECT_EQ(value(u"TypProstoje"_s).toString(), type);
        EXPECT_EQ(form.mainPage()->mtbfBox()->isChecked(), failure);
    }
}

// "Popis údržby" shows the kind's description; "zkopírovat popis údržby"
// puts it into the note where the caret stands, and the record keeps it.
TEST_P(EntryDetailTest, TheKindsDescriptionIsCopiedIntoTheNoteAtTheCaret)
{
    insertRow(
        u"StupneUdrzby"_s,
        {{u"Nazev"_s, u"Revize1"_s}, {u"Interval"_s, 30}, {u"Popis"_s, u"Zkontrolovat ložiska"_s}});
    record5();
    set({{u"Poznamka"_s, u"Před. Po."_s}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.show();
    // Focus and caret work as they do for a user only in an active window, so the form is shown
    // and activated before the note is touched.
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.kindDescription()->toPlainText(), u"Zkontrolovat ložiska"_s);
    EXPECT_EQ(form.pages()->indexOf(form.kindDescription()) >= 0, true);
    auto *fields = form.findChild<ui::forms::FieldForm *>();
    ASSERT_TRUE(fields);
    auto *note = qobject_cast<QPlainTextEdit *>(fields->editor(u"Poznamka"_s)->editor());
    ASSERT_TRUE(note);
    QTextCursor caret = note->textCursor();
    // Position 6 lies just after "Před. ", five characters and a space. The description must land
    // between the two parts of the note and not at its end or in place of it.
    caret.setPosition(6);
    note->setTextCursor(caret);
    auto *link = form.findChild<QPushButton *>(u"lPrihlUIS"_s);
    ASSERT_TRUE(link);
    link->click();
    // The text has to be in the record's field already, before the post. A change made only in the
    // editor would be lost when the record is saved.
    EXPECT_EQ(value(u"Poznamka"_s).toString(), u"Před. Zkontrolovat ložiskaPo."_s);
    record().post();
    EXPECT_EQ(db().scalar(u"SELECT Poznamka FROM Udrzby WHERE ProfPC = 5"_s).toString(),
              u"Před. Zkontrolovat ložiskaPo."_s);
}

// Leaving the editors runs their rules: a changed start date carries the
// other dates, one merely passed through leaves them.
TEST_P(EntryDetailTest, LeavingAChangedStartDateCarriesTheOtherDates)
{
    record5();
    set({{u"Datum"_s, on(3, 1)}, {u"DatKonec"_s, on(3, 3)}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    form.show();
    QApplication::setActiveWindow(&form);
    auto *fields = form.findChild<ui::forms::FieldForm *>();
    ASSERT_TRUE(fields);
    auto *start = qobject_cast<QDateTimeEdit *>(fields->editor(u"Datum"_s)->editor());
    QWidget *other = fields->editor(u"Popis40"_s)->editor();
    ASSERT_TRUE(start && other);
    // Leaving an editor is simulated by moving the focus to another field. The events are run
    // twice, so that work queued by the focus change, and work which that queues in turn, is done
    // before the checks.
    const auto leave = [&] {
        other->setFocus();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    start->setFocus();
    QCoreApplication::processEvents();
    leave();
    // The end date of 3 March differs from the start and must survive a visit without a change.
    // Otherwise tabbing through the form would shorten any work lasting several days.
    EXPECT_EQ(value(u"DatKonec"_s).toDateTime(), on(3, 3)) << "passed through";
    start->setFocus();
    QCoreApplication::processEvents();
    // The start moves to 2 March, and this time the end follows from 3 March to 2 March, though it
    // was still after the new start.
    start->setDate(QDate(2025, 3, 2));
    leave();
    EXPECT_EQ(value(u"Datum"_s).toDateTime(), on(3, 2));
    EXPECT_EQ(value(u"DatKonec"_s).toDateTime(), on(3, 2));
}

// A task's photo that cannot be read is said so and the viewer hidden.
TEST_P(EntryDetailTest, ATaskPhotoThatCannotBeReadIsSaidSo)
{
    record5();
    insertRow(u"CisUkony"_s,
              {{u"KodUkon"_s, u"T1"_s},
               {u"NazevUkon"_s, u"Mazání"_s},
               {u"Format"_s, u"Num"_s},
               {u"Foto"_s, QByteArray("not a picture")}});
    insertRow(u"UkonyUdrzby"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodUkon"_s, u"T1"_s},
               {u"NazevUkon"_s, u"Mazání"_s},
               {u"Format"_s, u"Num"_s}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    core::data::TableDataset &tasks = module<core::modules::TDM2>().fftUkonyUdrzby;
    // The task row was inserted by SQL, so the dataset is read again or opened to have it as the
    // current row; the photo shown belongs to that row.
    tasks.isActive() ? tasks.refresh() : tasks.open();
    ASSERT_FALSE(tasks.isEmpty());
    form.tasksPage()->showTaskPhoto();
    EXPECT_EQ(prompt.lastText(), u"Could not load image"_s);
    EXPECT_FALSE(form.tasksPage()->photo()->isVisible());

    // "X" on the photo puts the task grid back on its first column.
    ui::forms::DatasetGrid *grid = form.tasksPage()->grid();
    // The grid is put on its third column first, so the return to column 0 can be seen. The row
    // has to stay, as closing the photo must not move the user to another task.
    grid->setCurrentIndex(grid->model()->index(0, 2));
    Q_EMIT static_cast<maintenance::forms::KindTaskPicture *>(form.tasksPage()->photo())
        ->closeRequested();
    EXPECT_EQ(grid->currentIndex().column(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

// A read-only user, whose tables the entry made writable, picks a module from
// a list that cannot be written while it shows.
TEST_P(EntryDetailTest, AReadOnlyUsersModulePickerCannotWriteTheList)
{
    record5();
    insertRow(u"Moduly"_s,
              {{u"SkMod"_s, u"S1"_s}, {u"KodModul"_s, u"M3"_s}, {u"NazevModul"_s, u"Ventil"_s}});
    EntryState::Flags flags;
    // Marks an entry whose user may only read, with the tables opened for writing just for this
    // entry. The module list is thus writable when the form starts, and the picker has to lock it
    // itself.
    flags.readOnlyLifted = true;
    maintenance::entry::TfrmZapisUdrzby form(
        *context, window->shell(), opener, EntryState::fromCurrentPlanRow(*context->modules, flags),
        window.get());
    core::data::TableDataset &modules = module<core::modules::TDM>().nxModuly;
    bool readOnlyWhileShown = false;
    whenModalShows([&](QWidget &modal) {
        // The lock lasts only while the picker shows, so it is noted inside the handler; after the
        // click the list is writable again. The dialog is cancelled to show that the lock is also
        // lifted on that way out.
        readOnlyWhileShown = modules.isReadOnly();
        static_cast<QDialog &>(modal).reject();
    });
    auto *button = form.findChild<QToolButton *>(u"JvDBComboModulButton"_s);
    ASSERT_TRUE(button);
    button->click();
    EXPECT_TRUE(readOnlyWhileShown);
    EXPECT_FALSE(modules.isReadOnly()) << "writable again for the entry";
    EXPECT_TRUE(value(u"KodModul"_s).toString().isEmpty()) << "cancelled";
}

// The report button offers the machine's reports only; the choice links the record.
TEST_P(EntryDetailTest, TheReportButtonOffersTheMachinesReports)
{
    record5();
    // Report 78 belongs to a second machine, which is there only to prove that its report is left
    // out.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 77}, {u"EvidCislo"_s, u"M1"_s}});
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 78}, {u"EvidCislo"_s, u"M2"_s}});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    auto *button = form.findChild<QToolButton *>(u"RxDBComboHlasButton"_s);
    ASSERT_TRUE(button);
    QList<int> offered;
    whenModalShows([&](QWidget &modal) {
        auto &reports = module<core::modules::TDMdiag>().fftHlaseniAll;
        for (reports.first(); !reports.eof(); reports.next())
            offered.append(reports[u"PorHlas"_s].asInt());
        // Accepting takes the current row, and the loop above has run the dataset to its end, so
        // it is moved back to report 77 first.
        ASSERT_TRUE(reports.locate(u"PorHlas"_s, {77}));
        static_cast<QDialog &>(modal).accept();
    });
    button->click();
    EXPECT_EQ(offered, QList<int>{77});
    EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM Udrzby WHERE ProfPC = 5"_s).toInt(), 77);
}

// With "Naplnit mne jako pracovníka" in the user's settings the user is
// filled in once the work interval is left, and by the save when missing.
TEST_P(EntryDetailTest, TheUsersSettingFillsTheUserInWhenTheIntervalIsLeftAndOnSave)
{
    record5();
    // The setting belongs to the user and not to the whole program, so it is switched on under the
    // code of the user signed in.
    db().exec(u"UPDATE UisParam SET NaplnitMnePrac = ? WHERE KodUIS = ?"_s,
              {true, module<core::modules::TDM>().loggedUserCode()});
    signedInAs(11);
    set({{u"Datum"_s, on(3, 1)},
         {u"Zacatek"_s, QTime(8, 0)},
         {u"DatKonec"_s, on(3, 1)},
         {u"Konec"_s, QTime(10, 0)}});
    // With the setting on, the same call that gives false in the duration test gives true, which
    // tells the caller that the user is to be filled in.
    EXPECT_TRUE(times().workIntervalLeft());

    EntryState state = EntryState::fromCurrentPlanRow(*context->modules);
    // Queued ahead for a question put during the checks, so that the run does not depend on a
    // default answer.
    prompt.queueAnswer(core::Prompt::Answer::No);
    maintenance::entry::SaveChecks(*context->modules, prompt, state).run();
    const QList<QVariantList> rows = workerRows();
    // One row only, from 08:00 to 10:00 with 2 hours: the work stays within a day, so there is no
    // midnight to split it at.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1].toTime(), QTime(8, 0));
    EXPECT_DOUBLE_EQ(rows[0][3].toDouble(), 2.0);
}

// As a user meets it: "Kartastroje1", "Plán údržeb", "Zapsat údržbu", then
// the main tab's buttons.
TEST_P(EntryDetailTest, TheEntrysButtonsFillTheUserAndCopyTheWorkIntoTheDowntime)
{
    // Only the plan row is prepared, without record5, because here the record must come into being
    // by the user's own path through the plan tab. The planned 22:00 to 06:00 gives the new record
    // its 8 hours.
    planRow(5,
            {{u"DatumP"_s, at(2)},
             {u"DatumStart"_s, at(2, 22)},
             {u"DatumFinish"_s, at(3, 6)},
             {u"Options"_s, 2}});
    signedInAs(11);
    QPushButton *write = nullptr;
    // The helper has fatal checks of its own, and a fatal failure ends only the function it occurs
    // in. This wrapper makes it end the test as well.
    ASSERT_NO_FATAL_FAILURE(write = planTabWriteButton(5));
    ASSERT_TRUE(write && write->isEnabled());

    // All checks of the form sit in the handler below. If no form opened they would be skipped
    // without a sound, so the flag is tested at the end.
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        shown = true;
        auto *form = qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(&modal);
        ASSERT_TRUE(form);
        EXPECT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), 8.0);
        auto *me = form->findChild<QPushButton *>(u"btnNaplnitMne"_s);
        ASSERT_TRUE(me);
        me->click();
        EXPECT_EQ(form->pages()->currentWidget()->objectName(), u"TabSheet17"_s)
            << "the workers show";
        const QList<QVariantList> rows = workerRows();
        // The planned work crosses one midnight, which gives two rows: 22:00 to midnight with 2 h
        // and midnight to 06:00 with 6 h.
        ASSERT_EQ(rows.size(), 2);
        EXPECT_DOUBLE_EQ(rows[0][3].toDouble(), 2.0);
        EXPECT_DOUBLE_EQ(rows[1][3].toDouble(), 6.0);

        auto *copy = form->findChild<QPushButton *>(u"JvLabel1"_s);
        ASSERT_TRUE(copy);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        copy->click();
        EXPECT_DOUBLE_EQ(value(u"Prostoj"_s).toDouble(), 8.0);
        EXPECT_EQ(value(u"DatKonecP"_s).toDateTime(), at(3));
        EXPECT_EQ(value(u"KonecP"_s).toTime(), QTime(6, 0));

        // "Další prostoje": the record's downtime goes to the machine's rows
        // first; a row added in the list adds its hours to the record.
        auto *further = form->findChild<QPushButton *>(u"LMDButton60"_s);
        ASSERT_TRUE(further && further->isEnabled());
        further->click();
        // The record's downtime has to be written to the journal before the list can open, and
        // that needs a downtime type. Without one the press ends in this message, and no window
        // opens.
        EXPECT_TRUE(prompt.lastText().startsWith(u"Není vyplněn Typ prostoje!"_s))
            << prompt.lastText().toStdString();
        insertRow(u"CisProstoj"_s,
                  {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
        set({{u"TypProstoje"_s, u"P"_s}});
        bool listed = false;
        // The next press opens two windows, one inside the other: this list, and the type picker
        // that it opens in turn. Both handlers are registered before the press, in the order in
        // which the windows appear.
        whenModalShows([&](QWidget &list) {
            listed = true;
            auto &downtimes = dynamic_cast<maintenance::entry::TfrmUdrzbyProstoj &>(list);
            core::data::Dataset &rows = downtimes.dataset();
            EXPECT_EQ(rows.recordCount(), 2) << "22:00 to midnight, midnight to 06:00";
            rows.append();
            rows[u"VyrDat"_s] = QDate(2025, 1, 3);
            rows[u"CasProstOd"_s] = QTime(10, 0);
            rows[u"CasProstDo"_s] = QTime(11, 30);
            // The length is worked out as soon as both times are in, before the row is posted:
            // 10:00 to 11:30 gives 1:30.
            EXPECT_EQ(rows[u"DelkaProstoje"_s].asTime(), QTime(1, 30));
            EXPECT_EQ(rows[u"PorHlas"_s].value().toInt(), 0) << "the record has no report";
            // Opens the picker whose OK button the second handler presses. With the type comes its
            // failure flag, checked two lines further on.
            downtimes.pickers().chooseTypProstoje();
            EXPECT_EQ(rows[u"TypProstoje"_s].asString(), u"P"_s);
            EXPECT_TRUE(rows[u"JePorucha"_s].asBool());
            downtimes.backButton()->click();
        });
        whenModalShows([](QWidget &types) { types.findChild<QPushButton *>(u"btnOK"_s)->click(); });
        further->click();
        EXPECT_TRUE(listed);
        // Two rows from the record's own downtime, split at midnight, and the one added in the
        // list.
        EXPECT_EQ(count(u"StrSledPro"_s), 3);
        // The two rows from the record come to 8 h less a second, about 7.9997 h. With the added
        // 1.5 h that is 9.4997, which has to be rounded to give 9.5.
        EXPECT_DOUBLE_EQ(value(u"Prostoj"_s).toDouble(), 9.5) << "8 h less a second, and 1.5 h";
        EXPECT_TRUE(record().isEditing()) << "the entry keeps its record in edit";
        // Closes the entry form from inside its own handler, which lets the click on the write
        // button below return.
        modal.close();
    });
    write->click();
    // On failure the prompt's texts are printed, as a message given in place of the form is the
    // likeliest clue to why it did not open.
    EXPECT_TRUE(shown) << prompt.texts().join(u'|').toStdString();
}

// Supplies the backends as parameters for the tests written with TEST_P, which would not run
// without them. The two rule suites at the top use TEST and run once.
VELMARIS_INSTANTIATE_BACKENDS(EntryDetailTest);

} // namespace
