// The stock rules the server runs: a row's stock before and after from the
// stock read in batches, the average price and the device's own helpers.
#include "DatabaseTest.h"

#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/StockPrice.h"
#include "handheld/remote/server/stock/RowCalculation.h"
#include "handheld/remote/server/stock/StockLevels.h"
#include "handheld/stock/StockRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using core::services::StockTotals;
using handheld::remote::DocumentHeader;
using handheld::remote::DocumentRow;
using handheld::remote::RowCalculation;
using handheld::remote::StockLevels;
using handheld::stock::codeInBrackets;
using handheld::stock::roundQuantity;

namespace {

// M1: 10.00005 in S1 at 4, nothing in S2; 6 of it at location A-1. Stored
// in lower case where the document names it in upper case.
class RowCalculationTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base does not end this function, and the tables below need a connection.
        if (IsSkipped())
            return;
        core::log::VypisLog log;
        for (const QString &table : {u"MatCis"_s, u"SkladStav"_s, u"SkladStavUmist"_s})
            core::schema::TableDesigner(db(), *core::schema::findTable(table),
                                        core::schema::allTables(), log)
                .makeTable();
        // The account 112 is on the material, and each case below expects it back in sklUcet.
        db().exec(u"INSERT INTO MatCis (KodMat, NazevMat, JinyKodMat, Specifikace, SklUcet) "
                  "VALUES ('M1', 'Ložisko', 'J1', 'spec', '112')"_s);
        // The price 4 is stored as 40000, that is with four decimals as a whole number. The fifth
        // decimal of the quantity is there to be rounded away.
        db().exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi, Cena) "
                  "VALUES ('M1', 's1', 10.00005, 40000)"_s);
        db().exec(u"INSERT INTO SkladStavUmist (KodMat, CisSklad, Umisteni, Mnozstvi) "
                  "VALUES ('M1', 'S1', 'a-1', 6)"_s);
    }

    // With locations the tests expect the 6 of A-1 as the stock before, without them the 10 of the
    // whole store.
    StockLevels levels(bool locations)
    {
        return StockLevels::read(db(), {u"M1"_s}, locations);
    }
};

TEST_P(RowCalculationTest, StockBeforeAndAfterByKindAndLocations)
{
    // One document row of 3 pieces from S1 and the stock expected around it. An empty optional
    // means the figure must stay unset, which is not the same as 0.
    struct Case
    {
        const char *name;
        QString zn;
        QString sklKam;
        QString umisteni;
        bool locations;
        std::optional<double> before;
        std::optional<double> after;
        std::optional<double> beforeTarget;
        std::optional<double> afterTarget;
    };
    const QList<Case> cases{
        {"receipt, rounded to 4 decimals half to even", u"P"_s, {}, {}, false, 10.0, 13.0, {}, {}},
        {"issue", u"V"_s, {}, {}, false, 10.0, 7.0, {}, {}},
        {"issue at a location", u"V"_s, {}, u"A-1"_s, true, 6.0, 3.0, 0.0, {}},
        {"location without a row: 0", u"V"_s, {}, u"B-9"_s, true, 0.0, -3.0, 0.0, {}},
        {"transfer to a store that never held it", u"M"_s, u"S2"_s, {}, false, 10.0, 7.0, {}, 3.0},
        {"transfer with locations", u"M"_s, u"S2"_s, u"A-1"_s, true, 6.0, 3.0, 0.0, 3.0},
        {"another kind letter", u"X"_s, {}, {}, false, 10.0, {}, {}, {}},
    };
    for (const Case &c : cases) {
        DocumentHeader header;
        header.zn = c.zn;
        header.sklad = u"S1"_s;
        header.sklKam = c.sklKam;
        DocumentRow row;
        row.kodPol = u"M1"_s;
        row.quantity = 3;
        row.cenaMJ = Money::fromWhole(4);
        row.fakCena = Money::fromString(u"2.5");
        row.umisteni = c.umisteni;
        // Read anew for each case, so no case can depend on what an earlier one left in the
        // levels.
        StockLevels read = levels(c.locations);
        const RowCalculation calc = RowCalculation::compute(header, row, read, c.locations);
        EXPECT_EQ(calc.stavPred, c.before) << c.name;
        EXPECT_EQ(calc.stavPo, c.after) << c.name;
        EXPECT_EQ(calc.stavPredKam, c.beforeTarget) << c.name;
        EXPECT_EQ(calc.stavPoKam, c.afterTarget) << c.name;
        EXPECT_EQ(calc.sklUcet, u"112"_s) << c.name;
        EXPECT_EQ(calc.aktCenaNaSkladu, Money::fromWhole(4)) << c.name;
        // The row's value at the unit price is there exactly when the kind gives a stock after.
        EXPECT_EQ(calc.sumaCenaMJ.has_value(), c.after.has_value()) << c.name;
    }
}

TEST_P(RowCalculationTest, AReceiptIsWorthItsInvoicedPrice)
{
    DocumentHeader header;
    header.zn = u"P"_s;
    // M1 has no row in S2: the stock before and the current price are unset, and the stock after
    // starts from nothing, 0 + 3. The value is 3 * 10.5 = 31.5.
    header.sklad = u"S2"_s;
    DocumentRow row;
    row.kodPol = u"M1"_s;
    row.quantity = 3;
    row.fakCena = Money::fromString(u"10.5");
    StockLevels read = levels(false);
    const RowCalculation calc = RowCalculation::compute(header, row, read, false);
    EXPECT_EQ(calc.sumaFakCena, Money::fromString(u"31.5"));
    EXPECT_FALSE(calc.stavPred.has_value());
    EXPECT_FALSE(calc.aktCenaNaSkladu.has_value());
    EXPECT_EQ(calc.stavPo, 3.0);
}

TEST(StockRulesTest, AveragePriceCountsTheOpeningStockOnlyWhenThereIsOne)
{
    StockTotals totals;
    totals.prijem = 4;
    totals.prijemKc = Money::fromWhole(10);
    totals.vydej = 1;
    totals.vydejKc = Money::fromWhole(1);
    // Without an opening stock: (10 - 1) / (4 - 1) = 3.
    EXPECT_EQ(averagePrice(totals), Money::fromWhole(3));
    totals.pocStav = 2;
    totals.pocStavKc = Money::fromWhole(11);
    // The opening joins both sums: (11 + 10 - 1) / (2 + 4 - 1) = 20 / 5 = 4.
    EXPECT_EQ(averagePrice(totals), Money::fromWhole(4));
    totals.pocStav = -2; // a negative opening is left out
    EXPECT_EQ(averagePrice(totals), Money::fromWhole(3));
    // Now 4 received and 4 issued leave a quantity of 0; the price is then zero instead of a
    // division by zero.
    totals.vydej = 4;
    EXPECT_EQ(averagePrice(totals), Money());
    // Halves go to the even fourth decimal: 0.00005 down to 0, 0.00015 up to 0.0002.
    EXPECT_EQ(roundQuantity(0.00005), 0.0);
    EXPECT_EQ(roundQuantity(0.00015), 0.0002);
    EXPECT_EQ(codeInBrackets(u"[PR] Příjem"_s), u"PR"_s);
    // Without the opening bracket there is no code, and the result is empty.
    EXPECT_EQ(codeInBrackets(u"PR] Příjem"_s), QString());
}

// A TEST_P runs only once its suite is instantiated; the plain TEST above needs no database and
// stands outside this.
VELMARIS_INSTANTIATE_BACKENDS(RowCalculationTest);

} // namespace
