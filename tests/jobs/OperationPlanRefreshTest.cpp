/*
 * Tests how operations are compared with their plan and how the result is written back to ZakOp.
 * Two tests check the arithmetic of compare and dueDate without a database; the others store a
 * job, its sub-assemblies and operations, run OperationPlanRefresh over an open list and read the
 * table again. The number run returns is the main evidence: it tells how many operations were
 * written, so 0 on a repeated run means nothing was off. Some tests also pass a RefreshedPlans
 * object from run to run, which lets a refresh be skipped while its tables stay unchanged.
 */
#include "JobsFixture.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "jobs/registers/OperationPlanRefresh.h"
#include "jobs/registers/RefreshedPlans.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using jobs::OperationPlanRefresh;

// The plan is given per piece and the worked hours for all pieces: 2 hours for 5 pieces plan 10,
// so 7.5 worked is 2.5 under and 12 worked is 2 over. The side that does not apply is 0, not
// negative.
TEST(OperationPlanComparison, HoursOverAndUnderThePlanForAllPieces)
{
    struct Case
    {
        const char *name;
        double perPiece;
        double pieces;
        double real;
        OperationPlanRefresh::Hours hours;
    };
    const Case cases[] = {
        {"under the plan", 2, 5, 7.5, {.over = 0, .under = 2.5}},
        {"over the plan", 2, 5, 12, {.over = 2, .under = 0}},
        {"on the plan", 2, 5, 10, {.over = 0, .under = 0}},
        {"nothing worked yet", 1.5, 2, 0, {.over = 0, .under = 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Compared without a tolerance, which works because these halves and whole numbers are
        // exact as doubles. New cases with values such as 0.1 might not be.
        EXPECT_EQ(OperationPlanRefresh::compare(c.perPiece, c.pieces, c.real), c.hours);
    }
}

// Lead days are calendar days counted back from the job's date, and the result is midnight of that
// day: 20 May less 3 gives 17 May.
TEST(OperationPlanComparison, TheOperationIsDueItsLeadDaysBeforeTheJob)
{
    EXPECT_EQ(OperationPlanRefresh::dueDate(QDate(2024, 5, 20), 3),
              QDateTime(QDate(2024, 5, 17), QTime(0, 0)));
    // Crosses a month's end in a leap year, so one day before 1 March is 29 February.
    EXPECT_EQ(OperationPlanRefresh::dueDate(QDate(2024, 3, 1), 1),
              QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
}

class OperationPlanRefreshTest : public modulestest::JobsTest
{
protected:
    // Here planned means hours per piece, while real is the total worked on the operation. The
    // lead is fixed at 3 days, so a job due on 20 May makes its operations due on 17 May.
    void operationRow(int job, const QString &part, int por, double planned, double real,
                      const QString &type = u"SVA"_s)
    {
        insertRow(u"ZakOp"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, part},
                   {u"Por"_s, por},
                   {u"TypOp"_s, type},
                   {u"PlanHodin"_s, planned},
                   {u"RealHodin"_s, real},
                   {u"RelPredstih"_s, 3}});
    }
    // Job 1 due on 20 May with its sub-assembly "A" of one piece.
    void jobOfOnePiece()
    {
        // With a single piece the plan per piece is also the whole plan, which keeps the expected
        // numbers easy to read. No customer is set, so Zadavatel starts out empty.
        insertRow(u"ZakH"_s,
                  {{u"CisZak"_s, 1}, {u"AktTermin"_s, QDateTime(QDate(2024, 5, 20), QTime(0, 0))}});
        insertRow(u"ZakR"_s,
                  {{u"CisZak"_s, 1}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}, {u"PocetKs"_s, 1.0}});
    }
    // The operations open, under a filter when one is given.
    std::unique_ptr<core::data::TableDataset> listed(const QString &filter = {})
    {
        // A dataset of its own, owned by the caller. The filter is set up before opening, so the
        // list is narrowed from the start.
        auto operations = std::make_unique<core::data::TableDataset>(
            db(), *modules->context().tables(u"ZakOp"_s));
        if (!filter.isEmpty()) {
            operations->setFilterCompiler(modules->context().filterCompiler);
            operations->setFilterText(filter);
            operations->setFiltered(true);
        }
        operations->open();
        return operations;
    }
    // Reads the table directly rather than through the list under test. It looks in job 1 alone,
    // and field goes into the statement as text, so it has to be a column name.
    QVariant operation(const QString &field, const QString &part, int por)
    {
        return db().scalar(u"SELECT "_s + field
                               + u" FROM ZakOp WHERE CisZak = 1 AND CisVykres = ? AND Por = ?"_s,
                           {part, por});
    }
};

