/*
 * Checks how work booked on a job travels upward: saving a report updates its operation, then the
 * job row, then the job header. The tests drive the datasets of zak through the JobsTest helpers
 * and mostly read the tables back with stored(), money() and count(), so they see what reached the
 * database and not just what a dataset holds. The helpers add to the current row or operation, so
 * the order of newJob, addOperation and addReport decides where a record lands. Further tests
 * cover finishing, closed periods, piece counts, deletes and renames.
 */
#include "JobsFixture.h"

#include "core/data/Abort.h"
#include "core/db/DbError.h"
#include "core/modules/TDMzak.h"

#include <functional>
#include <string_view>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class JobRollUpTest : public modulestest::JobsTest
{
protected:
    // A job of 2 pieces with one operation SVA (3 h a piece), reports of
    // worker 11 (2.5 h, 1 scrap) and 12 (1.5 h), and 4 PLECH.
    int bookedJob()
    {
        // The order matters: the operation goes under the row that newJob makes current, and both
        // reports go under the operation just added.
        const int job = newJob(1, {{u"PocetKs"_s, 2}});
        addOperation(u"SVA"_s, 3);
        addReport(11, 2.5, {{u"Zmetky"_s, 1}});
        addReport(12, 1.5);
        addMaterial(u"PLECH"_s, 4);
        return job;
    }
};

TEST_P(JobRollUpTest, SavedReportRollsUpIntoOperationRowAndHeader)
{
    const int job = bookedJob();
    const QString where = u"CisZak = ?"_s;
    // The hours of both reports: 2.5 + 1.5.
    EXPECT_DOUBLE_EQ(stored(u"ZakOp"_s, u"RealHodin"_s, where, {job}).toDouble(), 4.0);
    // The job is not planned: a booked operation is finished.
    EXPECT_TRUE(stored(u"ZakOp"_s, u"JeKon"_s, where, {job}).toBool());

    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"RealHodin"_s, where, {job}).toDouble(), 4.0);
    // 3 h a piece times 2 pieces.
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"PlanHodin"_s, where, {job}).toDouble(), 6.0);
    // 2.5 h at 250.00 is 625.00 and 1.5 h at 333.33 is 499.995, together 1124.995. Comparing the
    // text with its four decimals would show a total rounded to cents.
    EXPECT_EQ(money(u"ZakR"_s, u"SumKcVyk"_s, where, {job}), u"1124.9950"_s);
    // 4 PLECH at 12.50. SumKc below is this plus the cost of the work.
    EXPECT_EQ(money(u"ZakR"_s, u"SumKcMat"_s, where, {job}), u"50.0000"_s);
    EXPECT_EQ(money(u"ZakR"_s, u"SumKc"_s, where, {job}), u"1174.9950"_s);
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"Zmetky"_s, where, {job}).toDouble(), 1.0);

    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"PlanHodinSum"_s, where, {job}).toDouble(), 6.0);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, where, {job}).toDouble(), 4.0);
    // Planned hours per piece: 6 h over 2 pieces.
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"PlanHodinKs"_s, where, {job}).toDouble(), 3.0);
    EXPECT_EQ(money(u"ZakH"_s, u"SumKc"_s, where, {job}), u"1174.9950"_s);
    EXPECT_EQ(money(u"ZakH"_s, u"SumKcVyk"_s, where, {job}), u"1124.9950"_s);
    EXPECT_EQ(stored(u"ZakVyk"_s, u"Uco"_s, where, {job}).toString(), u"202403"_s);
    zak->tblZakVykAll.open();
    EXPECT_TRUE(zak->tblZakVykAll[u"JeKonCalc"_s].asBool());
    zak->tblZakVykProc.open();
    EXPECT_EQ(zak->tblZakVykProc[u"TypOpCalc"_s].asString(), u"SVA"_s);

    // Finishing the job sets its periods and start from the first report.
    zak->fftZakH.edit();
    zak->fftZakH[u"JeKon"_s] = true;
    // The end date gives the end period 202404, while the start period 202403 comes from the
    // reports, which addReport dates 20 March.
    zak->fftZakH[u"DatKon"_s] = QDateTime(QDate(2024, 4, 2), QTime(0, 0));
    zak->fftZakH.post();
    zak->PrepocetDoRadku();
    zak->PrepocetDoHlavicky();
    EXPECT_EQ(stored(u"ZakH"_s, u"UcoEnd"_s, where, {job}).toString(), u"202404"_s);
    EXPECT_EQ(stored(u"ZakH"_s, u"UcoStart"_s, where, {job}).toString(), u"202403"_s);
    EXPECT_EQ(zak->fftZakH[u"DatStart"_s].asDate(), QDate(2024, 3, 20));
}

