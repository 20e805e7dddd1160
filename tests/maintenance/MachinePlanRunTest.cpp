/*
 * Runs MachinePlanRun against a database and checks the plan it leaves behind. SetUp gives M1 two
 * stepped levels and M2 none; the tests add older plan rows, run the planning for a machine and
 * compare the new rows by kind, number and day offset from the fixture's date. Besides the dates
 * they cover what must survive a run: rows of other origin, moved items with their resources, the
 * number counter and the filters of the shared plan cursors. The marking of the next row to record
 * is tested after a run and on its own. A refused or failing machine must keep its old plan.
 */
#include "ModuleFixture.h"

#include "core/data/Field.h"
#include "core/data/TableWrites.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMplan.h"
#include "core/planitems/DayValue.h"
#include "core/schema/SchemaCatalog.h"
#include "maintenance/planning/MachinePlanRun.h"
#include "maintenance/planning/NextRowMarking.h"
#include "maintenance/planning/NonSteppedPlanners.h"
#include "maintenance/planning/PlanSnapshots.h"

#include <QDateTime>

#include <functional>
#include <stdexcept>

using namespace core::modules;
using namespace maintenance::planning;
using namespace Qt::StringLiterals;

namespace {

// The fixture's clock stands on 26 March 2024.
QDateTime at(int days)
{
    return QDateTime(QDate(2024, 3, 26).addDays(days), QTime(0, 0));
}

// The reverse of at(): turns a day value into days from the fixture's date, so 30 means 25 April
// 2024. The cast drops a fraction of a day.
int offset(double day)
{
    return int(day - core::planitems::DayValue::fromDate(QDate(2024, 3, 26)));
}

// Fails in the middle of a machine, after the stepped series were planned.
class FailingPlanners final : public NonSteppedPlanners
{
public:
    void PlanujDiagnostikyNew(const MachineSettings &, PlanWork &) override { }
    void PlanujNestupnoviteNew(const MachineSettings &, PlanWork &) override
    {
        // The test expects this very type, so the run has to pass the exception on after undoing
        // its work.
        throw std::runtime_error("injected");
    }
};

class MachinePlanRunTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Plan"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"Hlaseni"_s,
                      u"Pracovnici"_s, u"StrojeProf"_s, u"StrojeRadyStup"_s, u"Zarazky"_s,
                      u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s, u"DGoStavy"_s, u"DGoOdecty"_s,
                      u"PlanOdstavLin"_s, u"Udrzby"_s, u"UdrzbyA"_s});
        // Planning 365 days ahead sets the number of rows expected below: an interval of 90 days
        // gives four, on days 90, 180, 270 and 360.
        insertRow(u"Param"_s,
                  {{u"JePlanDleCIP"_s, false}, {u"IsPlanNazev"_s, false}, {u"PlanovatDnu"_s, 365}});
        for (const QString &kind : {u"L1"_s, u"L2"_s, u"R1"_s, u"Mazání"_s})
            insertRow(u"StupneUdrzby"_s,
                      {{u"Nazev"_s, kind},
                       {u"Interval"_s, 30},
                       {u"RidU"_s, u"KAL"_s},
                       {u"DniPred"_s, 2}});
        // Both levels were last done on day 0 with number 0, so L1 falls due on days 30, 60 and 90
        // with numbers 1, 2 and 3, and L2 first on day 90.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"BodOdstavky"_s, u"B1"_s},
                   {u"NazevUdrzba1"_s, u"L1"_s},
                   {u"DatumUdrzba1"_s, at(0)},
                   {u"Interval1"_s, 30},
                   {u"PCUdrzba1"_s, 0},
                   {u"NazevUdrzba2"_s, u"L2"_s},
                   {u"DatumUdrzba2"_s, at(0)},
                   {u"Interval2"_s, 90},
                   {u"PCUdrzba2"_s, 0}});
        // M2 has no maintenance of its own and serves as the machine whose plan M1's run must not
        // touch.
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}});
        modules->create<TDM>();
        modules->create<TDMLookUp>();
        plan = &modules->create<TDMplan>();
    }

    // Puts a row straight into Plan, as an earlier run or a user would have left it. Both dates
    // fall on the given day unless the extra values say otherwise.
    void planRow(const QString &machine, const QString &kind, int pc, int day,
                 QVariantMap more = {})
    {
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"Nazev"_s, u"Lis"_s},
                        {u"DruhUdrzby"_s, kind},
                        {u"PC"_s, pc},
                        {u"Datum"_s, at(day)},
                        {u"DatumP"_s, at(day)},
                        {u"Stupen"_s, 1},
                        {u"JeVynech"_s, false}};
        // QVariantMap::insert replaces a value already there, which lets a test override a default
        // such as DatumP.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            row.insert(it.key(), it.value());
        insertRow(u"Plan"_s, row);
    }

    // Every plan row, by machine, kind and number.
    std::vector<PlanItem> rows(const QString &machine = u"M1"_s)
    {
        std::vector<PlanItem> all;
        for (const PlanItem &i : PlanSnapshots::items(plan->RVplan))
            if (i.machine == machine)
                all.push_back(i);
        // The tests pick items by index, so the order must not depend on the cursor: sorted by
        // kind and number, the third item of a kind has the third lowest number.
        std::sort(all.begin(), all.end(), [](const PlanItem &a, const PlanItem &b) {
            return std::tie(a.kind, a.number) < std::tie(b.kind, b.number);
        });
        return all;
    }

    // Works on M1, the default machine of rows().
    std::vector<PlanItem> ofKind(const QString &kind)
    {
        std::vector<PlanItem> all = rows();
        std::erase_if(all, [&](const PlanItem &i) { return i.kind != kind; });
        return all;
    }

    // Belongs to modules and is not deleted here. It is set at the end of SetUp and stays null
    // when the test is skipped.
    TDMplan *plan = nullptr;
};

