/*
 * Checks the monthly totals per material that the closing writes to SkladSmStavUco, and the
 * average price it puts back on lines, headers and maintenance material. The fixture stores an
 * opening state, two February documents and a March of receipts, issues, returns and one transfer;
 * close() then runs the closing and the tests read the results. The expected figures all derive
 * from this one set of documents, so a changed line in SetUp() moves several of them at once. With
 * JeFIFO set the totals are still written, but the lines keep their own prices.
 */
#include "ClosingDatabase.h"

#include "core/db/Connection.h"
#include "stock/closing/StockClosing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace closingtest {
namespace {

Money price(double value)
{
    return Money::fromDouble(value);
}

class MonthlyTotalsTest : public ClosingDatabaseTest
{
protected:
    void SetUp() override
    {
        ClosingDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        makeModules();
        // LOZ opens the month with 10 at 10.
        insertRow(u"SkladSmStavUco"_s,
                  {{u"UcO"_s, u"202403"_s},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"PocStav"_s, 10.0},
                   {u"PocStavKc"_s, Money::fromWhole(100).toSqlValue()},
                   {u"PrumCena"_s, Money::fromWhole(10).toSqlValue()},
                   {u"Prijem"_s, 99.0}});
        // The last header argument and the number in the cancelling line point at each other: 104
        // returns 3 of issue 90, 105 returns 2 of receipt 91 and 103 returns 2 of issue 101.
        addHead(90, u"V"_s, u"202402"_s, 104);
        addLine({90, u"V"_s, u"LOZ"_s, 3, price(9), u"202402"_s});
        addHead(91, u"P"_s, u"202402"_s, 105);
        addLine({91, u"P"_s, u"LOZ"_s, 2, price(11), u"202402"_s});
        addHead(100, u"P"_s, u"202403"_s);
        addLine({100, u"P"_s, u"LOZ"_s, 10, price(12), u"202403"_s, 0, QDate(2024, 3, 5), u"P1"_s});
        addHead(101, u"V"_s, u"202403"_s, 103);
        // Entered at a price of 1, far from the average, so a line that was revalued can be told
        // from one left alone.
        addLine({101, u"V"_s, u"LOZ"_s, 5, price(1)});
        addHead(102, u"V"_s, u"202403"_s);
        addLine(
            {102, u"V"_s, u"LOZ"_s, 1, price(1), u"202403"_s, 0, QDate(2024, 3, 20), u"MANKO"_s});
        addHead(103, u"V"_s, u"202403"_s);
        addLine({103, u"V"_s, u"LOZ"_s, -2, price(1), u"202403"_s, 101, QDate(2024, 3, 25)});
        addHead(104, u"V"_s, u"202403"_s);
        addLine({104, u"V"_s, u"LOZ"_s, -3, price(1), u"202403"_s, 90});
        addHead(105, u"P"_s, u"202403"_s);
        addLine({105, u"P"_s, u"LOZ"_s, -2, price(11), u"202403"_s, 91});
        // A cancellation whose cancelled document is gone adds nothing.
        addHead(106, u"V"_s, u"202403"_s);
        addLine({106, u"V"_s, u"LOZ"_s, -7, price(1), u"202403"_s, 999});
        // SRB opens with 5 at 2 and moves only between stores.
        insertRow(u"SkladSmStavUco"_s,
                  {{u"UcO"_s, u"202403"_s},
                   {u"KodMat"_s, u"SRB"_s},
                   {u"PocStav"_s, 5.0},
                   {u"PocStavKc"_s, Money::fromWhole(10).toSqlValue()}});
        // The transfer is the only movement of SRB. Its opening of 10 for 5 pieces gives the price
        // 2.
        addHead(107, u"M"_s, u"202403"_s);
        addLine({107, u"M"_s, u"SRB"_s, 4, price(1), u"202403"_s, 0, QDate(2024, 3, 10), u"M1"_s,
                 u"01"_s, u"03"_s});
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"S1"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"ProfPC"_s, 1}});
        // Material of a maintenance record, tied to issue 101 by CisVyd, so it should follow that
        // issue's price.
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"S1"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"CisVyd"_s, 101},
                   {u"CenaMJ"_s, Money::fromWhole(1).toSqlValue()}});
    }

    // Runs the whole closing and fails the test when the error flag is up, so the tests need not
    // check it themselves.
    void close()
    {
        stock::closing::StockClosing closing(*modules, prompt);
        closing.PredbeznaUzaverka(4);
        EXPECT_FALSE(closing.ChybaUzaverky());
    }

    // The field name is put into the statement as text, through column(); only the material is a
    // bound parameter.
    QVariant monthly(const QString &material, const QString &field)
    {
        return value(u"SELECT %1 FROM SkladSmStavUco WHERE UcO = '202403' AND KodMat = ?"_s.arg(
                         column(field)),
                     {material});
    }
};

// (100 + 120 + 27) / (10 + 10 + 3): the opening, the receipts and the
// returned issue of February.
const Money average = Money::fromDouble(247.0 / 23.0);