TEST_P(JobRollUpTest, FinishedJobWithoutReportsStartsAtItsEnd)
{
    // The job has a row but no report to take a start from, so the period of its end date serves
    // as the start too.
    const int job = newJob();
    zak->fftZakH.edit();
    zak->fftZakH[u"JeKon"_s] = true;
    zak->fftZakH[u"DatKon"_s] = QDateTime(QDate(2024, 4, 2), QTime(0, 0));
    zak->fftZakH.post();
    zak->PrepocetDoHlavicky();
    EXPECT_EQ(stored(u"ZakH"_s, u"UcoStart"_s, u"CisZak = ?"_s, {job}).toString(), u"202404"_s);
    // A start already set stays.
    db().exec(u"UPDATE ZakH SET UcoStart = '202312'"_s);
    // The SQL went past the dataset, which must be reloaded before the roll-up works with the new
    // start.
    zak->fftZakH.refresh();
    zak->PrepocetDoHlavicky();
    EXPECT_EQ(stored(u"ZakH"_s, u"UcoStart"_s, u"CisZak = ?"_s, {job}).toString(), u"202312"_s);
}

TEST_P(JobRollUpTest, PieceCountRescalesRowsAndMaterialAndZeroNeverDivides)
{
    const int job = bookedJob();
    const QString where = u"CisZak = ?"_s;
    zak->fftZakH.edit();
    // Doubling 2 pieces to 4 doubles what depends on them: material 4 to 8, its cost 50 to 100 and
    // the planned hours 6 to 12.
    zak->fftZakH[u"PocetKs"_s] = 4;
    zak->fftZakH.post();
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"PocetKs"_s, where, {job}).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(stored(u"ZakMat"_s, u"Mnozstvi"_s, where, {job}).toDouble(), 8.0);
    EXPECT_EQ(money(u"ZakMat"_s, u"Kc"_s, where, {job}), u"100.0000"_s);
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"PlanHodin"_s, where, {job}).toDouble(), 12.0);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"PlanHodinSum"_s, where, {job}).toDouble(), 12.0);
    // Working state of the piece change, which must be back at rest once the post is done.
    EXPECT_EQ(zak->PuvodniPocetKs, 0.0);
    EXPECT_FALSE(zak->ZmenaKsBezi);

    // Rescaling needs the ratio of the new count to the old one. The step from 0 to 5 has none, so
    // the row stays at 0 pieces.
    for (const int pieces : {0, 5}) {
        zak->fftZakH.edit();
        zak->fftZakH[u"PocetKs"_s] = pieces;
        zak->fftZakH.post();
    }
    // From 0 nothing is rescaled, and the count per piece keeps its value.
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"PocetKs"_s, where, {job}).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"PlanHodinKs"_s, where, {job}).toDouble(), 3.0);
}