// Job 1 due on 20 May with one sub-assembly of 5 pieces; sub-assembly "B" is
// missing, so its operation stays as it was.
TEST_P(OperationPlanRefreshTest, TheListedOperationsTakeTheirJobsDataAndPlanComparison)
{
    insertRow(u"ZakH"_s,
              {{u"CisZak"_s, 1},
               {u"IDradyZak"_s, 1},
               {u"CisSumObj"_s, u"S-7"_s},
               {u"Zadavatel"_s, u"Novák"_s},
               {u"AktTermin"_s, QDateTime(QDate(2024, 5, 20), QTime(0, 0))}});
    insertRow(u"ZakR"_s,
              {{u"CisZak"_s, 1}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}, {u"PocetKs"_s, 5.0}});
    // For 5 pieces the plan is 10 hours: the first operation with 7.5 is under it, the second with
    // 12 is over it. The third belongs to B, which has no ZakR record and therefore no piece count
    // to compare with.
    operationRow(1, u"A"_s, 1, 2, 7.5);
    operationRow(1, u"A"_s, 2, 2, 12, u"FRE"_s);
    operationRow(1, u"B"_s, 1, 2, 1);

    core::data::TableDataset listed(db(), *modules->context().tables(u"ZakOp"_s));
    listed.setIndexName(u"byDefault"_s);
    listed.open();
    // Three operations are listed but two are written, since the one of B is passed over.
    EXPECT_EQ(OperationPlanRefresh(db()).run(listed), 2);

    EXPECT_DOUBLE_EQ(operation(u"PodPlan"_s, u"A"_s, 1).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(operation(u"NadPlan"_s, u"A"_s, 1).toDouble(), 0);
    EXPECT_DOUBLE_EQ(operation(u"NadPlan"_s, u"A"_s, 2).toDouble(), 2);
    EXPECT_DOUBLE_EQ(operation(u"PodPlan"_s, u"A"_s, 2).toDouble(), 0);
    EXPECT_EQ(operation(u"CisSumObj"_s, u"A"_s, 1).toString(), u"S-7"_s);
    EXPECT_EQ(operation(u"Zadavatel"_s, u"A"_s, 1).toString(), u"Novák"_s);
    EXPECT_EQ(operation(u"IDradyZak"_s, u"A"_s, 1).toInt(), 1);
    // The list is read anew before its dates are checked. Datum takes the job's own day, while
    // AktTermin is moved back by the lead of 3 days.
    listed.refresh();
    ASSERT_TRUE(listed.locate(u"CisZak;CisVykres;Por"_s, {1, u"A"_s, 1}));
    EXPECT_EQ(listed[u"Datum"_s].asDate(), QDate(2024, 5, 20));
    EXPECT_EQ(listed[u"AktTermin"_s].asDateTime(), QDateTime(QDate(2024, 5, 17), QTime(0, 0)));
    EXPECT_TRUE(operation(u"PodPlan"_s, u"B"_s, 1).isNull()) << "no sub-assembly B";

    // The values just stored must compare equal to freshly computed ones, dates included, or each
    // opening of the list would write them again.
    EXPECT_EQ(OperationPlanRefresh(db()).run(listed), 0) << "up to date, nothing written again";
}

