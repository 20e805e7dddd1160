#include "handheld/stock/RowCalculation.h"
#include "handheld/stock/StockRules.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using handheld::remote::RemoteRows;
using namespace handheld::stock;

namespace {

RemoteRows rows(const QStringList &fields, const QList<QJsonArray> &values)
{
    QJsonArray all;
    for (const QJsonArray &row : values)
        all.append(row);
    return RemoteRows::fromJson({{u"fields"_s, QJsonArray::fromStringList(fields)}, {u"rows"_s, all}});
}

// M1: 10.00005 in S1 at 4, nothing in S2; 6 of it at location A-1.
StockLookups lookups()
{
    StockLookups l;
    l.matCis = rows({u"KodMat"_s, u"JinyKodMat"_s, u"Specifikace"_s, u"SklUcet"_s},
                    {{u"M1"_s, u"J1"_s, u"spec"_s, u"112"_s}});
    l.skladStav = rows({u"KodMat"_s, u"CisSklad"_s, u"Mnozstvi"_s, u"Cena"_s},
                       {{u"M1"_s, u"S1"_s, 10.00005, 40000}});
    l.skladStavUmist = rows({u"KodMat"_s, u"CisSklad"_s, u"Umisteni"_s, u"Mnozstvi"_s},
                            {{u"M1"_s, u"S1"_s, u"A-1"_s, 6}});
    return l;
}

TEST(RowCalculationTest, StockBeforeAndAfterByKindAndLocations)
{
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
        const RowCalculation calc = RowCalculation::compute(header, row, lookups(), c.locations);
        EXPECT_EQ(calc.stavPred, c.before) << c.name;
        EXPECT_EQ(calc.stavPo, c.after) << c.name;
        EXPECT_EQ(calc.stavPredKam, c.beforeTarget) << c.name;
        EXPECT_EQ(calc.stavPoKam, c.afterTarget) << c.name;
        EXPECT_EQ(calc.sklUcet, u"112"_s) << c.name;
        EXPECT_EQ(calc.aktCenaNaSkladu, Money::fromWhole(4)) << c.name;
        EXPECT_EQ(calc.sumaCenaMJ.has_value(), c.after.has_value()) << c.name;
    }
}

TEST(RowCalculationTest, AReceiptIsWorthItsInvoicedPrice)
{
    DocumentHeader header;
    header.zn = u"P"_s;
    header.sklad = u"S2"_s;
    DocumentRow row;
    row.kodPol = u"M1"_s;
    row.quantity = 3;
    row.fakCena = Money::fromString(u"10.5");
    const RowCalculation calc = RowCalculation::compute(header, row, lookups(), false);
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
    EXPECT_EQ(averagePrice(totals), Money::fromWhole(3));
    totals.pocStav = 2;
    totals.pocStavKc = Money::fromWhole(11);
    EXPECT_EQ(averagePrice(totals), Money::fromWhole(4));
    totals.pocStav = -2; // a negative opening is left out
    EXPECT_EQ(averagePrice(totals), Money::fromWhole(3));
    totals.vydej = 4;
    EXPECT_EQ(averagePrice(totals), Money());
    EXPECT_EQ(roundQuantity(0.00005), 0.0);
    EXPECT_EQ(roundQuantity(0.00015), 0.0002);
    EXPECT_EQ(codeInBrackets(u"[PR] Příjem"_s), u"PR"_s);
    EXPECT_EQ(codeInBrackets(u"PR] Příjem"_s), QString());
}

} // namespace