TEST_P(MachinePlanRunTest, AMachineIsPlannedAndWhatOthersOwnStays)
{
    // Orders and deployments are not made by this run and have to stay. The generated row with
    // number 40 and the row without a type have to go.
    planRow(u"M1"_s, u"Zakázka"_s, 3, 5, {{u"TypUdr"_s, u"Zakazka"_s}});
    planRow(u"M1"_s, u"Nasazení"_s, 4, 6, {{u"TypUdr"_s, u"Nasazovani"_s}});
    planRow(u"M1"_s, u"L1"_s, 40, 7, {{u"TypUdr"_s, u"Stupnovita"_s}});
    planRow(u"M1"_s, u"Staré"_s, 1, 8, {{u"TypUdr"_s, QVariant()}});
    planRow(u"M2"_s, u"L1"_s, 9, 9);
    // The level-1 item 2 was moved from day 60 to day 65 and placed in the
    // scheduler.
    planRow(u"M1"_s, u"L1"_s, 2, 60,
            {{u"DatumZmena"_s, at(65)},
             {u"DatumPuv"_s, at(60)},
             {u"DatumP"_s, at(65)},
             {u"TypUdr"_s, u"Stupnovita"_s},
             {u"DatumStart"_s, at(65).addSecs(8 * 3600)},
             {u"DatumFinish"_s, at(65).addSecs(10 * 3600)},
             {u"Message"_s, u"ráno"_s},
             {u"LabelColor"_s, 77}});
    // A kept resource of that item.
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"L1"_s},
               {u"ProfPC"_s, 2},
               {u"KodProfs"_s, u"ZAM"_s}});

    // Expected to rebuild M1's stepped rows while putting the moved item and its scheduler data
    // back in place.
    EXPECT_TRUE(MachinePlanRun(*modules).runOne(u"M1"_s));

    const std::vector<PlanItem> higher = ofKind(u"L2"_s);
    // 90, 180, 270 and 360 lie within the 365 days, 450 does not.
    ASSERT_EQ(higher.size(), 4u);
    EXPECT_EQ(offset(higher.front().planned), 90);
    EXPECT_EQ(offset(higher.front().notice), 88) << "two days' notice of the kind";

    const std::vector<PlanItem> lower = ofKind(u"L1"_s);
    ASSERT_FALSE(lower.empty());
    EXPECT_EQ(lower[0].number, 1u);
    EXPECT_EQ(offset(lower[0].date), 30);
    // The item keeps number 2, its new day 65 and its original day 60. The planned date follows
    // the new day.
    const PlanItem &moved = lower[1];
    EXPECT_EQ(moved.number, 2u);
    EXPECT_EQ(offset(moved.changed), 65);
    EXPECT_EQ(offset(moved.before), 60);
    EXPECT_EQ(offset(moved.planned), 65);
    EXPECT_EQ(moved.message.toString(), u"ráno"_s) << "the scheduler data come back";
    EXPECT_EQ(moved.labelColour.toInt(), 77);
    EXPECT_EQ(moved.start, core::planitems::DayValue::fromDateTime(at(65).addSecs(8 * 3600)));
    // Counted from the moved date the next one is due on day 95: the level-2
    // item on day 90 includes it.
    EXPECT_TRUE(lower[2].skipped);
    EXPECT_EQ(offset(lower[2].date), 90);
    // The count goes on from the included item on day 90, not from day 95: 90 + 30 = 120.
    EXPECT_EQ(offset(lower[3].date), 120);
    for (const PlanItem &i : lower)
        EXPECT_NE(i.number, 40u) << "the old generated row is gone";
    // The item kept its number, so its resource row has to keep pointing to 2.
    EXPECT_EQ(scalar(u"SELECT ProfPC FROM PlanProfs"_s).toInt(), 2);

    const std::vector<PlanItem> all = rows();
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const PlanItem &i) { return i.kind == u"Staré"_s; }),
              0);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const PlanItem &i) {
                                return i.kindType == u"Zakazka"_s || i.kindType == u"Nasazovani"_s;
                            }),
              2);
    EXPECT_EQ(rows(u"M2"_s).size(), 1u) << "another machine's plan stays";
    EXPECT_FALSE(plan->fftPlan.requiredCondition()) << "the cursors' filters are back";
    EXPECT_FALSE(plan->RVplan.requiredCondition());

    // The next rows to record: level 1's first row (day 30).
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Plan WHERE JeKzapisu = ?"_s, {true}).toInt(), 1);
    // The levels of one series share a single mark: L1 on day 30 comes before L2 on day 90, so L2
    // gets none.
    EXPECT_EQ(scalar(u"SELECT PC FROM Plan WHERE JeKzapisu = ?"_s, {true}).toInt(), 1);
}

