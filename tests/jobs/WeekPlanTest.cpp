/*
 * Checks jobs::WeekPlan, which numbers weeks the ISO way and writes the chosen jobs into a
 * workbook with one column for each week. The workbook test stores two jobs, fills and writes the
 * plan, then reads the file back and compares cells.
 */
#include "JobsFixture.h"

#include "core/services/xlsx/XlsxSheet.h"
#include "jobs/check/WeekPlan.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WeekPlanWeeks, TheWeekIsTheIsoWeekOfTheDueDay)
{
    // Around New Year the ISO week can belong to the neighbouring year: 31.12.2024 falls into week
    // 1 of 2025 and 3.1.2021 into week 53 of 2020. The day in 1899 is a valid date but gives 0,
    // the same as no date.
    const std::pair<QDate, int> cases[] = {
        {QDate(2024, 3, 6), 10},
        {QDate(2024, 12, 31), 1},
        {QDate(2021, 1, 3), 53},
        {QDate(1899, 12, 31), 0},
        {QDate(), 0},
    };
    for (const auto &[day, week] : cases)
        EXPECT_EQ(jobs::WeekPlan::isoWeek(day), week) << day.toString().toStdString();
}

class WeekPlanTest : public modulestest::JobsTest
{ };

// Jobs due in the weeks 14 and 10, listed in that order.
TEST_P(WeekPlanTest, TheWorkbookHasAJobARowAndTheDueWeeksAsColumns)
{
    const auto job = [this](int number, const QDate &due, const QString &name) {
        insertRow(u"ZakH"_s,
                  {{u"CisZak"_s, number},
                   {u"IDradyZak"_s, 1},
                   {u"NazevZak"_s, name},
                   {u"CisSumObj"_s, QString(u"D-"_s + name)},
                   {u"AktTermin"_s, QDateTime(due, QTime(0, 0))}});
    };
    job(1, QDate(2024, 4, 3), u"Lis"_s);
    job(2, QDate(2024, 3, 6), u"Rám"_s);
    jobs::WeekPlan plan;
    // The list of job numbers sets the order of the rows, so job 1 comes first although it is due
    // later.
    plan.fill(db(), {1, 2});
    QTemporaryDir folder;
    const QString path = folder.filePath(u"WeekPlan.xlsx"_s);
    plan.write(path);

    const core::services::XlsxSheet sheet = core::services::XlsxSheet::readFirst(path);
    QStringList titles;
    // Five fixed columns, the weeks from the earliest due week 10 to the latest 14, and the
    // description make eleven. A week stands in column week minus 4, so 10 is in column 6 and 14
    // in column 10.
    for (int column = 1; column <= 11; ++column)
        titles.append(sheet.cell(1, column));
    EXPECT_EQ(titles,
              (QStringList{u"Číslo dílu"_s, u"Název přípravku"_s, u"Číslo přípravku"_s, u"Cena"_s,
                           u"Stav"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"Popis"_s}));
    EXPECT_EQ(sheet.lastRow(), 3) << "one row a job";
    EXPECT_EQ(sheet.cell(2, 1), u"D-Lis"_s);
    // A job is marked from the first week shown up to its due week, so the one due in week 14 has
    // a mark at both ends.
    const QStringList due14{sheet.cell(2, 6), sheet.cell(2, 10)};
    EXPECT_EQ(due14, (QStringList{u"Ano"_s, u"Ano"_s}));
    EXPECT_EQ(sheet.cell(3, 2), u"Rám"_s);
    EXPECT_EQ(sheet.cell(3, 6), u"Ano"_s);
    EXPECT_TRUE(sheet.cell(3, 7).isEmpty()) << "week 11 is after the due week 10";
}

VELMARIS_INSTANTIATE_BACKENDS(WeekPlanTest);

} // namespace
