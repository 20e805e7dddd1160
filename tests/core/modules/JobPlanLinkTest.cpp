/*
 * Checks how the work reports of a job get into the maintenance plan and stay in step with it.
 * Saving a report of a planned job places a row in Plan, with its professions, people and material
 * in PlanProfs, PlanPrac and PlanMat; later changes, a new deadline and a removal are carried over
 * to them. A placing that fails or is refused leaves the report saved but not planned. The tests
 * build their job with plannedJob, add reports to it, and then read the tables and the messages
 * shown.
 */
#include "JobsFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmzak/JobScreens.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class JobPlanLinkTest : public modulestest::JobsTest
{
protected:
    // A planned job on M1 with an operation of the kind "Zakazka M" that
    // consumes the row's 4 PLECH.
    int plannedJob(const QString &machine = u"M1"_s, const QString &kind = u"Zakazka M"_s)
    {
        // The job has to be made first, because the material and the operation are added without
        // naming one and belong to the current job. Machine and kind need not exist: the refusal
        // cases pass M9 and Neni.
        const int job =
            newJob(1, {{u"JeDoPlanu"_s, true}, {u"EvidCislo"_s, machine}, {u"PocetKs"_s, 1}});
        addMaterial(u"PLECH"_s, 4);
        addOperation(u"SVA"_s, 2, {{u"IDprof"_s, kind}, {u"JeSpotrMat"_s, true}});
        return job;
    }
    int planRows() { return count(u"Plan"_s); }
};

TEST_P(JobPlanLinkTest, FirstReportOfAKindBecomesPlanRowOneWithItsResources)
{
    const int job = plannedJob();
    prompt.clear();
    addReport(11, 3);
    const QString key = u"EvidCisloStroje = 'M1' AND DruhUdrzby = 'Zakazka M'"_s;
    ASSERT_EQ(planRows(), 1);
    EXPECT_EQ(stored(u"Plan"_s, u"PC"_s, key, {}).toInt(), 1);
    EXPECT_EQ(stored(u"Plan"_s, u"TypUdr"_s, key, {}).toString(), u"Zakazka"_s);
    EXPECT_TRUE(stored(u"Plan"_s, u"JeFixObs"_s, key, {}).toBool());
    EXPECT_EQ(stored(u"Plan"_s, u"Message"_s, key, {}).toString(),
              u"Rám [%1]"_s.arg(job));
    EXPECT_EQ(stored(u"Plan"_s, u"ZodOsoba"_s, key, {}).toInt(), 11);
    EXPECT_EQ(stored(u"Plan"_s, u"DatumP"_s, key, {}).toDateTime().date(), today.date());
    // The resources carry the key of their plan row under other names: the machine as IDstroje,
    // the kind as IDprof and the number PC as ProfPC.
    const QString resources = u"IDstroje = 'M1' AND IDprof = 'Zakazka M' AND ProfPC = 1"_s;
    EXPECT_EQ(count(u"PlanProfs"_s, resources), 2);
    // A single report gives two rows here and two in PlanProfs. Both rows must name its person,
    // 11, and its 3 hours.
    EXPECT_EQ(count(u"PlanPrac"_s, resources + u" AND OsobniCislo = 11 AND Hodiny = 3"_s), 2);
    EXPECT_EQ(count(u"PlanMat"_s, resources + u" AND KodMat = 'PLECH'"_s), 1);
    // The material row is marked as planned, and the second report below then adds nothing more to
    // PlanMat.
    EXPECT_TRUE(stored(u"ZakMat"_s, u"JePlan"_s, u"CisZak = ?"_s, {job}).toBool());
    EXPECT_TRUE(zak->fftZakVyk[u"JePlan"_s].asBool());
    EXPECT_EQ(zak->fftZakVyk[u"ProfPC"_s].asInt(), 1);
    EXPECT_EQ(zak->fftZakVyk[u"IDstroje"_s].asString(), u"M1"_s);
    EXPECT_EQ(prompt.lastText(), u"Zakazka úspěšně zařazena do plánu!"_s);
    // A planned job's operation stays open.
    EXPECT_FALSE(zak->fftZakOp[u"JeKon"_s].asBool());

    // The next report gets the next number; the material is planned once.
    addReport(12, 1);
    EXPECT_EQ(zak->fftZakVyk[u"ProfPC"_s].asInt(), 2);
    EXPECT_EQ(count(u"PlanMat"_s), 1);
}