// The new rows are numbered from the table's counter as inserts one by one
// would number them: right after the last number given, without a gap, and
// the counter left at the last, so the next row takes the one after.
TEST_P(MachinePlanRunTest, TheNewRowsTakeTheNumbersTheCounterWouldGive)
{
    planRow(u"M2"_s, u"L1"_s, 1, 9);
    planRow(u"M1"_s, u"L1"_s, 40, 7, {{u"TypUdr"_s, u"Stupnovita"_s}});
    planRow(u"M1"_s, u"Zakázka"_s, 3, 5, {{u"TypUdr"_s, u"Zakazka"_s}});
    core::schema::SchemaCatalog catalog(db());
    // Three rows were inserted, so the counter stands at 3 and the first new row has to get 4.
    const qint64 before = catalog.counter(u"Plan"_s).value_or(-1);
    ASSERT_EQ(before, 3);

    ASSERT_TRUE(MachinePlanRun(*modules).runOne(u"M1"_s));

    // Collects the IDs of M1's stepped rows. The old row 40 has ID 2 and would come first if it
    // were still there, failing the comparison with 4.
    std::vector<qint64> numbers;
    const auto rows = db().select(u"SELECT ID FROM Plan WHERE EvidCisloStroje = ? AND "
                                  "TypUdr = ? ORDER BY ID"_s,
                                  {u"M1"_s, u"Stupnovita"_s});
    while (rows->next())
        numbers.push_back(rows->value(0).toLongLong());
    // With fewer rows the check for gaps would prove little.
    ASSERT_GT(numbers.size(), 2u);
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], before + 1 + qint64(i)) << "row " << i;
    // The run has to move the counter on by the number of rows written, or the next insert would
    // take a number already used.
    EXPECT_EQ(catalog.counter(u"Plan"_s), before + qint64(numbers.size()));
    EXPECT_EQ(scalar(u"SELECT ID FROM Plan WHERE TypUdr = ?"_s, {u"Zakazka"_s}).toLongLong(), 3)
        << "a kept row keeps its number";

    // An ordinary insert after the run proves that the stored counter is really the one in use.
    planRow(u"M2"_s, u"L1"_s, 2, 10);
    EXPECT_EQ(scalar(u"SELECT ID FROM Plan WHERE EvidCisloStroje = ? AND PC = ?"_s, {u"M2"_s, 2})
                  .toLongLong(),
              before + qint64(numbers.size()) + 1);
}