TEST_P(JobRollUpTest, BulkModeSavesRowsWithoutRollingTheHeaderUp)
{
    const int job = bookedJob();
    // Zeroes the header total behind the dataset, so that any roll-up into the header becomes
    // visible.
    db().exec(u"UPDATE ZakH SET RealHodinSum = 0"_s);
    zak->fftZakH.refresh();
    {
        // Bulk mode lasts as long as this object. Within the block the row recalculation stops
        // short of the header, and the explicit PrepocetDoHlavicky brings the total back to 4.
        const auto bulk = zak->bulkRecalculation();
        zak->PrepocetDoRadku();
        EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {job}).toDouble(),
                         0.0);
        zak->PrepocetDoHlavicky();
    }
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {job}).toDouble(), 4.0);
    // Leaving the block ends bulk mode, so neither flag may stay set for later saves.
    EXPECT_FALSE(zak->HromadnyPrepocetZak);
    EXPECT_FALSE(zak->PrepocetZakBezi);
}

TEST_P(JobRollUpTest, FailedRollUpLeavesReportOperationRowAndHeaderAsTheyWere)
{
    // The report, its operation, the row and the header are saved as one unit: when the header
    // fails, the writes made before it are taken back.
    const int job = newJob(1, {{u"PocetKs"_s, 2}});
    addOperation(u"SVA"_s, 3);
    // Another workstation removes the job meanwhile: the header roll-up fails.
    db().exec(u"DELETE FROM ZakH WHERE CisZak = ?"_s, {job});
    // Drops earlier messages, so that a text found afterwards belongs to the failed save.
    prompt.clear();
    EXPECT_ANY_THROW(addReport(11, 2));
    EXPECT_FALSE(prompt.texts().isEmpty());
    EXPECT_EQ(count(u"ZakVyk"_s), 0);
    EXPECT_DOUBLE_EQ(stored(u"ZakOp"_s, u"RealHodin"_s, u"CisZak = ?"_s, {job}).toDouble(), 0.0);
    EXPECT_FALSE(stored(u"ZakOp"_s, u"JeKon"_s, u"CisZak = ?"_s, {job}).toBool());
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"RealHodin"_s, u"CisZak = ?"_s, {job}).toDouble(), 0.0);
}

TEST_P(JobRollUpTest, FinishingSpreadsPlannedHoursOverTheReports)
{
    newJob(1, {{u"PocetKs"_s, 2}});
    addOperation(u"SVA"_s, 10);
    addReport(11, 20);
    // A single report takes the whole plan of its operation, 10 h times 2 pieces.
    EXPECT_DOUBLE_EQ(zak->fftZakVyk[u"PlanHodin"_s].asFloat(), 20.0);
    // The plan is shared out by hours worked. This operation has 20 h planned and 2 + 3 + 5 = 10 h
    // worked, so the reports get 4, 6 and 10.
    addOperation(u"OBR"_s, 10);
    for (const double hours : {2.0, 3.0, 5.0})
        addReport(11, hours);
    QList<double> planned;
    // The dataset holds the reports of the current operation, so the SVA report with its 20 h is
    // not among them.
    for (zak->fftZakVyk.first(); !zak->fftZakVyk.eof(); zak->fftZakVyk.next())
        planned.append(zak->fftZakVyk[u"PlanHodin"_s].asFloat());
    // Sorted so that the check does not depend on the order in which the dataset returns the
    // reports.
    std::sort(planned.begin(), planned.end());
    EXPECT_EQ(planned, (QList<double>{4.0, 6.0, 10.0}));
}

