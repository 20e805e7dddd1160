#include "ApprovalFixture.h"

#include "core/db/Transaction.h"
#include "purchasing/approval/ApprovalSteps.h"

namespace {

using namespace approvaltest;

// "Objednávky ke schválení" as an approver's queue decides, on the program's
// data without a window (the queue window's wiring is in ApprovalScreensTest).
class ApprovalQueueTest : public ApprovalLogicTest
{ };

TEST_P(ApprovalQueueTest, ALevelCompletesWhenAllApproveAndTheLastApprovalFinishesTheOrder)
{
    const bool smtp = mailThroughServer();
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 1);
    addApprover(issuing, 1, 2);
    insertRow(u"UisRadyObj"_s,
              {{u"IDradyObj"_s, issuing}, {u"Uzivatel"_s, 4}, {u"JeOdesPoSchv"_s, true}});
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(send(order));
    ASSERT_TRUE(decideAs(2, order, true));
    EXPECT_FALSE(row(order, 1, u"JeAktRozh"_s).toBool()) << "level 1 still decides";
    EXPECT_FALSE(flagged(1));
    ASSERT_TRUE(decideAs(3, order, true));
    EXPECT_TRUE(row(order, 1, u"JeAktRozh"_s).toBool());
    EXPECT_TRUE(flagged(1));

    // The last approver approves in his own queue.
    prompt.clear();
    ASSERT_TRUE(decideAs(1, order, true));
    EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool());
    EXPECT_FALSE(header(order, u"JeSchvRizeni"_s).toBool());
    EXPECT_EQ(header(order, u"SchvalenoKc"_s), header(order, u"KcNab"_s));
    EXPECT_EQ(header(order, u"KdoPrezkum"_s).toString(), u"Jana Správcová"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjHz WHERE CisObj = ?"_s, {order}).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT PCisObj FROM ObjHz WHERE CisObj = ?"_s, {order}).toString(),
              header(order, u"PCisObj"_s).toString());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjRz WHERE CisObj = ?"_s, {order}).toInt(), 1);
    EXPECT_TRUE(flagged(4, u"JeObjNaOdes"_s)) << "the series' sender";
    if (smtp)
        EXPECT_EQ(receivedBy(4), 1);
}

TEST_P(ApprovalQueueTest, ARejectionClosesEveryRowAndReleasesTheQuantityOnOrderOnce)
{
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 1);
    addApprover(issuing, 4, 2);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(send(order));
    const double before = onOrder();
    ASSERT_TRUE(decideAs(2, order, false));
    EXPECT_DOUBLE_EQ(onOrder(), before - 3.0) << "the open quantity";
    EXPECT_TRUE(header(order, u"JeZamitnuto"_s).toBool());
    EXPECT_FALSE(header(order, u"JeSchvRizeni"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SchvalObj WHERE IDobj = ? "
                          u"AND (JeAktRozh = ? OR KdyNeschv IS NULL)"_s,
                          {order, true})
                  .toInt(),
              0);
    ASSERT_FALSE(mail.sent.isEmpty());
    EXPECT_EQ(mail.sent.last().addresses, QStringList{address(1)}) << "the writer is told";
}

TEST_P(ApprovalQueueTest, TwoApproversRejectingAtOnceReleaseTheQuantityOnce)
{
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 1);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(send(order));
    const double before = onOrder();
    // Approver 3 has the order in his queue ...
    purchasing::approval::ApprovalQueue third(obj(), prompt, clock, mail, 3);
    third.open();
    ASSERT_TRUE(third.locate(order));
    // ... while approver 2 rejects it on another workstation.
    {
        const std::unique_ptr<core::db::Connection> other = openSecond(5000);
        core::db::Transaction transaction(*other);
        other->exec(
            u"UPDATE SchvalObj SET JeNeschv = ?, KdyNeschv = ? WHERE IDobj = ? AND SchUis = 2"_s,
            {true, clock.now(), order});
        purchasing::approval::ApprovalNotice notice;
        ASSERT_TRUE(
            purchasing::approval::ApprovalSteps(*other, clock.now()).reject(order, &notice));
        transaction.commit();
    }
    EXPECT_DOUBLE_EQ(onOrder(), before - 3.0);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(third.reject());
    EXPECT_EQ(prompt.lastText(), purchasing::approval::ApprovalSteps::alreadyDecidedText());
    EXPECT_DOUBLE_EQ(onOrder(), before - 3.0) << "released once";
    EXPECT_FALSE(row(order, 3, u"JeNeschv"_s).toBool());
}