TEST_P(MachinePlanRunTest, AMovedItemBehindAnIncludedOneTakesTheNextNumberWithItsResources)
{
    // The third item, due on day 90, was moved to day 100 before the run.
    planRow(u"M1"_s, u"L1"_s, 3, 90,
            {{u"DatumZmena"_s, at(100)}, {u"DatumPuv"_s, at(90)}, {u"DatumP"_s, at(100)}});
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"L1"_s},
               {u"ProfPC"_s, 3},
               {u"KodProfs"_s, u"ZAM"_s}});
    ASSERT_TRUE(MachinePlanRun(*modules).runOne(u"M1"_s));
    const std::vector<PlanItem> lower = ofKind(u"L1"_s);
    ASSERT_GE(lower.size(), 4u);
    // L1 falls on days 30, 60 and 90. Day 90 is also L2's, so the new item 3 is included there,
    // and the moved item follows it as number 4 on day 100.
    EXPECT_TRUE(lower[2].skipped) << "day 90 goes with level 2";
    EXPECT_EQ(offset(lower[3].changed), 100);
    EXPECT_EQ(lower[3].number, 4u);
    // The resource has to go from 3 to 4 with its item, or it would end up with the included one.
    EXPECT_EQ(scalar(u"SELECT ProfPC FROM PlanProfs"_s).toInt(), 4);
}

TEST_P(MachinePlanRunTest, FurtherSeriesCountOnTheirOwnAndMarkingTwiceChangesNothing)
{
    // A further series, last done ten days ago with number 10 and an interval of 60. Its first
    // item is therefore number 11 on day -10 + 60 = 50.
    insertRow(u"StrojeRadyStup"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Rada"_s, 2},
               {u"NazevUdrzba1"_s, u"R1"_s},
               {u"DatumUdrzba1"_s, at(-10)},
               {u"Interval1"_s, 60},
               {u"PCUdrzba1"_s, 10}});
    ASSERT_TRUE(MachinePlanRun(*modules).runOne(u"M1"_s));
    const std::vector<PlanItem> further = ofKind(u"R1"_s);
    ASSERT_FALSE(further.empty());
    EXPECT_EQ(further.front().number, 11u);
    EXPECT_EQ(offset(further.front().date), 50);
    // Further items carry the number of their series, those of the machine's own levels carry 0.
    for (const PlanItem &i : further)
        EXPECT_EQ(i.series, 2);
    for (const PlanItem &i : ofKind(u"L1"_s))
        EXPECT_EQ(i.series, 0);

    // Ordered by kind, so that the list can be compared as a whole.
    const QString marked = u"SELECT DruhUdrzby, PC FROM Plan WHERE JeKzapisu = ? ORDER BY 1"_s;
    const auto marks = [&] {
        QStringList list;
        const auto found = modules->context().connection.select(marked, {true});
        while (found->next())
            list.append(found->value(0).toString() + u'/' + found->value(1).toString());
        return list;
    };
    // One mark for each series: the first item of the machine's own and the first of the further
    // one.
    EXPECT_EQ(marks(), (QStringList{u"L1/1"_s, u"R1/11"_s}));
    // Marking again must come to the same rows, neither adding a mark nor moving one on.
    NextRowMarking::OznacJeKzapisu(*modules, u"M1"_s);
    EXPECT_EQ(marks(), (QStringList{u"L1/1"_s, u"R1/11"_s}));
}

