/*
 * Runs the planning data modules against a small seeded maintenance database and compares what
 * they derive or store with expected values. The fixture creates the tables, seeds settings, kinds
 * and one machine, then builds the modules and opens the machine cursor, so the tests start from
 * that shared state. One test writes plan items through the dataset cursor and again through
 * PlanItemDerivation, and requires equal results. The others drive the replanning steps on the
 * current machine or plan, or edit the settings record, and read the outcome back, partly by plain
 * SQL so that stored values count rather than cursor state.
 */
#include "ModuleFixture.h"

#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMplan.h"
#include "core/planitems/DayValue.h"
#include "maintenance/planning/MachineReplanSteps.h"
#include "maintenance/planning/PlanItemDerivation.h"
#include "maintenance/planning/PlanSnapshots.h"

#include <QDateTime>

using namespace core::modules;
using namespace maintenance::planning;
using namespace Qt::StringLiterals;

namespace {

// A day of May 2024, at midnight unless a time is given: may(3, 13) is 3 May 2024, 13:00. A day
// outside 1 to 31 gives an invalid date.
QDateTime may(int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, minute));
}

class PlanningDataTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp only ends that function, so it has to be tested here
        // before the database is touched.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Plan"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"Hlaseni"_s,
                      u"Pracovnici"_s, u"StrojeProf"_s, u"StrojeRadyStup"_s, u"Zarazky"_s});
        // Both switches start off; the derivation test overwrites them for each of its cases.
        insertRow(u"Param"_s, {{u"JePlanDleCIP"_s, false}, {u"IsPlanNazev"_s, false}});
        // The two kinds differ on purpose: this one has ImplHodin and no StartTime, the next one
        // the reverse, so the cases reach both ways of deriving start and finish.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Mazání"_s},
                   {u"Interval"_s, 30},
                   {u"RidU"_s, u"KAL"_s},
                   {u"ImplHodin"_s, 2.0},
                   {u"Prior"_s, u"A"_s},
                   {u"DniPred"_s, 3},
                   {u"KodModul"_s, u"HYDR"_s}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Revize"_s},
                   {u"Interval"_s, 90},
                   {u"RidU"_s, u"KAL"_s},
                   {u"StartTime"_s, QTime(6, 30)}});
        // This machine names no maintenance kind of its own, which the check test relies on for
        // its "without maintenance" line.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"L-01"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"Utvar"_s, u"U7"_s},
                   {u"Str01"_s, u"třída A"_s},
                   {u"ZodOsobaStroj"_s, 12}});
        dm = &modules->create<TDM>();
        lookUp = &modules->create<TDMLookUp>();
        plan = &modules->create<TDMplan>();
        // Opened after the seeding, so L-01 is in the cursor. A test that inserts further machines
        // has to refresh it first.
        plan->fftStroje.open();
    }

    // Copies the current record into a map keyed by field name, without moving the cursor; the
    // caller positions it beforehand.
    QVariantMap row(core::data::Dataset &rows)
    {
        QVariantMap values;
        for (int i = 0; i < rows.fieldCount(); ++i)
            values.insert(rows.fieldAt(i).name(), rows.fieldAt(i).value());
        return values;
    }

    // Plain pointers to objects created through the module container, not owned here. They stay
    // null when SetUp returns early.
    TDM *dm = nullptr;
    TDMLookUp *lookUp = nullptr;
    TDMplan *plan = nullptr;
};

struct DerivationCase
{
    const char *name;
    // Goes into JePlanDleCIP, and byName into IsPlanNazev. Both are bool, so the compiler would
    // not notice them being swapped.
    bool byCip;
    bool byName;
    QString kindType;
    QString kind;
    QDateTime planned;
    QDateTime moved; // a second planned date, when the item moves
    int number = 0;  // with saved scheduler data when 4
};

