/*
 * Checks the EWO rule classes against a test database and, for the pure functions, with plain
 * values. The database cases run on a fixture that creates the tables they share; a case inserts
 * its rows first and then passes db() to the static functions, which read them at the call.
 * Expected values stand in small tables walked by a loop, so a new combination is one more row
 * there.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "failures/ewo/EwoEditRights.h"
#include "failures/ewo/EwoSheetActions.h"
#include "failures/ewo/EwoStateLetter.h"
#include "failures/ewo/TimeBetweenFailures.h"
#include "failures/list/ReportRowColours.h"

using namespace Qt::StringLiterals;
using failures::ewo::EwoEditRights;
using failures::ewo::EwoSheetActions;
using failures::ewo::EwoStateLetter;
using failures::ewo::TimeBetweenFailures;

namespace {

class EwoRulesTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base set-up can skip the case or fail fatally, which does not stop this function;
        // the check below returns before the tables are made.
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::makeTables(db(), {u"EWO"_s, u"Hlaseni"_s, u"Udrzby"_s});
    }

    // The number goes into both ProfPC and PorHlas, so a test can recognise a sheet in the result
    // by porHlas. Datum is the same for every sheet, so an expected order can come only from the
    // call time.
    void sheet(int number, const QString &module, const QVariant &called)
    {
        insertRow(u"EWO"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"DruhUdrzby"_s, u"PORUCHA"_s},
                   {u"ProfPC"_s, number},
                   {u"PorHlas"_s, number},
                   {u"Datum"_s, QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
                   {u"KodModul"_s, module},
                   {u"ZavolaniCas"_s, called}});
    }
};

QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2024, 3, 15), QTime(hour, minute));
}

// Of five sheets two remain: number 2 called at 8:00 and number 1 at 14:30. They come back by call
// time, not by insertion, so number 2 is first with 0 and number 1 has 6.5 h, 390 min or 6.5 / 24
// = 0.2708, rounded to 0.27 days.
TEST_P(EwoRulesTest, TimeBetweenFailuresOfTheSelectedModulesInEachUnit)
{
    sheet(1, u"M1"_s, at(14, 30));
    sheet(2, u"M10"_s, at(8, 0));
    // A null that still carries the date-time type, so the column gets a typed null rather than an
    // untyped one.
    sheet(3, u"M1"_s, QVariant(QMetaType::fromType<QDateTime>()));
    sheet(4, u"M1"_s, QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    sheet(5, u"M2"_s, at(9, 0));
    QStringList selection{u"M10"_s};
    // M1 is a prefix of M10, so a search in joined text would take it as already selected. The
    // first call adds it and returns true; the repeat finds it and returns false.
    ASSERT_TRUE(TimeBetweenFailures::select(selection, u"M1"_s)) << "M1 is not M10";
    EXPECT_FALSE(TimeBetweenFailures::select(selection, u"M1"_s));

    const struct
    {
        TimeBetweenFailures::Unit unit;
        double second;
    } cases[] = {{TimeBetweenFailures::Unit::Hours, 6.5},
                 {TimeBetweenFailures::Unit::Minutes, 390},
                 {TimeBetweenFailures::Unit::Days, 0.27}};
    for (const auto &c : cases) {
        SCOPED_TRACE(TimeBetweenFailures::unitText(c.unit).toStdString());
        const auto rows = TimeBetweenFailures::rows(db(), selection, c.unit);
        // Asserted rather than expected, because the lines below index both rows.
        ASSERT_EQ(rows.size(), 2u) << "no call time, the zero date and M2 are left out";
        EXPECT_EQ(rows[0].porHlas, 2);
        EXPECT_EQ(rows[0].tbf, 0);
        EXPECT_EQ(rows[1].porHlas, 1);
        EXPECT_DOUBLE_EQ(rows[1].tbf, c.second);
    }
    // An empty selection means no rows, not the rows of all modules.
    EXPECT_TRUE(TimeBetweenFailures::rows(db(), {}, TimeBetweenFailures::Unit::Hours).empty());
    // A code with a quote is a value, not SQL.
    EXPECT_TRUE(
        TimeBetweenFailures::rows(db(), {u"M1' OR '1'='1"_s}, TimeBetweenFailures::Unit::Hours)
            .empty());
}

TEST(EwoTbfTest, PeriodAndRoundingOfHalves)
{
    TimeBetweenFailures::Row row;
    row.called = at(10, 0);
    const QDate day = row.called.date();
    // Both ends of the period belong to it, and days are compared, so a call at 10:00 lies in a
    // period of that single day.
    EXPECT_TRUE(TimeBetweenFailures::inPeriod(row, day, day));
    EXPECT_FALSE(TimeBetweenFailures::inPeriod(row, day.addDays(1), day.addDays(2)));
    EXPECT_TRUE(TimeBetweenFailures::inPeriod(row, day.addDays(1), day))
        << "a period whose start is after its end changes nothing";
    // 0.125 h (7.5 min) rounds to the even 0.12; 30 s to the even 0 minutes.
    EXPECT_DOUBLE_EQ(TimeBetweenFailures::between(at(0, 0), at(0, 0).addSecs(450),
                                                  TimeBetweenFailures::Unit::Hours),
                     0.12);
    // 30 s is exactly 0.5 min; rounding halves upwards would give 1 here.
    EXPECT_DOUBLE_EQ(TimeBetweenFailures::between(at(0, 0), at(0, 0).addSecs(30),
                                                  TimeBetweenFailures::Unit::Minutes),
                     0);
}

TEST(EwoEditRightsTest, WhoMayChangeASheet)
{
    // The third and fifth rows differ only in the role: with the analysis dated, role 2 may still
    // write the sheet and role 3 may not, though mayEdit is true for both. The first row shows
    // that role 1 needs no editEwo unless strict is set.
    const struct
    {
        int typUis;
        bool editEwo, strict, dated;
        bool mayEdit, writable;
    } cases[] = {
        {1, false, false, true, true, true},   // administrator
        {1, false, true, false, false, false}, // strict: only the right counts
        {2, true, false, true, true, true},    // headman, analysis dated
        {3, true, false, false, true, true},
        {3, true, false, true, true, false}, // role 3, analysis dated
        {3, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typUis);
        const EwoEditRights rights({.typUis = c.typUis, .editEwo = c.editEwo, .strict = c.strict});
        EXPECT_EQ(rights.mayEdit(), c.mayEdit);
        EXPECT_EQ(rights.sheetWritable(c.dated), c.writable);
    }
}

TEST_P(EwoRulesTest, ALockedRecordIsTold)
{
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"PORUCHA"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, at(8, 0)},
               {u"Zamek"_s, true}});
    // The key is machine, maintenance kind and number together. Number 2 has no record, and a
    // missing record counts as not locked.
    EXPECT_TRUE(EwoEditRights::recordLocked(db(), u"L-01"_s, u"PORUCHA"_s, 1));
    EXPECT_FALSE(EwoEditRights::recordLocked(db(), u"L-01"_s, u"PORUCHA"_s, 2));
}

TEST_P(EwoRulesTest, TheLetterIsTheLowestStateOfTheExistingReports)
{
    const struct
    {
        int number;
        bool resolved, postponed, accepted;
    } reports[] = {{10, false, false, false},
                   {11, true, true, true},
                   {12, false, true, false},
                   {13, true, true, false}};
    for (const auto &r : reports)
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, r.number},
                   {u"EvidCislo"_s, u"L-01"_s},
                   {u"Vyrizeno"_s, r.resolved},
                   {u"Odsunuto"_s, r.postponed},
                   {u"Prevzato"_s, r.accepted}});
    using State = EwoStateLetter::State;
    // The six links are report numbers, 0 meaning none. Report 11 alone gives P, but beside 10, 12
    // or 13 the letter of the other report wins. Number 99 has no row and adds no letter.
    const struct
    {
        EwoStateLetter::Links links;
        const char16_t *letter;
    } cases[] = {
        {{10, 0, 0, 11, 0, 0}, u"N"}, {{0, 12, 0, 11, 0, 0}, u"O"},
        {{13, 0, 0, 11, 0, 0}, u"V"}, // resolved decides before postponed
        {{0, 0, 11, 0, 0, 0}, u"P"},  {{99, 0, 0, 0, 0, 0}, u""}, // the report no longer exists
        {{0, 0, 0, 0, 0, 0}, u""},
    };
    for (const auto &c : cases) {
        const QString letter = EwoStateLetter::summary(EwoStateLetter::read(db(), c.links));
        EXPECT_EQ(letter, QString::fromUtf16(c.letter)) << c.links[0];
    }
    // States keep the positions of their links: index 1 held 0 and is None, index 4 held 99 and is
    // Missing.
    const auto states = EwoStateLetter::read(db(), {10, 0, 0, 11, 99, 0});
    EXPECT_EQ(states[0], State::Open);
    EXPECT_EQ(states[1], State::None);
    EXPECT_EQ(states[3], State::Accepted);
    EXPECT_EQ(states[4], State::Missing);

    failures::ReportListColours colours;
    colours.unresolved = 0x0000FF;
    colours.unresolvedFont = 0xFFFFFF;
    EXPECT_EQ(EwoStateLetter::look(states[0], colours, 0),
              (EwoStateLetter::Look{0x0000FF, 0xFFFFFF}));
    EXPECT_EQ(EwoStateLetter::look(states[3], colours, 0), (EwoStateLetter::Look{0xF0CAA6, 0}));

    // The first argument is the stored letter, the second the new one; a difference is a change,
    // even from a letter such as X that the summaries above do not give.
    EXPECT_TRUE(EwoStateLetter::changes(u"V"_s, QString())) << "cleared links empty the letter";
    EXPECT_FALSE(EwoStateLetter::changes(u"N"_s, u"N"_s));
    EXPECT_TRUE(EwoStateLetter::changes(u"X"_s, QString()));
}

TEST_P(EwoRulesTest, AnExportProposesTheUsersPrintFolderAndTheDay)
{
    // The fixture does not create this table, so it is made here before the two users' rows go in.
    testsupport::makeTables(db(), {u"UisParam"_s});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}, {u"PrintToFilePath"_s, u"/srv/tisk"_s}});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 2}});
    const QDate day(2024, 3, 15);
    EXPECT_EQ(EwoSheetActions::exportProposal(db(), 1, day), u"/srv/tisk/20240315_export"_s);
    // User 2 has a row but no folder in it, and the proposal is then empty instead of a bare file
    // name.
    EXPECT_TRUE(EwoSheetActions::exportProposal(db(), 2, day).isEmpty());
}

// TEST_P bodies run only for the parameters instantiated here; the plain TEST cases run once
// without it.
VELMARIS_INSTANTIATE_BACKENDS(EwoRulesTest);

} // namespace