// The quick approval of an order decides it whole for an approver of the
// series at or above its highest level in force: every undecided row is
// approved with its reason and his own row is written at his level; below
// that level it is refused and nothing is decided.
TEST_P(ApprovalQueueTest, AQuickApprovalAtTheHighestLevelDecidesTheWholeOrder)
{
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(send(order));
    const auto approveQuickly = [&] {
        purchasing::approval::ApprovalQueue queue(obj(), prompt, clock, mail, 1);
        queue.open();
        queue.setQuickOrder(order);
        prompt.queueAnswer(Answer::Yes);
        return queue.approve();
    };
    addApprover(issuing, 1, 1);
    prompt.clear();
    EXPECT_FALSE(approveQuickly());
    EXPECT_EQ(prompt.lastText(), u"Objednávku nemůžete schválit zrychleně."_s);
    EXPECT_FALSE(header(order, u"JeSchvaleno"_s).toBool());
    EXPECT_FALSE(row(order, 2, u"JeSchv"_s).toBool());

    db().exec(u"UPDATE PostSchObj SET PoradiRozh = 3 WHERE SchUis = 1"_s);
    prompt.clear();
    EXPECT_TRUE(approveQuickly()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool());
    EXPECT_EQ(row(order, 2, u"Duvod"_s).toString(), u"Zrychlené schválení"_s);
    EXPECT_TRUE(row(order, 3, u"JeSchv"_s).toBool());
    EXPECT_EQ(row(order, 1, u"PoradiRozh"_s).toInt(), 3) << "the quick approver's own row";
    EXPECT_TRUE(row(order, 1, u"JeSchv"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjHz WHERE CisObj = ?"_s, {order}).toInt(), 1);
}

// The queue reads its condition from an index of its own: exactly the
// user's rows to decide now, by order.
TEST_P(ApprovalQueueTest, TheQueueHoldsOnlyTheUsersRowsToDecideNowByOrder)
{
    struct Row
    {
        qint64 order;
        int user;
        bool approved, rejected, deciding, inForce;
    };
    const Row rows[] = {
        {30, 1, false, false, true, true},  // in the queue
        {10, 1, false, false, true, true},  // in the queue, first by order
        {20, 2, false, false, true, true},  // another approver's
        {40, 1, true, false, true, true},   // approved already
        {50, 1, false, true, true, true},   // rejected already
        {60, 1, false, false, false, true}, // his level does not decide yet
        {70, 1, false, false, true, false}, // not in force
        {80, 1, false, false, true, true},  // in the queue
    };
    for (const Row &r : rows)
        insertRow(u"SchvalObj"_s,
                  {{u"IDobj"_s, r.order},
                   {u"KdoVyst"_s, 2},
                   {u"KdyVyst"_s, QDateTime(QDate(2025, 1, 2), QTime(8, 0))},
                   {u"DoKdySchv"_s, QDateTime(QDate(2025, 1, 9), QTime(8, 0))},
                   {u"SchUis"_s, r.user},
                   {u"PoradiRozh"_s, 1},
                   {u"JeSchv"_s, r.approved},
                   {u"JeNeschv"_s, r.rejected},
                   {u"JeAktRozh"_s, r.deciding},
                   {u"JePlatny"_s, r.inForce}});
    purchasing::approval::ApprovalQueue queue(obj(), prompt, clock, *notices, 1);
    queue.open();
    QList<qint64> listed;
    for (queue.rows().first(); !queue.rows().eof(); queue.rows().next())
        listed.append(queue.rows()[u"IDobj"_s].asLargeInt());
    EXPECT_EQ(listed, (QList<qint64>{10, 30, 80}));
    EXPECT_TRUE(purchasing::approval::ApprovalQueue::hasRows(db(), 1));
}

VELMARIS_INSTANTIATE_BACKENDS(ApprovalQueueTest);

} // namespace
