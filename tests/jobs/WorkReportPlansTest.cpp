#include "JobsFixture.h"

#include "core/db/Connection.h"
#include "jobs/registers/WorkReportPlans.h"
#include "jobs/registers/WorkReportRegister.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WorkReportPlanShare, TheOperationsPlanIsSharedByTheHoursReported)
{
    struct Case
    {
        const char *name;
        double planned;
        int reports;
        double hours;
        double operationHours;
        std::optional<double> share;
    };
    const Case cases[] = {
        {"the only report takes it all", 10, 1, 7, 7, 10.0},
        {"3 of 8 hours", 10, 2, 3, 8, 3.75},
        {"5 of 8 hours", 10, 2, 5, 8, 6.25},
        {"several reports, no hours on the operation", 10, 2, 0, 0, std::nullopt},
        {"no report", 10, 0, 0, 0, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jobs::WorkReportPlans::share(c.planned, c.reports, c.hours, c.operationHours),
                  c.share);
    }
}

TEST(WorkReportFulfilment, FewerHoursThanPlannedIsMoreThanAHundredPercent)
{
    EXPECT_EQ(jobs::WorkReportRegister::fulfilment(8, 6).toString(), u"125.00 %"_s);
    EXPECT_EQ(jobs::WorkReportRegister::fulfilment(8, 8).toString(), u"100.00 %"_s);
    EXPECT_FALSE(jobs::WorkReportRegister::fulfilment(0, 6).isValid());
}

class WorkReportPlansTest : public modulestest::JobsTest
{ };

// An operation of 2 hours a piece on 5 pieces with reports of 3 and 5 hours,
// one of 1 hour a piece with one report, and one without reports.
TEST_P(WorkReportPlansTest, EveryReportOfEveryJobGetsItsShare)
{
    insertRow(u"ZakH"_s,
              {{u"CisZak"_s, 1},
               {u"IDradyZak"_s, 1},
               {u"AktTermin"_s, QDateTime(QDate(2024, 5, 20), QTime(0, 0))}});
    insertRow(u"ZakR"_s,
              {{u"CisZak"_s, 1}, {u"Por"_s, 1}, {u"CisVykres"_s, u"A"_s}, {u"PocetKs"_s, 5.0}});
    for (const auto &[por, planned, real] :
         {std::tuple{1, 2.0, 8.0}, std::tuple{2, 1.0, 4.0}, std::tuple{3, 1.0, 0.0}})
        insertRow(u"ZakOp"_s,
                  {{u"CisZak"_s, 1},
                   {u"CisVykres"_s, u"A"_s},
                   {u"Por"_s, por},
                   {u"TypOp"_s, u"SVA"_s},
                   {u"PlanHodin"_s, planned},
                   {u"RealHodin"_s, real}});
    for (const auto &[por, hours] : {std::pair{1, 3.0}, std::pair{1, 5.0}, std::pair{2, 4.0}})
        insertRow(u"ZakVyk"_s,
                  {{u"CisZak"_s, 1},
                   {u"CisVykres"_s, u"A"_s},
                   {u"PorOp"_s, por},
                   {u"TypOp"_s, u"SVA"_s},
                   {u"OsobniCislo"_s, 11},
                   {u"Datum"_s, QDateTime(QDate(2024, 5, 2), QTime(0, 0))},
                   {u"Hodin"_s, hours}});
    EXPECT_EQ(jobs::WorkReportPlans(db()).run(), 3);
    for (const auto &[por, hours, plan] :
         {std::tuple{1, 3.0, 3.75}, std::tuple{1, 5.0, 6.25}, std::tuple{2, 4.0, 5.0}}) {
        SCOPED_TRACE(hours);
        EXPECT_DOUBLE_EQ(
            stored(u"ZakVyk"_s, u"PlanHodin"_s, u"PorOp = ? AND Hodin = ?"_s, {por, hours})
                .toDouble(),
            plan);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(WorkReportPlansTest);

} // namespace
