/*
 * Checks how assigning fields to a new plan row fills in other fields, and that five different
 * cursors do so alike. SetUp seeds one settings row, two maintenance kinds, one machine and one
 * failure report. The test stores one set of saved attributes, then runs a table of cases against
 * each cursor in turn. A case sets the two settings flags, appends a row, assigns its fields in
 * order and compares the results. The case rows are cancelled and never posted, so the rules under
 * test are those that fire on assignment, and no case leaves a row for the next.
 */
#include "ModuleFixture.h"

#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMplan.h"

#include <QDateTime>

#include <functional>
#include <utility>
#include <vector>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

using Values = std::vector<std::pair<QString, QVariant>>;

// Midnight is the default time, so may(10) is the first instant of 10 May 2024 and may(10, 6, 30)
// is half past six that morning.
QDateTime may(int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, minute));
}

const QString longName = u"Lis hydraulický CKD dvoustupňový s podavačem 45"_s; // 47 characters

// Holds the seed data and modules for the rule table below. The three module pointers refer to
// objects made through modules and stay null when the backend is skipped.
class PlanRowRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the code below would go on without a usable database.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Plan"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"Hlaseni"_s,
                      u"Pracovnici"_s});
        // Both flags start as false, and setParams later updates this row, so it must exist before
        // the first case runs.
        insertRow(u"Param"_s, {{u"JePlanDleCIP"_s, false}, {u"IsPlanNazev"_s, false}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Mazání"_s},
                   {u"Interval"_s, 30},
                   {u"RidU"_s, u"KAL"_s},
                   {u"ImplHodin"_s, 2.0},
                   {u"JeVystraha"_s, true},
                   {u"Prior"_s, u"A"_s},
                   {u"DniPred"_s, 3},
                   {u"KodModul"_s, u"HYDR"_s}});
        // Unlike the first kind, this one has no duration and no warning but has its own start
        // time, which lets a case show that choosing a kind also overwrites a warning that was
        // already true.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Revize"_s},
                   {u"Interval"_s, 90},
                   {u"RidU"_s, u"KAL"_s},
                   {u"ImplHodin"_s, 0.0},
                   {u"JeVystraha"_s, false},
                   {u"StartTime"_s, QTime(6, 30)}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"L-01"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"Utvar"_s, u"U7"_s},
                   {u"Str01"_s, u"třída A"_s},
                   {u"ZodOsobaStroj"_s, 12}});
        // The report's module differs from the HYDR that the test assigns by hand, so a takeover
        // from the report can be told from a value that was merely kept.
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, 77}, {u"EvidCislo"_s, u"L-01"_s}, {u"KodModul"_s, u"ELEKTRO"_s}});
        dm = &modules->create<TDM>();
        lookUp = &modules->create<TDMLookUp>();
        planModule = &modules->create<TDMplan>();
        planModule->fftStroje.open();
    }

    void setParams(bool byCip, bool byName)
    {
        // There is no WHERE, as the table holds a single row. The test calls this before each
        // append, so a case never inherits the flags of the one before it.
        db().exec(u"UPDATE Param SET JePlanDleCIP = ?, IsPlanNazev = ?"_s, {byCip, byName});
    }

    // Adds one row to the attribute store of planModule, opening it on first use. The same cases
    // also run on the fftPlan of TDM, so that cursor has to find what is stored here too.
    void saveAttributes(const Values &values)
    {
        auto &saved = planModule->RxMemPlan;
        if (!saved.isActive())
            saved.open();
        saved.append();
        for (const auto &[name, value] : values)
            saved[name] = value;
        saved.post();
    }

    // The five cursors that carry the plan-row rules, and whether the cursor
    // takes a failure report's module over.
    std::vector<std::tuple<QString, core::data::TableDataset *, bool>> planCursors()
    {
        // The pointers refer to members of the two modules, so the list is valid only as long as
        // those modules live. The name serves only to tell failures apart.
        return {{u"TDMplan.fftPlan"_s, &planModule->fftPlan, true},
                {u"TDMplan.RVplan"_s, &planModule->RVplan, false},
                {u"TDMplan.fftPlanOld"_s, &planModule->fftPlanOld, false},
                {u"TDMplan.RVplanOld"_s, &planModule->RVplanOld, false},
                {u"TDM.fftPlan"_s, &dm->fftPlan, false}};
    }

    TDM *dm = nullptr;
    TDMLookUp *lookUp = nullptr;
    TDMplan *planModule = nullptr;
};