TEST_P(JobRollUpTest, RenumberedOperationTakesItsReportsAndTimesBookToMidnight)
{
    const int job = newJob();
    addOperation(u"SVA"_s, 1);
    addOperation(u"OBR"_s, 1);
    EXPECT_EQ(zak->fftZakOp[u"Por"_s].asInt(), 2);
    // The start time is set after the 0 hours and replaces them: from 22:00 to midnight is 2 h,
    // even with no end time given here.
    addReport(11, 0, {{u"CasStart"_s, QTime(22, 0)}});
    EXPECT_DOUBLE_EQ(zak->fftZakVyk[u"Hodin"_s].asFloat(), 2.0);
    zak->fftZakVyk.edit();
    // An end of 00:00 counts as the end of the day, giving 24 - 22 = 2 h and not a negative
    // number.
    zak->fftZakVyk[u"CasKon"_s] = QTime(0, 0);
    zak->fftZakVyk.post();
    EXPECT_DOUBLE_EQ(zak->fftZakVyk[u"Hodin"_s].asFloat(), 2.0);

    zak->fftZakOp.edit();
    // The reports point to their operation by its number in PorOp, so they must follow the change
    // or they would lose their operation.
    zak->fftZakOp[u"Por"_s] = 3;
    zak->fftZakOp.post();
    EXPECT_EQ(count(u"ZakVyk"_s, u"CisZak = ? AND PorOp = 3"_s, {job}), 1);
    EXPECT_EQ(count(u"ZakVyk"_s, u"CisZak = ? AND PorOp = 2"_s, {job}), 0);
    addOperation(u"SVA"_s, 1);
    // The next number is the highest one plus 1: operations 1 and 3 give 4, where counting them
    // would give 3 again.
    EXPECT_EQ(zak->fftZakOp[u"Por"_s].asInt(), 4);
}

TEST_P(JobRollUpTest, ClosedJobRefusesEveryChangeUntilItsPeriodIsOpen)
{
    const int job = bookedJob();
    // The end period equals the closed period 202401 of Param, and together with JeKon this locks
    // the job.
    db().exec(u"UPDATE ZakH SET JeKon = ?, UcoEnd = '202401' WHERE CisZak = ?"_s, {true, job});
    zak->fftZakH.refresh();
    using Dataset = core::data::TableDataset;
    // One change on one dataset. The name shows up in the trace of a failure, and its ending tells
    // the second loop which cases to skip.
    struct Case
    {
        const char *name;
        Dataset *rows;
        std::function<void(Dataset &)> run;
    };
    const auto edit = [](Dataset &d) { d.edit(); };
    const auto insert = [](Dataset &d) { d.append(); };
    const auto remove = [](Dataset &d) { d.remove(); };
    const std::vector<Case> cases{
        {"job edit", &zak->fftZakH, edit},        {"job delete", &zak->fftZakH, remove},
        {"row insert", &zak->fftZakR, insert},    {"row edit", &zak->fftZakR, edit},
        {"row delete", &zak->fftZakR, remove},    {"operation insert", &zak->fftZakOp, insert},
        {"operation edit", &zak->fftZakOp, edit}, {"operation delete", &zak->fftZakOp, remove},
        {"report insert", &zak->fftZakVyk, insert}, {"report edit", &zak->fftZakVyk, edit},
        {"report delete", &zak->fftZakVyk, remove}, {"material insert", &zak->nxZakMat, insert},
        {"material edit", &zak->nxZakMat, edit},  {"material delete", &zak->nxZakMat, remove},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        EXPECT_THROW(c.run(*c.rows), core::data::Abort);
        // Comparing the whole list also proves that a refusal shows its message just once.
        EXPECT_EQ(prompt.texts(), QStringList{u"Zakázka je již ukončena, nelze změnit!"_s});
        EXPECT_FALSE(c.rows->isEditing());
    }
    EXPECT_EQ(count(u"ZakVyk"_s), 2);

    // 202402 lies after the closed period, so the job accepts changes again although it is still
    // finished.
    db().exec(u"UPDATE ZakH SET UcoEnd = '202402'"_s);
    for (const Case &c : cases) {
        // An insert or edit can be cancelled and leaves the data for the next case. A delete
        // cannot, so a single one is tried after the loop.
        if (std::string_view(c.name).ends_with("delete"))
            continue;
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(c.run(*c.rows));
        c.rows->cancel();
    }
    EXPECT_NO_THROW(zak->nxZakMat.remove());
}

