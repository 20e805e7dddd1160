/*
 * Checks how jobs and norms are built from each other: a norm's rows, operations and material are
 * copied into a job, a job is saved as a norm, and norms are copied and recounted. The actions
 * work on the current records of the shared datasets, so a test first positions the job and
 * chooses the norm, then queues the answers and calls the action. Piece counts and hours are
 * converted on the way, and most expected numbers can be worked out from the small norm set up by
 * the fixture. Builds that fail must leave the job without a norm, rows or operations.
 */
#include "JobsFixture.h"

#include "core/data/Abort.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "jobs/norms/JobsAndNorms.h"
#include "jobs/norms/NormTools.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// The norm RAM: one sub-assembly R/1 (2 pieces, lead 2 days) with the operations
// 1 SVA (1.5 h a piece) and 2 OBR, and 4 of the material PLECH. SVA plans
// into the kind "Zakazka M".
class JobsAndNormsTest : public modulestest::JobsTest
{
protected:
    void SetUp() override
    {
        JobsTest::SetUp();
        // Without this check the inserts below would run even though the base had skipped the test
        // or failed to set up its database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Operations built from the norm take their IDprof from this code list, as the norm's own
        // operation rows do not carry one.
        db().exec(u"UPDATE TypyOperaci SET IDprof = ? WHERE Typ = ?"_s, {u"Zakazka M"_s, u"SVA"_s});
        insertRow(u"TypyZak"_s,
                  {{u"TypZak"_s, u"RAM"_s},
                   {u"NazevTypZak"_s, u"Rám stolu"_s},
                   {u"PrumHodinKs"_s, 2.0},
                   {u"PlanHodinSum"_s, 6.0},
                   {u"PocetKs"_s, 0.0}});
        // The stored 3 hours differ from what the operations give, (1.5 + 0.5) x 2 pieces = 4, so
        // a recount can be told from a value left as it was.
        insertRow(u"TypyZakR"_s,
                  {{u"TypZak"_s, u"RAM"_s},
                   {u"Por"_s, 1},
                   {u"CisVykres"_s, u"R/1"_s},
                   {u"PocetKs"_s, 2.0},
                   {u"PlanHodin"_s, 3.0},
                   {u"NazevR"_s, u"Noha"_s},
                   {u"RelPredstih"_s, 2}});
        for (const auto &[por, type, hours] :
             {std::tuple{1, u"SVA"_s, 1.5}, std::tuple{2, u"OBR"_s, 0.5}})
            insertRow(u"TypyZakOp"_s,
                      {{u"TypZak"_s, u"RAM"_s},
                       {u"CisVykres"_s, u"R/1"_s},
                       {u"Por"_s, por},
                       {u"TypOp"_s, type},
                       {u"NazevOp"_s, type},
                       {u"PlanHodin"_s, hours}});
        insertRow(u"TypyZakMat"_s,
                  {{u"TypZak"_s, u"RAM"_s},
                   {u"CisVykres"_s, u"R/1"_s},
                   {u"KodMat"_s, u"PLECH"_s},
                   {u"Mnozstvi"_s, 4.0}});
    }
    jobs::JobsAndNorms norms() { return jobs::JobsAndNorms(*zak, prompt); }
    // A new job of five pieces with the drawing R (its rows R/1 ...), not
    // stored yet, as the Detail tab holds it.
    void insertJob()
    {
        shellValues.AktRadaZak = 1;
        core::data::TableDataset &jobs = zak->fftZakH;
        if (!jobs.isActive())
            jobs.open();
        // The new row is left unposted on purpose: taking the norm has to store the job as well as
        // build its rows.
        jobs.append();
        jobs[u"PocetKs"_s] = 5.0;
        jobs[u"CisVykres"_s] = u"R"_s;
        jobs[u"AktTermin"_s] = QDateTime(QDate(2024, 4, 30), QTime(0, 0));
    }
    // Makes the norm the current record of the list, which is where takeNorm and the norm tools
    // read it from. A failed ASSERT here returns only from this helper, and the calling test goes
    // on.
    void chooseNorm(const QString &norm)
    {
        core::data::TableDataset &list = zak->fftTypyZak;
        // An open list is refreshed so that changes made to the norm by SQL are seen.
        list.isActive() ? list.refresh() : list.open();
        ASSERT_TRUE(list.locate(u"TypZak"_s, {norm}));
    }
    int job() const { return zak->fftZakH[u"CisZak"_s].asInt(); }
};