TEST_P(JobPlanLinkTest, FailedPlacingLeavesNothingAndTheNextSaveTriesAgain)
{
    plannedJob();
    // A stray profession row holds the key the new plan row's professions need.
    insertRow(u"PlanProfs"_s, {{u"IDstroje"_s, u"M1"_s},
                               {u"IDprof"_s, u"Zakazka M"_s},
                               {u"ProfPC"_s, 1},
                               {u"KodProfs"_s, u"EL"_s}});
    prompt.clear();
    // The new plan row would get number 1, and its professions collide with the stray row. The
    // error is shown as a message and does not undo the report.
    addReport(11, 3);
    EXPECT_FALSE(prompt.texts().isEmpty());
    EXPECT_EQ(count(u"ZakVyk"_s), 1);
    EXPECT_FALSE(zak->fftZakVyk[u"JePlan"_s].asBool());
    // The placing is undone as a whole: no plan row, people or material may remain from the part
    // done before the collision.
    EXPECT_EQ(planRows(), 0);
    EXPECT_EQ(count(u"PlanPrac"_s), 0);
    EXPECT_EQ(count(u"PlanMat"_s), 0);
    EXPECT_FALSE(stored(u"ZakMat"_s, u"JePlan"_s, u"1 = 1"_s, {}).toBool());

    db().exec(u"DELETE FROM PlanProfs"_s);
    // Any change will do here, since posting a report that is not yet planned tries the placing
    // again.
    zak->fftZakVyk.edit();
    zak->fftZakVyk[u"Pozn"_s] = u"znovu"_s;
    zak->fftZakVyk.post();
    EXPECT_TRUE(zak->fftZakVyk[u"JePlan"_s].asBool());
    EXPECT_EQ(planRows(), 1);
    // The stray row was deleted above, so both of these come from the placing.
    EXPECT_EQ(count(u"PlanProfs"_s), 2);
}

TEST_P(JobPlanLinkTest, NumberIsAboveSkippedPerformedAndArchivedRows)
{
    plannedJob();
    // A skipped row still holds its number, so 7 may not be given again although the row is not
    // going to be performed.
    insertRow(u"Plan"_s, {{u"EvidCisloStroje"_s, u"M1"_s},
                          {u"Nazev"_s, u"Lis"_s},
                          {u"DruhUdrzby"_s, u"Zakazka M"_s},
                          {u"PC"_s, 7},
                          {u"JeVynech"_s, true}});
    for (const auto &[table, number] : {std::pair{u"Udrzby"_s, 8}, std::pair{u"UdrzbyA"_s, 9}})
        insertRow(table, {{u"EvidCisloStroje"_s, u"M1"_s},
                          {u"NazevStroje"_s, u"Lis"_s},
                          {u"DruhUdrzby"_s, u"Zakazka M"_s},
                          {u"ProfPC"_s, number},
                          {u"Datum"_s, today}});
    addReport(11, 1);
    // The numbers in use are 7 in Plan, 8 in Udrzby and 9 in UdrzbyA; the highest of the three
    // plus one gives 10.
    EXPECT_EQ(zak->fftZakVyk[u"ProfPC"_s].asInt(), 10);
    EXPECT_EQ(count(u"Plan"_s, u"PC = 10"_s), 1);
}

