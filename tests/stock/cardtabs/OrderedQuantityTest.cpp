/*
 * Checks how a material's ordered quantity is worked out from order lines less receipts, when its
 * date and order number are emptied, and what is logged. Each case puts rows into emptied tables,
 * runs the calculation and reads the material back. The tests also cover the linking of a receipt
 * to its order, and a stopped run that must leave both quantities and links alone.
 */
#include "../StockDatabase.h"

#include "stock/cardtabs/OrderedQuantity.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::cardtabs::OrderedQuantity;

namespace {

class OrderedQuantityTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // A skip or fatal failure in the base only returns from the base function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"ObjH"_s, u"ObjR"_s});
        // Leaves only the materials that a test adds itself.
        db().exec(u"DELETE FROM MatCis"_s);
    }

    // Termin and CisObj are filled for every material so that clearing them can be seen; 70 is not
    // the number of any order added here.
    void material(const QString &code, const QVariant &ordered)
    {
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, code},
                   {u"NazevMat"_s, code},
                   {u"ObjMnoz"_s, ordered},
                   {u"Termin"_s, QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
                   {u"CisObj"_s, 70}});
    }
    void order(int number, bool cancelled = false, bool rejected = false)
    {
        insertRow(u"ObjH"_s,
                  {{u"CisObj"_s, number},
                   {u"Partner"_s, 1},
                   {u"JeStorno"_s, cancelled},
                   {u"JeZamitnuto"_s, rejected}});
    }
    // The last two arguments are for a line that itself names its receiving document and the
    // quantity received; by default it names none.
    void line(int number, int position, const QString &code, double quantity,
              const QVariant &receipt = {}, double received = 0)
    {
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, number},
                   {u"Por"_s, position},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, quantity},
                   {u"CDokl"_s, receipt},
                   {u"MnozPrij"_s, received}});
    }
    // A null order makes a receipt that is not linked to any order.
    void receipt(int document, const QString &code, double quantity, const QVariant &order)
    {
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, u"P"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Por"_s, 1},
                   {u"KodPol"_s, code},
                   {u"Prijem"_s, quantity},
                   {u"CisObj"_s, order}});
    }
    // A column name cannot be bound as a parameter, so it is joined into the statement; pass only
    // fixed column names. The code is bound.
    QVariant field(const QString &name, const QString &code = u"A"_s)
    {
        return value(u"SELECT "_s + name + u" FROM MatCis WHERE KodMat = ?"_s, {code});
    }
};

TEST_P(OrderedQuantityTest, TheOrderedQuantityIsWhatTheLiveOrdersStillBring)
{
    struct Case
    {
        const char *name;
        // ObjMnoz before the run.
        QVariant old;
        std::function<void()> data;
        // ObjMnoz after the run. It differs from the old value in exactly the cases that expect a
        // log line.
        double expected;
        bool cleared; // Termin and CisObj emptied
        int logLines;
    };
    const Case cases[] = {
        {"10 ordered, 4 received", 10.0,
         [this] {
             // 10 ordered less 4 received leaves 6; something is still to come, so the date and
             // order number stay.
             order(80);
             line(80, 1, u"A"_s, 10);
             receipt(900, u"A"_s, 4, 80);
         },
         6, false, 1},
        {"10 ordered, 10 received", 10.0,
         [this] {
             // 10 less 10 leaves 0, and with nothing to come the date and order number are
             // emptied.
             order(80);
             line(80, 1, u"A"_s, 10);
             receipt(900, u"A"_s, 10, 80);
         },
         0, true, 1},
        {"12 received against 10", 5.0,
         [this] {
             // 10 less 12 would be negative: the material keeps its old 5, its date and its order
             // number, and nothing is logged.
             order(80);
             line(80, 1, u"A"_s, 10);
             receipt(900, u"A"_s, 12, 80);
         },
         5, false, 0},
        {"no lines", 3.0, [] {}, 3, false, 0},
        {"no lines, negative", -1.0, [] {}, 0, true, 1},
        {"every order cancelled or rejected", 7.0,
         [this] {
             // Order 80 is cancelled and 81 rejected, so their lines of 10 and 4 count for nothing
             // and the old 7 falls to 0. Having only dead orders is thus not the same as having no
             // lines, where a positive old quantity stays.
             order(80, true);
             order(81, false, true);
             line(80, 1, u"A"_s, 10);
             line(81, 1, u"A"_s, 4);
         },
         0, true, 1},
        // The receipts of an order count once for all its lines of the material.
        {"two lines of one order", 0.0,
         [this] {
             // 5 + 5 - 4 = 6; taking the receipt off each line would give 2.
             order(80);
             line(80, 1, u"A"_s, 5);
             line(80, 2, u"A"_s, 5);
             receipt(900, u"A"_s, 4, 80);
         },
         6, false, 1},
        {"a receipt with the order's document but no order number", 10.0,
         [this] {
             // The line names document 900, and through it the run finds the receipt and writes
             // order 80 into it. The 4 then count as received: 10 - 4 = 6.
             order(80);
             line(80, 1, u"A"_s, 10, 900, 4);
             receipt(900, u"A"_s, 4, {});
         },
         6, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse order 80 and document 900, so no row of the previous case may remain.
        for (const QString &table : {u"MatCis"_s, u"ObjH"_s, u"ObjR"_s, u"SklDokR"_s})
            db().exec(u"DELETE FROM "_s + table);
        material(u"A"_s, c.old);
        c.data();
        const OrderedQuantity::Result result = OrderedQuantity(db()).run();
        EXPECT_DOUBLE_EQ(field(u"ObjMnoz"_s).toDouble(), c.expected);
        EXPECT_EQ(field(u"Termin"_s).isNull(), c.cleared);
        EXPECT_EQ(field(u"CisObj"_s).isNull(), c.cleared);
        EXPECT_EQ(result.log.size(), c.logLines) << result.log.join(u'|').toStdString();
    }
    // The last case linked its receipt to the order.
    EXPECT_EQ(value(u"SELECT CisObj FROM SklDokR WHERE CDokl = 900"_s).toInt(), 80);
}

TEST_P(OrderedQuantityTest, TheLogLineNamesTheMaterialAndBothQuantities)
{
    material(u"A"_s, 10.0);
    order(80);
    line(80, 1, u"A"_s, 10);
    receipt(900, u"A"_s, 4, 80);
    const QStringList log = OrderedQuantity(db()).run().log;
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first(), u"U položky A změna obj.množství z : 10  na : 6"_s);
}

TEST_P(OrderedQuantityTest, AStoppedRunLeavesEveryMaterialAndLinkAsItWas)
{
    // Carried to its end, this data would take A from 10 to 6 and link document 900 to order 80,
    // as the last case above shows.
    material(u"A"_s, 10.0);
    material(u"B"_s, 10.0);
    order(80);
    line(80, 1, u"A"_s, 10, 900, 4);
    line(80, 2, u"B"_s, 10);
    receipt(900, u"A"_s, 4, {});
    // The first call lets the run go on and the second stops it, so the stop comes after the run
    // has begun its work.
    int calls = 0;
    const OrderedQuantity::Result result =
        OrderedQuantity(db()).run([&calls](int) { return ++calls < 2; });
    EXPECT_TRUE(result.stopped);
    EXPECT_DOUBLE_EQ(field(u"ObjMnoz"_s, u"A"_s).toDouble(), 10);
    EXPECT_TRUE(value(u"SELECT CisObj FROM SklDokR WHERE CDokl = 900"_s).isNull());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(OrderedQuantityTest);
