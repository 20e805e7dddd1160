/*
 * Checks the link between an order and a tool movement, which is stored twice: as PorPoh in the
 * order header and as CisObj in the movement. SetUp() inserts three movements of one tool, and the
 * tests pick them by position through movement(). The order form is driven inside the lambda given
 * to openOrders(), while it shows. Afterwards both tables are read again by SQL, so what counts is
 * what was stored and not what the form displays.
 */
#include "OrderFixture.h"

#include "machines/forms/TfrmPohNastr.h"
#include "ui/forms/DatasetGrid.h"

#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// An order's "Poř.pohybu" chosen among the repair movements in the tool
// movement journal.
class ToolMovementOrderTest : public purchasingtest::OrderScreenTest
{
protected:
    void SetUp() override
    {
        OrderScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp() returns from that function only. Without
        // this check the inserts below would still run on a fixture that was not fully set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"F-1"_s}, {u"Nazev"_s, u"Forma víka"_s}, {u"JeNastroj"_s, true}});
        // The order of the states matters: positions 0 and 2 are repairs and position 1 is not,
        // which is what movement(0) and movement(2) rely on.
        for (const QString &state : {u"Oprava"_s, u"Vyroba"_s, u"Oprava"_s})
            insertRow(u"PohNastr"_s,
                      {{u"EvidCislo"_s, u"F-1"_s},
                       {u"Stav"_s, state},
                       {u"DatPoh"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    }

    // Counts from 0 in ascending PorPoh, so the tests need not know the numbers the database gave
    // to the rows.
    qint64 movement(int nth)
    {
        return db()
            .scalar(u"SELECT PorPoh FROM PohNastr ORDER BY PorPoh"_s
                    u" LIMIT 1 OFFSET "_s
                    + QString::number(nth))
            .toLongLong();
    }
};

TEST_P(ToolMovementOrderTest, TheOrderTakesARepairMovementAndTheMovementTheOrder)
{
    const qint64 order = addOrder(issuing, {{u"PCisObj"_s, u"OBJ-5"_s}});
    const qint64 first = movement(0);
    const qint64 third = movement(2);
    // The third movement is a repair too, but now belongs to order 77. With the second one out by
    // its state, the first is the one row of three that the journal may offer.
    db().exec(u"UPDATE PohNastr SET CisObj = 77 WHERE PorPoh = ?"_s, {third});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        bool shown = false;
        // Set up before the click on the picker, because the journal shows modally and has to be
        // answered while it is open.
        whenModalShows([&](QWidget &modal) {
            auto *journal = qobject_cast<machines::TfrmPohNastr *>(&modal);
            // A failed ASSERT leaves just this lambda. The flag shown then stays false, and the
            // check after the click reports it in the test itself.
            ASSERT_TRUE(journal);
            shown = true;
            EXPECT_TRUE(journal->okButton()->isVisibleTo(journal));
            EXPECT_FALSE(journal->newMovementButton()->isVisibleTo(journal));
            core::data::Dataset &listed = journal->list()->dataset();
            EXPECT_EQ(listed.recordCount(), 1) << "repairs of no order only";
            EXPECT_EQ(listed[u"PorPoh"_s].asLargeInt(), first);
            journal->okButton()->click();
        });
        QToolButton *pick = form.detailPicker(u"PorPoh"_s);
        ASSERT_TRUE(pick);
        ASSERT_TRUE(pick->isEnabled());
        pick->click();
        EXPECT_TRUE(shown);
    });
    EXPECT_EQ(db().scalar(u"SELECT PorPoh FROM ObjH WHERE CisObj = ?"_s, {order}).toLongLong(),
              first);
    // The other side of the link: the movement got the order's number although the test touched
    // nothing but the order form and the journal.
    EXPECT_EQ(db().scalar(u"SELECT CisObj FROM PohNastr WHERE PorPoh = ?"_s, {first}).toLongLong(),
              order);
    EXPECT_TRUE(db().scalar(u"SELECT TxtPred FROM ObjH WHERE CisObj = ?"_s, {order})
                    .toString()
                    .contains(u"F-1"_s));
}

// "Výmaz napojení na pohyb nástroje" on the header: the movement lets go of
// the order and the order of the movement.
TEST_P(ToolMovementOrderTest, TheMovementsLinkIsRemovedOnBothSides)
{
    const qint64 linked = movement(0);
    const qint64 order = addOrder(issuing, {{u"PorPoh"_s, linked}});
    // The link is made by hand in two steps, since the order's number is known only once the order
    // with its PorPoh has been inserted.
    db().exec(u"UPDATE PohNastr SET CisObj = ? WHERE PorPoh = ?"_s, {order, linked});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        auto *unlink = form.findChild<QToolButton *>(u"LMDButton10"_s);
        ASSERT_TRUE(unlink);
        unlink->click();
        EXPECT_TRUE(orders()[u"PorPoh"_s].isNull());
        // The field is empty and no edit is pending, so the click has to store the change by
        // itself. The queries below confirm it in both tables.
        EXPECT_FALSE(orders().isEditing());
    });
    EXPECT_TRUE(db().scalar(u"SELECT PorPoh FROM ObjH WHERE CisObj = ?"_s, {order}).isNull());
    EXPECT_TRUE(db().scalar(u"SELECT CisObj FROM PohNastr WHERE PorPoh = ?"_s, {linked}).isNull());
}

} // namespace

// Parameterised tests run only when instantiated; without this line the tests above would not be
// executed.
VELMARIS_INSTANTIATE_BACKENDS(ToolMovementOrderTest);
