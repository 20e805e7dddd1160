/*
 * Checks the plan of tool fixings, diag->nxNasazPlan, and its ties to the main plan in Plan,
 * PlanProfs, PlanPrac and PlanMat. Rules run inside append, field assignment, post and remove, so
 * many tests expect the outcome, or an Abort, right at the assignment and without a post.
 * storeFixing writes a fixing by SQL, and storePlanItem the plan item that matches it by tool,
 * kind, number and day. Answers have to be queued in prompt before the step that asks. The last
 * test calls two static functions of DeploymentPlanRules and needs no database.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/DeploymentPlanRules.h"
#include "core/modules/tdmdiag/DeploymentScreen.h"

#include <QLocale>

#include <stdexcept>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::Prompt;
using core::data::Dataset;

namespace {

const QDate fixingDay(2024, 4, 10);
const QDate movedDay(2024, 4, 15);
// The line break is a line feed followed by a carriage return, in this order, and the whole text
// is compared character by character.
const QString lockedText =
    u"Nasazení je již v hlavním plánu.\n\rChcete-li měnit, odstraňte z hlavního plánu!"_s;

// Stands in for the screen that supplies the day of a new fixing. Until a test sets day it is a
// null QDate, so a test that appends through the dataset has to set it first.
class ScreenDay : public tdmdiag::DeploymentScreen
{
public:
    QDate selectedDay() const override { return day; }
    QDate day;
};

class DeploymentPlanRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Stroje"_s, u"NasazPlan"_s, u"Plan"_s, u"PlanProfs"_s,
                      u"PlanPrac"_s, u"Vyrobky"_s, u"PohNastr"_s, u"StupneUdrzby"_s,
                      u"Pracovnici"_s, u"VyrNastrojStr"_s, u"NastrStroj"_s, u"VyrNastroj"_s,
                      u"PlanMat"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        // The kind given to new fixings. storeFixing and storePlanItem use the same NAS, which
        // links their rows.
        insertRow(u"Param"_s, {{u"NasazPlanDruhUdr"_s, u"NAS"_s}});
        // Tools are kept in Stroje together with the machines. L-1 is left out here, and the test
        // that needs its name stores it.
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"F-1"_s}, {u"Nazev"_s, u"Forma"_s}});
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        diag = &modules->create<TDMdiag>();
        // Handed over once; a day set on the object later still reaches the rules.
        diag->setDeploymentScreen(&screen);
        diag->nxNasazPlan.open();
    }

    // A fixing of tool F-1 on machine L-1 on the fixing day, stored by SQL.
    void storeFixing(bool inPlan, bool recorded = false)
    {
        insertRow(u"NasazPlan"_s,
                  {{u"Datum"_s, fixingDay},
                   {u"KodVyr"_s, u"V-1"_s},
                   {u"EvcNastroj"_s, u"F-1"_s},
                   {u"EvcStroj"_s, u"L-1"_s},
                   {u"IDprof"_s, u"NAS"_s},
                   {u"ProfPC"_s, 3},
                   {u"JePlan"_s, inPlan},
                   {u"JeUdrzba"_s, recorded}});
        // The row went in by SQL, so the open dataset has to be reread before it can stand on it.
        diag->nxNasazPlan.refresh();
        diag->nxNasazPlan.first();
    }
    // Its plan item with one profession and one worker.
    void storePlanItem()
    {
        // The plan tables get the day with a time, midnight, while NasazPlan gets a bare date.
        const QDateTime day(fixingDay, QTime(0, 0));
        // Matches the fixing through the tool F-1, not the machine L-1, together with NAS, 3 and
        // the day. DatumZmena is filled so that a move can be seen to empty it, and DniPred 2 sets
        // how far DatumHlasit lies before the day.
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"F-1"_s},
                   {u"Nazev"_s, u"Forma"_s},
                   {u"DruhUdrzby"_s, u"NAS"_s},
                   {u"PC"_s, 3},
                   {u"Datum"_s, day},
                   {u"DatumP"_s, day},
                   {u"DatumZmena"_s, day},
                   {u"DniPred"_s, 2}});
        const QVariantMap key{{u"IDstroje"_s, u"F-1"_s},
                              {u"IDprof"_s, u"NAS"_s},
                              {u"ProfPC"_s, 3},
                              {u"KodProfs"_s, u"ZAM"_s},
                              {u"Datum"_s, day}};
        insertRow(u"PlanProfs"_s, key);
        // PlanPrac shares the key of PlanProfs and adds the worker's number.
        QVariantMap worker = key;
        worker.insert(u"OsobniCislo"_s, 77);
        insertRow(u"PlanPrac"_s, worker);
    }
    // Drops the time, so that plan columns can be compared with a plain day.
    QDate stored(const QString &sql) { return scalar(sql).toDateTime().date(); }

    ScreenDay screen;
    TDM *dm = nullptr;
    TDMdiag *diag = nullptr;
};

TEST_P(DeploymentPlanRulesTest, ANewFixingIsStoredAtOnceWithTheScreensDayAndTheFixingKind)
{
    // The day has to be on the screen before append, which takes it at once.
    screen.day = fixingDay;
    auto &plan = diag->nxNasazPlan;
    plan.append();
    // append has already stored the row, with no call of post here, and left the dataset in
    // Browse.
    EXPECT_EQ(plan.state(), Dataset::State::Browse);
    EXPECT_EQ(scalar(u"SELECT IDprof FROM NasazPlan"_s).toString(), u"NAS"_s);
    EXPECT_EQ(scalar(u"SELECT Datum FROM NasazPlan"_s).toDate(), fixingDay);
    // The automatic store leaves the writer blank, so the first real edit is the one that fills
    // Kdo.
    EXPECT_TRUE(scalar(u"SELECT Kdo FROM NasazPlan"_s).toString().isEmpty());
    // The first change names its writer, the next one its changer.
    plan.edit();
    plan[u"KodVyr"_s] = u"V-2"_s;
    plan.post();
    EXPECT_EQ(scalar(u"SELECT Kdo FROM NasazPlan"_s).toString(), u"NOVAK"_s);
    plan.edit();
    plan[u"KodVyr"_s] = u"V-3"_s;
    plan.post();
    // Kdo is filled by now, so the second edit puts its user and time into ZmenaKdo and ZmenaKdy.
    EXPECT_EQ(scalar(u"SELECT ZmenaKdo FROM NasazPlan"_s).toString(), u"NOVAK"_s);
    EXPECT_EQ(scalar(u"SELECT ZmenaKdy FROM NasazPlan"_s).toDateTime(), clock.now());
}

TEST_P(DeploymentPlanRulesTest, ARecordedFixingRefusesPostAndDelete)
{
    // Recorded but not in the plan, so the refusal cannot come from the plan flag.
    storeFixing(false, true);
    auto &plan = diag->nxNasazPlan;
    plan.edit();
    plan[u"KodVyr"_s] = u"V-9"_s;
    EXPECT_THROW(plan.post(), core::data::Abort);
    // The refused post also ends the edit; no cancel is needed.
    EXPECT_EQ(plan.state(), Dataset::State::Browse);
    EXPECT_EQ(prompt.lastText(), u"Je již zapsaná údržba. Nelze měnit!"_s);
    // With Yes waiting for a question, what stops the delete is the recorded maintenance and not
    // the user's answer.
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_THROW(plan.remove(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Je již zapsaná údržba. Nelze odstranit!"_s);
    // One look shows both that V-9 was not stored and that the row still exists.
    EXPECT_EQ(scalar(u"SELECT KodVyr FROM NasazPlan"_s).toString(), u"V-1"_s);
}

TEST_P(DeploymentPlanRulesTest, AFixingInThePlanRefusesMachineToolWorkerAndDurationChanges)
{
    storeFixing(true);
    // None of these values equals the stored one, so each assignment is a real change.
    const std::pair<QString, QVariant> changes[] = {{u"EvcStroj"_s, u"L-2"_s},
                                                    {u"EvcNastroj"_s, u"F-2"_s},
                                                    {u"ZodpOsoba"_s, 12},
                                                    {u"PredbezneTrvani"_s, 2.5}};
    auto &plan = diag->nxNasazPlan;
    for (const auto &[field, value] : changes) {
        SCOPED_TRACE(field.toStdString());
        prompt.clear();
        plan.edit();
        // A permitted change made before the forbidden one. It has to be lost along with the whole
        // edit, which the null Pozn at the end confirms.
        plan[u"Pozn"_s] = u"poznámka"_s;
        // The refusal comes at the assignment itself, not at a later post.
        EXPECT_THROW(plan[field] = value, core::data::Abort);
        EXPECT_EQ(plan.state(), Dataset::State::Browse);
        // Compares the full list, so a second message from the same refusal would fail the test.
        EXPECT_EQ(prompt.texts(), QStringList{lockedText});
    }
    EXPECT_EQ(scalar(u"SELECT EvcStroj FROM NasazPlan"_s).toString(), u"L-1"_s);
    EXPECT_TRUE(scalar(u"SELECT Pozn FROM NasazPlan"_s).isNull());
}

TEST_P(DeploymentPlanRulesTest, AnotherFixingOnTheMachineThatDayWarnsAndTheChangeStays)
{
    storeFixing(false);
    // Same day, another machine: L-5 is taken by tool F-5 before F-1 is moved to it.
    insertRow(u"NasazPlan"_s,
              {{u"Datum"_s, fixingDay},
               {u"KodVyr"_s, u"V-5"_s},
               {u"EvcNastroj"_s, u"F-5"_s},
               {u"EvcStroj"_s, u"L-5"_s}});
    auto &plan = diag->nxNasazPlan;
    plan.refresh();
    // Two fixings are present after the refresh, so F-1 has to be looked up.
    ASSERT_TRUE(plan.locate(u"EvcNastroj"_s, {u"F-1"_s}));
    plan.edit();
    plan[u"EvcStroj"_s] = u"L-5"_s;
    // The warning, dated 10.04.2024, comes at the assignment and does not throw, so the edit goes
    // on and can be posted.
    EXPECT_EQ(prompt.lastText(),
              u"Na tento stroj [L-5] je již %1 naplánováno nasazení formy!"_s.arg(
                  fixingDay.toString(u"dd.MM.yyyy"_s)));
    plan.post();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM NasazPlan WHERE EvcStroj = 'L-5'"_s).toInt(), 2);
}

TEST_P(DeploymentPlanRulesTest, MovingThePlannedDayMovesThePlanItemWithItsProfessionsAndWorkers)
{
    storeFixing(true);
    storePlanItem();
    auto &plan = diag->nxNasazPlan;
    // No: nothing changes.
    plan.edit();
    prompt.queueAnswer(Prompt::Answer::No);
    // No becomes an Abort that also ends the edit, and the plan item keeps its day.
    EXPECT_THROW(plan[u"Datum"_s] = movedDay, core::data::Abort);
    EXPECT_EQ(plan.state(), Dataset::State::Browse);
    EXPECT_EQ(stored(u"SELECT DatumP FROM Plan"_s), fixingDay);

    prompt.clear();
    plan.edit();
    prompt.queueAnswer(Prompt::Answer::Yes);
    // With Yes the assignment does the whole job: it moves the plan rows, stores the fixing and
    // returns to Browse, with no post here.
    plan[u"Datum"_s] = movedDay;
    EXPECT_EQ(plan.state(), Dataset::State::Browse);
    // Days as the program writes them, with four-digit years.
    const auto shortDate = [](QDate day) { return day.toString(u"dd.MM.yyyy"_s); };
    // First the question, then the notice of the change. ASSERT guards the first() call below
    // against an empty list.
    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_EQ(
        prompt.shown().first().text,
        u"Nasazení je již v hlavním plánu.\n\rChcete opravdu změnit datum v plánu na %1?"_s.arg(
            shortDate(movedDay)));
    EXPECT_EQ(
        prompt.lastText(),
        u"Datum v plánu bylo změněno z %1 na %2"_s.arg(shortDate(fixingDay), shortDate(movedDay)));
    EXPECT_EQ(scalar(u"SELECT Datum FROM NasazPlan"_s).toDate(), movedDay);
    EXPECT_EQ(stored(u"SELECT DatumP FROM Plan"_s), movedDay);
    EXPECT_EQ(stored(u"SELECT Datum FROM Plan"_s), movedDay);
    // 15 April less the 2 days of DniPred gives 13 April.
    EXPECT_EQ(stored(u"SELECT DatumHlasit FROM Plan"_s), movedDay.addDays(-2));
    // Filled by storePlanItem and emptied by the move.
    EXPECT_TRUE(scalar(u"SELECT DatumZmena FROM Plan"_s).isNull());
    // The day is part of what links professions and workers to their item, so rows left on the old
    // day would lose it.
    EXPECT_EQ(stored(u"SELECT Datum FROM PlanProfs"_s), movedDay);
    EXPECT_EQ(stored(u"SELECT Datum FROM PlanPrac"_s), movedDay);
}

TEST_P(DeploymentPlanRulesTest, WithoutItsPlanItemOnlyTheFixingMoves)
{
    // The plan flag is set, but there is no row in Plan.
    storeFixing(true);
    auto &plan = diag->nxNasazPlan;
    plan.edit();
    prompt.queueAnswer(Prompt::Answer::Yes);
    plan[u"Datum"_s] = movedDay;
    // Just the question: the notice about a changed plan date is left out when no plan item moved.
    // The missing item is no error, and the fixing still gets its new day.
    EXPECT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(scalar(u"SELECT Datum FROM NasazPlan"_s).toDate(), movedDay);
}

TEST_P(DeploymentPlanRulesTest, AFailedMoveMovesNothing)
{
    storeFixing(true);
    storePlanItem();
    // Makes the post of the plan row fail. The exception is not an Abort, so the assignment below
    // has to turn it into one and show its text to the user.
    diag->tblPlan.events.beforePost += [](Dataset &) { throw std::runtime_error("disk full"); };
    auto &plan = diag->nxNasazPlan;
    plan.edit();
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_THROW(plan[u"Datum"_s] = movedDay, core::data::Abort);
    EXPECT_EQ(plan.state(), Dataset::State::Browse);
    EXPECT_EQ(prompt.lastText(), u"disk full"_s);
    // The move spans four tables, so each is checked for the old day; whatever was written before
    // the failure has to be taken back.
    EXPECT_EQ(scalar(u"SELECT Datum FROM NasazPlan"_s).toDate(), fixingDay);
    EXPECT_EQ(stored(u"SELECT DatumP FROM Plan"_s), fixingDay);
    EXPECT_EQ(stored(u"SELECT Datum FROM PlanProfs"_s), fixingDay);
    EXPECT_EQ(stored(u"SELECT Datum FROM PlanPrac"_s), fixingDay);
}

TEST_P(DeploymentPlanRulesTest, DeletingAPlannedFixingRemovesItsPlanItemWithIt)
{
    storeFixing(true);
    storePlanItem();
    // Differs from the next row in ProfPC alone, 3 against 4, so a delete by tool and kind without
    // the number would take both.
    insertRow(u"PlanMat"_s,
              {{u"IDstroje"_s, u"F-1"_s}, {u"IDprof"_s, u"NAS"_s}, {u"ProfPC"_s, 3},
               {u"KodMat"_s, u"M-1"_s}});
    // Another item's material stays.
    insertRow(u"PlanMat"_s,
              {{u"IDstroje"_s, u"F-1"_s}, {u"IDprof"_s, u"NAS"_s}, {u"ProfPC"_s, 4},
               {u"KodMat"_s, u"M-1"_s}});
    auto &plan = diag->nxNasazPlan;
    // No to the question keeps everything.
    prompt.queueAnswer(Prompt::Answer::No);
    // The answer No makes remove throw, and the fixing is still there for the second try.
    EXPECT_THROW(plan.remove(), core::data::Abort);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM NasazPlan"_s).toInt(), 1);

    // Drops the first question, so the list below holds the Yes run alone: one question and one
    // notice.
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    plan.remove();
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Opravdu chcete smazat vybranou větu souboru  ?"_s,
                           u"Nasazování z plánu odstraněno!"_s}));
    for (const QString &table : {u"NasazPlan"_s, u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s})
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM "_s + table).toInt(), 0) << table.toStdString();
    // The row with ProfPC 3 left together with its item.
    EXPECT_EQ(scalar(u"SELECT ProfPC FROM PlanMat"_s).toInt(), 4);
}

TEST_P(DeploymentPlanRulesTest, APlannedFixingOfAnUnknownToolIsNotDeleted)
{
    // The fixing will still name F-1, but Stroje no longer knows it.
    db().exec(u"DELETE FROM Stroje"_s);
    storeFixing(true);
    storePlanItem();
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_THROW(diag->nxNasazPlan.remove(), core::data::Abort);
    // The queued Yes passes the question, and the tool missing from Stroje then stops the delete.
    EXPECT_EQ(prompt.lastText(), u"Stroj nenalezen. Nelze odstranit!"_s);
    EXPECT_EQ(prompt.shown().last().icon, Prompt::Icon::None);
    // Neither side goes alone: the fixing and its plan item both stay.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM NasazPlan"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Plan"_s).toInt(), 1);
}

TEST_P(DeploymentPlanRulesTest, NamedInstallationsTakeTheMonthOfTheToolsLastStoreMovement)
{
    // AdrKod names the running installation; K1 matches the second case below and K2 does not.
    db().exec(u"UPDATE Param SET AdrKod = 'K1'"_s);
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"F-2"_s}, {u"Nazev"_s, u"Forma 2"_s}});
    // The expected 11 comes from the second row. Compared as text, 3 would sort after 11; the row
    // with Stav Vyroba is passed over although it was stored later, and the last row has no number
    // to give.
    const QVariantMap moves[] = {
        {{u"EvidCislo"_s, u"F-2"_s}, {u"Stav"_s, u"Sklad"_s}, {u"CDoklPoh"_s, u"3"_s}},
        {{u"EvidCislo"_s, u"F-2"_s}, {u"Stav"_s, u"Sklad"_s}, {u"CDoklPoh"_s, u"11"_s}},
        {{u"EvidCislo"_s, u"F-2"_s}, {u"Stav"_s, u"Vyroba"_s}, {u"CDoklPoh"_s, u"5"_s}},
        {{u"EvidCislo"_s, u"F-2"_s}, {u"Stav"_s, u"Sklad"_s}},
    };
    for (QVariantMap move : moves) {
        // The day is the same in all four rows, so it cannot decide which movement is the last.
        move.insert(u"DatPoh"_s, fixingDay);
        insertRow(u"PohNastr"_s, move);
    }
    // Not in the plan, as a planned fixing would refuse the change of tool.
    storeFixing(false);
    auto &plan = diag->nxNasazPlan;
    for (const auto &[installation, month] :
         {std::pair{u"K2"_s, QVariant()}, std::pair{u"K1"_s, QVariant(u"11"_s)}}) {
        SCOPED_TRACE(installation.toStdString());
        {
            tdmdiag::DiagnosticsInstallations installations;
            installations.deploymentMonthFromStore = {installation};
            diag->setInstallations(installations);
        }
        plan.edit();
        // Assigning the tool fills Datum12 at once: null under K2, the text 11 under K1.
        plan[u"EvcNastroj"_s] = u"F-2"_s;
        EXPECT_EQ(plan[u"Datum12"_s].value(), month);
        // Returns the row to F-1, so the second case changes the tool again.
        plan.cancel();
    }
}

TEST_P(DeploymentPlanRulesTest, FixingsToolsAndProductsShowTheirNamesNotesAndStates)
{
    // F-1 gets a warning and no stop, L-1 below the reverse, so a flag read from the wrong row of
    // Stroje would show.
    db().exec(u"UPDATE Stroje SET Poznamka = 'Horní díl', PripojenK = 'L-1', KodStav = 'VYR', "
              "JeVystraha = ?, JeStop = ? WHERE EvidCislo = 'F-1'"_s,
              {true, false});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"L-1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"Poznamka"_s, u"Hala 2"_s},
               {u"JeVystraha"_s, false}, {u"JeStop"_s, true}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 12}, {u"Prijmeni"_s, u"Malý"_s}, {u"Jmeno"_s, u"Jan"_s},
               {u"KodProfs"_s, u"NAS"_s}});
    // V-1 is the product of the fixing; V-0 serves below for both DemVyr and KodVyrPred.
    for (const auto &[code, name] : {std::pair{u"V-1"_s, u"Víko"_s}, std::pair{u"V-0"_s, u"Dno"_s}})
        insertRow(u"Vyrobky"_s, {{u"KodVyr"_s, code}, {u"NazVyr"_s, name}, {u"Pozn"_s, QString(name + u" pozn"_s)}});
    // This note belongs to product, tool and machine together, the next one to tool and machine,
    // which tells the two note fields of the fixing apart.
    insertRow(u"VyrNastrojStr"_s,
              {{u"KodVyr"_s, u"V-1"_s}, {u"EvcNastroj"_s, u"F-1"_s}, {u"EvcStroj"_s, u"L-1"_s},
               {u"Pozn"_s, u"Chladit"_s}});
    insertRow(u"NastrStroj"_s,
              {{u"EvcNastroj"_s, u"F-1"_s}, {u"EvcStroj"_s, u"L-1"_s}, {u"Pozn"_s, u"Upínky B"_s}});
    insertRow(u"VyrNastroj"_s, {{u"KodVyr"_s, u"V-1"_s}, {u"EvcNastroj"_s, u"F-1"_s}});
    storeFixing(false);
    // Written by SQL past the rules, hence the refresh that follows.
    db().exec(u"UPDATE NasazPlan SET ZodpOsoba = 12, DemNastr = 'F-1', DemVyr = 'V-0', "
              "KodVyrPred = 'V-0'"_s);
    auto &plan = diag->nxNasazPlan;
    plan.refresh();
    plan.first();
    // The test sets none of these fields; they follow from the codes in the row. F-1 is both the
    // tool and DemNastr, so Forma is expected twice, and NAS here is the KodProfs of worker 12.
    const std::pair<QString, QVariant> fixing[] = {
        {u"NazevNastrojeCalc"_s, u"Forma"_s},     {u"PoznNastrCalc"_s, u"Horní díl"_s},
        {u"AktPripojenK"_s, u"L-1"_s},           {u"AktKodStavNastroje"_s, u"VYR"_s},
        {u"NazevStrojeCalc"_s, u"Lis"_s},        {u"PoznStrCalc"_s, u"Hala 2"_s},
        {u"NazevDemNastrCalc"_s, u"Forma"_s},    {u"JmenoZodpOsobyLookUp"_s, u"Jan"_s},
        {u"PrijmeniZodpOsobyLookUp"_s, u"Malý"_s}, {u"KodProfsLookUp"_s, u"NAS"_s},
        {u"NazevVyrLookUp"_s, u"Víko"_s},        {u"PoznVyrCalc"_s, u"Víko pozn"_s},
        {u"NazevDemVyrLookUp"_s, u"Dno"_s},      {u"NazevVyrPredLookUp"_s, u"Dno"_s},
        {u"PoznVyrNastrStrCalc"_s, u"Chladit"_s}, {u"PoznNastrStrCalc"_s, u"Upínky B"_s},
    };
    for (const auto &[field, value] : fixing) {
        SCOPED_TRACE(field.toStdString());
        EXPECT_EQ(plan[field].value(), value);
    }
    // Another machine has no note for the tool on it, and an unknown one no name.
    insertRow(u"NasazPlan"_s,
              {{u"Datum"_s, fixingDay.addDays(1)}, {u"KodVyr"_s, u"V-1"_s},
               {u"EvcNastroj"_s, u"F-1"_s}, {u"EvcStroj"_s, u"L-9"_s}});
    plan.refresh();
    // The new row is dated a day later and is expected at the end. Its machine L-9 has no row in
    // Stroje nor in the two note tables, so name and notes must be null and not left over from the
    // row before.
    plan.last();
    EXPECT_TRUE(plan[u"NazevStrojeCalc"_s].isNull());
    EXPECT_TRUE(plan[u"PoznNastrStrCalc"_s].isNull());
    EXPECT_TRUE(plan[u"PoznVyrNastrStrCalc"_s].isNull());

    auto &toolsOfProduct = diag->nxVyrNastroj;
    toolsOfProduct.open();
    EXPECT_EQ(toolsOfProduct[u"NazevNastrojeCalc"_s].asString(), u"Forma"_s);
    EXPECT_EQ(toolsOfProduct[u"KodStavCalc"_s].asString(), u"VYR"_s);
    EXPECT_EQ(toolsOfProduct[u"PripojenKcalc"_s].asString(), u"L-1"_s);
    // These are the tool's own flags: a warning and no stop.
    EXPECT_TRUE(toolsOfProduct[u"JeVystrahaCalc"_s].asBool());
    EXPECT_FALSE(toolsOfProduct[u"JeStopCalc"_s].asBool());
    EXPECT_EQ(toolsOfProduct[u"NazevVyrLookUp"_s].asString(), u"Víko"_s);
    auto &machinesOfTool = diag->nxNastrStroj;
    machinesOfTool.open();
    EXPECT_EQ(machinesOfTool[u"NazevNastrojeCalc"_s].asString(), u"Forma"_s);
    EXPECT_EQ(machinesOfTool[u"NazevStrojeCalc"_s].asString(), u"Lis"_s);
    // Here the flags are the machine's, so they are the reverse of the tool's above.
    EXPECT_FALSE(machinesOfTool[u"JeVystrahaStrojCalc"_s].asBool());
    EXPECT_TRUE(machinesOfTool[u"JeStopStrojCalc"_s].asBool());
}

TEST(DeploymentChecks, ProductMatchAndCalibrationStateReadAsTheyShould)
{
    using tdmdiag::DeploymentPlanRules;
    struct Match
    {
        QString type;
        QString previous;
        bool rebuild;
        QString expected;
    };
    // Equal types are OK whatever the rebuild flag says. Different ones need the flag to give
    // Přestavba and otherwise leave the text empty, and two empty types do not count as equal.
    const Match matches[] = {
        {u"A"_s, u"A"_s, false, u"OK"_s},
        {u"A"_s, u"A"_s, true, u"OK"_s},
        {u"A"_s, u"B"_s, true, u"Přestavba"_s},
        {u"A"_s, u"B"_s, false, QString()},
        {QString(), QString(), true, u"Přestavba"_s},
        {QString(), QString(), false, QString()},
    };
    for (const Match &m : matches)
        EXPECT_EQ(DeploymentPlanRules::productMatch(m.type, m.previous, m.rebuild), m.expected)
            << m.type.toStdString() << "/" << m.previous.toStdString() << " " << m.rebuild;
    struct Calibration
    {
        QString month;
        QDate day;
        QString expected;
    };
    // The month is compared as text without a leading zero: 3 matches March, 03 does not. An empty
    // month gives Zkontroluj, apart from the Překalibruj of a wrong one.
    const Calibration calibrations[] = {
        {QString(), QDate(2024, 3, 5), u"Zkontroluj"_s}, {u"3"_s, QDate(2024, 3, 5), u"OK"_s},
        {u"03"_s, QDate(2024, 3, 5), u"Překalibruj"_s},  {u"11"_s, QDate(2024, 11, 5), u"OK"_s},
        {u"4"_s, QDate(2024, 3, 5), u"Překalibruj"_s},
    };
    for (const Calibration &c : calibrations)
        EXPECT_EQ(DeploymentPlanRules::calibrationState(c.month, c.day), c.expected)
            << c.month.toStdString();
}

} // namespace

// Supplies the parameters for the TEST_P cases; DeploymentChecks is a plain TEST and runs without
// it.
VELMARIS_INSTANTIATE_BACKENDS(DeploymentPlanRulesTest);