TEST_P(JobsAndNormsTest, ANewJobTakesTheNormsRowsWithTheirPiecesMultipliedOrAsTheyStand)
{
    // The norm's own piece count decides: 0 multiplies by the job's pieces.
    for (const auto &[normPieces, jobPieces, rowPieces] :
         {std::tuple{0.0, 5.0, 10.0}, std::tuple{5.0, 5.0, 2.0}}) {
        SCOPED_TRACE(normPieces);
        // Has to come before chooseNorm, whose refresh brings the new piece count into the list.
        db().exec(u"UPDATE TypyZak SET PocetKs = ?"_s, {normPieces});
        insertJob();
        // A job that has no rows yet may take a norm, even before it is stored.
        ASSERT_TRUE(norms().mayTakeNorm());
        chooseNorm(u"RAM"_s);
        norms().takeNorm();
        // Read only now, since insertJob leaves the job unposted and takeNorm is what stores it.
        const int number = job();
        const QString where = u"CisZak = ?"_s;
        EXPECT_EQ(stored(u"ZakH"_s, u"TypZak"_s, where, {number}).toString(), u"RAM"_s);
        EXPECT_EQ(stored(u"ZakH"_s, u"NazevZak"_s, where, {number}).toString(), u"Rám stolu"_s);
        EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"PocetKs"_s, where, {number}).toDouble(), jobPieces);
        ASSERT_EQ(count(u"ZakR"_s, where, {number}), 1) << "no row of its own besides";
        // With a norm count of 0, the 2 pieces of R/1 times the job's 5 give 10; with a count of 5
        // the 2 pieces are taken over unchanged.
        EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"PocetKs"_s, where, {number}).toDouble(), rowPieces);
        // The job's term of 30.4.2024 less the row's lead of 2 days.
        EXPECT_EQ(stored(u"ZakR"_s, u"AktTermin"_s, where, {number}).toDate(), QDate(2024, 4, 28));
        EXPECT_EQ(
            stored(u"ZakOp"_s, u"IDprof"_s, u"CisZak = ? AND TypOp = 'SVA'"_s, {number}).toString(),
            u"Zakazka M"_s);
        EXPECT_EQ(count(u"ZakOp"_s, where, {number}), 2);
        // The material quantity stays 4 in both cases; unlike the pieces of the row it is not
        // multiplied.
        EXPECT_DOUBLE_EQ(stored(u"ZakMat"_s, u"Mnozstvi"_s, where, {number}).toDouble(), 4.0);
    }
}

TEST_P(JobsAndNormsTest, AJobWithRowsButNoNormIsRefusedAndAJobWithANormTakesOnlyPlannedHours)
{
    // newJob creates a row along with the job, and rows without a norm are what causes the
    // refusal.
    newJob();
    EXPECT_FALSE(norms().mayTakeNorm());
    EXPECT_EQ(prompt.texts().last(),
              u"Nelze vložit normu, protože zakázka již obsahuje podsestavy!\n\rPokud chcete "
              u"vložit normu, nejprve vymažte existující podsestavy."_s);

    insertJob();
    chooseNorm(u"RAM"_s);
    norms().takeNorm();
    const int number = job();
    // Raises operation 1 from 1.5 to 9 hours in the norm. Taking the norm a second time must bring
    // this into the job's existing operation without building another row.
    db().exec(u"UPDATE TypyZakOp SET PlanHodin = 9 WHERE Por = 1"_s);
    db().exec(u"UPDATE TypyZakR SET PlanHodin = 99"_s);
    zak->fftZakH.refresh();
    // The job has rows now too, but they belong to a norm it has already taken, so it is let
    // through.
    ASSERT_TRUE(norms().mayTakeNorm());
    norms().takeNorm();
    EXPECT_DOUBLE_EQ(
        stored(u"ZakOp"_s, u"PlanHodin"_s, u"CisZak = ? AND Por = 1"_s, {number}).toDouble(), 9.0);
    EXPECT_EQ(count(u"ZakR"_s, u"CisZak = ?"_s, {number}), 1) << "nothing else changes";
}