TEST_P(OperationPlanRefreshTest, OnlyTheOperationsTheListShowsAreRefreshed)
{
    jobOfOnePiece();
    operationRow(1, u"A"_s, 1, 2, 1);
    operationRow(1, u"A"_s, 2, 2, 1, u"FRE"_s);
    // The list is a temporary that lives until the end of the full expression, so it outlasts the
    // run that uses it.
    EXPECT_EQ(OperationPlanRefresh(db()).run(*listed(u"[TypOp] = 'FRE'"_s)), 1);
    EXPECT_TRUE(operation(u"PodPlan"_s, u"A"_s, 1).isNull());
    // 2 planned hours for one piece less 1 worked leave 1 under the plan.
    EXPECT_DOUBLE_EQ(operation(u"PodPlan"_s, u"A"_s, 2).toDouble(), 1);
}

// A refresh remembered for unchanged tables is skipped; a change to any
// table the comparison reads, by whatever statement of this workstation or
// another one, makes the next one read again.
TEST_P(OperationPlanRefreshTest, ARememberedRefreshRunsAgainOnceItsTablesChange)
{
    jobOfOnePiece();
    operationRow(1, u"A"_s, 1, 2, 1);
    const std::unique_ptr<core::data::TableDataset> all = listed();
    // Shared by all the runs below; without passing it along, no refresh could be remembered.
    jobs::RefreshedPlans refreshed;
    ASSERT_EQ(OperationPlanRefresh(db(), &refreshed).run(*all), 1);
    const std::unique_ptr<core::db::Connection> other = openSecond();

    // The changes build on one another and their order counts. Under the plan goes from 2 - 1 = 1
    // to 4 - 1 = 3 with the second piece, to 4 - 2 = 2 with another worked hour, and to 6 - 2 = 4
    // with the third piece. The customer switches to a different name each time, so every step
    // leaves something to write.
    const struct
    {
        const char *name;
        QString change;
        bool elsewhere;
    } cases[] = {
        {"the job's customer", u"UPDATE ZakH SET Zadavatel = 'Dvořák'"_s, false},
        {"the sub-assembly's pieces", u"UPDATE ZakR SET PocetKs = PocetKs + 1"_s, false},
        {"the operation's hours", u"UPDATE ZakOp SET RealHodin = RealHodin + 1"_s, false},
        {"the operation's own comparison", u"UPDATE ZakOp SET PodPlan = 99"_s, false},
        {"the job's customer elsewhere", u"UPDATE ZakH SET Zadavatel = 'Novák'"_s, true},
        {"the pieces elsewhere", u"UPDATE ZakR SET PocetKs = PocetKs + 1"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken on both sides of a run that writes nothing, so that equal moments show the tables
        // stood still around it.
        const std::optional<jobs::RefreshedPlans::Moment> before =
            jobs::RefreshedPlans::moment(db());
        ASSERT_EQ(OperationPlanRefresh(db(), &refreshed).run(*all), 0) << "nothing to write";
        const std::optional<jobs::RefreshedPlans::Moment> after =
            jobs::RefreshedPlans::moment(db());
        // A server's committed state moves with any commit of any session on
        // it, other databases' too (tests running beside this one): the skip
        // can be asked for only where nothing committed meanwhile.
        if (before == after) {
            // The memory is asked with the list's own condition as well as the moment, because a
            // refresh counts for the operations it was run over.
            EXPECT_TRUE(refreshed.covers(after, *all->shownCondition()))
                << "the next opening reads nothing";
        }
        (c.elsewhere ? *other : db()).exec(c.change);
        // Exactly one write proves that the change was noticed; a refresh wrongly skipped would
        // return 0.
        EXPECT_EQ(OperationPlanRefresh(db(), &refreshed).run(*all), 1);
    }
}

// An operation up to date but for one stored value is written again, and
// only then; the hours as over and under of 1 planned against 3 worked.
TEST_P(OperationPlanRefreshTest, AnOperationOffInOneValueIsWrittenAgain)
{
    jobOfOnePiece();
    // One planned hour for one piece against 3 worked gives 2 over and 0 under, the state each
    // drift below departs from.
    operationRow(1, u"A"_s, 1, 1, 3);
    const std::unique_ptr<core::data::TableDataset> all = listed();
    ASSERT_EQ(OperationPlanRefresh(db()).run(*all), 1);
    ASSERT_DOUBLE_EQ(operation(u"NadPlan"_s, u"A"_s, 1).toDouble(), 2);

    // The drifts aim at shortcuts in the comparison. Raised alike, 3 - 1 is still 2, and with
    // under below zero 0 - (-2) is 2 as well, so checking just the difference would miss both. The
    // NULL cases matter because a plain SQL comparison with NULL is not true and would pass over
    // the operation.
    const struct
    {
        const char *name;
        QString drift;
    } cases[] = {
        {"over the plan", u"UPDATE ZakOp SET NadPlan = 2.5"_s},
        {"under the plan", u"UPDATE ZakOp SET PodPlan = 0.5"_s},
        {"both raised alike", u"UPDATE ZakOp SET NadPlan = 3, PodPlan = 1"_s},
        {"under below zero", u"UPDATE ZakOp SET NadPlan = 0, PodPlan = -2"_s},
        {"no over", u"UPDATE ZakOp SET NadPlan = NULL"_s},
        {"the customer", u"UPDATE ZakOp SET Zadavatel = 'Dvořák'"_s},
        {"the job's due day", u"UPDATE ZakOp SET Datum = '2024-05-21'"_s},
        {"the lead", u"UPDATE ZakOp SET AktTermin = '2024-05-18T00:00:00.000'"_s},
        {"no own due date", u"UPDATE ZakOp SET AktTermin = NULL"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(c.drift);
        // No RefreshedPlans is passed in this test, so a remembered refresh cannot stand in for
        // the comparison.
        EXPECT_EQ(OperationPlanRefresh(db()).run(*all), 1);
        EXPECT_DOUBLE_EQ(operation(u"NadPlan"_s, u"A"_s, 1).toDouble(), 2);
        EXPECT_DOUBLE_EQ(operation(u"PodPlan"_s, u"A"_s, 1).toDouble(), 0);
        // Also puts the operation back in order for the next drift, which changes one or two
        // columns from a correct state.
        EXPECT_EQ(OperationPlanRefresh(db()).run(*all), 0) << "up to date again";
    }
}

// What a narrower list brought up to date does not stand for the whole list.
TEST_P(OperationPlanRefreshTest, ARefreshOfSomeOperationsLeavesTheOthersToTheWholeList)
{
    jobOfOnePiece();
    operationRow(1, u"A"_s, 1, 2, 1);
    operationRow(1, u"A"_s, 2, 2, 1, u"FRE"_s);
    jobs::RefreshedPlans refreshed;
    const std::unique_ptr<core::data::TableDataset> some = listed(u"[TypOp] = 'FRE'"_s);
    // Brings the FRE operation up to date and leaves the SVA one as it was.
    ASSERT_EQ(OperationPlanRefresh(db(), &refreshed).run(*some), 1);
    // The SVA operation is still to be written, so a memory that ignored the filter would give 0
    // here.
    EXPECT_EQ(OperationPlanRefresh(db(), &refreshed).run(*listed()), 1);
    EXPECT_EQ(OperationPlanRefresh(db(), &refreshed).run(*some), 0);
}

// Covers the TEST_P cases; the two plain TESTs at the top need no backend and run without it.
VELMARIS_INSTANTIATE_BACKENDS(OperationPlanRefreshTest);

} // namespace
