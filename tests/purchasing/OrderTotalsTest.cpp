/*
 * Runs the order screen's Prepocet and the list's recalculation against a real database and checks
 * what they leave in ObjH and Mail. A test first stores orders and their ObjR rows, then opens the
 * screen, places the orders() dataset on one order and starts the calculation. Results are read
 * back by SQL, so a value held only in the form would not satisfy a check. Whether a received
 * order is finished depends on the installation set by beInstallation, which has to happen before
 * the Prepocet call it is meant to affect.
 */
#include "OrderFixture.h"

#include "core/services/Money.h"

#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using core::services::Money;

namespace {

class OrderTotalsTest : public purchasingtest::OrderScreenTest
{
protected:
    // The one price fills both NabCenaKc and KcPrij. The expected KcNab is that price times the
    // quantity, whatever was received: 2 ordered and 1 received at 10000 give 20000.
    void addRow(qint64 order, int por, const QString &code, double quantity, double received,
                qlonglong price)
    {
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, order},
                   {u"Por"_s, por},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, quantity},
                   {u"MnozPrij"_s, received},
                   {u"NabCenaKc"_s, price},
                   {u"KcPrij"_s, price}});
    }
    // A NULL JeKon also reads as false here, because toBool turns a null value into false.
    bool finished(qint64 order)
    {
        return db().scalar(u"SELECT JeKon FROM ObjH WHERE CisObj = ?"_s, {order}).toBool();
    }
};

TEST_P(OrderTotalsTest, AFullyReceivedOrderFinishesWithItsMailRowOnceInTheAutoFinishInstallations)
{
    beInstallation(u"Purchasing/AutoFinishInstallation"_s);
    beInstallation(u"Purchasing/StockReleaseInstallation"_s);
    // The order below carries ZapsalKodUis 1, and this row's address is the one expected in
    // Recipients.
    db().exec(u"UPDATE UisParam SET Mail = ? WHERE KodUIS = 1"_s, {u"nakup@example.org"_s});
    const qint64 order = addOrder(
        issuing,
        {{u"ZapsalKodUis"_s, 1}, {u"PCisObj"_s, u"OBJ-7"_s}, {u"Nazev"_s, u"Dodavatel a.s."_s}});
    addRow(order, 1, u"M1"_s, 2, 2, 10000);
    // Never delivered, yet no reason to keep the order open.
    addRow(order, 2, u"QvxON"_s, 5, 0, 0);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // Dropping earlier messages makes sure lastText can only come from the Prepocet call that
        // follows.
        prompt.clear();
        form.Prepocet();
        EXPECT_TRUE(finished(order));
        EXPECT_EQ(prompt.lastText(), u"Objednávka byla ukončena."_s);
        // The queries below have no WHERE, so they rely on there being exactly one mail.
        ASSERT_EQ(count(u"Mail"_s), 1);
        EXPECT_EQ(db().scalar(u"SELECT Recipients FROM Mail"_s).toString(), u"nakup@example.org"_s);
        EXPECT_EQ(db().scalar(u"SELECT Subject FROM Mail"_s).toString(),
                  u"Obj.č. "_s + QString::number(order)
                      + u" [OBJ-7] - byly přijaty veškeré položky objednávky"_s);
        // Just the beginning is compared: the supplier line, a CR LF and the first row's code in
        // brackets.
        EXPECT_TRUE(db().scalar(u"SELECT Body FROM Mail"_s)
                        .toString()
                        .startsWith(u"Dodavatel: Dodavatel a.s.\r\n[M1]"_s));
        // Already finished: not again, no second mail.
        form.Prepocet();
        EXPECT_EQ(count(u"Mail"_s), 1);
    });
}

TEST_P(OrderTotalsTest, AnOpenRowKeepsTheOrderOpenAndOutsideTheInstallationsNothingFinishes)
{
    const qint64 open = addOrder(issuing);
    addRow(open, 1, u"M1"_s, 2, 1, 10000);
    const qint64 received = addOrder(issuing);
    // Fully received, so only the installation can keep this order from finishing.
    addRow(received, 1, u"M1"_s, 2, 2, 10000);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {received}));
        form.Prepocet();
        EXPECT_FALSE(finished(received)) << "no auto-finish installation";
        // Set while the screen is already open, so the next Prepocet has to notice it. The
        // received order is not calculated again, which is why no mail is expected at the end.
        beInstallation(u"Purchasing/AutoFinishInstallation"_s);
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {open}));
        form.Prepocet();
        EXPECT_FALSE(finished(open));
        // The total is stored even though the order stays open.
        EXPECT_EQ(db().scalar(u"SELECT KcNab FROM ObjH WHERE CisObj = ?"_s, {open}).toLongLong(),
                  20000);
        EXPECT_EQ(count(u"Mail"_s), 0);
    });
}

TEST_P(OrderTotalsTest, TheListsRecalculationAsksFirstAndSumsEveryListedOrderAlsoWhenReadOnly)
{
    const qint64 first = addOrder(reading);
    addRow(first, 1, u"M1"_s, 3, 0, 3333);
    const qint64 second = addOrder(reading);
    addRow(second, 1, u"M2"_s, 1, 0, 12345);
    openOrders(reading, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().isReadOnly());
        QAction *recalc = form.listGrid()->findChild<QAction *>(u"Pepoet1"_s);
        ASSERT_TRUE(recalc);
        // The answer has to be queued first, since trigger asks its question before it returns.
        prompt.queueAnswer(Answer::No);
        recalc->trigger();
        EXPECT_EQ(db().scalar(u"SELECT KcNab FROM ObjH WHERE CisObj = ?"_s, {first}).toLongLong(),
                  0);
        prompt.queueAnswer(Answer::Yes);
        recalc->trigger();
        // 3 x 3333 = 9999. No order was located beforehand, and both are summed in the one run.
        EXPECT_EQ(db().scalar(u"SELECT KcNab FROM ObjH WHERE CisObj = ?"_s, {first}).toLongLong(),
                  9999);
        EXPECT_EQ(db().scalar(u"SELECT KcNab FROM ObjH WHERE CisObj = ?"_s, {second}).toLongLong(),
                  12345);
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
        EXPECT_TRUE(orders().isReadOnly()) << "read-only again after the run";
        // The totals button does nothing while the orders are read-only.
        db().exec(u"UPDATE ObjH SET KcNab = 0"_s);
        form.Prepocet();
        // Had Prepocet written anything, 9999 would be back here.
        EXPECT_EQ(db().scalar(u"SELECT KcNab FROM ObjH WHERE CisObj = ?"_s, {first}).toLongLong(),
                  0);
    });
}

VELMARIS_INSTANTIATE_BACKENDS(OrderTotalsTest);

} // namespace