TEST_P(JobsAndNormsTest, AFailureWhileBuildingLeavesTheJobWithoutNormAndRows)
{
    const int number = newJob();
    // Removes the row made by newJob, because a job with rows and no norm would be refused, and
    // any row counted later must come from the build.
    db().exec(u"DELETE FROM ZakR WHERE CisZak = ?"_s, {number});
    zak->fftZakH.refresh();
    // The build posts material through this dataset, so the exception strikes in the middle of it.
    const core::data::Subscription failing = zak->nxZakMat.events.beforePost.attach(
        [](core::data::Dataset &) { throw std::runtime_error("locked"); });
    chooseNorm(u"RAM"_s);
    EXPECT_THROW(norms().takeNorm(), std::runtime_error);
    // The reference to the norm has to be undone together with the rows; a job that kept it would
    // pass for one already built.
    EXPECT_TRUE(stored(u"ZakH"_s, u"TypZak"_s, u"CisZak = ?"_s, {number}).toString().isEmpty());
    EXPECT_EQ(count(u"ZakR"_s, u"CisZak = ?"_s, {number}), 0);
    EXPECT_EQ(count(u"ZakOp"_s, u"CisZak = ?"_s, {number}), 0);
}

TEST_P(JobsAndNormsTest, BuiltRowsTakeTheJobsDrawingAndARowWithOperationsIsRolledUpFromThem)
{
    // Beside R/1: row 2 (drawn X/7 in the norm) with one SVA operation and no
    // material, row 3 with neither, each of one piece.
    for (const auto &[por, drawing] : {std::pair{2, u"X/7"_s}, std::pair{3, u"X/8"_s}})
        insertRow(u"TypyZakR"_s,
                  {{u"TypZak"_s, u"RAM"_s},
                   {u"Por"_s, por},
                   {u"CisVykres"_s, drawing},
                   {u"PocetKs"_s, 1.0},
                   {u"PlanHodin"_s, 4.0}});
    // An operation belongs to its row through the norm code and the drawing, so this one hangs on
    // row 2 by X/7.
    insertRow(u"TypyZakOp"_s,
              {{u"TypZak"_s, u"RAM"_s},
               {u"CisVykres"_s, u"X/7"_s},
               {u"Por"_s, 1},
               {u"TypOp"_s, u"SVA"_s},
               {u"NazevOp"_s, u"Svár rámu"_s},
               {u"PlanHodin"_s, 1.5}});
    insertJob();
    chooseNorm(u"RAM"_s);
    norms().takeNorm();
    const int number = job();
    // Five pieces of the job times the row's pieces; a row of no operations
    // keeps the norm's planned hours.
    for (const auto &[por, drawing, planned] :
         {std::tuple{1, u"R/1"_s, 20.0}, std::tuple{2, u"R/2"_s, 7.5},
          std::tuple{3, u"R/3"_s, 4.0}}) {
        SCOPED_TRACE(por);
        // The row is found by its number because its drawing is under test: the build replaces X/7
        // with the job's drawing and the row number, R/2.
        const QString where = u"CisZak = ? AND Por = ?"_s;
        EXPECT_EQ(stored(u"ZakR"_s, u"CisVykres"_s, where, {number, por}).toString(), drawing);
        // R/1 has 2 x 5 = 10 pieces at 1.5 + 0.5 hours, so 20; R/2 has 5 pieces at 1.5, so 7.5;
        // R/3 keeps its 4.
        EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"PlanHodin"_s, where, {number, por}).toDouble(),
                         planned);
    }
    // The operations must follow their row to the new drawing; under X/7 they would no longer
    // belong to any row of the job.
    const QString operation = u"CisZak = ? AND CisVykres = 'R/2'"_s;
    EXPECT_EQ(stored(u"ZakOp"_s, u"NazevOp"_s, operation, {number}).toString(), u"Svár rámu"_s);
    EXPECT_EQ(stored(u"ZakOp"_s, u"IDprof"_s, operation, {number}).toString(), u"Zakazka M"_s);
    // The header adds up all the rows, 20 + 7.5 + 4, including the one without operations.
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"PlanHodinSum"_s, u"CisZak = ?"_s, {number}).toDouble(),
                     31.5);
}

