/*
 * Checks how the purchasing cursors narrow their rows, look up names and calculate values. The
 * tests write their rows with insertRow or addOrder, then open or refresh cursors of dm and read
 * the fields back. Several cursors depend on state held elsewhere: the row the decisions cursor
 * stands on, the cost centre in shellValues, or the current row of a register in TDM2. That state
 * has to be in place before the dependent cursor is opened, refreshed or given a new row.
 */
#include "PurchasingFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM2.h"
#include "core/services/Money.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

class PurchasingCodeListsTest : public modulestest::PurchasingTest
{
protected:
    // Stores an order for partner 1 and returns its number. The insert names no CisObj, so the
    // number is read back as the highest one in ObjH, which is right as long as new numbers grow.
    int addOrder(int series, const QDateTime &issued, double offered,
                 const QVariantMap &values = {})
    {
        QVariantMap row{{u"IDradyObj"_s, series},
                        {u"Partner"_s, 1},
                        {u"DatVyst"_s, issued},
                        {u"KcNab"_s, Money::fromDouble(offered).toSqlValue()}};
        // Inserted last, so a key in values replaces the default of the same name.
        row.insert(values);
        insertRow(u"ObjH"_s, row);
        return scalar(u"SELECT MAX(CisObj) FROM ObjH"_s).toInt();
    }
};

// For series 1 the March sum is 100 + 50 + 7 = 157; the rejected 1000 and the 3 issued on 1 April
// stay out.
TEST_P(PurchasingCodeListsTest, BudgetsAndSumsFollowTheSeriesOfTheCurrentDecision)
{
    const QDateTime march(QDate(2024, 3, 1), QTime(0, 0));
    // The one order of series 2 is issued after the period, so the query has to return the series
    // with a zero sum instead of leaving it out.
    const int other = addOrder(2, march.addMonths(1), 3);
    addOrder(1, march, 100);
    addOrder(1, QDateTime(QDate(2024, 3, 31), QTime(10, 0)), 50); // on the last day
    addOrder(1, march.addDays(9), 1000, {{u"JeZamitnuto"_s, true}});
    addOrder(1, march.addDays(14), 7, {{u"JeStorno"_s, true}, {u"JeKon"_s, true}});
    const int first = addOrder(1, march.addMonths(1), 3); // after the period
    insertRow(
        u"ObjBudget"_s,
        {{u"IDradyObj"_s, 1}, {u"Od"_s, march}, {u"Budget"_s, Money::fromWhole(500).toSqlValue()}});
    // Adds a decision on the order and moves the decisions cursor to it, which selects the series
    // for the budgets and the sums. A failed ASSERT leaves just this lambda: the test goes on,
    // marked as failed.
    const auto decideOn = [&](int order) {
        insertRow(u"SchvalObj"_s,
                  {{u"IDobj"_s, order},
                   {u"KdoVyst"_s, 5},
                   {u"KdyVyst"_s, march},
                   {u"DoKdySchv"_s, march},
                   {u"SchUis"_s, 6}});
        auto &decisions = dm->fftSchvalObjAll;
        decisions.isActive() ? decisions.refresh() : decisions.open();
        ASSERT_TRUE(decisions.locate(u"IDobj"_s, {order}));
    };
    // Collects the March total of each series the query returns. Comparing the whole map also
    // proves that the series not chosen is absent.
    const auto sums = [&] {
        std::map<int, Money> result;
        auto &query = dm->budgetQuery();
        query.close();
        query.setParam(u"DatumOd"_s, march);
        // The bound lies late in the day, because with midnight the order of 31 March at 10:00
        // would drop out.
        query.setParam(u"DatumDo"_s, QDateTime(QDate(2024, 3, 31), QTime(23, 59)));
        query.open();
        for (query.first(); !query.eof(); query.next())
            result[query[u"IDradyObj"_s].asInt()] = query[u"KcNab"_s].asMoney();
        query.close();
        return result;
    };
    // Refreshes before counting, as the rows shown depend on the decision chosen just before.
    const auto budgets = [&] {
        auto &budget = dm->tblObjBudget;
        budget.isActive() ? budget.refresh() : budget.open();
        return budget.recordCount();
    };

    // A series without budget rows: none shown, its sum is 0.
    decideOn(other);
    EXPECT_EQ(budgets(), 0);
    EXPECT_EQ(sums(), (std::map<int, Money>{{2, Money()}}));

    // Rejected orders do not count, cancelled and finished ones do.
    decideOn(first);
    EXPECT_EQ(budgets(), 1);
    EXPECT_EQ(sums(), (std::map<int, Money>{{1, Money::fromWhole(157)}}));
}