TEST_P(JobRollUpTest, JobDeleteTakesEverythingOrNothing)
{
    const int job = newJob();
    addOperation(u"SVA"_s, 1);
    addReport(11, 1);
    // The new row becomes current, so the next operation and report belong to it and not to the
    // first row.
    zak->fftZakR.append();
    zak->fftZakR.post();
    addOperation(u"OBR"_s, 1);
    addReport(12, 1);
    zak->fftZakH.refresh();

    // Cancel on the second row's question keeps every record.
    using Answer = core::Prompt::Answer;
    // The questions come as job, first row, its report, second row. The first row is already
    // confirmed when Cancel arrives, and still it has to stay.
    for (const Answer answer : {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Cancel})
        prompt.queueAnswer(answer);
    EXPECT_THROW(zak->fftZakH.remove(), core::data::Abort);
    EXPECT_EQ(count(u"ZakR"_s), 2);
    EXPECT_EQ(count(u"ZakOp"_s), 2);
    EXPECT_EQ(count(u"ZakVyk"_s), 2);
    EXPECT_EQ(count(u"ZakH"_s), 1);

    prompt.clear();
    for (int i = 0; i < 5; ++i)
        prompt.queueAnswer(Answer::Yes);
    zak->fftZakH.locate(u"CisZak"_s, {job});
    zak->fftZakH.remove();
    EXPECT_EQ(prompt.shown().size(), 5); // the job, two rows, two reports
    for (const QString &table : {u"ZakH"_s, u"ZakR"_s, u"ZakOp"_s, u"ZakVyk"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
}

TEST_P(JobRollUpTest, RowDeleteRollsTheHeaderUpWhileRowsRemain)
{
    const int job = newJob();
    addOperation(u"SVA"_s, 1);
    addReport(11, 3);
    zak->fftZakR.append();
    zak->fftZakR.post();
    addOperation(u"OBR"_s, 1);
    addReport(12, 2);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {job}).toDouble(), 5.0);
    // One answer is for the row and one for its report. The current row is the second one, so its
    // 2 h leave the total of 5 h.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    zak->fftZakR.remove();
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {job}).toDouble(), 3.0);
    // The last row goes: the totals stay as they were.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    zak->fftZakR.first();
    zak->fftZakR.remove();
    EXPECT_EQ(count(u"ZakR"_s), 0);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {job}).toDouble(), 3.0);
}

TEST_P(JobRollUpTest, RowDrawingNumberIsRenamedInItsRecordsOnlyWhenSaved)
{
    const int job = newJob();
    const QString number = zak->fftZakH[u"PCisZak"_s].asString();
    // Storing the job also creates its first row, which takes its drawing number from PCisZak and
    // the row number, and its name from the job.
    EXPECT_EQ(zak->fftZakR[u"CisVykres"_s].asString(), number + u"/1"_s);
    EXPECT_EQ(zak->fftZakR[u"NazevR"_s].asString(), u"Rám"_s);
    addOperation(u"SVA"_s, 1);
    addReport(11, 1);
    addMaterial(u"PLECH"_s, 1);
    zak->fftZakR.edit();
    zak->fftZakR[u"CisVykres"_s] = u"V-100"_s;
    zak->fftZakR.post();
    for (const QString &table : {u"ZakOp"_s, u"ZakVyk"_s, u"ZakMat"_s})
        EXPECT_EQ(count(table, u"CisZak = ? AND CisVykres = 'V-100'"_s, {job}), 1)
            << table.toStdString();
    // A cancelled edit must leave the other tables alone: the operation still carries V-100, so
    // the rename waits for the post.
    zak->fftZakR.edit();
    zak->fftZakR[u"CisVykres"_s] = u"V-200"_s;
    zak->fftZakR.cancel();
    EXPECT_EQ(count(u"ZakOp"_s, u"CisVykres = 'V-100'"_s), 1);
}

// TEST_P bodies run only through an instantiation; GoogleTest reports a parameterized suite that
// has none.
VELMARIS_INSTANTIATE_BACKENDS(JobRollUpTest);

} // namespace