TEST_P(JobsAndNormsTest, AnOperationTypeMissingFromTheCodeListStopsTheBuildWithNothingWritten)
{
    // Operation 1 keeps a known type, so the zero counts below also show that no half-built job is
    // left behind.
    db().exec(u"UPDATE TypyZakOp SET TypOp = 'NENI' WHERE Por = 2"_s);
    const int number = newJob();
    db().exec(u"DELETE FROM ZakR WHERE CisZak = ?"_s, {number});
    zak->fftZakH.refresh();
    chooseNorm(u"RAM"_s);
    // The user has already been told through the prompt, so the build ends with Abort and not with
    // an error that carries a message of its own.
    EXPECT_THROW(norms().takeNorm(), core::data::Abort);
    EXPECT_EQ(prompt.texts().last(), u"Kód Operace není v číselníku."_s);
    EXPECT_TRUE(stored(u"ZakH"_s, u"TypZak"_s, u"CisZak = ?"_s, {number}).toString().isEmpty());
    EXPECT_EQ(count(u"ZakR"_s, u"CisZak = ?"_s, {number}), 0);
    EXPECT_EQ(count(u"ZakOp"_s, u"CisZak = ?"_s, {number}), 0);
}

TEST_P(JobsAndNormsTest, SavingAJobAsANewNormTakesTheCodeTyped)
{
    struct Case
    {
        const char *name;
        // An empty optional stands for a cancelled input, which is different from an empty code.
        std::optional<QString> typed;
        QString message; // the last one shown; empty: the norm is written
    };
    const std::vector<Case> cases{
        {"Cancel", std::nullopt, {}},
        {"31 characters", QString(31, u'K'), u"Více jak 30 míst!"_s},
        {"an existing code", u"RAM"_s, u"Typ již existuje!"_s},
        {"ten characters", u"STUL-2024A"_s, {}},
    };
    // Four pieces in the job and eight in its row make 2 pieces per piece, the value the norm has
    // to hold.
    const int number = newJob(1, {{u"PocetKs"_s, 4.0}});
    zak->fftZakR.edit();
    zak->fftZakR[u"PocetKs"_s] = 8.0;
    zak->fftZakR.post();
    addOperation(u"SVA"_s, 1.25);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        // The question is answered first and the code is typed after it; this job has no norm that
        // could be written over.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueInput(c.typed);
        const QString written = norms().saveAsNorm();
        // A norm is written only when a code was typed and no message is expected.
        const bool expected = c.typed && c.message.isEmpty();
        EXPECT_EQ(written.isEmpty(), !expected);
        if (!c.message.isEmpty())
            EXPECT_EQ(prompt.texts().last(), c.message);
        // The count starts at 1 for RAM and reaches 2 only in the last case, so the successful
        // case has to stay at the end.
        EXPECT_EQ(count(u"TypyZak"_s), expected ? 2 : 1);
    }
    EXPECT_EQ(stored(u"TypyZak"_s, u"NazevTypZak"_s, u"TypZak = 'STUL-2024A'"_s, {}).toString(),
              u"NovýTyp"_s);
    EXPECT_DOUBLE_EQ(stored(u"TypyZakR"_s, u"PocetKs"_s, u"TypZak = 'STUL-2024A'"_s, {}).toDouble(),
                     2.0)
        << "pieces per piece of the job";
    // The operation's hours are already per piece and go into the norm undivided.
    EXPECT_DOUBLE_EQ(
        stored(u"TypyZakOp"_s, u"PlanHodin"_s, u"TypZak = 'STUL-2024A'"_s, {}).toDouble(), 1.25);
    EXPECT_TRUE(stored(u"ZakH"_s, u"TypZak"_s, u"CisZak = ?"_s, {number}).toString().isEmpty())
        << "the job keeps its norm";
}