// One row of the rule table. Values is a list of pairs and not a map because the order of
// assignment matters and a field may come twice, as DatumP does in the case that moves a row.
// Fields missing from expect are not checked.
struct Case
{
    const char *name;
    bool byCip = false;
    bool byName = false;
    Values assign; // in the engine's order
    Values expect;
};

TEST_P(PlanRowRulesTest, EveryPlanCursorFillsItsRowsAlike)
{
    // Saved times count relative to DatumRef. The start is 13:00 on the reference day and the
    // finish 9:00 on the day after, so a row dated 10 May gets 10 May 13:00 to 11 May 9:00. Prior
    // C differs from the A of the kind, which shows that saved attributes win over the kind's
    // defaults. A row with PC 5 instead of 4 finds nothing.
    saveAttributes({{u"EvidCisloStroje"_s, u"L-01"_s},
                    {u"DruhUdrzby"_s, u"Mazání"_s},
                    {u"PC"_s, 4},
                    {u"DatumRef"_s, may(3)},
                    {u"EventType"_s, 1},
                    {u"Options"_s, 5},
                    {u"LabelColor"_s, 4242},
                    {u"Message"_s, u"ranní směna"_s},
                    {u"DatumStart"_s, may(3, 13)},
                    {u"DatumFinish"_s, may(4, 9)},
                    {u"Prior"_s, u"C"_s}});

    // With a duration the row starts at its StartTime or else at 8:00, so 1.5 hours from 6:30 end
    // at 8:00. By CIP the start without a StartTime is midnight. With no duration the row ends at
    // the next midnight, or by CIP at its own start. The kind may also come after the date and
    // still sets the times, as its 2.0 hours give 8:00 to 10:00. The long name is cut to 38
    // characters before the nine of the suffix are added, which makes 47, so the kind stays
    // readable.
    const std::vector<Case> cases = {
        {"duration from 8:00",
         false,
         false,
         {{u"ImplHodin"_s, 2.0}, {u"DatumP"_s, may(10)}},
         {{u"DatumStart"_s, may(10, 8)}, {u"DatumFinish"_s, may(10, 10)}, {u"Options"_s, 2}}},
        {"duration by CIP from midnight",
         true,
         false,
         {{u"ImplHodin"_s, 2.0}, {u"DatumP"_s, may(10)}},
         {{u"DatumStart"_s, may(10)}, {u"DatumFinish"_s, may(10, 2)}, {u"Options"_s, 2}}},
        {"duration from the row's start time",
         false,
         false,
         {{u"ImplHodin"_s, 1.5}, {u"StartTime"_s, QTime(6, 30)}, {u"DatumP"_s, may(10)}},
         {{u"DatumStart"_s, may(10, 6, 30)}, {u"DatumFinish"_s, may(10, 8)}}},
        {"no duration: a whole day",
         false,
         false,
         {{u"DatumP"_s, may(10)}},
         {{u"DatumStart"_s, may(10)}, {u"DatumFinish"_s, may(11)}}},
        {"no duration by CIP: the day itself",
         true,
         false,
         {{u"DatumP"_s, may(10)}},
         {{u"DatumStart"_s, may(10)}, {u"DatumFinish"_s, may(10)}}},
        {"a move keeps the times",
         false,
         false,
         {{u"ImplHodin"_s, 2.0}, {u"DatumP"_s, may(10)}, {u"DatumP"_s, may(12)}},
         {{u"DatumStart"_s, may(12, 8)}, {u"DatumFinish"_s, may(12, 10)}}},
        {"kind defaults and machine caption",
         false,
         false,
         {{u"EvidCisloStroje"_s, u"L-01"_s},
          {u"Nazev"_s, longName},
          {u"DatumP"_s, may(10)},
          {u"DruhUdrzby"_s, u"Mazání"_s}},
         {{u"Caption"_s, u"L-01 (Mazání)"_s},
          {u"JeVystraha"_s, true},
          {u"Prior"_s, u"A"_s},
          {u"DniPred"_s, 3},
          {u"KodModul"_s, u"HYDR"_s},
          {u"ImplHodin"_s, 2.0},
          {u"DatumStart"_s, may(10, 8)},
          {u"DatumFinish"_s, may(10, 10)},
          {u"Options"_s, 2}}},
        {"caption from the name is cut at 50",
         false,
         true,
         {{u"EvidCisloStroje"_s, u"L-01"_s},
          {u"Nazev"_s, longName},
          {u"DruhUdrzby"_s, u"Mazání"_s}},
         {{u"Caption"_s, QString(longName.left(38) + u" (Mazání)"_s).left(50)}}},
        {"a kind clears the warning it does not have",
         false,
         false,
         {{u"JeVystraha"_s, true}, {u"DruhUdrzby"_s, u"Revize"_s}},
         {{u"JeVystraha"_s, false}, {u"StartTime"_s, QTime(6, 30)}}},
        {"an unknown kind still sets the caption",
         false,
         false,
         {{u"EvidCisloStroje"_s, u"L-01"_s}, {u"Prior"_s, u"B"_s}, {u"DruhUdrzby"_s, u"Neznámý"_s}},
         {{u"Caption"_s, u"L-01 (Neznámý)"_s}, {u"Prior"_s, u"B"_s}}},
        {"saved attributes relative to the date",
         false,
         false,
         {{u"EvidCisloStroje"_s, u"L-01"_s},
          {u"DruhUdrzby"_s, u"Mazání"_s},
          {u"DatumP"_s, may(10)},
          {u"PC"_s, 4}},
         {{u"EventType"_s, 1},
          {u"Options"_s, 5},
          {u"LabelColor"_s, 4242},
          {u"Message"_s, u"ranní směna"_s},
          {u"Prior"_s, u"C"_s},
          {u"DatumStart"_s, may(10, 13)},
          {u"DatumFinish"_s, may(11, 9)}}},
        {"saved attributes by CIP keep Options 2",
         true,
         false,
         {{u"EvidCisloStroje"_s, u"L-01"_s},
          {u"DruhUdrzby"_s, u"Mazání"_s},
          {u"DatumP"_s, may(10)},
          {u"PC"_s, 4}},
         {{u"Options"_s, 2}, {u"LabelColor"_s, 4242}}},
        {"another number finds nothing saved",
         false,
         false,
         {{u"EvidCisloStroje"_s, u"L-01"_s}, {u"DruhUdrzby"_s, u"Mazání"_s}, {u"PC"_s, 5}},
         {{u"Message"_s, QVariant()}}},
        {"repair is red", false, false, {{u"TypUdr"_s, u"Oprava"_s}}, {{u"LabelColor"_s, 255}}},
        {"machine classification",
         false,
         false,
         {{u"EvidCisloStroje"_s, u"L-01"_s}},
         {{u"Utvar"_s, u"U7"_s}, {u"Str01"_s, u"třída A"_s}, {u"ZodOsobaStroj"_s, 12}}},
    };

    for (const auto &[cursorName, cursor, takesReportModule] : planCursors()) {
        cursor->open();
        for (const Case &c : cases) {
            // The same cases repeat for five cursors, so a failure has to name both the cursor and
            // the case.
            SCOPED_TRACE(cursorName.toStdString() + ": " + c.name);
            setParams(c.byCip, c.byName);
            cursor->append();
            for (const auto &[field, value] : c.assign)
                (*cursor)[field] = value;
            for (const auto &[field, value] : c.expect) {
                const core::data::Field &f = (*cursor)[field];
                // The expected value goes through the field's own conversion first, so that the
                // comparison is made in the field's type and not in that of the literal. An empty
                // QVariant stands for a field expected to be null.
                EXPECT_EQ(f.value(), f.convert(value)) << field.toStdString();
            }
            // Dropping the row keeps the next append clean and the table empty.
            cursor->cancel();
        }

        SCOPED_TRACE(cursorName.toStdString() + ": failure report");
        // The module is set before the report number. In the other order a later HYDR would hide
        // whether the report had changed it.
        cursor->append();
        (*cursor)[u"KodModul"_s] = u"HYDR"_s;
        (*cursor)[u"PorHlas"_s] = 77;
        EXPECT_EQ((*cursor)[u"KodModul"_s].asString(),
                  takesReportModule ? u"ELEKTRO"_s : u"HYDR"_s);
        cursor->cancel();
    }
}

// The TEST_P body runs only for the parameters the suite is instantiated with, so without this
// line no case would run.
VELMARIS_INSTANTIATE_BACKENDS(PlanRowRulesTest);

} // namespace