TEST_P(JobPlanLinkTest, ChecksRefuseThePlacingAndLeaveTheReportSaved)
{
    struct Case
    {
        const char *name;
        QString machine;
        QString operationKind;
        QString reportKind;
        QString message;
    };
    // Where the kind itself is at fault, operation and report name the same one, or the check for
    // differing kinds could answer first. The last case has a valid kind, so only the missing
    // machine M9 can stop it.
    const Case cases[] = {
        {"kinds differ", u"M1"_s, u"Zakazka M"_s, u"Oprava"_s,
         u"Rozdílný druh údržby v operaci a výkazu!"_s},
        {"unknown kind", u"M1"_s, u"Neni"_s, u"Neni"_s, u"Druh údržby Neni nenalezen!"_s},
        {"not a job kind", u"M1"_s, u"Oprava"_s, u"Oprava"_s, u"Druh údržby není typu Zakazka!"_s},
        {"no machine", u"M9"_s, u"Zakazka M"_s, u"Zakazka M"_s,
         u"Stroj nenalezen. Nelze zaplánovat!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is deleted between the cases. Each adds a job and one report, which makes the
        // four reports counted at the end, while the plan must stay empty throughout.
        plannedJob(c.machine, c.operationKind);
        prompt.clear();
        addReport(11, 1, {{u"IDprof"_s, c.reportKind}});
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_FALSE(zak->fftZakVyk[u"JePlan"_s].asBool());
        EXPECT_EQ(planRows(), 0);
    }
    EXPECT_EQ(count(u"ZakVyk"_s), 4);
}

TEST_P(JobPlanLinkTest, ChangedReportAndDeadlineFollowIntoThePlan)
{
    plannedJob();
    addReport(11, 3);
    prompt.clear();
    zak->fftZakVyk.edit();
    zak->fftZakVyk[u"Hodin"_s] = 5;
    zak->fftZakVyk.post();
    EXPECT_EQ(prompt.texts(), QStringList{u"Provedena změna plánu!"_s});
    EXPECT_EQ(count(u"PlanPrac"_s, u"Hodiny = 5"_s), 2);
    EXPECT_EQ(count(u"PlanProfs"_s, u"Hodiny = 5"_s), 2);

    // A cancelled edit leaves the plan as it was.
    zak->fftZakVyk.edit();
    zak->fftZakVyk[u"OsobniCislo"_s] = 12;
    zak->fftZakVyk.cancel();
    EXPECT_EQ(count(u"PlanPrac"_s, u"OsobniCislo = 11"_s), 2);

    // A new job deadline moves the planned reports of unfinished rows.
    prompt.clear();
    const QDateTime later(QDate(2024, 5, 10), QTime(0, 0));
    zak->fftZakOp.edit();
    // RelPredstih is the lead before the deadline in days: 10 May less 2 gives 8 May, both for the
    // report and for its plan row.
    zak->fftZakOp[u"RelPredstih"_s] = 2;
    zak->fftZakOp.post();
    zak->fftZakH.edit();
    zak->fftZakH[u"AktTermin"_s] = later;
    zak->fftZakH.post();
    EXPECT_EQ(stored(u"ZakVyk"_s, u"Datum"_s, u"JePlan = ?"_s, {true}).toDateTime(),
              later.addDays(-2));
    EXPECT_EQ(stored(u"Plan"_s, u"DatumP"_s, u"PC = 1"_s, {}).toDateTime(), later.addDays(-2));
    // The original deadline must stay at the day the job was made with; only AktTermin moves.
    EXPECT_EQ(stored(u"ZakH"_s, u"PuvTermin"_s, u"1 = 1"_s, {}).toDateTime(), today);
    // Only this text is counted, so other messages of the two posts do not matter, but the change
    // of the plan must be told exactly once.
    EXPECT_EQ(prompt.texts().count(u"Provedena změna plánu!"_s), 1);
}

TEST_P(JobPlanLinkTest, DeletingAPlannedReportRemovesItsPlanRow)
{
    plannedJob();
    addReport(11, 3);
    addReport(12, 2);
    ASSERT_EQ(planRows(), 2);
    // remove() asks before it deletes, so the answer has to be waiting in the prompt beforehand.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.clear();
    zak->fftZakVyk.remove();
    EXPECT_EQ(prompt.lastText(), u"Zakázka z plánu odstraněna!"_s);
    EXPECT_EQ(planRows(), 1);
    // Each report has two rows of people, so of the four only those of the remaining report are
    // left.
    EXPECT_EQ(count(u"PlanPrac"_s), 2);
    EXPECT_EQ(count(u"ZakVyk"_s), 1);

    // Maintenance recorded: refused after the question.
    db().exec(u"UPDATE ZakVyk SET JeUdrzba = ?"_s, {true});
    // The flag was written through SQL, so the dataset has to read its rows again before the check
    // can see it.
    zak->fftZakVyk.refresh();
    zak->fftZakVyk.first();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_THROW(zak->fftZakVyk.remove(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Je již zapsaná údržba. Nelze odstranit!"_s);
    EXPECT_EQ(planRows(), 1);
    EXPECT_EQ(count(u"ZakVyk"_s), 1);

    // The machine is gone: refused, the plan row stays.
    db().exec(u"UPDATE ZakVyk SET JeUdrzba = ?, IDstroje = 'M9'"_s, {false});
    // The statement also takes the maintenance flag back, which leaves the missing machine as the
    // only reason to refuse.
    zak->fftZakVyk.refresh();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_THROW(zak->fftZakVyk.remove(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Stroj nenalezen. Nelze odstranit!"_s);
    EXPECT_EQ(planRows(), 1);
    EXPECT_EQ(count(u"ZakVyk"_s), 1);
}

TEST_P(JobPlanLinkTest, FilteredPerformedMaintenanceIsUnfilteredThroughTheRegister)
{
    // Plays the part of the register and counts the calls, so the test can tell that the filter
    // was cleared through it and exactly once.
    struct Register : core::modules::tdmzak::MaintenanceFilterView
    {
        int cleared = 0;
        void clearMaintenanceFilter() override { ++cleared; }
    } screens;
    zak->setMaintenanceFilter(&screens);
    // A filter on performed maintenance could hide rows whose numbers the new plan row must be
    // above, so the placing has to lift it first.
    main->fftUdrzbyAll.setFilterText(u"ProfPC = 1"_s);
    main->fftUdrzbyAll.setFiltered(true);
    plannedJob();
    addReport(11, 1);
    EXPECT_FALSE(main->fftUdrzbyAll.isFiltered());
    EXPECT_EQ(screens.cleared, 1);
    // The register object is local to this test, so the module must let go of the pointer before
    // the object ends.
    zak->setMaintenanceFilter(nullptr);
}

VELMARIS_INSTANTIATE_BACKENDS(JobPlanLinkTest);

} // namespace
