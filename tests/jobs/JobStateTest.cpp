/*
 * Runs the finishing, reopening and state change of a job against a database, with a scripted
 * prompt in place of the user. A test builds a job with the fixture's helpers, queues the user's
 * answers, runs the action and then compares the texts shown with the values read back from the
 * tables. Rows are also changed by direct SQL, so the open datasets have to be refreshed before
 * the action runs, or it would work from old values. The second fixture builds on the first and
 * adds the code lists, machine and report that a change of state touches.
 */
#include "DefaultLocale.h"
#include "JobsFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "jobs/JobNote.h"
#include "jobs/state/JobFinishing.h"
#include "jobs/state/JobStateChange.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

QDateTime day(int y, int m, int d)
{
    return {QDate(y, m, d), QTime(0, 0)};
}

class JobStateTest : public modulestest::JobsTest
{
protected:
    void SetUp() override
    {
        JobsTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"PohNastr"_s, u"CisDrPnastr"_s});
    }

    // A job with one row, one open operation with a report of 5.3.2024 and
    // one material row; the end date 10.3.2024.
    int openJob(const QVariantMap &fields = {})
    {
        const int job = newJob(1, fields);
        addOperation(u"SVA"_s, 1.0);
        addReport(11, 2.0, {{u"Datum"_s, day(2024, 3, 5)}});
        addMaterial(u"PLECH"_s, 3);
        // Comes after the operation is added, because setEnd also marks the job's operations as
        // open and its UPDATE reaches only rows that exist.
        setEnd(job);
        return job;
    }
    void setEnd(int job)
    {
        db().exec(u"UPDATE ZakH SET DatKon = ? WHERE CisZak = ?"_s, {day(2024, 3, 10), job});
        db().exec(u"UPDATE ZakOp SET JeKon = ? WHERE CisZak = ?"_s, {false, job});
        // The UPDATE statements go past the datasets, so the header is read again; otherwise
        // finishing would still see a job without an end date.
        zak->fftZakH.refresh();
        if (zak->fftZakOp.isActive())
            zak->fftZakOp.refresh();
    }
    // Reads the table and not the dataset, so a change that was only pending or was rolled back
    // does not count as finished. A null flag reads as false.
    bool finished(int job)
    {
        return stored(u"ZakH"_s, u"JeKon"_s, u"CisZak = ?"_s, {job}).toBool();
    }
    // Gives a new object for each call, so finishing and a later reopening share only the module
    // and the prompt.
    jobs::JobFinishing finishing() { return jobs::JobFinishing(*zak, prompt); }
};

// One way finishing is refused: arrange changes a job that could otherwise be finished, and
// answers holds the replies given before the refusal.
struct Refusal
{
    const char *name;
    std::function<void(core::modules::TDMzak &, core::db::Connection &, int job)> arrange;
    std::vector<Answer> answers;
    // The last text shown. When the user says No this is the question itself, since nothing is
    // shown after it.
    QString message;
};