TEST_P(JobsAndNormsTest, SavingOverTheJobsNormWritesWhereTheRowsMatchAndAJobOfNoPiecesWarns)
{
    insertJob();
    chooseNorm(u"RAM"_s);
    norms().takeNorm();
    const int number = job();
    // Actual hours on an operation take the place of its planned hours when the norm is written:
    // 30 hours over the row's 20 pieces give 1.5.
    db().exec(u"UPDATE ZakOp SET RealHodin = 30 WHERE CisZak = ? AND Por = 1"_s, {number});
    // The norm's count for the row follows from the job's 5 pieces: 20 / 5 = 4.
    db().exec(u"UPDATE ZakR SET PocetKs = 20 WHERE CisZak = ?"_s, {number});
    zak->fftZakH.refresh();
    prompt.queueAnswer(Answer::Yes);
    // No input is queued: when the job has a norm already, a second Yes is enough to write over
    // it.
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(norms().saveAsNorm(), u"RAM"_s);
    EXPECT_DOUBLE_EQ(stored(u"TypyZakR"_s, u"PocetKs"_s, u"TypZak = 'RAM'"_s, {}).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(
        stored(u"TypyZakOp"_s, u"PlanHodin"_s, u"TypZak = 'RAM' AND Por = 1"_s, {}).toDouble(), 1.5)
        << "30 actual hours over 20 pieces";

    // With no pieces in the job, 20 / 0 has no result. The row is named in a warning and the norm
    // keeps its 4 pieces, while the save still returns the norm's code.
    db().exec(u"UPDATE ZakH SET PocetKs = 0 WHERE CisZak = ?"_s, {number});
    zak->fftZakH.refresh();
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(norms().saveAsNorm(), u"RAM"_s);
    EXPECT_TRUE(prompt.texts().last().endsWith(u"R/1"_s)) << prompt.texts().last().toStdString();
    EXPECT_DOUBLE_EQ(stored(u"TypyZakR"_s, u"PocetKs"_s, u"TypZak = 'RAM'"_s, {}).toDouble(), 4.0)
        << "nothing divided by no pieces";
}

TEST_P(JobsAndNormsTest, ACopyOfTheNormTakesTheCodeTypedWithItsRows)
{
    struct Case
    {
        const char *name;
        std::optional<QString> typed;
        bool copied;
    };
    const std::vector<Case> cases{
        {"Cancel", std::nullopt, false},
        {"31 characters", QString(31, u'N'), false},
        {"30 characters", QString(30, u'N'), true},
        {"the code of a norm", u"RAM"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A successful copy leaves the list on the new norm, so RAM is chosen again for each case.
        chooseNorm(u"RAM"_s);
        prompt.queueInput(c.typed);
        // Returns the code of the copy, or an empty string if the input was cancelled or refused.
        const QString code = jobs::NormTools(*zak, prompt).copyCurrent();
        EXPECT_EQ(!code.isEmpty(), c.copied);
        if (c.copied)
            EXPECT_EQ(zak->fftTypyZak[u"TypZak"_s].asString(), code) << "the list on the copy";
    }
    EXPECT_EQ(count(u"TypyZak"_s), 2);
    const QString where = u"TypZak = ?"_s;
    const QVariantList copy{QString(30, u'N')};
    // The name is made from the new code and not taken over from the source norm.
    EXPECT_EQ(stored(u"TypyZak"_s, u"NazevTypZak"_s, where, copy).toString(),
              u"norma : "_s + QString(30, u'N'));
    EXPECT_EQ(count(u"TypyZakOp"_s, where, copy), 2);
    EXPECT_EQ(count(u"TypyZakMat"_s, where, copy), 1);
    EXPECT_EQ(stored(u"TypyZakOp"_s, u"PlanHodinMin"_s, u"TypZak = ? AND Por = 1"_s, copy).toTime(),
              QTime(1, 30))
        << "from 1.5 hours where the source had no time";
}

TEST_P(JobsAndNormsTest, TheRecountTakesTheRowsHoursFromTheirOperations)
{
    // Has no rows but a stored total of 7, so a recount must bring the total down to 0 and not
    // keep the old value.
    insertRow(u"TypyZak"_s,
              {{u"TypZak"_s, u"PRAZDNA"_s},
               {u"NazevTypZak"_s, u"Bez podsestav"_s},
               {u"PlanHodinSum"_s, 7.0},
               {u"PocetKs"_s, 2.0}});
    for (const auto &[norm, rowHours, total, perPiece] :
         {std::tuple{u"RAM"_s, 4.0, 4.0, 2.0}, std::tuple{u"PRAZDNA"_s, 0.0, 0.0, 0.0}}) {
        SCOPED_TRACE(norm.toStdString());
        // Gives both norms two pieces, so RAM's total of 4 hours comes to 2 a piece. It runs
        // before chooseNorm so that the list picks it up.
        db().exec(u"UPDATE TypyZak SET PocetKs = 2"_s);
        chooseNorm(norm);
        jobs::NormTools(*zak, prompt).recount();
        const QString where = u"TypZak = ?"_s;
        // The norm without sub-assemblies has no row whose hours could be read.
        if (rowHours > 0)
            EXPECT_DOUBLE_EQ(stored(u"TypyZakR"_s, u"PlanHodin"_s, where, {norm}).toDouble(),
                             rowHours)
                << "(1.5 + 0.5) hours a piece, two pieces";
        EXPECT_DOUBLE_EQ(stored(u"TypyZak"_s, u"PlanHodinSum"_s, where, {norm}).toDouble(), total);
        EXPECT_DOUBLE_EQ(stored(u"TypyZak"_s, u"PrumHodinKs"_s, where, {norm}).toDouble(),
                         perPiece);
    }
}

TEST_P(JobsAndNormsTest, ANormSubAssemblyCopiedIntoARowRefreshesItsOperationsAndAddsTheOthers)
{
    // The row has operation 1 of SVA (the norm's 1) and 2 of SVA (the norm's
    // 2 is OBR).
    const int number = newJob(1, {{u"PocetKs"_s, 3.0}});
    addOperation(u"SVA"_s, 9.0);
    addOperation(u"SVA"_s, 9.0);
    chooseNorm(u"RAM"_s);
    if (!zak->fftTypyZakR.isActive())
        zak->fftTypyZakR.open();
    // copyNormRow takes the sub-assembly on which this dataset stands, so it is opened and
    // positioned first.
    zak->fftTypyZakR.first();
    struct Case
    {
        const char *name;
        bool newRow;
        Answer answer;
        // Counted over the whole job, which carries over from case to case. Operations match by
        // number and type: number 1 is SVA in both and is refreshed, while number 2 differs, so
        // OBR is added as 3. In the last case number 2 still differs and OBR is added once more,
        // as 4.
        int operations;
    };
    // Only the operations first, then the row with its material.
    const Case cases[] = {
        {"No", false, Answer::No, 2},
        {"operations only", false, Answer::Yes, 3},
        {"a new sub-assembly", true, Answer::Yes, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.queueAnswer(c.answer);
        // The result tells whether anything was copied, so it is false just for the answer No.
        EXPECT_EQ(norms().copyNormRow(c.newRow), c.answer == Answer::Yes);
        EXPECT_EQ(count(u"ZakOp"_s, u"CisZak = ?"_s, {number}), c.operations);
    }
    const QString where = u"CisZak = ? AND Por = ?"_s;
    EXPECT_DOUBLE_EQ(stored(u"ZakOp"_s, u"PlanHodin"_s, where, {number, 1}).toDouble(), 1.5)
        << "operation 1 of the same type takes the norm's hours";
    EXPECT_EQ(stored(u"ZakOp"_s, u"TypOp"_s, where, {number, 4}).toString(), u"OBR"_s)
        << "the norm's operation 2 follows the row's two";
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"PocetKs"_s, u"CisZak = ?"_s, {number}).toDouble(), 6.0)
        << "3 pieces of the job, 2 a piece";
    // Two runs were confirmed, but only the one for a new sub-assembly brings the material along.
    EXPECT_EQ(count(u"ZakMat"_s, u"CisZak = ?"_s, {number}), 1);
}

VELMARIS_INSTANTIATE_BACKENDS(JobsAndNormsTest);

} // namespace
