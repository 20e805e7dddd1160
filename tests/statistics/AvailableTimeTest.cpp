/*
 * Checks how the available time of machines gets into StrDispCas: by a weekday pattern and by a
 * text import, each run twice to show that repeating it adds no rows. The tests without a database
 * cover the conversion of minutes and the reading of the import settings.
 */
#include "MtbfFixture.h"

#include "statistics/mtbf/AvailableTimeFill.h"
#include "statistics/mtbf/AvailableTimeImport.h"

using namespace Qt::StringLiterals;
using namespace statistics::mtbf;

namespace {

class AvailableTimeTest : public mtbftest::MtbfTest
{
protected:
    QTime available(const QString &machine, QDate day)
    {
        return scalar(u"SELECT DispCas FROM StrDispCas WHERE EvidCisStroje = ? AND VyrDat = ?"_s,
                      {machine, day})
            .toTime();
    }
};

// 450 minutes are 7 × 60 + 30, so 7:30. A full day of 1440 would be 24:00, which a QTime cannot
// hold, so it gives no value, just as a negative number does.
TEST(AvailableTimeMinutes, BelowADayOnly)
{
    EXPECT_EQ(AvailableTimeFill::ofMinutes(450), QTime(7, 30));
    EXPECT_EQ(AvailableTimeFill::ofMinutes(1439), QTime(23, 59));
    EXPECT_FALSE(AvailableTimeFill::ofMinutes(1440));
    EXPECT_FALSE(AvailableTimeFill::ofMinutes(-1));
}

TEST_P(AvailableTimeTest, FillByWeekdayTwiceLeavesOneRowPerDay)
{
    // Monday 2025-03-03 to Sunday 2025-03-09; weekends not filled.
    AvailableTimeFill::WeekTimes times;
    // Index 0 is Monday, so times[2] is Wednesday, 5 March. Entries 5 and 6 stay null and Saturday
    // and Sunday get no row: 2 machines × 5 days = 10.
    for (int d = 0; d < 5; ++d)
        times[d] = QTime(7, 30);
    times[2] = QTime(6, 0);
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(
            AvailableTimeFill(db()).fill({u"M1"_s, u"M2"_s}, {2025, 3, 3}, {2025, 3, 9}, times),
            10);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrDispCas"_s), 10);
    EXPECT_EQ(available(u"M1"_s, {2025, 3, 3}), QTime(7, 30));
    EXPECT_EQ(available(u"M2"_s, {2025, 3, 5}), QTime(6, 0));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrDispCas WHERE VyrDat = ?"_s, {QDate(2025, 3, 8)}), 0);
}

TEST_P(AvailableTimeTest, ImportWritesTheGroupsMachinesAndReportsBadLines)
{
    db().exec(u"UPDATE Stroje SET SkMod = 'G1'"_s);
    const QByteArray csv = "skupina;den;hodiny\n"
                           "G1;03.03.2025;7,5\n"
                           "G1;31.02.2025;8\n"            // no such day
                           "G1;04.03.2025;24\n"           // a whole day
                           "G1' OR '1'='1;05.03.2025;8\n" // no such group
                           "G1;06.03.2025;\n"             // no hours: nothing changes
                           "G1;05.03.2025;8\r\n";
    ImportSpec spec = ImportSpec::fromJson(
        R"({"separator": ";", "firstRow": 2, "dateFormat": "dd.MM.yyyy", "decimal": ",",
            "columns": {"group": 1, "date": 2, "hours": 3}})");
    for (int pass = 0; pass < 2; ++pass) {
        const ImportOutcome outcome =
            AvailableTimeImport(db()).runText(csv, spec, ImportGroup::SkMod);
        EXPECT_EQ(outcome.imported, 4);
        ASSERT_EQ(outcome.errors.size(), 2);
        EXPECT_TRUE(outcome.errors[0].startsWith(u"Řádek 3: "_s));
        EXPECT_TRUE(outcome.errors[1].startsWith(u"Řádek 4: "_s));
    }
    // Only the lines for 3 and 5 March store anything, each for both machines: 2 × 2 = 4 rows,
    // also after the second pass.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrDispCas"_s), 4);
    EXPECT_EQ(available(u"M2"_s, {2025, 3, 3}), QTime(7, 30));
}

TEST(AvailableTimeImportSpec, RefusesWhatItCannotRead)
{
    EXPECT_THROW(ImportSpec::fromJson("not json"), std::runtime_error);
    EXPECT_THROW(ImportSpec::fromJson(R"({"columns": {"group": 0}})"), std::runtime_error);
    // The stored setting is a group number and a path parted by a semicolon; the path may be
    // empty.
    const StoredImport stored = StoredImport::of(u"1;/data/spec.json"_s);
    EXPECT_EQ(stored.group, ImportGroup::Typ3);
    EXPECT_EQ(stored.specPath, u"/data/spec.json"_s);
    EXPECT_EQ(StoredImport::of(u"0;"_s).specPath, QString());
}

VELMARIS_INSTANTIATE_BACKENDS(AvailableTimeTest);

} // namespace
