/*
 * Checks the small rules a report is saved by: the abbreviation taken from its description, the
 * downtime start joined from date and time, and whether it has documents.
 */
#include "handheld/maintenance/NewReport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace handheld::maintenance;

TEST(NewReportTest, AbbreviationIsTheFirstLineCutAtThirtyCharacters)
{
    EXPECT_EQ(zkratkaHlas(u"Ložisko hučí\r\nvíce textu"_s), u"Ložisko hučí"_s);
    // The first line has 34 characters, so the limit cuts it to 30 before the line break matters.
    EXPECT_EQ(zkratkaHlas(u"0123456789012345678901234567890123\nx"_s), u"012345678901234567890123456789"_s);
    EXPECT_EQ(zkratkaHlas(QString()), QString());
}

TEST(NewReportTest, DowntimeStartNeedsBothDateAndTime)
{
    const QDate day(2026, 12, 18);
    const QTime time(7, 45, 31);
    // Seconds are dropped: 07:45:31 becomes 07:45:00.
    EXPECT_EQ(prostojOd(day, time), QDateTime(day, QTime(7, 45)));
    EXPECT_FALSE(prostojOd(day, std::nullopt));
    EXPECT_FALSE(prostojOd(std::nullopt, time));
}

TEST(NewReportTest, DocumentsAreAnyPhotoOrTheVoiceNote)
{
    NewReport report;
    EXPECT_FALSE(report.hasDocuments());
    report.photo2 = u"/tmp/b.jpg"_s;
    EXPECT_TRUE(report.hasDocuments());
    // Emptied first, so that the voice file alone decides the next result.
    report.photo2.clear();
    report.voiceFile = u"/tmp/Pocketa_Voice_Hlas.wav"_s;
    EXPECT_TRUE(report.hasDocuments());
}
