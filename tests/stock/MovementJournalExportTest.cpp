#include "stock/registers/MovementJournalExport.h"

#include <QBuffer>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::registers::MovementJournalExport;
using stock::registers::MovementRow;

namespace {

MovementRow row(const QString &zn, const QString &amount, QDate moved,
                const QString &account = u"112"_s)
{
    const Money money = Money::fromString(amount);
    return {zn, account, u"501"_s, money, money, QDateTime(moved, QTime(10, 0))};
}

TEST(MovementJournalExportTest, ThePeriodIsThreeMonthsOnFromTheLatestMovement)
{
    struct Case
    {
        QDate latest;
        QString postDate, period;
    };
    const Case cases[] = {
        {QDate(2024, 3, 5), u"2024-03-31"_s, u"06-2024"_s},
        {QDate(2024, 9, 1), u"2024-09-30"_s, u"12-2024"_s},
        {QDate(2024, 10, 1), u"2024-10-31"_s, u"01-2025"_s},
        {QDate(2024, 11, 30), u"2024-11-30"_s, u"02-2025"_s},
        {QDate(2024, 2, 10), u"2024-02-29"_s, u"05-2024"_s},
    };
    for (const Case &c : cases) {
        const MovementJournalExport journal(
            {row(u"P"_s, u"1"_s, QDate(2023, 12, 1)), row(u"V"_s, u"1"_s, c.latest)});
        EXPECT_EQ(journal.postDate(), c.postDate);
        EXPECT_EQ(journal.period(), c.period);
    }
}

TEST(MovementJournalExportTest, AmountsRoundHalfToEvenWithACommaAndZeroEmpty)
{
    struct Case
    {
        QString amount, written;
    };
    const Case cases[] = {{u"12.3456"_s, u"12,35"_s},
                          {u"100.5"_s, u"100,5"_s},
                          {u"1234.56"_s, u"1234,56"_s},
                          {u"0.125"_s, u"0,12"_s},
                          {u"0.135"_s, u"0,14"_s},
                          {u"0"_s, u""_s},
                          {u"7"_s, u"7"_s}};
    for (const Case &c : cases)
        EXPECT_EQ(MovementJournalExport::amount(
                      MovementJournalExport::cents(Money::fromString(c.amount))),
                  c.written)
            << c.amount.toStdString();
}

TEST(MovementJournalExportTest, ReceiptsDebitStockIssuesCreditItTransfersGiveNothing)
{
    const MovementJournalExport journal({row(u"P"_s, u"12.3456"_s, QDate(2024, 3, 5)),
                                         row(u"V"_s, u"4"_s, QDate(2024, 3, 6)),
                                         row(u"M"_s, u"9"_s, QDate(2024, 3, 7)),
                                         row(u"V"_s, u"2"_s, QDate(2024, 3, 8), QString())});
    const auto &lines = journal.lines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].accountNo, u"112"_s);
    EXPECT_EQ(lines[0].debitCents, 1235);
    EXPECT_EQ(lines[1].accountNo, u"501"_s);
    EXPECT_EQ(lines[1].creditCents, 1235);
    EXPECT_EQ(lines[2].creditCents, 400);
    EXPECT_EQ(lines[2].lineDescription, u"issue"_s);
    EXPECT_EQ(lines[3].debitCents, 400);
    EXPECT_TRUE(lines[5].accountNo.isEmpty()) << "no stock account, no counter-account";
    // The transfer's date still counts as the latest movement.
    EXPECT_EQ(journal.period(), u"06-2024"_s);
}

TEST(MovementJournalExportTest, TheFileIsUtf16WithQuotedValuesAndCrLf)
{
    const MovementJournalExport journal({row(u"P"_s, u"12.3456"_s, QDate(2024, 3, 5))});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    journal.write(buffer);
    const QByteArray bytes = buffer.data();
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    QStringDecoder decode(QStringConverter::Utf16LE);
    const QByteArray body = bytes.mid(2);
    const QString text = decode(body);
    const QStringList lines = text.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(u"\"Journal No\",\"Period\",\"Post Date\""_s));
    EXPECT_EQ(lines[1],
              u"\"\",\"06-2024\",\"2024-03-31\",\"Stock\",\"\",\"112\",\"12,35\",\"\","
              "\"received\",\"\",\"\",\"\",\"CZK\",\"1\""_s);
    EXPECT_TRUE(lines[3].isEmpty());
}

} // namespace