TEST_P(JobStateTest, FinishingIsRefusedAndTheJobStaysOpen)
{
    const std::vector<Refusal> cases{
        {"no end date",
         [](core::modules::TDMzak &zak, core::db::Connection &, int) {
             zak.fftZakH.edit();
             zak.fftZakH[u"DatKon"_s].clear();
             zak.fftZakH.post();
         },
         {},
         u"Vyplňte datum konce."_s},
        {"a sub-assembly ends after the job",
         [](core::modules::TDMzak &zak, core::db::Connection &, int) {
             zak.fftZakR.edit();
             // Five days after the job's own end of 10.3.2024, which is what the refusal compares.
             zak.fftZakR[u"DatKon"_s] = day(2024, 3, 15);
             zak.fftZakR.post();
         },
         {},
         u"Podsestava pořadí 1 má datum ukončení 15.03.2024 , což přesahuje zadaný termín "
         u"ukončení celé zakázky: 10.03.2024\r\nNELZE!"_s},
        {"the user says No",
         [](core::modules::TDMzak &, core::db::Connection &, int) {},
         {Answer::No},
         u"Opravdu ukončit zakázku?"_s},
        {"a report is still in the plan",
         [](core::modules::TDMzak &zak, core::db::Connection &db, int job) {
             // Both the report and the job header carry a plan flag, and both are set here. This
             // refusal comes only after the user has confirmed, hence the queued Yes.
             db.exec(u"UPDATE ZakVyk SET JePlan = ? WHERE CisZak = ?"_s, {true, job});
             db.exec(u"UPDATE ZakH SET JeDoPlanu = ? WHERE CisZak = ?"_s, {true, job});
             zak.fftZakH.refresh();
         },
         {Answer::Yes},
         u"Zakázku nelze ukončit!\n\rVe výkazech jsou položky, které jsou stále neodepsané v "
         u"plánu údržeb.\n\rZapište údržbu nebo odstraňte výkaz."_s},
    };
    // The expected text holds dates such as 15.03.2024, so the locale is fixed for the whole loop
    // and the result does not depend on the machine's settings.
    const testsupport::DefaultLocale czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.name);
        const int job = openJob();
        c.arrange(*zak, db(), job);
        // Cleared after the arranging and before the answers are queued, so the last text can only
        // come from toggle.
        prompt.clear();
        for (Answer a : c.answers)
            prompt.queueAnswer(a);
        EXPECT_FALSE(finishing().toggle());
        EXPECT_EQ(prompt.texts().last(), c.message);
        EXPECT_FALSE(finished(job));
        // The end period is stamped only by a successful finish, so a refusal must leave it empty
        // as well as the flag unset.
        EXPECT_TRUE(stored(u"ZakH"_s, u"UcoEnd"_s, u"CisZak = ?"_s, {job}).toString().isEmpty());
    }
}

TEST_P(JobStateTest, FinishingStampsTheEndPeriodTheStartOfWorkAndFinishesEveryRow)
{
    const int job = openJob();
    // Entered second but dated before the report of 5.3.2024, so the start of work has to come
    // from the earliest date and not from the first report entered.
    addReport(12, 1.0, {{u"Datum"_s, day(2024, 2, 20)}});
    prompt.queueAnswer(Answer::Yes);
    // The first Yes confirms finishing, the second lets the end date be written to the job's rows.
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(finishing().toggle()) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(finished(job));
    const QString where = u"CisZak = ?"_s;
    EXPECT_EQ(stored(u"ZakH"_s, u"UcoEnd"_s, where, {job}).toString(), u"202403"_s)
        << "from the end date, not today (26.3.2024)";
    EXPECT_EQ(stored(u"ZakH"_s, u"DatStart"_s, where, {job}).toDate(), QDate(2024, 2, 20));
    EXPECT_EQ(stored(u"ZakH"_s, u"UcoStart"_s, where, {job}).toString(), u"202402"_s);
    EXPECT_EQ(stored(u"ZakR"_s, u"DatKon"_s, where, {job}).toDate(), QDate(2024, 3, 10));
    EXPECT_TRUE(stored(u"ZakMat"_s, u"JeKon"_s, where, {job}).toBool());
    EXPECT_EQ(stored(u"ZakMat"_s, u"Datkon"_s, where, {job}).toDate(), QDate(2024, 3, 10));
    // A comparison with NULL is never true in SQL, so operations with no flag at all are asked for
    // separately; otherwise they would escape the count.
    EXPECT_EQ(count(u"ZakOp"_s, u"CisZak = ? AND (JeKon IS NULL OR JeKon = ?)"_s, {job, false}), 0);
}

TEST_P(JobStateTest, WithoutReportsTheStartIsTheEndUnlessAStartPeriodIsSet)
{
    // With no start period the end date 10.3.2024 gives 202403; a period of 202312 set beforehand
    // is kept.
    for (const auto &[startPeriod, expectedStart] :
         {std::pair{QString(), u"202403"_s}, std::pair{u"202312"_s, u"202312"_s}}) {
        SCOPED_TRACE(startPeriod.toStdString());
        const int job = newJob();
        setEnd(job);
        if (!startPeriod.isEmpty())
            db().exec(u"UPDATE ZakH SET UcoStart = ? WHERE CisZak = ?"_s, {startPeriod, job});
        // Needed again although setEnd has refreshed already, because the start period was written
        // after that.
        zak->fftZakH.refresh();
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::No);
        ASSERT_TRUE(finishing().toggle());
        EXPECT_EQ(stored(u"ZakH"_s, u"UcoStart"_s, u"CisZak = ?"_s, {job}).toString(),
                  expectedStart);
        EXPECT_TRUE(stored(u"ZakR"_s, u"DatKon"_s, u"CisZak = ?"_s, {job}).isNull())
            << "No to the end dates leaves the rows";
    }
}