TEST_P(MonthlyTotalsTest, TheMonthNetsItsOwnCancellationsAndKeepsOthersApart)
{
    close();
    struct Case
    {
        const char *field;
        double expected;
    };
    // Vydej is 5 + 1 - 2 = 4, because the return 103 cancels an issue of the same month. The
    // returns of February documents stay in their own columns. The count of 7 takes in documents
    // 100 to 106, including 106, whose quantity appears nowhere.
    const Case cases[] = {
        {"PocStav", 10},   {"Prijem", 10},    {"Vydej", 4},
        {"StorVydMi", -3}, {"StorPriMi", -2}, {"PocDoklR", 7},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(monthly(u"LOZ"_s, QString::fromLatin1(c.field)).toDouble(), c.expected)
            << c.field;
    EXPECT_EQ(Money::fromSqlValue(monthly(u"LOZ"_s, u"PrijemKc"_s)), Money::fromWhole(120));
    EXPECT_EQ(Money::fromSqlValue(monthly(u"LOZ"_s, u"StorVydMiKc"_s)), Money::fromWhole(-27));
    EXPECT_EQ(Money::fromSqlValue(monthly(u"LOZ"_s, u"PrumCena"_s)), average);
    // The shortage of the 20th does not count as the last issue.
    EXPECT_EQ(monthly(u"LOZ"_s, u"DatPoslVyd"_s).toDateTime().date(), QDate(2024, 3, 10));
    EXPECT_EQ(monthly(u"LOZ"_s, u"DatPoslPri"_s).toDateTime().date(), QDate(2024, 3, 5));
    // A material that was only transferred gets a row with nothing in it.
    EXPECT_DOUBLE_EQ(monthly(u"SRB"_s, u"Prijem"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(monthly(u"SRB"_s, u"PocDoklR"_s).toDouble(), 1);
    EXPECT_EQ(Money::fromSqlValue(monthly(u"SRB"_s, u"PrumCena"_s)), price(2));
    // Still one row per material: the opening rows were filled in and no second ones added.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladSmStavUco"_s).toInt(), 2);
}

TEST_P(MonthlyTotalsTest, WithoutFifoTheLinesAndDocumentsTakeTheAveragePrice)
{
    close();
    const auto linePrice = [&](qint64 number) {
        return money(u"SELECT CenaMJ FROM SklDokR WHERE CDokl = ?"_s, {number});
    };
    EXPECT_EQ(linePrice(101), average);
    EXPECT_EQ(linePrice(102), average);
    EXPECT_EQ(linePrice(107), price(2));
    // The returned February issue keeps February's price.
    EXPECT_EQ(linePrice(104), price(9));
    // The sum is built on the average already rounded to Money, as the line price is, so no
    // rounding difference can creep in.
    EXPECT_EQ(money(u"SELECT SumCenaMJ FROM SklDokH WHERE CDokl = 101"_s),
              Money::fromDouble(5 * average.toDouble()));
    // 4 pieces transferred at 2.
    EXPECT_EQ(money(u"SELECT SumCenaMJ FROM SklDokH WHERE CDokl = 107"_s), price(8));
    // A receipt returned from February is valued at this month's price.
    EXPECT_EQ(money(u"SELECT FakCena FROM SklDokR WHERE CDokl = 105"_s), average);
    EXPECT_EQ(money(u"SELECT SumFakCena FROM SklDokH WHERE CDokl = 105"_s),
              Money::fromDouble(-2 * average.toDouble()));
    // The record held 1 and follows issue 101 to the average.
    EXPECT_EQ(money(u"SELECT CenaMJ FROM UdrzbyMat WHERE CisVyd = 101"_s), average);
    // The record's costs were recalculated without a complaint.
    EXPECT_FALSE(value(u"SELECT Prepocti FROM Udrzby"_s).toBool());
    EXPECT_EQ(prompt.texts(), QStringList());
}

TEST_P(MonthlyTotalsTest, WithFifoOnlyTheTotalsChange)
{
    setParam(u"JeFIFO"_s, true);
    close();
    EXPECT_EQ(money(u"SELECT CenaMJ FROM SklDokR WHERE CDokl = 101"_s), price(1));
    // 5 + 1 - 2 issued at the lines' own price.
    EXPECT_EQ(Money::fromSqlValue(monthly(u"LOZ"_s, u"VydejKcFIFO"_s)), Money::fromWhole(4));
    // 2 pieces of receipt 91 at its price of 11, with the sign of a return.
    EXPECT_EQ(Money::fromSqlValue(monthly(u"LOZ"_s, u"StorPriMiKcFIFO"_s)), Money::fromWhole(-22));
}

TEST_P(MonthlyTotalsTest, ASecondRunGivesTheSameRows)
{
    // The first run has already changed prices and totals, so the second starts from its own
    // output. An average fed by revalued lines, or totals added onto old ones, would show as a
    // difference.
    close();
    const QStringList totals = rowsOf(u"SkladSmStavUco"_s, u"UcO, KodMat"_s);
    const QStringList lines = rowsOf(u"SklDokR"_s, u"CDokl, Por"_s);
    const QStringList heads = rowsOf(u"SklDokH"_s, u"CDokl"_s);
    close();
    EXPECT_EQ(rowsOf(u"SkladSmStavUco"_s, u"UcO, KodMat"_s), totals);
    EXPECT_EQ(rowsOf(u"SklDokR"_s, u"CDokl, Por"_s), lines);
    EXPECT_EQ(rowsOf(u"SklDokH"_s, u"CDokl"_s), heads);
}

TEST_P(MonthlyTotalsTest, NoCurrentPeriodTouchesNothing)
{
    setParam(u"AktUcoSkl"_s, QString());
    const QStringList totals = rowsOf(u"SkladSmStavUco"_s, u"UcO, KodMat"_s);
    // close() expects no error flag, so a run without a current period has to end quietly.
    close();
    EXPECT_EQ(rowsOf(u"SkladSmStavUco"_s, u"UcO, KodMat"_s), totals);
    // The entered price is still there, so the lines were left alone along with the totals.
    EXPECT_EQ(money(u"SELECT CenaMJ FROM SklDokR WHERE CDokl = 101"_s), price(1));
}

VELMARIS_INSTANTIATE_BACKENDS(MonthlyTotalsTest);

} // namespace
} // namespace closingtest