TEST_P(MachinePlanRunTest, ARowTakesItsKindsValuesAndTheSettingsWhileTheyAreHeldAndAfter)
{
    // Changes a table past the cursors and then announces it, so that values they took from it
    // count as out of date.
    const auto write = [&](const QString &table, const QString &sql, const QVariantList &values) {
        modules->context().connection.exec(sql, values);
        // As the register saving them tells the cursors.
        core::data::TableWrites::of(modules->context().connection, table).announce(nullptr);
    };
    const auto setDays = [&](const QString &kind, int days) {
        write(u"StupneUdrzby"_s, u"UPDATE StupneUdrzby SET DniPred = ? WHERE Nazev = ?"_s,
              {days, kind});
    };
    // A new row of the kind: the notice days it takes and its caption.
    const auto rowOf = [&](const QString &kind) {
        // Appends a row, sets machine, name and kind, and reads back the notice days and the
        // caption that were filled in from them. The cancel throws the row away, so the plan does
        // not grow.
        core::data::TableDataset &row = plan->fftPlan;
        if (!row.isActive())
            row.open();
        row.append();
        row[u"EvidCisloStroje"_s] = u"M1"_s;
        row[u"Nazev"_s] = u"Lis"_s;
        row[u"DruhUdrzby"_s] = kind;
        const QString taken =
            QString::number(row[u"DniPred"_s].asInt()) + u' ' + row[u"Caption"_s].asString();
        row.cancel();
        return taken;
    };
    setDays(u"L1"_s, 3);
    setDays(u"L2"_s, 6);
    {
        // While this object lives, values read for a row may be reused for the next ones. The
        // closing brace ends that, before the settings are changed below.
        const core::modules::plan::HeldReads::Hold held(plan->heldReads);
        // The kinds alternate, so a value held for one must not be handed to another. A kind that
        // is not in the register gets 0 days of notice.
        for (const auto &[kind, taken] : {std::pair{u"L1"_s, u"3 M1 (L1)"_s},
                                          {u"L2"_s, u"6 M1 (L2)"_s},
                                          {u"L1"_s, u"3 M1 (L1)"_s},
                                          {u"Neznámý"_s, u"0 M1 (Neznámý)"_s},
                                          {u"L2"_s, u"6 M1 (L2)"_s}})
            EXPECT_EQ(rowOf(kind), taken);
    }
    setDays(u"L1"_s, 9);
    // This setting switches the caption from the machine's number to its name, M1 to Lis.
    write(u"Param"_s, u"UPDATE Param SET IsPlanNazev = ?"_s, {true});
    EXPECT_EQ(rowOf(u"L1"_s), u"9 Lis (L1)"_s) << "read again once the hold is gone";
}

TEST_P(MachinePlanRunTest, AmongEqualDatesTheLowerNumberIsMarked)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    // Number 5 is inserted first, so taking the first row stored would mark the wrong one.
    for (int pc : {5, 4})
        planRow(u"M3"_s, u"L1"_s, pc, 20, {{u"TypUdr"_s, u"Stupnovita"_s}, {u"RidU"_s, u"KAL"_s}});
    NextRowMarking::OznacJeKzapisu(*modules, u"M3"_s);
    EXPECT_EQ(scalar(u"SELECT PC FROM Plan WHERE JeKzapisu = ?"_s, {true}).toInt(), 4);
    // A machine without rows must simply be passed over.
    NextRowMarking::OznacJeKzapisu(*modules, u"nobody"_s);
}

TEST_P(MachinePlanRunTest, TheDesktopAndTheDatabaseMarkingMarkTheSameRows)
{
    // A non-stepped kind and a repair kind assigned to the machine: only the
    // non-stepped kind's first row is the next to record.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    // The kinds differ in type alone. Both get item 1 on day 10 and item 2 on day 20, so a missing
    // mark for the repair is due to its type.
    for (const auto &[kind, type] :
         {std::pair{u"Mazání"_s, u"Nestupnovita"_s}, {u"Výměna"_s, u"Oprava"_s}}) {
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"M3"_s}, {u"IDstupneU"_s, kind}, {u"TypUdr"_s, type}});
        for (int pc : {1, 2})
            planRow(u"M3"_s, kind, pc, 10 * pc, {{u"TypUdr"_s, type}});
    }
    const QString marked =
        u"SELECT DruhUdrzby, PC FROM Plan WHERE EvidCisloStroje = ? AND JeKzapisu = ?"_s;
    // Two overloads of the same marking: one takes the modules and works with their cursors, the
    // other needs just a connection.
    const std::vector<std::pair<const char *, std::function<void()>>> markings{
        {"desktop", [&] { NextRowMarking::OznacJeKzapisu(*modules, u"M3"_s); }},
        {"database",
         [&] { NextRowMarking::OznacJeKzapisu(modules->context().connection, u"M3"_s); }}};
    for (const auto &[name, marking] : markings) {
        SCOPED_TRACE(name);
        // The marks are taken off and the change is announced, so the second marking cannot pass
        // on what the first one left behind.
        modules->context().connection.exec(u"UPDATE Plan SET JeKzapisu = ?"_s, {false});
        core::data::TableWrites::of(modules->context().connection, u"Plan"_s).announce(nullptr);
        marking();
        QStringList list;
        const auto found = modules->context().connection.select(marked, {u"M3"_s, true});
        while (found->next())
            list.append(found->value(0).toString() + u'/' + found->value(1).toString());
        EXPECT_EQ(list, QStringList{u"Mazání/1"_s});
    }
}