TEST_P(JobStateTest, AFailureWhileFinishingLeavesTheJobOpenAndNothingChanged)
{
    const int job = openJob();
    // Makes the post of an operation throw, so finishing breaks off part of the way through. The
    // subscription is held in a variable so that the handler is still attached when toggle runs.
    const core::data::Subscription failing = zak->fftZakOp.events.beforePost.attach(
        [](core::data::Dataset &) { throw std::runtime_error("row locked"); });
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(finishing().toggle(), std::runtime_error);
    EXPECT_FALSE(finished(job));
    // Rows and material are checked beside the header, because whatever was written before the
    // failing operation has to be undone with it.
    EXPECT_TRUE(stored(u"ZakR"_s, u"DatKon"_s, u"CisZak = ?"_s, {job}).isNull());
    EXPECT_FALSE(stored(u"ZakMat"_s, u"JeKon"_s, u"CisZak = ?"_s, {job}).toBool());
    // The dataset must recover as well as the table: a header left in edit mode, or still showing
    // the job as finished, would mislead the next action.
    EXPECT_FALSE(zak->fftZakH.isEditing());
    EXPECT_FALSE(zak->fftZakH[u"JeKon"_s].asBool());
}

TEST_P(JobStateTest, ReopeningAJobOfAnOpenPeriodAsksFirst)
{
    const int job = openJob();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    ASSERT_TRUE(finishing().toggle());
    prompt.clear();
    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(finishing().toggle());
    // Compares the whole list, so a declined reopening shows this one question and nothing else.
    EXPECT_EQ(prompt.texts(), QStringList{u"Zakázka je již ukončena! Opravdu změnit?"_s});
    EXPECT_TRUE(finished(job));
    prompt.queueAnswer(Answer::Yes);
    // toggle returns true for either direction of change, and false when the user declines.
    EXPECT_TRUE(finishing().toggle());
    EXPECT_FALSE(finished(job));
}

// The job-state code list with one machine in the tool state "SKL".
class JobStateChangeTest : public JobStateTest
{
protected:
    void SetUp() override
    {
        JobStateTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Tool states come first, then the job states that point to them through KodStav.
        insertRow(u"CisDrPnastr"_s, {{u"KodStav"_s, u"OPR"_s}, {u"Stav"_s, u"V opravě"_s}});
        insertRow(u"CisDrPnastr"_s, {{u"KodStav"_s, u"SKL"_s}, {u"Stav"_s, u"Sklad"_s}});
        insertRow(u"CisStavZak"_s,
                  {{u"Stav"_s, u"Oprava"_s}, {u"TypResHlas"_s, u"Z"_s}, {u"KodStav"_s, u"OPR"_s}});
        insertRow(u"CisStavZak"_s,
                  {{u"Stav"_s, u"Sklad"_s}, {u"TypResHlas"_s, u"S"_s}, {u"KodStav"_s, u"SKL"_s}});
        // Has a tool state but no TypResHlas, so choosing it leaves the report alone and still
        // asks about moving the tool.
        insertRow(u"CisStavZak"_s, {{u"Stav"_s, u"Rozpracováno"_s}, {u"KodStav"_s, u"OPR"_s}});
        db().exec(u"UPDATE Stroje SET KodStav = ?, Stav = ? WHERE EvidCislo = ?"_s,
                  {u"SKL"_s, u"Sklad"_s, u"M1"_s});
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, 7},
                   {u"EvidCislo"_s, u"M1"_s},
                   {u"TypRes"_s, u"A"_s},
                   {u"Popis"_s, u"Netěsní"_s}});
        // PorHlas and EvidCislo tie the job to the report and the machine that a change of state
        // works on.
        job = newJob(1, {{u"PorHlas"_s, 7}, {u"EvidCislo"_s, u"M1"_s}});
    }
    // Sets the state as a pending edit and applies the change. The result is the name of the tool
    // state moved to, or empty when no movement was written.
    QString choose(const QString &state)
    {
        zak->fftZakH.edit();
        zak->fftZakH[u"StavZak"_s] = state;
        return jobs::JobStateChange(*zak, prompt, u"NOVAK"_s, u"---line---"_s).apply();
    }
    QString report(const QString &field)
    {
        return stored(u"Hlaseni"_s, field, u"PorHlas = 7"_s, {}).toString();
    }

    int job = 0;
};