// Each case builds one item twice, by field assignments on fftPlan and by calls to
// PlanItemDerivation, with the same values in the same order. A rule changed on one side only
// shows up here as a difference.
TEST_P(PlanningDataTest, TheCursorsRulesAndTheLibraryDeriveEqualItems)
{
    // The saved record has the key L-01, Revize, 4. The cases with number 4 use that same machine,
    // kind and number, so the cursor side has a record to find.
    auto &saved = plan->RxMemPlan;
    saved.open();
    saved.append();
    saved[u"EvidCisloStroje"_s] = u"L-01"_s;
    saved[u"DruhUdrzby"_s] = u"Revize"_s;
    saved[u"PC"_s] = 4;
    saved[u"DatumRef"_s] = may(3);
    saved[u"EventType"_s] = 1;
    saved[u"Options"_s] = 5;
    saved[u"LabelColor"_s] = 4242;
    saved[u"Message"_s] = u"ranní směna"_s;
    saved[u"DatumStart"_s] = may(3, 13);
    saved[u"DatumFinish"_s] = may(4, 9);
    saved[u"Prior"_s] = u"C"_s;
    saved.post();
    // The same saved data in the form the library takes, filled by position. It has to be kept in
    // step with the record above, or the two sides start from different input.
    PlanItemDerivation::SavedEvent event{1,
                                         5,
                                         4242,
                                         u"ranní směna"_s,
                                         u"C"_s,
                                         {},
                                         core::planitems::DayValue::fromDateTime(may(3)),
                                         core::planitems::DayValue::fromDateTime(may(3, 13)),
                                         core::planitems::DayValue::fromDateTime(may(4, 9))};

    // An empty moved date is invalid and skips the second date assignment; "a repair moved" is set
    // to 10 May and then to 14 May, 08:00. The last case names a kind that StupneUdrzby does not
    // hold, so the library gets an empty map for it.
    const DerivationCase cases[] = {
        {"kind with a usual duration", false, false, u"Nestupnovita"_s, u"Mazání"_s, may(10), {}},
        {"the same under CIP", true, false, u"Nestupnovita"_s, u"Mazání"_s, may(10), {}},
        {"without duration, caption by name",
         false,
         true,
         u"Stupnovita"_s,
         u"Revize"_s,
         may(10),
         {}},
        {"a repair moved", false, false, u"Oprava"_s, u"Mazání"_s, may(10), may(14, 8)},
        {"saved scheduler data", false, false, u"Stupnovita"_s, u"Revize"_s, may(10), {}, 4},
        {"saved scheduler data under CIP",
         true,
         false,
         u"Stupnovita"_s,
         u"Revize"_s,
         may(10),
         {},
         4},
        {"unknown kind", false, false, u"Nestupnovita"_s, u"Neznámý"_s, may(11), {}},
    };
    core::data::TableDataset &rows = plan->fftPlan;
    rows.open();
    for (const DerivationCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are in the table before the record is appended, so they are already in
        // force when the fields are assigned.
        db().exec(u"UPDATE Param SET JePlanDleCIP = ?, IsPlanNazev = ?"_s, {c.byCip, c.byName});
        // The engine's order of writing an item.
        rows.append();
        rows[u"EvidCisloStroje"_s] = u"L-01"_s;
        rows[u"Nazev"_s] = u"Lis"_s;
        rows[u"TypUdr"_s] = c.kindType;
        rows[u"DruhUdrzby"_s] = c.kind;
        rows[u"DatumP"_s] = c.planned;
        // The first date is assigned above even when the item moves, because a move is a second
        // assignment over an existing date, not a different first one.
        if (c.moved.isValid())
            rows[u"DatumP"_s] = c.moved;
        if (c.number)
            rows[u"PC"_s] = c.number;

        // Settings takes the name switch first and the CIP switch second, the opposite of their
        // order in DerivationCase.
        const PlanItemDerivation::Settings settings{c.byName, c.byCip};
        PlanItem item;
        item.machine = u"L-01"_s;
        plan->fftStroje.first();
        PlanItemDerivation::setMachine(item, row(plan->fftStroje));
        item.name = u"Lis"_s;
        PlanItemDerivation::setKindType(item, c.kindType);
        lookUp->fftStupneUdrzbyLU.open();
        // findKey moves the lookup cursor to the kind, and only then is its row copied; without a
        // match the row of some other kind must not be passed on.
        PlanItemDerivation::setKind(item, c.kind,
                                    lookUp->fftStupneUdrzbyLU.findKey({c.kind})
                                        ? row(lookUp->fftStupneUdrzbyLU)
                                        : QVariantMap(),
                                    settings);
        PlanItemDerivation::setPlanned(item, core::planitems::DayValue::fromDateTime(c.planned),
                                       settings);
        if (c.moved.isValid())
            PlanItemDerivation::setPlanned(item, core::planitems::DayValue::fromDateTime(c.moved),
                                           settings);
        // Comes last, just as PC is the last field assigned on the cursor side, so saved values
        // meet an item that already has its dates.
        if (c.number)
            PlanItemDerivation::takeSaved(item, event, settings);

        // Read while the appended record is still unposted, so the comparison sees what the
        // assignments alone produced.
        const PlanItem written = PlanSnapshots::item(rows);
        EXPECT_EQ(item.caption, written.caption);
        EXPECT_EQ(core::planitems::DayValue::toDateTime(item.start),
                  core::planitems::DayValue::toDateTime(written.start));
        EXPECT_EQ(core::planitems::DayValue::toDateTime(item.finish),
                  core::planitems::DayValue::toDateTime(written.finish));
        EXPECT_EQ(item.options.toInt(), written.options.toInt());
        EXPECT_EQ(item.labelColour.toInt(), written.labelColour.toInt());
        EXPECT_EQ(item.eventType.toInt(), written.eventType.toInt());
        EXPECT_EQ(item.message.toString(), written.message.toString());
        // Checks the copied fields that fftPlan also has; a name without a field there is passed
        // over. Values are compared as text, so a null and an empty text count as equal.
        for (auto it = item.copies.cbegin(); it != item.copies.cend(); ++it) {
            const core::data::Field *field = rows.findField(it.key());
            if (!field)
                continue;
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_EQ(field->value().toString(), it.value().toString());
        }
        // Drops the unposted record, so the next case begins with a fresh one and Plan stays
        // empty.
        rows.cancel();
    }
}