// An empty centre shows the account stored without one. The code "s1" finds nothing although S1
// has two accounts, so letter case counts.
TEST_P(PurchasingCodeListsTest, AccountsFollowTheCostCentreOfTheChosenSeries)
{
    for (const auto &[account, centre] : {std::pair{u"501"_s, QVariant(u"S1"_s)},
                                          {u"502"_s, QVariant(u"S1"_s)},
                                          {u"503"_s, QVariant(u"S2"_s)},
                                          {u"504"_s, QVariant()}})
        insertRow(u"ObjUcty"_s, {{u"Ucet"_s, account}, {u"Stredisko"_s, centre}});
    auto &accounts = dm->nxObjUctyRady;
    for (const auto &[centre, shown] : {std::pair{QString(), QStringList{u"504"_s}},
                                        {u"S1"_s, QStringList{u"501"_s, u"502"_s}},
                                        {u"s1"_s, QStringList{}}}) {
        // Set before the refresh, which is when the cursor picks up the new centre.
        shellValues.AktStrediskoRadyObj = centre;
        accounts.isActive() ? accounts.refresh() : accounts.open();
        QStringList seen;
        for (accounts.first(); !accounts.eof(); accounts.next())
            seen << accounts[u"Ucet"_s].asString();
        EXPECT_EQ(seen, shown) << centre.toStdString();
    }
}

TEST_P(PurchasingCodeListsTest, SupplierRowsNameKnownPartners)
{
    insertRow(u"Partneri"_s,
              {{u"Kod"_s, 1},
               {u"Nazev"_s, u"Ložiska s.r.o."_s},
               {u"KodABRA"_s, u"LOZ"_s},
               {u"JeNeaktivni"_s, false}});
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"M1"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
    auto &dm2 = modules->get<TDM2>();
    // The new supplier row gets its KodMat from the material this register stands on; the test
    // never sets it itself.
    dm2.fftMatCis.open();
    auto &suppliers = dm->fftMatDod;
    suppliers.open();

    // A new row: the unknown partner is cleared.
    suppliers.append();
    suppliers[u"Partner"_s] = 99;
    EXPECT_EQ(prompt.lastText(), u"Není v číselníku!"_s);
    EXPECT_TRUE(suppliers[u"Partner"_s].isNull());
    // The row is still being inserted after the message, so a known partner can be entered and the
    // row posted.
    suppliers[u"Partner"_s] = 1;
    suppliers[u"DodKod"_s] = u"6204"_s;
    suppliers.post();
    EXPECT_EQ(suppliers[u"KodMat"_s].asString(), u"M1"_s);
    EXPECT_EQ(suppliers[u"NazevPartneraLookUp"_s].asString(), u"Ložiska s.r.o."_s);
    EXPECT_EQ(suppliers[u"KodABRALookUp"_s].asString(), u"LOZ"_s);

    // A stored row: the whole edit goes.
    suppliers.edit();
    suppliers[u"DodKod"_s] = u"6205"_s;
    // The Abort also discards the DodKod entered just before: the table keeps 6204 and the cursor
    // shows partner 1 again.
    EXPECT_THROW(suppliers[u"Partner"_s] = 98, core::data::Abort);
    EXPECT_FALSE(suppliers.isEditing());
    EXPECT_EQ(scalar(u"SELECT DodKod FROM MatDod"_s).toString(), u"6204"_s);
    EXPECT_EQ(suppliers[u"Partner"_s].asInt(), 1);

    // A new evaluation names the partner the register stands on.
    dm2.fftPartneri.open();
    dm->nxPartHod.open();
    dm->nxPartHod.append();
    EXPECT_EQ(dm->nxPartHod[u"NazevPartnera"_s].asString(), u"Ložiska s.r.o."_s);
    EXPECT_EQ(dm->nxPartHod[u"IdPartnera"_s].asInt(), 1);
    // The row was appended to read its defaults and is not stored.
    dm->nxPartHod.cancel();
}