TEST_P(JobStateChangeTest, AStateWithAResolutionTypeJournalsTheReportAndMovesTheToolAfterYes)
{
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(choose(u"Oprava"_s), u"V opravě"_s);
    const QString number = QString::number(job);
    EXPECT_EQ(report(u"TypRes"_s), u"Z"_s);
    // The old text stays in front, followed by the separator handed to JobStateChange and the new
    // entry with the job's number.
    EXPECT_EQ(report(u"Popis"_s),
              u"Netěsní\n\r---line---\n\r Změna typu řešení na typ : Z podle "
              u"stavu zakázky č. : "_s
                  + number + u"\n\r"_s);
    EXPECT_EQ(prompt.texts().first(),
              u"Chcete zapsat změnu pohybu na : OPR (V opravě)\n\ru nástroje : M1 ?"_s);
    EXPECT_EQ(prompt.texts().last(), u"Zapsán automatický pohyb nástroje do stavu V opravě !"_s);
    EXPECT_EQ(stored(u"PohNastr"_s, u"Popis"_s, u"EvidCislo = 'M1'"_s, {}).toString(),
              u"Navozen zakázkou č."_s + number);
    // The movement records the state the tool came from, while the machine's own row takes the new
    // one.
    EXPECT_EQ(stored(u"PohNastr"_s, u"MinKodStav"_s, u"EvidCislo = 'M1'"_s, {}).toString(),
              u"SKL"_s);
    EXPECT_TRUE(stored(u"PohNastr"_s, u"Trvani"_s, u"EvidCislo = 'M1'"_s, {}).isNull())
        << "no earlier movement";
    EXPECT_EQ(stored(u"Stroje"_s, u"KodStav"_s, u"EvidCislo = 'M1'"_s, {}).toString(), u"OPR"_s);
    // choose never posts the header, so a stored state shows that apply has saved it.
    EXPECT_EQ(stored(u"ZakH"_s, u"StavZak"_s, u"CisZak = ?"_s, {job}).toString(), u"Oprava"_s);
}

TEST_P(JobStateChangeTest, WhatEachStateWrites)
{
    struct Case
    {
        const char *name;
        QString state;
        std::vector<Answer> answers;
        QString resolution; // the report's type after it
        int movements;
        int questions;
    };
    const std::vector<Case> cases{
        {"No writes the report line only", u"Oprava"_s, {Answer::No}, u"Z"_s, 0, 1},
        {"the machine is in the state already: nothing asked", u"Sklad"_s, {}, u"S"_s, 0, 0},
        {"no resolution type: the report stays", u"Rozpracováno"_s, {Answer::No}, u"A"_s, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one job and one report, so type and text are put back before each. The
        // machine needs no reset, as no case moves it.
        db().exec(u"UPDATE Hlaseni SET TypRes = ?, Popis = ?"_s, {u"A"_s, u"Netěsní"_s});
        prompt.clear();
        for (Answer a : c.answers)
            prompt.queueAnswer(a);
        EXPECT_TRUE(choose(c.state).isEmpty());
        EXPECT_EQ(report(u"TypRes"_s), c.resolution);
        // Both sides are truth values: the text is unchanged exactly when the type is still A. For
        // Z both are false, so the journal entry must be there.
        EXPECT_EQ(report(u"Popis"_s) == u"Netěsní"_s, c.resolution == u"A"_s);
        EXPECT_EQ(count(u"PohNastr"_s), c.movements);
        EXPECT_EQ(prompt.texts().size(), c.questions);
        EXPECT_EQ(stored(u"Stroje"_s, u"KodStav"_s, u"EvidCislo = 'M1'"_s, {}).toString(),
                  u"SKL"_s);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(JobStateTest);
// The derived fixture is a suite of its own and needs its own instantiation, or its tests would
// not run.
VELMARIS_INSTANTIATE_BACKENDS(JobStateChangeTest);

} // namespace
