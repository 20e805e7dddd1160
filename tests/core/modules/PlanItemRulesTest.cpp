/*
 * Drives the editing rules of TDM's plan datasets and checks their effect on the database. SetUp
 * seeds four plan rows with plain inserts, item() steers the machine and detail datasets to one of
 * them, and the tests then edit through TDM and compare the current record or, by way of
 * planValue() and scalar(), what was stored. The second fixture builds on the first and opens the
 * profession, worker and material forms on one plan row, so that its tests can follow hours from
 * the workers up to the plan and a deletion from the plan down to its resources.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"

#include <QDateTime>
#include <QLocale>

#include <vector>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// Without a time this is midnight, so may(21) as a finish means the very end of 20 May. The
// comparisons are on the whole date and time, not on the day alone.
QDateTime may(int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, minute));
}

constexpr int me = 5;
// This number and the name DVORAK stored with it in SetUp appear again in the refusal text that
// the write-off test expects, so the three have to change together.
constexpr int colleague = 7;

// Holds the plan rows and the helpers that both suites of this file use. The rows are inserted
// behind the datasets' backs, so values that the rules would calculate, such as DatumHlasit, start
// out null.
class PlanItemRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the seeding
        // would go on, and dm stays null after a skip.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"DrUdrRights"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"Plan"_s,
                      u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s, u"Pracovnici"_s, u"Profese"_s,
                      u"MatCis"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, me}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, colleague}, {u"JMENOUIS"_s, u"DVORAK"_s}, {u"TypUIS"_s, 2}});
        // Only L-01 gets a machine row. The plan rows of L-02 are neighbours that must stay
        // untouched, and item() can't find that machine.
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Mazání"_s}, {u"Interval"_s, 30}});
        addPlanRow(u"L-01"_s, u"Mazání"_s, 1, may(10));
        addPlanRow(u"L-01"_s, u"Revize"_s, 1, may(11));
        addPlanRow(u"L-02"_s, u"Mazání"_s, 1, may(12));
        addPlanRow(u"L-02"_s, u"Revize"_s, 1, may(13));
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(me);
    }

    // Entries in more replace the defaults of the same name, because it is merged in last. DniPred
    // is 3, which puts the expected DatumHlasit three days ahead of DatumP: 20 May gives 17 May.
    void addPlanRow(const QString &machine, const QString &kind, int pc, const QDateTime &date,
                    const QVariantMap &more = {})
    {
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"Nazev"_s, u"Lis"_s},
                        {u"DruhUdrzby"_s, kind},
                        {u"PC"_s, pc},
                        {u"DatumP"_s, date},
                        {u"DniPred"_s, 3}};
        row.insert(more);
        insertRow(u"Plan"_s, row);
    }

    // fftPlanDetail on the machine's row of the kind.
    core::data::TableDataset &item(const QString &machine, const QString &kind)
    {
        auto &machines = dm->fftStroje;
        if (!machines.isActive())
            machines.open();
        EXPECT_TRUE(machines.locate(u"EvidCislo"_s, {machine}));
        auto &detail = dm->fftPlanDetail;
        if (!detail.isActive())
            detail.open();
        EXPECT_TRUE(detail.locate(u"DruhUdrzby"_s, {kind}));
        return detail;
    }

    // Reads the stored value past the datasets, so an edit that was never posted doesn't show. PC
    // isn't part of the condition: use it only where the machine has a single row of the kind. The
    // column name is put into the text because a placeholder can stand for a value only.
    QVariant planValue(const QString &field, const QString &machine = u"L-01"_s,
                       const QString &kind = u"Mazání"_s)
    {
        return scalar(u"SELECT %1 FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ?"_s.arg(
                          column(field)),
                      {machine, kind});
    }

    // The database refuses every update or delete (operation) of the table.
    void refuseWrites(const QString &table, const QString &operation)
    {
        if (GetParam() == core::db::Backend::Postgres) {
            db().exec(u"CREATE FUNCTION refuse_write() RETURNS trigger AS $$ BEGIN RAISE "
                      u"EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"_s);
            db().exec(u"CREATE TRIGGER refuse_write BEFORE %1 ON %2 FOR EACH ROW EXECUTE "
                      u"FUNCTION refuse_write()"_s.arg(operation, table));
        } else {
            db().exec(u"CREATE TRIGGER refuse_write BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, "
                      u"'refused'); END"_s.arg(operation, table));
        }
    }

    // Call it with the table given to refuseWrites(): PostgreSQL wants the table named when a
    // trigger is dropped, SQLite the trigger's name alone.
    void allowWrites(const QString &table)
    {
        db().exec(u"DROP TRIGGER refuse_write"_s
                  + (GetParam() == core::db::Backend::Postgres ? u" ON "_s + table : QString()));
    }

    // Points at the module that modules created in SetUp; the fixture doesn't delete it.
    TDM *dm = nullptr;
};

TEST_P(PlanItemRulesTest, AChangedDateMovesThePlanRow)
{
    struct Case
    {
        const char *name;
        // With 2 the start and finish keep their clock times and move along with the date, with 3
        // they are spread over the whole new day.
        int options;
        std::vector<QVariant> changes; // DatumZmena, in order
        QDateTime datumP, datumPuv, datumHlasit, start, finish;
    };
    // Each row starts on 10 May, 8:00 to 10:00. Moved to 20 May the shift is ten days, so option 2
    // gives 20 May, 8:00 to 10:00, and DatumPuv keeps 10 May. A further move to 25 May leaves
    // DatumPuv at 10 May and not at 20 May; clearing the change restores DatumP from it and
    // empties it.
    const Case cases[] = {
        {"scheduler times move by the shift",
         2,
         {may(20)},
         may(20),
         may(10),
         may(17),
         may(20, 8),
         may(20, 10)},
        {"other rows take the whole day",
         3,
         {may(20)},
         may(20),
         may(10),
         may(17),
         may(20),
         may(21)},
        {"a second change keeps the first date",
         2,
         {may(20), may(25)},
         may(25),
         may(10),
         may(22),
         may(25, 8),
         may(25, 10)},
        {"clearing goes back to the first date",
         2,
         {may(20), QVariant()},
         may(10),
         {},
         may(7),
         may(10, 8),
         may(10, 10)},
    };
    int pc = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a plan row with its own PC, from 11 up, so no case starts from dates
        // that an earlier one has moved.
        ++pc;
        addPlanRow(u"L-01"_s, u"Čištění"_s, pc, may(10),
                   {{u"Options"_s, c.options},
                    {u"DatumStart"_s, may(10, 8)},
                    {u"DatumFinish"_s, may(10, 10)}});
        auto &row = item(u"L-01"_s, u"Čištění"_s);
        ASSERT_TRUE(row.locate(u"PC"_s, {pc}));
        // Each change is posted by itself, so the second one meets a row that has already been
        // moved.
        for (const QVariant &change : c.changes) {
            row.edit();
            row[u"DatumZmena"_s] = change;
            row.post();
        }
        EXPECT_EQ(row[u"DatumP"_s].asDateTime(), c.datumP);
        EXPECT_EQ(row[u"DatumPuv"_s].asDateTime(), c.datumPuv);
        EXPECT_EQ(row[u"DatumHlasit"_s].asDateTime(), c.datumHlasit);
        EXPECT_EQ(row[u"DatumStart"_s].asDateTime(), c.start);
        EXPECT_EQ(row[u"DatumFinish"_s].asDateTime(), c.finish);
    }
}

TEST_P(PlanItemRulesTest, ClearingAChangeThatWasNeverSetChangesNothing)
{
    // DatumZmena is null from the start, so there is no first date to go back to. DatumP has to
    // stay at 10 May, and DatumHlasit has to stay null instead of being calculated.
    auto &row = item(u"L-01"_s, u"Mazání"_s);
    row.edit();
    row[u"DatumZmena"_s].clear();
    row.post();
    EXPECT_EQ(planValue(u"DatumP"_s).toDateTime(), may(10));
    EXPECT_TRUE(planValue(u"DatumHlasit"_s).isNull());
}

TEST_P(PlanItemRulesTest, TheWriteOffMarkBelongsToWhoSetIt)
{
    struct Case
    {
        const char *name;
        QVariant owner; // RZapUIS before
        QString before;
        QString mark;
        bool bulk = false;
        // No value and an empty string are both expected to count as no text, and the mark is then
        // refused.
        std::optional<QString> text = std::nullopt; // answer of the input box
        bool refused = false;
        QString expectMark;
        QVariant expectOwner;
        QString expectMessage;
        QString shown;
    };
    // The owner decides first: a mark set by the colleague can't be changed, except in bulk mode,
    // where the mark changes but RZapUIS stays with the colleague. Emptying one's own mark clears
    // RZapUIS too. The mark N asks for a text, which ends up in Message.
    const Case cases[] = {
        {"a new mark is the user's",
         {},
         {},
         u"A"_s,
         false,
         std::nullopt,
         false,
         u"A"_s,
         me,
         {},
         {}},
        {"another user's mark is refused",
         colleague,
         u"A"_s,
         u"N"_s,
         false,
         std::nullopt,
         true,
         u"A"_s,
         colleague,
         {},
         u"Větu už označil uživatel č.7[DVORAK], nelze měnit!"_s},
        {"bulk marking steps aside",
         colleague,
         u"A"_s,
         u"N"_s,
         true,
         std::nullopt,
         false,
         u"N"_s,
         colleague,
         {},
         {}},
        {"emptying one's own mark frees the row",
         me,
         u"A"_s,
         {},
         false,
         std::nullopt,
         false,
         {},
         {},
         {},
         {}},
        {"not performed needs a text",
         {},
         {},
         u"N"_s,
         false,
         std::optional<QString>(),
         true,
         {},
         {},
         {},
         u"Message"_s},
        {"an empty text is no text", {}, {}, u"N"_s, false, u""_s, true, {}, {}, {}, u"Message"_s},
        {"not performed keeps its text", me, u"A"_s, u"N"_s, false, u"Stroj v opravě"_s, false,
         u"N"_s, me, u"Stroj v opravě"_s, u"Message"_s},
    };
    auto &plan = dm->fftPlan;
    plan.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // There is no condition, so all plan rows go back to the case's starting state. The
        // statement bypasses the dataset, which is why a refresh has to follow before the row is
        // located.
        db().exec(u"UPDATE Plan SET RZap = ?, RZapUIS = ?, Message = NULL"_s,
                  {c.before.isEmpty() ? QVariant() : QVariant(c.before), c.owner});
        plan.refresh();
        ASSERT_TRUE(plan.locate(u"EvidCisloStroje;DruhUdrzby"_s, {u"L-01"_s, u"Mazání"_s}));
        prompt.clear();
        // An answer is queued just for the cases that should reach the input box. In bulk mode no
        // question is expected, and on the colleague's row the refusal comes before any question.
        if (c.mark == u"N"_s && !c.bulk && c.owner != colleague)
            prompt.queueInput(c.text);
        dm->HromadnyRZap = c.bulk;
        plan.edit();
        // The rule acts when the field is assigned, not at the post, so only the assignment is
        // expected to throw.
        if (c.refused)
            EXPECT_THROW(plan[u"RZap"_s] = c.mark.isEmpty() ? QVariant() : QVariant(c.mark),
                         core::data::Abort);
        else
            plan[u"RZap"_s] = c.mark.isEmpty() ? QVariant() : QVariant(c.mark);
        // A refused assignment leaves the edit open. Posting it shows that the old mark, owner and
        // text survive in the database and not merely in the record buffer.
        plan.post();
        dm->HromadnyRZap = false;
        EXPECT_EQ(planValue(u"RZap"_s).toString(), c.expectMark);
        // A null owner turns into 0 here, so an empty expectOwner matches a row that belongs to
        // nobody.
        EXPECT_EQ(planValue(u"RZapUIS"_s).toInt(), c.expectOwner.toInt());
        EXPECT_EQ(planValue(u"Message"_s).toString(), c.expectMessage);
        EXPECT_EQ(prompt.lastText(), c.shown);
    }
}

TEST_P(PlanItemRulesTest, EditsNeedTheRightToTheKind)
{
    // The kind Revize now has a right, but for the colleague only, which shuts the logged user
    // out. The other tests leave DrUdrRights empty and edit freely. The user is copied again
    // because SetUp did so before this row existed.
    insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"Revize"_s}, {u"KODUIS"_s, colleague}});
    dm->copyLoggedUser(me);
    auto &plan = dm->fftPlan;
    plan.open();
    ASSERT_TRUE(plan.locate(u"EvidCisloStroje;DruhUdrzby"_s, {u"L-01"_s, u"Revize"_s}));
    EXPECT_THROW(plan.edit(), core::data::Abort);
    EXPECT_FALSE(plan.isEditing());

    auto &detail = item(u"L-01"_s, u"Revize"_s);
    prompt.clear();
    EXPECT_THROW(detail.edit(), core::data::Abort);
    EXPECT_FALSE(detail.isEditing());
    EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo na tento druh údržby!"_s);
    // The detail still stands on the forbidden Revize row, so adding a profession to it must be
    // refused just like editing the row itself.
    dm->fftPlanProfsForm.open();
    EXPECT_THROW(dm->fftPlanProfsForm.append(), core::data::Abort);
    EXPECT_FALSE(dm->fftPlanProfsForm.isEditing());
}

TEST_P(PlanItemRulesTest, PlanRowsShowTheirDayPeopleAndKind)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 12}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    // Both Mazání rows get person 12, the Revize rows get nobody. The checks further down use
    // Revize to show that the name stays null without a person.
    db().exec(u"UPDATE Plan SET ZodOsoba = 12, ZodOsobaStroj = 12 WHERE DruhUdrzby = 'Mazání'"_s);
    auto &plan = dm->fftPlan;
    plan.open();
    ASSERT_TRUE(plan.locate(u"EvidCisloStroje;DruhUdrzby"_s, {u"L-01"_s, u"Mazání"_s}));
    // Today is 26 March 2024 by the test clock; the row is planned on 10 May.
    EXPECT_EQ(plan[u"calcDniDo"_s].asInt(), 45);
    EXPECT_EQ(plan[u"calcDen"_s].asString(), QLocale().toString(QDate(2024, 5, 10), u"ddd"_s));
    EXPECT_EQ(plan[u"calcMesic"_s].asString(), QLocale().monthName(5));
    EXPECT_EQ(plan[u"PrijmeniZodOsobyLookUp"_s].asString(), u"Novák"_s);
    EXPECT_EQ(plan[u"ZodOsobaStrojNazevCalc"_s].asString(), u"Novák Jan"_s);
    EXPECT_TRUE(plan[u"ZodOsobaSafetyNazevCalc"_s].isNull()
                || plan[u"ZodOsobaSafetyNazevCalc"_s].asString().isEmpty());
    ASSERT_TRUE(plan.locate(u"EvidCisloStroje;DruhUdrzby"_s, {u"L-01"_s, u"Revize"_s}));
    EXPECT_TRUE(plan[u"PrijmeniZodOsobyLookUp"_s].isNull());
    EXPECT_EQ(item(u"L-01"_s, u"Revize"_s)[u"calcDniDo"_s].asInt(), 46);
}

// Adds open resource forms to the seeded plan. The detail has to be on L-01/Mazání before they are
// opened, as the helpers below name neither machine nor kind and rely on the current plan row.
class PlanResourcesTest : public PlanItemRulesTest
{
protected:
    void SetUp() override
    {
        PlanItemRulesTest::SetUp();
        if (IsSkipped())
            return;
        item(u"L-01"_s, u"Mazání"_s);
        dm->fftPlanProfsForm.open();
        dm->fftPlanPracForm.open();
        dm->fftPlanMatForm.open();
    }

    // Sets just the code and the hours. Whatever ties the row to its plan row, and the date that a
    // test reads back as 10 May, has to come from the form itself.
    void addProfession(const QString &code)
    {
        auto &professions = dm->fftPlanProfsForm;
        professions.append();
        professions[u"KodProfs"_s] = code;
        professions[u"Hodiny"_s] = 2.0;
        professions.post();
    }

    // The tests add a profession before the first worker, and the worker is given no profession
    // code here.
    void addWorker(int number, double hours)
    {
        auto &workers = dm->fftPlanPracForm;
        workers.append();
        workers[u"OsobniCislo"_s] = number;
        workers[u"Hodiny"_s] = hours;
        workers.post();
    }
};

TEST_P(PlanResourcesTest, WorkersRollTheirHoursUpIntoThePlanRow)
{
    addProfession(u"EL"_s);
    EXPECT_EQ(dm->fftPlanProfsForm[u"Datum"_s].asDateTime(), may(10));
    EXPECT_TRUE(planValue(u"JeFixObs"_s).toBool()) << "a stored profession fixes the row";

    addWorker(10, 1.5);
    addWorker(11, 2.25);
    EXPECT_EQ(dm->fftPlanPracForm[u"Datum"_s].asDateTime(), may(10));
    // 1.5 and 2.25 hours make 3.75 for two workers. Raising the second to 4.0 gives 5.5 with the
    // count unchanged, and removing the first leaves 4.0 for one worker.
    EXPECT_DOUBLE_EQ(planValue(u"SumaClovHod"_s).toDouble(), 3.75);
    EXPECT_EQ(planValue(u"PocPrac"_s).toInt(), 2);

    auto &workers = dm->fftPlanPracForm;
    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {11}));
    workers.edit();
    workers[u"Hodiny"_s] = 4.0;
    workers.post();
    EXPECT_DOUBLE_EQ(planValue(u"SumaClovHod"_s).toDouble(), 5.5);
    EXPECT_EQ(planValue(u"PocPrac"_s).toInt(), 2);

    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {10}));
    workers.remove();
    EXPECT_DOUBLE_EQ(planValue(u"SumaClovHod"_s).toDouble(), 4.0);
    EXPECT_EQ(planValue(u"PocPrac"_s).toInt(), 1);
    ASSERT_TRUE(workers.locate(u"OsobniCislo"_s, {11}));
    workers.remove();
    // A null sum would read as 0.0 too, so this accepts either form of an emptied total.
    EXPECT_DOUBLE_EQ(planValue(u"SumaClovHod"_s).toDouble(), 0.0);
    EXPECT_EQ(planValue(u"PocPrac"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanPrac"_s).toInt(), 0);
}

TEST_P(PlanResourcesTest, AWorkerWhoseRollUpFailsIsNotStored)
{
    addProfession(u"EL"_s);
    // The plan row can no longer be written: neither may the worker be.
    refuseWrites(u"Plan"_s, u"UPDATE"_s);
    // The worker's own table still accepts writes; what fails is the update of the plan row's
    // totals. The insert therefore has to be undone with it. The cancel that follows drops the
    // record left in the form.
    EXPECT_ANY_THROW(addWorker(10, 1.5));
    dm->fftPlanPracForm.cancel();
    allowWrites(u"Plan"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanPrac"_s).toInt(), 0);
}

TEST_P(PlanResourcesTest, DeletingAPlanRowTakesItsResourcesAlongOrNothing)
{
    addProfession(u"EL"_s);
    addWorker(10, 1.5);
    auto &material = dm->fftPlanMatForm;
    material.append();
    material[u"KodMat"_s] = u"S1"_s;
    material.post();
    const auto count = [this](const QString &table) {
        return scalar(u"SELECT COUNT(*) FROM %1"_s.arg(table)).toInt();
    };

    // A failing part leaves everything in place.
    refuseWrites(u"PlanMat"_s, u"DELETE"_s);
    // Only the material refuses to be deleted, so whatever the removal had already deleted from
    // the other tables must come back, the plan row included.
    EXPECT_ANY_THROW(dm->fftPlanDetail.remove());
    allowWrites(u"PlanMat"_s);
    EXPECT_EQ(count(u"PlanProfs"_s), 1);
    EXPECT_EQ(count(u"PlanPrac"_s), 1);
    EXPECT_EQ(count(u"PlanMat"_s), 1);
    EXPECT_EQ(count(u"Plan"_s), 4);

    // The row is located anew after the failed removal, so that the second attempt is sure to hit
    // L-01/Mazání. One of the four plan rows goes, with all three of its resources.
    item(u"L-01"_s, u"Mazání"_s).remove();
    EXPECT_EQ(count(u"PlanProfs"_s), 0);
    EXPECT_EQ(count(u"PlanPrac"_s), 0);
    EXPECT_EQ(count(u"PlanMat"_s), 0);
    EXPECT_EQ(count(u"Plan"_s), 3);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PlanItemRulesTest);
// GoogleTest treats the derived fixture as a suite of its own: it doesn't inherit the tests above
// and needs its own instantiation to run at all.
VELMARIS_INSTANTIATE_BACKENDS(PlanResourcesTest);