// One steps object checks three machines in turn, so the verdict in JeOK, the running count and
// the listing can all be compared at the end.
TEST_P(PlanningDataTest, TheCheckStoresItsVerdictAndListsTheFinding)
{
    // Level 2 was last done on 2 May, after level 1 on 1 May, which the check refuses.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"L-02"_s},
               {u"Nazev"_s, u"Pila"_s},
               {u"NazevUdrzba1"_s, u"Revize"_s},
               {u"DatumUdrzba1"_s, may(1)},
               {u"Interval1"_s, 90},
               {u"NazevUdrzba2"_s, u"Revize"_s},
               {u"DatumUdrzba2"_s, may(2)},
               {u"Interval2"_s, 180}});
    // No kind on the machine itself; its only maintenance is in series 1 of StrojeRadyStup.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-03"_s}, {u"Nazev"_s, u"Frézka"_s}});
    insertRow(u"StrojeRadyStup"_s,
              {{u"EvidCislo"_s, u"L-03"_s},
               {u"Rada"_s, 1},
               {u"NazevUdrzba1"_s, u"Revize"_s},
               {u"DatumUdrzba1"_s, may(1)},
               {u"Interval1"_s, 60}});
    // The cursor was opened in SetUp, before L-02 and L-03 existed.
    plan->fftStroje.refresh();
    MachineReplanSteps steps(*modules);
    // KontrStrojNew takes no argument and works on the machine the cursor stands on, so findKey
    // has to come first. The verdict is read by SQL to show that it reached the table.
    const auto check = [&](const QString &machine) {
        EXPECT_TRUE(plan->fftStroje.findKey({machine}));
        steps.KontrStrojNew();
        return db().scalar(u"SELECT JeOK FROM Stroje WHERE EvidCislo = ?"_s, {machine}).toBool();
    };
    EXPECT_TRUE(check(u"L-01"_s)); // without maintenance: planned all the same
    EXPECT_TRUE(steps.JeBezUdrzby());
    EXPECT_FALSE(check(u"L-02"_s));
    EXPECT_FALSE(steps.JeBezUdrzby());
    EXPECT_TRUE(check(u"L-03"_s)); // a further series is maintenance
    EXPECT_FALSE(steps.JeBezUdrzby());
    // Only L-01 counts. It still gets a line in the listing although its verdict is true, while
    // L-03 adds none.
    EXPECT_EQ(steps.PocetBezUdrzby(), 1);
    EXPECT_EQ(
        listing.lines(),
        QStringList({u"Není zadána žádná údržba stroje - L-01: Lis"_s,
                     u"Nesprávně zadané datumy posledních stupňovitých údržeb! L-02: Pila"_s}));
}