TEST_P(PurchasingCodeListsTest, OrderFieldsShowInvoiceDatesAndRowValues)
{
    insertRow(u"Partneri"_s,
              {{u"Kod"_s, 1},
               {u"Nazev"_s, u"Ložiska s.r.o."_s},
               {u"DnuFakturaPoDodavce"_s, 14},
               {u"JeNeaktivni"_s, false}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"M1"_s},
               {u"NazevMat"_s, u"Ložisko"_s},
               {u"Cena"_s, Money::fromWhole(9).toSqlValue()}});
    const QDateTime issued(QDate(2024, 3, 1), QTime(0, 0));
    // This order has both dates and the date of receipt wins: 10 April plus the partner's 14 days
    // is 24 April.
    addOrder(1, issued, 0,
             {{u"DatumPrij"_s, QDate(2024, 4, 10)}, {u"PlanDatumDodani"_s, QDate(2024, 5, 1)}});
    // Without a receipt the planned delivery counts: 1 May plus 14 days is 15 May. Of the approved
    // 100, 30 is invoiced, which leaves 70.
    const int planned = addOrder(1, issued, 0,
                                 {{u"PlanDatumDodani"_s, QDate(2024, 5, 1)},
                                  {u"SchvalenoKc"_s, Money::fromWhole(100).toSqlValue()},
                                  {u"KcFakt"_s, Money::fromWhole(30).toSqlValue()}});
    // TXT has no row in MatCis, so the second row has no register price and its material sum is
    // zero.
    for (const auto &[material, por] : {std::pair{u"M1"_s, 1}, {u"TXT"_s, 2}})
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, planned},
                   {u"Por"_s, por},
                   {u"KodMat"_s, material},
                   {u"Mnozstvi"_s, 2.5},
                   {u"MnozPrij"_s, 1.0},
                   {u"NabCenaKc"_s, Money::fromWhole(10).toSqlValue()}});
    auto &orders = dm->fftObjH;
    orders.open();
    EXPECT_EQ(orders[u"PlanDatumFaktCalc"_s].asDate(), QDate(2024, 4, 24));
    orders.next();
    EXPECT_EQ(orders[u"PlanDatumFaktCalc"_s].asDate(), QDate(2024, 5, 15));
    EXPECT_EQ(orders[u"ZbyvaFaktCalc"_s].asMoney(), Money::fromWhole(70));

    auto &rows = dm->fftObjR;
    rows.open();
    EXPECT_TRUE(rows[u"JeZMatCis"_s].asBool());
    // The quantity 2.5 at the offered price 10 gives 25; at the register price 9 it gives 22.5.
    EXPECT_EQ(rows[u"SumCenaKcCalc"_s].asMoney(), Money::fromWhole(25));
    EXPECT_EQ(rows[u"SumCenaMatKcCalc"_s].asMoney(), Money::fromDouble(22.5));
    rows.next();
    EXPECT_FALSE(rows[u"JeZMatCis"_s].asBool());
    EXPECT_EQ(rows[u"SumCenaMatKcCalc"_s].asMoney(), Money());

    auto &all = dm->fftObjRAll;
    all.open();
    // Ordered 2.5 less received 1.0. The approved 100 below is stored with the order in ObjH, not
    // with this row.
    EXPECT_DOUBLE_EQ(all[u"ZbyvaDodatCalc"_s].asFloat(), 1.5);
    EXPECT_EQ(all[u"SchvalenoKc"_s].asMoney(), Money::fromWhole(100));
    EXPECT_TRUE(all[u"KcDohad"_s].isNull()); // nothing estimated: left empty
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PurchasingCodeListsTest);