TEST_P(MachinePlanRunTest, RefusedMachinesAndFailuresLeaveThePlanAsItWas)
{
    // This row would be replaced by a successful run, so finding it alone with number 40 shows
    // that nothing was changed.
    planRow(u"M1"_s, u"L1"_s, 40, 7, {{u"TypUdr"_s, u"Stupnovita"_s}});
    const auto keptAsItWas = [&] {
        const std::vector<PlanItem> all = rows();
        return all.size() == 1 && all.front().number == 40;
    };
    // Without maintenance: only what others own stays.
    db().exec(u"UPDATE Stroje SET DatumUdrzba1 = NULL, DatumUdrzba2 = NULL, NazevUdrzba1 = NULL,"
              " NazevUdrzba2 = NULL WHERE EvidCislo = ?"_s,
              {u"M2"_s});
    planRow(u"M2"_s, u"Zakázka"_s, 1, 3, {{u"TypUdr"_s, u"Zakazka"_s}});
    planRow(u"M2"_s, u"L1"_s, 2, 3, {{u"TypUdr"_s, u"Stupnovita"_s}});
    // Having no maintenance is not a refusal: the run succeeds, removes the generated L1 row and
    // keeps the order.
    EXPECT_TRUE(MachinePlanRun(*modules).runOne(u"M2"_s));
    ASSERT_EQ(rows(u"M2"_s).size(), 1u);
    EXPECT_EQ(rows(u"M2"_s).front().kindType, u"Zakazka"_s);

    // A level with a date and no kind: the check refuses, the machine is named.
    db().exec(u"UPDATE Stroje SET NazevUdrzba2 = NULL WHERE EvidCislo = ?"_s, {u"M1"_s});
    // Emptied so that the lines counted below come from M1's run alone.
    listing.clear();
    EXPECT_FALSE(MachinePlanRun(*modules).runOne(u"M1"_s));
    EXPECT_TRUE(keptAsItWas());
    ASSERT_EQ(listing.lines().size(), 1) << "one line for a refused machine";
    EXPECT_TRUE(listing.lines().front().contains(u"M1: Lis"_s));
    // Planned without the check, the stored verdict still keeps it out.
    listing.clear();
    // The table was changed by SQL, so the cursor has to be read again. PlanujStrojNew takes no
    // machine: it plans the one on which this cursor stands.
    plan->fftStroje.refresh();
    ASSERT_TRUE(plan->fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
    MachinePlanRun(*modules).PlanujStrojNew();
    EXPECT_TRUE(keptAsItWas());
    ASSERT_EQ(listing.lines().size(), 1);
    EXPECT_TRUE(listing.lines().front().contains(u"M1: Lis"_s));

    // A failure in the middle of the machine undoes all of it.
    db().exec(u"UPDATE Stroje SET NazevUdrzba2 = ? WHERE EvidCislo = ?"_s, {u"L2"_s, u"M1"_s});
    // L2 has its name back, so the check passes and the failure happens during the planning
    // itself.
    FailingPlanners failing;
    EXPECT_THROW(MachinePlanRun(*modules, &failing).runOne(u"M1"_s), std::runtime_error);
    EXPECT_TRUE(keptAsItWas());
    // The undoing reaches beyond Plan: no row may be left in Zarazky either.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Zarazky"_s).toInt(), 0);
    // The cursor's condition has to be taken off on the way out of an exception too.
    EXPECT_FALSE(plan->fftPlan.requiredCondition());
}

// The plan cursors hold after a machine's run what they held before it:
// their own filter, on or off, and the rows it shows, read again.
TEST_P(MachinePlanRunTest, ThePlanCursorsComeBackWithTheirOwnFilter)
{
    planRow(u"M2"_s, u"R1"_s, 1, 10);
    // Of M2's two rows this one is hidden by the filter used below, which makes the difference
    // between one row and two.
    planRow(u"M2"_s, u"R1"_s, 2, 20, {{u"JeVynech"_s, true}});
    // The last case has a filter text that is switched off: the text has to come back as well,
    // without taking effect.
    const struct
    {
        QString text;
        bool filtered;
        int rowsOfM2; // what the cursor shows of the other machine's plan
    } cases[] = {
        {{}, false, 2},
        {u"[JeVynech] = false"_s, true, 1},
        {u"[JeVynech] = false"_s, false, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + (c.filtered ? " on" : " off"));
        for (core::data::TableDataset *cursor : {&plan->fftPlan, &plan->RVplan}) {
            // Switched off before the text is changed, because the cursor still has the state of
            // the previous case.
            cursor->setFiltered(false);
            cursor->setFilterText(c.text);
            cursor->setFiltered(c.filtered);
            if (!cursor->isActive())
                cursor->open();
        }
        ASSERT_TRUE(MachinePlanRun(*modules).runOne(u"M1"_s));
        for (core::data::TableDataset *cursor : {&plan->fftPlan, &plan->RVplan}) {
            EXPECT_EQ(cursor->filterText(), c.text);
            EXPECT_EQ(cursor->isFiltered(), c.filtered);
            EXPECT_FALSE(cursor->requiredCondition());
            int ofM2 = 0;
            int ofM1 = 0;
            // Walks through the rows the cursor shows, as a single record count would not tell the
            // two machines apart.
            for (cursor->first(); !cursor->eof(); cursor->next()) {
                const QString machine = (*cursor)[u"EvidCisloStroje"_s].asString();
                ofM2 += machine == u"M2"_s ? 1 : 0;
                ofM1 += machine == u"M1"_s ? 1 : 0;
            }
            EXPECT_EQ(ofM2, c.rowsOfM2);
            EXPECT_GT(ofM1, 0) << "the machine's new plan is read";
        }
    }
}

TEST_P(MachinePlanRunTest, NonSteppedKindsArePlannedWithTheMachine)
{
    // Last done on day -5 with an interval of 100, so the first item is due on day 95.
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M1"_s},
               {u"IDstupneU"_s, u"Mazání"_s},
               {u"PoslUdrzba"_s, at(-5)},
               {u"Interval"_s, 100},
               {u"TypUdr"_s, u"Nestupnovita"_s},
               {u"RidU"_s, u"KAL"_s},
               {u"PoslPC"_s, 9}});
    // The highest number recorded for this kind is 7, while StrojeProf says 9. The recorded one
    // wins: the items start at 8 and PoslPC is set to 7.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"Mazání"_s},
               {u"ProfPC"_s, 7}});
    ASSERT_TRUE(MachinePlanRun(*modules).runOne(u"M1"_s));
    const std::vector<PlanItem> items = ofKind(u"Mazání"_s);
    // The days checked go one item past the 365 planned: 295 is still inside, 395 is the first
    // beyond.
    ASSERT_EQ(items.size(), 4u) << "95, 195, 295 and 395 days ahead";
    EXPECT_EQ(items.front().number, 8u);
    EXPECT_EQ(offset(items.front().planned), 95);
    EXPECT_EQ(items.front().kindType, u"Nestupnovita"_s);
    EXPECT_EQ(scalar(u"SELECT PoslPC FROM StrojeProf"_s).toInt(), 7);
    // A non-stepped kind gets a mark of its own, apart from that of the stepped series.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Plan WHERE JeKzapisu = ? AND DruhUdrzby = ?"_s,
                     {true, u"Mazání"_s})
                  .toInt(),
              1);
}

// The tests above are written with TEST_P and run through an instantiation, so this line has to
// name the suite.
VELMARIS_INSTANTIATE_BACKENDS(MachinePlanRunTest);

} // namespace