TEST_P(PlanningDataTest, StopsOfTheMachinesPlanAreStoredWithEmptyLinks)
{
    // This item was moved from 5 to 9 May and is marked JeVynech; the second one refers to it
    // through DleUdrzby and DlePC.
    insertRow(u"Plan"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"Revize"_s},
               {u"PC"_s, 3},
               {u"Stupen"_s, 2},
               {u"RidU"_s, u"KAL"_s},
               {u"Datum"_s, may(5)},
               {u"DatumP"_s, may(9)},
               {u"DatumZmena"_s, may(9)},
               {u"DatumPuv"_s, may(5)},
               {u"JeVynech"_s, true}});
    insertRow(u"Plan"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"Mazání"_s},
               {u"PC"_s, 7},
               {u"DleUdrzby"_s, u"Revize"_s},
               {u"DlePC"_s, 3},
               {u"Datum"_s, may(6)},
               {u"DatumP"_s, may(6)}});
    plan->fftPlan.setFilterText(u"[EvidCisloStroje] = 'L-01'"_s);
    plan->fftPlan.setFiltered(true);
    plan->fftPlan.open();
    MachineReplanSteps(*modules).NaplnZarazkyzPlanNew();

    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Zarazky"_s).toInt(), 2);
    // The links must be NULL and not 0. The level 2 of the Revize item is expected in byLevel
    // instead of Stupen.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Zarazky WHERE PorHlas IS NULL AND PorPoh IS NULL"
                          " AND Stupen IS NULL"_s)
                  .toInt(),
              2);
    const std::vector<PlanStop> stops = PlanSnapshots::stops(plan->fftZarazky);
    ASSERT_EQ(stops.size(), 2u);
    // Keyed by kind because the order of the stops is not part of the expectation. A missing kind
    // would give a default stop, which the byKind check below would not see but formerNumber 3
    // would for Revize.
    std::map<QString, PlanStop> byKind;
    for (const PlanStop &stop : stops)
        byKind[stop.kind] = stop;
    EXPECT_EQ(byKind[u"Revize"_s].formerNumber, 3u);
    EXPECT_EQ(byKind[u"Mazání"_s].formerNumber, 0u);
    // Both stops carry the dates of Revize number 3: 9 May as date and latest, 5 May as before.
    // The 6 May of the Mazání item appears in neither.
    for (const PlanStop &stop : stops) {
        EXPECT_EQ(core::planitems::DayValue::toDateTime(stop.date), may(9));
        EXPECT_EQ(core::planitems::DayValue::toDateTime(stop.latest), may(9));
        EXPECT_EQ(core::planitems::DayValue::toDateTime(stop.before), may(5));
        EXPECT_EQ(stop.byKind, u"Revize"_s);
        EXPECT_EQ(stop.byNumber, 3u);
        EXPECT_EQ(stop.byLevel, 2);
        EXPECT_EQ(stop.number, 0u);
    }
}

// The limit is 3 × 365 = 1095 days, tested on both sides: 1096 is refused and 1095 is stored.
TEST_P(PlanningDataTest, TheHorizonReachesThreeYearsAtMost)
{
    core::data::TableDataset &params = dm->fftParam;
    params.open();
    params.edit();
    try {
        // The refusal has to come from the assignment itself, before any post; otherwise the next
        // line reports a failure.
        params[u"PlanovatDnu"_s] = 1096;
        ADD_FAILURE() << "1096 days taken";
    } catch (const core::data::DatasetError &error) {
        EXPECT_TRUE(error.text().contains(u"1095"_s)) << error.text().toStdString();
    }
    // The record is still being edited after the refused value, so no second edit() is needed.
    params[u"PlanovatDnu"_s] = 1095;
    params.post();
    EXPECT_EQ(db().scalar(u"SELECT PlanovatDnu FROM Param"_s).toInt(), 1095);
}

VELMARIS_INSTANTIATE_BACKENDS(PlanningDataTest);

} // namespace
