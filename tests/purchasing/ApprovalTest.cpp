#include "OrderFixture.h"

#include "PdfText.h"
#include "PrintPeriodAnswer.h"

#include "TestServers.h"
#include "core/db/Transaction.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/services/Money.h"
#include "costs/forms/TfrmExtNakl.h"
#include "purchasing/approval/ApprovalChain.h"
#include "purchasing/approval/ApprovalMail.h"
#include "purchasing/approval/ApprovalQueue.h"
#include "purchasing/approval/ApprovalSteps.h"
#include "purchasing/approval/Deputising.h"
#include "purchasing/approval/SendForApproval.h"
#include "purchasing/followup/FollowUpList.h"
#include "purchasing/forms/ApprovalScreens.h"
#include "purchasing/forms/InvoiceLinksPanel.h"
#include "purchasing/forms/OrderApprovalTab.h"
#include "purchasing/forms/TfrmObjKodeslani.h"
#include "purchasing/forms/TfrmPrehledObj.h"
#include "purchasing/forms/TfrmRadyObj.h"
#include "purchasing/forms/TfrmSchvaleniObj.h"
#include "purchasing/forms/TfrmVzorecCisObj.h"
#include "purchasing/forms/TfrmZastupObj.h"
#include "purchasing/series/OrderNumberFormula.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridFooter.h"
#include "ui/kit/RegisterFilter.h"
#include "shell/jobs/BackgroundJobs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <array>
#include <stdexcept>
#include <tuple>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using core::services::Money;
using purchasing::approval::ApprovalChain;

namespace {

// The chain's next step, as a table of rows.
TEST(ApprovalChainTest, TheNextStepPassesOverLevelsWithoutAnApproverInForce)
{
    using Row = ApprovalChain::Row;
    using Kind = ApprovalChain::Kind;
    struct Case
    {
        const char *name;
        QList<Row> rows;
        ApprovalChain::Step step;
    };
    const Case cases[] = {
        {"nothing active: the lowest level in force",
         {{2, 2, true}, {5, 5, true}},
         {Kind::Activate, 2}},
        {"a level all out of force is passed over",
         {{1, 1, false}, {2, 1, false}, {3, 4, true}},
         {Kind::Activate, 4}},
        {"an approver in force still deciding",
         {{1, 1, true, false, true}, {2, 1, true, true}},
         {Kind::Wait, 1}},
        {"a decided level: the next one in force",
         {{1, 1, true, true}, {2, 3, false}, {3, 7, true}},
         {Kind::Activate, 7}},
        {"an out-of-force row never blocks completion",
         {{1, 1, true, true}, {2, 1, false, false, true}},
         {Kind::Complete, 0}},
        {"every approver in force approved",
         {{1, 1, true, true}, {2, 2, true, true}},
         {Kind::Complete, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApprovalChain(c.rows).next(), c.step);
    }
}

// Notices kept as they would leave.
class KeptMail : public purchasing::approval::ApprovalMail
{
public:
    void send(const purchasing::approval::ApprovalNotice &notice) override { sent.append(notice); }
    QList<purchasing::approval::ApprovalNotice> sent;
};

class ApprovalTest : public purchasingtest::OrderMailTest
{
protected:
    void SetUp() override
    {
        OrderMailTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"M3"_s}, {u"NazevMat"_s, u"Řemen"_s}, {u"ObjMnoz"_s, 10.0}});
        // A series without a limit refuses every order above 0.
        db().exec(u"UPDATE RadyObj SET MaxKc = ? WHERE ID = ?"_s,
                  {Money::fromWhole(100000).toSqlValue(), issuing});
    }

    void addApprover(int series, int user, int level, bool inForce = true, bool main = true)
    {
        insertRow(u"PostSchObj"_s,
                  {{u"IDradyObj"_s, series},
                   {u"SchUis"_s, user},
                   {u"PoradiRozh"_s, level},
                   {u"JePlatny"_s, inForce},
                   {u"JeHlavni"_s, main}});
    }

    // An order of the administrator in the issuing series, ready to send,
    // with one row of M3 (4 pieces at 250, one received).
    // An order of 4 M3 (1 received) at the unit price, for approval.
    qint64 readyOrder(const QVariantMap &more = {}, qint64 price = 250)
    {
        QVariantMap values{{u"ZapsalKodUis"_s, 1},
                           {u"PCisObj"_s, QString(u"OBJ-"_s + mark)},
                           {u"SchvalitDo"_s, QDateTime(QDate(2025, 1, 10), QTime(0, 0))}};
        for (auto it = more.begin(); it != more.end(); ++it)
            values.insert(it.key(), it.value());
        const qint64 order = addOrder(issuing, values);
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, order},
                   {u"Por"_s, 1},
                   {u"KodMat"_s, u"M3"_s},
                   {u"Mnozstvi"_s, 4.0},
                   {u"MnozPrij"_s, 1.0},
                   {u"NabCenaKc"_s, Money::fromWhole(price).toSqlValue()}});
        return order;
    }

    // "Poslat ke schválení" of the order on the order form from its menu item.
    void sendFromForm(qint64 order)
    {
        openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
            form.DBEdit12Change();
            ASSERT_TRUE(form.sendButton()->isEnabled());
            form.sendButton()->click();
        });
    }

    // "Poslat ke schválení" of the order as the administrator, without its
    // form; hook: the sending's step hook.
    bool send(qint64 order,
              std::function<void(purchasing::approval::SendForApproval::Step)> hook = {})
    {
        orders().isActive() ? orders().refresh() : orders().open();
        if (!orders().locate(u"CisObj"_s, {order}))
            return false;
        if (!rows().isActive())
            rows().open();
        purchasing::approval::SendForApproval sending(obj(), module<core::modules::TDM>(), prompt,
                                                      clock, mail, 1);
        sending.setStepHook(std::move(hook));
        return sending.PoslatKeSchvaleni();
    }

    int approvalRows(qint64 order)
    {
        return db().scalar(u"SELECT COUNT(*) FROM SchvalObj WHERE IDobj = ?"_s, {order}).toInt();
    }
    QVariant header(qint64 order, const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM ObjH WHERE CisObj = ?"_s, {order});
    }
    QVariant row(qint64 order, int user, const QString &field)
    {
        return db().scalar(u"SELECT "_s + field
                               + u" FROM SchvalObj WHERE IDobj = ? AND SchUis = ?"_s,
                           {order, user});
    }
    bool flagged(int user, const QString &flag = u"JeObjNaSchv"_s)
    {
        return db().scalar(u"SELECT "_s + flag + u" FROM Uis WHERE KODUIS = ?"_s, {user}).toBool();
    }
    double onOrder()
    {
        return db().scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'M3'"_s).toDouble();
    }

    // The approval notices through the test script's SMTP server, when it runs.
    bool mailThroughServer()
    {
        if (!OrderMailTest::mailThroughServer())
            return false;
        db().exec(u"UPDATE Param SET PoslatMailObj = ?"_s, {true});
        return true;
    }
    // The messages the server accepted for a user of this test.
    int receivedBy(int user) const
    {
        int found = 0;
        QDir store(server->store);
        for (const QString &name : store.entryList({u"*.eml"_s}, QDir::Files)) {
            QFile file(store.filePath(name));
            if (file.open(QIODevice::ReadOnly)
                && QString::fromUtf8(file.readAll()).contains(address(user)))
                ++found;
        }
        return found;
    }

    // A decision of another approver, as his own queue makes it.
    bool decideAs(int user, qint64 order, bool approve)
    {
        purchasing::approval::ApprovalQueue queue(obj(), prompt, clock, mail, user);
        queue.open();
        if (!queue.locate(order))
            return false;
        prompt.queueAnswer(Answer::Yes);
        return approve ? queue.approve() : queue.reject();
    }

    KeptMail mail;
};

TEST_P(ApprovalTest, SendingRefusesWithItsTextAndWritesNoApprovalRow)
{
    addApprover(issuing, 2, 1);
    db().exec(u"UPDATE RadyObj SET MaxKc = ? WHERE ID = ?"_s,
              {Money::fromWhole(5000).toSqlValue(), issuing});
    const QString group = QLocale().groupSeparator();
    struct Case
    {
        const char *name;
        QVariantMap order;
        QString text;
        std::function<void()> prepare = {};
    };
    const Case cases[] = {
        {"another writer",
         {{u"ZapsalKodUis"_s, 2}},
         u"Tuto objednávku jste nevystavil. Nelze poslat ke schválení!"_s},
        {"sent out",
         {{u"JeOdeslano"_s, true}},
         u"Nesmí být vyplněno \"Odesláno\" a \"Datum odeslání\" před schválením!"_s},
        {"a sending date",
         {{u"DatOdesl"_s, QDateTime(QDate(2025, 1, 2), QTime(9, 0))}},
         u"Nesmí být vyplněno \"Odesláno\" a \"Datum odeslání\" před schválením!"_s},
        {"no deadline",
         {{u"SchvalitDo"_s, QVariant()}},
         u"Není vyplněno datum pro schválení. Nelze poslat ke schválení!"_s},
        {"over the series' limit",
         {},
         u"Objednávku nelze poslat ke schválení, překročen limit Kč\nObjednávka: 10"_s + group
             + u"000,00 Kč\nMax Kč řady \"Nákup\": 5"_s + group + u"000,00 Kč"_s,
         [this] { db().exec(u"UPDATE ObjR SET Mnozstvi = ? WHERE KodMat = 'M3'"_s, {40.0}); }},
        {"over the budget, No",
         {},
         u"Chcete přesto objednávku poslat ke schválení?"_s,
         [this] {
             insertRow(u"ObjBudget"_s,
                       {{u"IDradyObj"_s, issuing},
                        {u"Od"_s, QDate(2025, 1, 1)},
                        {u"Do"_s, QDate(2025, 1, 31)},
                        {u"Budget"_s, Money::fromWhole(500).toSqlValue()}});
             prompt.queueAnswer(Answer::No);
         }},
        {"an empty limit of the series",
         {},
         u"Objednávku nelze poslat ke schválení, překročen limit Kč\nObjednávka: 1"_s + group
             + u"000,00 Kč\nMax Kč řady \"Nákup\": nevyplněno, tedy 0"_s,
         [this] { db().exec(u"UPDATE RadyObj SET MaxKc = NULL WHERE ID = ?"_s, {issuing}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM ObjBudget"_s);
        const qint64 order = readyOrder(c.order);
        if (c.prepare)
            c.prepare();
        prompt.clear();
        sendFromForm(order);
        EXPECT_TRUE(prompt.texts().contains(c.text)) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(approvalRows(order), 0);
        EXPECT_FALSE(header(order, u"JeSchvRizeni"_s).toBool());
    }
}

TEST_P(ApprovalTest, SendingWritesARowPerApproverAndStartsTheLowestLevelInForce)
{
    const bool smtp = mailThroughServer();
    addApprover(issuing, 2, 2, false, false); // a stand-by deputy: written, not told
    addApprover(issuing, 3, 3);
    addApprover(issuing, 4, 3);
    addApprover(issuing, 1, 5);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    EXPECT_TRUE(prompt.texts().contains(u"Posláno v pořádku."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(approvalRows(order), 4);
    EXPECT_TRUE(header(order, u"JeSchvRizeni"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT JeSchvRizeni FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
    EXPECT_EQ(header(order, u"KcNab"_s), Money::fromWhole(1000).toSqlValue())
        << "totals recalculated";
    for (int user : {3, 4}) {
        EXPECT_TRUE(row(order, user, u"JeAktRozh"_s).toBool()) << user;
        EXPECT_TRUE(flagged(user)) << user;
    }
    EXPECT_FALSE(row(order, 2, u"JeAktRozh"_s).toBool()) << "level 2 has nobody in force";
    EXPECT_FALSE(row(order, 2, u"JePlatny"_s).toBool());
    EXPECT_FALSE(row(order, 1, u"JeAktRozh"_s).toBool());
    EXPECT_FALSE(flagged(2));
    if (smtp) {
        EXPECT_EQ(receivedBy(3), 1);
        EXPECT_EQ(receivedBy(2), 0);
    }

    // Sent once: a second try writes nothing.
    prompt.clear();
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        EXPECT_FALSE(form.sendButton()->isEnabled()) << "locked in approval";
        form.PoslatKeSchvaleni();
    });
    EXPECT_EQ(approvalRows(order), 4);
}

TEST_P(ApprovalTest, TheSecondSenderFindsTheOrderSent)
{
    addApprover(issuing, 2, 1);
    const qint64 order = readyOrder();
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // Another workstation sent it after this one had read it.
        db().exec(u"UPDATE ObjH SET JeSchvRizeni = ? WHERE CisObj = ?"_s, {true, order});
        prompt.queueAnswer(Answer::Yes);
        form.PoslatKeSchvaleni();
    });
    EXPECT_TRUE(prompt.texts().contains(u"Objednávka již byla poslána ke schválení."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(approvalRows(order), 0);
}

TEST_P(ApprovalTest, AFailureAfterTheSecondApprovalRowLeavesNoRowAndTheOrderOutOfApproval)
{
    if (GetParam() != core::db::Backend::Sqlite)
        GTEST_SKIP() << "the failure is injected by a SQLite trigger";
    for (int user : {2, 3, 4})
        addApprover(issuing, user, user);
    db().exec(u"CREATE TRIGGER FailThirdApproval BEFORE INSERT ON SchvalObj "
              u"WHEN (SELECT COUNT(*) FROM SchvalObj WHERE IDobj = NEW.IDobj) >= 2 "
              u"BEGIN SELECT RAISE(ABORT, 'injected failure'); END"_s);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    EXPECT_EQ(approvalRows(order), 0);
    EXPECT_FALSE(header(order, u"JeSchvRizeni"_s).toBool());
    EXPECT_FALSE(
        db().scalar(u"SELECT JeSchvRizeni FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
    EXPECT_FALSE(flagged(2));
}

// A failure at any step of the sending's transaction leaves the order out of
// approval with no approval row and nobody told to decide.
TEST_P(ApprovalTest, AFailureAtAnyStepOfTheSendingLeavesTheOrderAsItWas)
{
    using Step = purchasing::approval::SendForApproval::Step;
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2);
    const qint64 order = readyOrder();
    for (const Step step :
         {Step::Take, Step::OrderRows, Step::ApprovalRows, Step::Activate, Step::Commit}) {
        SCOPED_TRACE(int(step));
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        EXPECT_THROW(send(order,
                          [step](Step current) {
                              if (current == step)
                                  throw std::runtime_error("injected");
                          }),
                     std::runtime_error);
        EXPECT_EQ(approvalRows(order), 0);
        EXPECT_FALSE(header(order, u"JeSchvRizeni"_s).toBool());
        EXPECT_FALSE(
            db().scalar(u"SELECT JeSchvRizeni FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
        EXPECT_FALSE(flagged(2));
    }
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(send(order));
    EXPECT_EQ(approvalRows(order), 2);
    EXPECT_TRUE(row(order, 2, u"JeAktRozh"_s).toBool());
    EXPECT_TRUE(flagged(2));
}

TEST_P(ApprovalTest, ALevelCompletesWhenAllApproveAndTheTimersQueueMakesTheFinalApproval)
{
    const bool smtp = mailThroughServer();
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 1);
    addApprover(issuing, 1, 2);
    insertRow(u"UisRadyObj"_s,
              {{u"IDradyObj"_s, issuing}, {u"Uzivatel"_s, 4}, {u"JeOdesPoSchv"_s, true}});
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    ASSERT_TRUE(decideAs(2, order, true));
    EXPECT_FALSE(row(order, 1, u"JeAktRozh"_s).toBool()) << "level 1 still decides";
    EXPECT_FALSE(flagged(1));
    ASSERT_TRUE(decideAs(3, order, true));
    EXPECT_TRUE(row(order, 1, u"JeAktRozh"_s).toBool());
    EXPECT_TRUE(flagged(1));

    // The minute timer finds the flag and opens the queue, where the last
    // approver approves.
    shell::jobs::BackgroundJobs jobs(*context, window->shell());
    purchasing::attachApprovalQueue(jobs.owners, window->shell().screens, *context, *window);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes); // "Máte nové objednávky ke schválení."
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *queue = qobject_cast<purchasing::TfrmSchvaleniObj *>(&modal);
        ASSERT_TRUE(queue);
        shown = true;
        EXPECT_TRUE(jobs.owners.approvalQueueShown());
        ASSERT_TRUE(queue->queue().locate(order));
        prompt.queueAnswer(Answer::Yes);
        queue->approveButton()->click();
    });
    jobs.notices().Timer1Timer();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(jobs.owners.approvalQueueShown());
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

    // An empty queue: the timer says so and shows nothing.
    db().exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = 1"_s, {true});
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    jobs.notices().Timer1Timer();
    EXPECT_EQ(prompt.lastText(), u"Žádné objednávky ke schválení."_s);
}

TEST_P(ApprovalTest, ARejectionClosesEveryRowAndReleasesTheQuantityOnOrderOnce)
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

TEST_P(ApprovalTest, TwoApproversRejectingAtOnceReleaseTheQuantityOnce)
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

TEST_P(ApprovalTest, QuickApprovalIsOfferedAtTheHighestLevelAndDecidesInTheQueue)
{
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    // The administrator joins the chain at level 1 first: below the highest.
    addApprover(issuing, 1, 1);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        purchasing::OrderApprovalTab &tab = *form.approvalTab();
        tab.pmSchvalovaniPopup();
        EXPECT_TRUE(tab.refreshAction()->isVisible());
        EXPECT_FALSE(tab.quickAction()->isVisible());

        db().exec(u"UPDATE PostSchObj SET PoradiRozh = 3 WHERE SchUis = 1"_s);
        tab.pmSchvalovaniPopup();
        ASSERT_TRUE(tab.quickAction()->isVisible());
        prompt.queueAnswer(Answer::Yes); // "Opravdu schválit celou objednávku č. …?"
        whenModalShows([&](QWidget &modal) {
            auto *queue = qobject_cast<purchasing::TfrmSchvaleniObj *>(&modal);
            ASSERT_TRUE(queue);
            EXPECT_FALSE(queue->rejectButton()->isEnabled());
            prompt.queueAnswer(Answer::Yes);
            queue->approveButton()->click();
        });
        tab.quickAction()->trigger();
    });
    EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool());
    EXPECT_EQ(row(order, 2, u"Duvod"_s).toString(), u"Zrychlené schválení"_s);
    EXPECT_TRUE(row(order, 3, u"JeSchv"_s).toBool());
    EXPECT_EQ(row(order, 1, u"PoradiRozh"_s).toInt(), 3) << "the quick approver's own row";
    EXPECT_TRUE(row(order, 1, u"JeSchv"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjHz WHERE CisObj = ?"_s, {order}).toInt(), 1);
}

// Where the installation links orders to jobs, the approval that finishes an
// order gives it a job numbered as the order in the approver's first job
// series and shows it; an order whose number a job has already is named
// instead; elsewhere no job is made.
// "Tisk" of the series lists each series shown with its limit, its users
// with their rights and its approvers with their order of decision.
TEST_P(ApprovalTest, TheSeriesPrintListsTheUsersAndApproversOfEachSeries)
{
    db().exec(u"UPDATE RadyObj SET MaxKc = ? WHERE ID = ?"_s,
              {Money::fromWhole(5000).toSqlValue(), issuing});
    addApprover(issuing, 1, 2);
    QFile::remove(printFile);
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
        auto *print = shown.findChild<QPushButton *>(u"btnTisk"_s);
        ASSERT_TRUE(print);
        print->click();
    });
    const QString words = reportingtest::PdfText(printFile).words();
    for (const QString &text : {u"Práva na řady objednávek k"_s, u"Nákup"_s, u"5 000,00"_s,
                                u"Uživatelé:"_s, u"Vystavovat?"_s, u"Zápis fakturace?"_s,
                                u"Schvalování:"_s, u"Pořadí rozhodování"_s, u"Jana Správcová"_s})
        EXPECT_TRUE(words.contains(text)) << text.toStdString() << "\n" << words.toStdString();
    EXPECT_FALSE(words.contains(u"Archiv"_s)) << "the list leaves the inactive series out";
}

TEST_P(ApprovalTest, TheFinalApprovalGivesTheOrderItsJobWhereTheInstallationLinksThem)
{
    insertRow(u"RadyZak"_s, {{u"Nazev"_s, u"Údržba"_s}});
    const int series = db().scalar(u"SELECT MAX(ID) FROM RadyZak"_s).toInt();
    insertRow(u"UisRadyZak"_s, {{u"IDradyZak"_s, series}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, true}});
    addApprover(issuing, 1, 1);
    db().exec(u"UPDATE Param SET AdrKod = '000888'"_s);
    context->modules->context().registry = registry.get(); // as the login sets it
    struct Case
    {
        const char *name;
        bool installed;
        bool linkedBefore;
        int jobs; // of the order's number afterwards
    };
    for (const Case &c : {Case{"elsewhere", false, false, 0}, Case{"linked", true, false, 1},
                          Case{"a job of that number", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        registry->setValue(u"Purchasing/ApprovalJobLinkInstallation"_s,
                           c.installed ? u"000888"_s : QString());
        const QString number = QString::fromLatin1(c.name).left(5) + mark;
        const qint64 order = readyOrder(QVariantMap{{u"PCisObj"_s, number}});
        if (c.linkedBefore)
            insertRow(u"ZakH"_s,
                      {{u"PCisZak"_s, number},
                       {u"IDradyZak"_s, series},
                       {u"AktTermin"_s, QDateTime(QDate(2025, 1, 6), QTime(0, 0))}});
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::No); // the writer's own approval waits
        sendFromForm(order);
        prompt.clear();
        bool registerShown = false;
        whenModalShows([&](QWidget &modal) {
            auto *queue = qobject_cast<purchasing::TfrmSchvaleniObj *>(&modal);
            ASSERT_TRUE(queue);
            ASSERT_TRUE(queue->queue().locate(order));
            if (c.installed && !c.linkedBefore)
                whenModalShows([&](QWidget &jobs) {
                    registerShown = jobs.objectName() == u"TfrmZakazky"_s;
                    EXPECT_EQ(module<core::modules::TDMzak>().fftZakH[u"PCisZak"_s].asString(),
                              number);
                    QMetaObject::invokeMethod(&jobs, "reject");
                });
            prompt.queueAnswer(Answer::Yes);
            queue->approveButton()->click();
        });
        window->shell().run(u"Objednvkykeschvlen1"_s);
        EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool())
            << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ZakH WHERE PCisZak = ?"_s, {number}).toInt(),
                  c.jobs);
        EXPECT_EQ(registerShown, c.installed && !c.linkedBefore) << "the register on the new job";
        EXPECT_EQ(header(order, u"PCisZak"_s).toString(), c.installed ? number : QString());
        EXPECT_EQ(
            prompt.texts().contains(u"Tato Objednávka už je napojena na Zakázku č. "_s + number),
            c.linkedBefore);
        if (c.installed && !c.linkedBefore) {
            QSqlQuery job =
                db().exec(u"SELECT IDradyZak, Zadavatel FROM ZakH WHERE PCisZak = ?"_s, {number});
            ASSERT_TRUE(job.next());
            EXPECT_EQ(job.value(0).toInt(), series);
            EXPECT_FALSE(job.value(1).toString().isEmpty());
        }
        // The queue's last decision closes it; the next order waits for the next opening.
        if (QWidget *left = QApplication::activeModalWidget())
            left->close();
    }
    context->modules->context().registry = nullptr;
}

TEST_P(ApprovalTest, RefreshStartsOnlyTheNextLevelAndCompletesThroughTheFinalApproval)
{
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2);
    addApprover(issuing, 4, 3);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    // A chain that stopped between levels.
    db().exec(u"UPDATE SchvalObj SET JeSchv = ?, JeAktRozh = ? WHERE IDobj = ? AND SchUis = 2"_s,
              {true, false, order});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        purchasing::OrderApprovalTab &tab = *form.approvalTab();
        tab.RefreshClick();
        EXPECT_TRUE(row(order, 3, u"JeAktRozh"_s).toBool());
        EXPECT_FALSE(row(order, 4, u"JeAktRozh"_s).toBool()) << "only the next level";
        db().exec(u"UPDATE SchvalObj SET JeSchv = ?, JeAktRozh = ? WHERE IDobj = ?"_s,
                  {true, false, order});
        tab.RefreshClick();
    });
    EXPECT_TRUE(header(order, u"JeSchvaleno"_s).toBool());
    EXPECT_EQ(header(order, u"SchvalenoKc"_s), header(order, u"KcNab"_s));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ObjHz WHERE CisObj = ?"_s, {order}).toInt(), 1);
}

TEST_P(ApprovalTest, ADeputyTakesOverThePendingRowAndTheReturnRestoresIt)
{
    // The administrator stands by for approver 2 of level 1.
    addApprover(issuing, 2, 1);
    addApprover(issuing, 1, 1, false, false);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    whenModalShows([&](QWidget &modal) {
        auto *form = qobject_cast<purchasing::TfrmZastupObj *>(&modal);
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->users().locate(u"KODUIS"_s, {2}));
        form->takeOverButton()->click();
    });
    window->shell().run(u"Pevztzastoupen1"_s);
    EXPECT_TRUE(
        prompt.texts().contains(u"Úspěšně převzato zastoupení za uživatele : Schvalovatel 2."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(row(order, 2, u"JePlatny"_s).toBool());
    EXPECT_TRUE(row(order, 1, u"JePlatny"_s).toBool());
    EXPECT_EQ(row(order, 1, u"ZastupZaUIS"_s).toInt(), 2);
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(db().scalar(u"SELECT ZastupZaUIS FROM PostSchObj WHERE SchUis = 1"_s).toInt(), 2);
    QFile log(folder.filePath(purchasing::approval::Deputising::logName()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(log.readAll())
            .contains(
                u"převzal zastoupení v objednávkách uživatel(Jana Správcová) za uživatele(Schvalovatel 2)"_s));

    // Approver 2, back, hands the rows back.
    purchasing::approval::Deputising back(db(), clock, prompt, 2, folder.path() + u'/');
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(back.remove());
    EXPECT_TRUE(row(order, 2, u"JePlatny"_s).toBool());
    EXPECT_FALSE(row(order, 1, u"JePlatny"_s).toBool());
    EXPECT_EQ(row(order, 1, u"ZastupZaUIS"_s).toInt(), 0);

    // Nothing left to take over.
    prompt.clear();
    purchasing::approval::Deputising again(db(), clock, prompt, 3, folder.path() + u'/');
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(again.takeOver(2));
    EXPECT_EQ(prompt.lastText(), u"Žádné změny v zastoupení nebyly provedeny!"_s);
}

// Deputy 3 takes over approver 2's sending right and approver row in a
// series alike, and the return hands both back.
TEST_P(ApprovalTest, TheTakeOverSwapsTheSendingRightAndTheApproverRowOfASeries)
{
    for (const auto &[user, inForce, main] :
         {std::tuple{2, true, true}, std::tuple{3, false, false}}) {
        insertRow(u"UisRadyObj"_s,
                  {{u"IDradyObj"_s, issuing},
                   {u"Uzivatel"_s, user},
                   {u"JePlatny"_s, inForce},
                   {u"JeOdesPoSchv"_s, true},
                   {u"JeHlavni"_s, main}});
        addApprover(issuing, user, 1, inForce, main);
    }
    const struct
    {
        QString table;
        QString userField;
    } tables[] = {{u"UisRadyObj"_s, u"Uzivatel"_s}, {u"PostSchObj"_s, u"SchUis"_s}};
    const auto value = [&](const QString &field, const QString &table, const QString &userField,
                           int user) {
        return db().scalar(
            u"SELECT %1 FROM %2 WHERE IDradyObj = ? AND %3 = ?"_s.arg(field, table, userField),
            {issuing, user});
    };
    purchasing::approval::Deputising taking(db(), clock, prompt, 3, folder.path() + u'/');
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(taking.takeOver(2));
    for (const auto &t : tables) {
        SCOPED_TRACE(t.table.toStdString());
        EXPECT_FALSE(value(u"JePlatny"_s, t.table, t.userField, 2).toBool());
        EXPECT_TRUE(value(u"JePlatny"_s, t.table, t.userField, 3).toBool());
        EXPECT_EQ(value(u"ZastupZaUIS"_s, t.table, t.userField, 3).toInt(), 2);
    }
    purchasing::approval::Deputising back(db(), clock, prompt, 2, folder.path() + u'/');
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(back.remove());
    for (const auto &t : tables) {
        SCOPED_TRACE(t.table.toStdString());
        EXPECT_TRUE(value(u"JePlatny"_s, t.table, t.userField, 2).toBool());
        EXPECT_FALSE(value(u"JePlatny"_s, t.table, t.userField, 3).toBool());
    }
}

TEST_P(ApprovalTest, TheReturnHandsBackOnlyTheRowsThatStoodInForThePrincipal)
{
    // Deputy 3 stands in for the administrator; deputy 4 for approver 2.
    addApprover(issuing, 1, 1);
    addApprover(issuing, 2, 2);
    addApprover(issuing, 3, 1, false, false);
    addApprover(issuing, 4, 2, false, false);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    sendFromForm(order);
    for (const auto &[deputy, principal] : {std::pair{3, 1}, std::pair{4, 2}}) {
        purchasing::approval::Deputising taking(db(), clock, prompt, deputy, folder.path() + u'/');
        prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(taking.takeOver(principal));
    }
    prompt.queueAnswer(Answer::Yes);
    window->shell().run(u"Odebratzastoupen1"_s);
    EXPECT_EQ(prompt.lastText(), u"Úspěšně odebrána veškerá zastoupení."_s);
    EXPECT_TRUE(row(order, 1, u"JePlatny"_s).toBool());
    EXPECT_FALSE(row(order, 3, u"JePlatny"_s).toBool());
    EXPECT_TRUE(row(order, 4, u"JePlatny"_s).toBool()) << "stands in for another principal";
    EXPECT_FALSE(row(order, 2, u"JePlatny"_s).toBool());
}

TEST_P(ApprovalTest, TheFormulaEditorStoresTheFormulaAndNeverLowersTheCounter)
{
    core::data::TableDataset &series = obj().fftRadyObj;
    struct Case
    {
        const char *name;
        QVariantMap parts;
        QString formula; // empty: refused, Vzorec stays
        QString text = {};
    };
    const Case cases[] = {
        {"defaults", {}, u"Obj/RRRR/nnnnn"_s},
        {"positions rearranged",
         {{u"PorText"_s, 3}, {u"PorDatum"_s, 1}, {u"PorCisObj"_s, 2}},
         u"RRRR/nnnnn/Obj"_s},
        {"equal positions", {{u"PorDatum"_s, 1}}, {}, u"Stejná pořadí. Nelze uložit!"_s},
        {"over 20 places",
         {{u"VzorText"_s, u"ABCDEFGHI"_s}, {u"VzorDatum"_s, u"DDMMRRRR"_s}},
         {},
         u"Vzorec je na více jak 20 míst!\n\rUpravte tak, aby ve vzorci bylo max 20 znaků."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE RadyObj SET Vzorec = 'X', PorText = 1, PorDatum = 2, PorCisObj = 3, "
                  u"VzorText = 'Obj', VzorDatum = 'RRRR' WHERE ID = ?"_s,
                  {issuing});
        series.isActive() ? series.refresh() : series.open();
        ASSERT_TRUE(series.locate(u"ID"_s, {issuing}));
        series.edit();
        for (auto it = c.parts.begin(); it != c.parts.end(); ++it)
            series[it.key()] = it.value();
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        purchasing::series::OrderNumberFormula(series, prompt).save();
        const QString stored =
            db().scalar(u"SELECT Vzorec FROM RadyObj WHERE ID = ?"_s, {issuing}).toString();
        EXPECT_EQ(stored, c.formula.isEmpty() ? u"X"_s : c.formula);
        if (!c.text.isEmpty())
            EXPECT_EQ(prompt.lastText(), c.text);
    }

    // Through the series editor: a series with numbered orders keeps its counter.
    readyOrder();
    db().exec(u"UPDATE RadyObj SET DalsiIntCis = 42, VzorCisObj = 1, VzorText = 'Obj', "
              u"VzorDatum = 'RRRR' WHERE ID = ?"_s,
              {issuing});
    series.refresh();
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
        auto *editor = qobject_cast<purchasing::TfrmRadyObj *>(&shown);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(series.locate(u"ID"_s, {issuing}));
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        whenModalShows([](QWidget &modal) {
            auto *formula = qobject_cast<purchasing::TfrmVzorecCisObj *>(&modal);
            ASSERT_TRUE(formula);
            formula->save();
        });
        editor->editFormula();
    });
    EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM RadyObj WHERE ID = ?"_s, {issuing}).toInt(),
              42);
    EXPECT_EQ(db().scalar(u"SELECT Vzorec FROM RadyObj WHERE ID = ?"_s, {issuing}).toString(),
              u"Obj/RRRR/nnnnn"_s);
}

// "Kopie z jiné řady" appends the other series' users (without their
// cancelling right) and approvers; a user the series has keeps his row, and
// an unknown series is named.
TEST_P(ApprovalTest, ASeriesCopiesTheUsersAndApproversOfAnother)
{
    const int other = addOrderSeries(u"Údržba"_s, false);
    db().exec(u"UPDATE UisRadyObj SET JeStorno = ?, JeZapFakt = ? WHERE IDradyObj = ?"_s,
              {true, true, issuing});
    insertRow(u"UisRadyObj"_s,
              {{u"IDradyObj"_s, issuing}, {u"Uzivatel"_s, 7}, {u"JeVyst"_s, true}});
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2, false, false);
    const auto copyInto = [&](const QString &typed) {
        openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
            ASSERT_TRUE(obj().fftRadyObj.locate(u"ID"_s, {other}));
            prompt.clear();
            prompt.queueInput(typed);
            prompt.queueAnswer(Answer::Yes);
            auto *copy = shown.findChild<QPushButton *>(u"btnKopie"_s);
            ASSERT_TRUE(copy);
            copy->click();
        });
    };
    copyInto(u"999"_s);
    EXPECT_EQ(prompt.lastText(), u"Řada ID : 999 nenalezena!"_s);
    copyInto(QString::number(issuing));
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    const auto rows = [&](const QString &sql) {
        QStringList seen;
        QSqlQuery query = db().exec(sql, {other});
        while (query.next())
            seen << query.value(0).toString() + (query.value(1).toBool() ? u":1"_s : u":0"_s);
        return seen;
    };
    EXPECT_EQ(rows(u"SELECT Uzivatel, JeVyst FROM UisRadyObj WHERE IDradyObj = ? "
                   u"ORDER BY Uzivatel"_s),
              (QStringList{u"1:0"_s, u"7:1"_s}))
        << "the administrator's own row stays as it was";
    EXPECT_FALSE(db().scalar(u"SELECT JeStorno FROM UisRadyObj WHERE IDradyObj = ? AND "
                             u"Uzivatel = 7"_s,
                             {other})
                     .toBool());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PostSchObj WHERE IDradyObj = ? AND SchUis = 3 "
                          u"AND PoradiRozh = 2"_s,
                          {other})
                  .toInt(),
              1);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM PostSchObj WHERE IDradyObj = ?"_s, {other}).toInt(), 2);
}

// Linking a series to its own numbering asks; No takes the link back.
TEST_P(ApprovalTest, LinkingASeriesToItsOwnNumberingAsksFirst)
{
    const int other = addOrderSeries(u"Údržba"_s);
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &) {
        core::data::TableDataset &series = obj().fftRadyObj;
        struct Case
        {
            int link;
            Answer answer;
            QVariant stored;
        };
        for (const Case &c :
             {Case{issuing, Answer::No, QVariant()}, Case{issuing, Answer::Yes, QVariant(issuing)},
              Case{other, Answer::No, QVariant(other)}}) {
            SCOPED_TRACE(c.link);
            ASSERT_TRUE(series.locate(u"ID"_s, {issuing}));
            prompt.clear();
            prompt.queueAnswer(c.answer);
            series.edit();
            series[u"IDcisRady"_s] = c.link;
            if (series.isEditing())
                series.post();
            EXPECT_EQ(prompt.texts().contains(u"Chcete opravdu navázat na stejnou řadu?"_s),
                      c.link == issuing);
            const QVariant stored =
                db().scalar(u"SELECT IDcisRady FROM RadyObj WHERE ID = ?"_s, {issuing});
            EXPECT_EQ(stored.isNull() ? QVariant() : QVariant(stored.toInt()), c.stored);
        }
    });
}

TEST_P(ApprovalTest, TheOverviewsOpenOnlyWithRows)
{
    prompt.clear();
    window->shell().run(u"Pehledosobnvystavenchobjednvek1"_s);
    EXPECT_EQ(prompt.lastText(), u"Žádné vystavené objednávky!"_s);
    window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
    EXPECT_EQ(prompt.lastText(), u"Žádné osobně schvalované objednávky!"_s);
    window->shell().run(u"Objednvkykeschvlen1"_s);
    EXPECT_EQ(prompt.lastText(), u"Žádné objednávky ke schválení."_s);

    addApprover(issuing, 1, 1);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No); // the writer's own approval waits
    sendFromForm(order);
    EXPECT_TRUE(row(order, 1, u"JeAktRozh"_s).toBool()) << "still his to decide";
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *overview = qobject_cast<purchasing::TfrmPrehledOsSchvObj *>(&modal);
        ASSERT_TRUE(overview);
        shown = overview->decisions().recordCount() == 1;
    });
    window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
    EXPECT_TRUE(shown);
}

TEST_P(ApprovalTest, TheStateBoxesFinishOnceReleasingTheOpenQuantityAndNameTheSender)
{
    const qint64 order = readyOrder({{u"JeSchvaleno"_s, true}});
    const double before = onOrder();
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.DBEdit12Change();
        ASSERT_TRUE(form.finishedBox()->isEnabled()) << "also on an approved, locked order";
        prompt.queueAnswer(Answer::No);
        form.finishedBox()->click();
        EXPECT_FALSE(form.finishedBox()->isChecked());
        EXPECT_FALSE(header(order, u"JeKon"_s).toBool());

        prompt.queueAnswer(Answer::Yes);
        form.finishedBox()->click();
        EXPECT_TRUE(form.finishedBox()->isChecked());
        prompt.clear();
        form.finishedBox()->click();
        EXPECT_EQ(prompt.lastText(), u"Objednávka je již ukončena! Nelze změnit."_s);
        EXPECT_TRUE(form.finishedBox()->isChecked());

        form.sentBox()->click();
    });
    EXPECT_TRUE(header(order, u"JeKon"_s).toBool());
    EXPECT_EQ(header(order, u"KdoKon"_s).toString(), u"Jana Správcová"_s);
    EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
    EXPECT_DOUBLE_EQ(onOrder(), before - 3.0) << "released once, by the open quantity";
    EXPECT_TRUE(header(order, u"JeOdeslano"_s).toBool());
    EXPECT_EQ(header(order, u"KdoOdesl"_s).toString(), u"Jana Správcová"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(ApprovalTest);

// Three orders the administrator sent to himself: the first he approved, the
// second he rejected, the third waits.
class ApprovalOverviewTest : public ApprovalTest
{
protected:
    std::vector<qint64> decided(const std::array<qint64, 3> &prices = {250, 250, 250})
    {
        addApprover(issuing, 1, 1);
        std::vector<qint64> sent;
        const QString numbers[] = {u"OBJ-A"_s, u"OBJ-B"_s, u"OBJ-C"_s};
        for (size_t i = 0; i < std::size(numbers); ++i) {
            const qint64 order =
                readyOrder(QVariantMap{{u"PCisObj"_s, QString(numbers[i] + mark)}}, prices[i]);
            prompt.queueAnswer(Answer::Yes);
            prompt.queueAnswer(Answer::No); // the writer's own approval waits
            sendFromForm(order);
            sent.push_back(order);
        }
        EXPECT_TRUE(decideAs(1, sent[0], true));
        EXPECT_TRUE(decideAs(1, sent[1], false));
        return sent;
    }
};

TEST_P(ApprovalOverviewTest, TheLampAndStoredFiltersNarrowTheChosenDecisionsAndGoBackToThem)
{
    const std::vector<qint64> sent = decided();
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"SchvalObj"_s},
               {u"Popis"_s, u"Zamítnuté"_s},
               {u"Filter"_s, u"JeNeschv = true"_s}});
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *overview = qobject_cast<purchasing::TfrmPrehledOsSchvObj *>(&modal);
        ASSERT_TRUE(overview);
        shown = true;
        core::data::TableDataset &rows = overview->decisions();
        EXPECT_EQ(rows.recordCount(), 3);
        ASSERT_TRUE(overview->filter());
        EXPECT_FALSE(overview->filter()->lit());

        whenModalShows([](QWidget &list) { QMetaObject::invokeMethod(&list, "accept"); });
        overview->storedFiltersClicked();
        EXPECT_TRUE(overview->filter()->lit());
        EXPECT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows[u"IDobj"_s].asInt(), sent[1]);
        overview->filterClicked(); // lit: back to the user's decisions
        EXPECT_FALSE(overview->filter()->lit());
        EXPECT_EQ(rows.recordCount(), 3);

        QTest::keyClick(overview->decisionFilter(), Qt::Key_Down); // "pouze schválené"
        EXPECT_EQ(overview->decisionFilter()->currentIndex(), 1);
        EXPECT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows[u"IDobj"_s].asInt(), sent[0]);
        overview->filter()->apply({.Filter = u"IDobj = "_s + QString::number(sent[2]),
                                   .FilterOptions = {},
                                   .Filtered = true});
        EXPECT_TRUE(overview->filter()->lit());
        EXPECT_EQ(rows.recordCount(), 0) << "a user filter only narrows the chosen decisions";
        overview->filterClicked();
        EXPECT_EQ(rows.recordCount(), 1) << "the chosen decisions stay";
        QMetaObject::invokeMethod(overview, "accept");
    });
    window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
    EXPECT_TRUE(shown);
}

TEST_P(ApprovalOverviewTest, TheWrittenOrdersShowTheirDecisionsInTheirColours)
{
    const std::vector<qint64> sent = decided();
    struct Case
    {
        qint64 order;
        QVariant background;
    };
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *overview = qobject_cast<purchasing::TfrmPrehledObj *>(&modal);
        ASSERT_TRUE(overview);
        shown = true;
        auto *grid = overview->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid2"_s);
        ASSERT_TRUE(grid);
        for (const Case &c : {Case{sent[0], QColor(0, 255, 0)}, Case{sent[1], QColor(Qt::red)},
                              Case{sent[2], QVariant()}}) {
            SCOPED_TRACE(c.order);
            ASSERT_TRUE(overview->orders().locate(u"CisObj"_s, {c.order}));
            ASSERT_EQ(overview->decisions().recordCount(), 1);
            const QModelIndex cell = grid->model()->index(0, 0);
            EXPECT_EQ(cell.data(Qt::BackgroundRole), c.background);
            EXPECT_EQ(cell.data(Qt::ForegroundRole),
                      c.background.isValid() ? QVariant(QColor(Qt::black)) : QVariant());
        }
        QMetaObject::invokeMethod(overview, "accept");
    });
    window->shell().run(u"Pehledosobnvystavenchobjednvek1"_s);
    EXPECT_TRUE(shown);
}

// The print sums the prices of the orders the user's approval finished, per
// series and supplier, names him, and shows every decision of his again.
TEST_P(ApprovalOverviewTest, ThePrintSumsTheFinishedApprovalsAndShowsEveryDecisionAgain)
{
    const std::vector<qint64> sent = decided();
    db().exec(u"UPDATE SchvalObj SET KdyVyst = ? WHERE IDobj = ?"_s,
              {QDateTime(QDate(2025, 1, 2), QTime(10, 0)), sent[0]});
    addApprover(issuing, 2, 1);
    const qint64 waiting = readyOrder(QVariantMap{{u"PCisObj"_s, QString(u"OBJ-D"_s + mark)}});
    prompt.queueAnswer(Answer::Yes); // two approvers: the writer is not asked for his own
    sendFromForm(waiting);
    decideAs(1, waiting, true);
    ASSERT_TRUE(row(waiting, 1, u"JeSchv"_s).toBool());
    ASSERT_FALSE(header(waiting, u"JeSchvaleno"_s).toBool()) << "the other approver still decides";
    struct Case
    {
        std::optional<std::pair<QDate, QDate>> period;
        bool listsTheApproved;
    };
    for (const Case &c :
         {Case{std::nullopt, true}, Case{std::pair{QDate(2025, 1, 1), QDate(2025, 1, 2)}, false},
          Case{std::pair{QDate(2025, 1, 1), QDate(2025, 1, 3)}, true}}) {
        SCOPED_TRACE(c.period ? c.period->second.toString(Qt::ISODate).toStdString() : "vše");
        QFile::remove(printFile);
        whenModalShows([&](QWidget &modal) {
            auto *overview = qobject_cast<purchasing::TfrmPrehledOsSchvObj *>(&modal);
            ASSERT_TRUE(overview);
            QTest::keyClick(overview->decisionFilter(), Qt::Key_End); // "pouze zamítnuté"
            ASSERT_EQ(overview->decisions().recordCount(), 1);
            whenModalShows(reportingtest::printPeriodAnswer(c.period));
            overview->findChild<QPushButton *>(u"btnTisk"_s)->click();
            EXPECT_EQ(overview->decisionFilter()->currentIndex(), 0);
            EXPECT_EQ(overview->decisions().recordCount(), 4) << "every decision again";
            QMetaObject::invokeMethod(overview, "accept");
        });
        window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Suma schválených cen za řadu a dodavatele"_s))
            << words.toStdString();
        EXPECT_TRUE(words.contains(u"Schválil: (1) Jana Správcová"_s)) << words.toStdString();
        EXPECT_EQ(words.contains(u"Celkem 1 000,00"_s), c.listsTheApproved) << "4 pieces at 250";
        EXPECT_EQ(words.contains(u"OBJ-A"_s + mark), c.listsTheApproved) << words.toStdString();
        EXPECT_FALSE(words.contains(u"OBJ-B"_s + mark)) << "rejected";
        EXPECT_FALSE(words.contains(u"OBJ-C"_s + mark)) << "not decided";
        EXPECT_FALSE(words.contains(u"OBJ-D"_s + mark)) << "approved by him, not finished";
    }
}

// Where the installation sums the invoicing, the personal decisions' footer
// shows the offered and invoiced sums of the orders listed, anew for each
// choice of decisions. The values come as a user makes them: sending
// recomputes each order's value from its rows, and the approved order's
// invoice is linked on the invoicing list.
TEST_P(ApprovalOverviewTest, TheInvoicingInstallationSumsTheListedOrdersInTheFooter)
{
    // 4 pieces each: 1000, 2000 and 300.
    const std::vector<qint64> sent = decided({250, 500, 75});
    db().exec(u"UPDATE UisRadyObj SET JePlatny = ?, JeZapFakt = ? WHERE IDradyObj = ? "
              "AND Uzivatel = 1"_s,
              {true, true, issuing});
    insertRow(u"FEXTNH"_s,
              {{u"ICF"_s, u"F1"_s},
               {u"VS"_s, u"F1"_s},
               {u"Castka"_s, Money::fromWhole(400).toSqlValue()},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    openFromMenu(u"Objednvkykzpisufakturace1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<purchasing::TfrmObjKodeslani &>(shown);
        ASSERT_TRUE(form.list().orders().locate(u"CisObj"_s, {sent[0]}));
        form.showInvoices();
        whenModalShows([](QWidget &picker) {
            auto &list = dynamic_cast<costs::TfrmExtNakl &>(picker);
            ASSERT_TRUE(list.masterGrid()->dataset().locate(u"ICF"_s, {u"F1"_s}));
            list.okButton()->click();
        });
        form.invoices()->pickInvoice();
    });
    ASSERT_EQ(
        Money::fromSqlValue(db().scalar(u"SELECT KcFakt FROM ObjH WHERE CisObj = ?"_s, {sent[0]})),
        Money::fromWhole(400));
    const auto money = [](qint64 whole) -> QString {
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        return locale.toString(double(whole), 'f', 2) + u" Kč"_s;
    };
    // The database's installation code, as the settings row holds it.
    const QString installation = db().scalar(u"SELECT AdrKod FROM Param"_s).toString();
    context->modules->context().registry = registry.get(); // as the login sets it
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        registry->setValue(u"Purchasing/ApprovalInvoicingTotalsInstallation"_s,
                           installed ? installation : QString());
        bool shown = false;
        whenModalShows([&](QWidget &modal) {
            auto *overview = qobject_cast<purchasing::TfrmPrehledOsSchvObj *>(&modal);
            ASSERT_TRUE(overview);
            shown = true;
            auto *grid = overview->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
            ASSERT_TRUE(grid);
            const auto footer = [grid](const QString &field) {
                return ui::forms::GridFooter::cellText(*grid, grid->columnOf(field));
            };
            EXPECT_EQ(grid->hasExOption(ui::forms::TSMDBGrid::eoShowFooter), installed);
            if (installed) {
                EXPECT_EQ(footer(u"KcNabLookUp"_s), money(3300));
                EXPECT_EQ(footer(u"KcFaktLookUp"_s), money(400));
                QTest::keyClick(overview->decisionFilter(), Qt::Key_Down); // "pouze schválené"
                EXPECT_EQ(footer(u"KcNabLookUp"_s), money(1000));
                EXPECT_EQ(footer(u"KcFaktLookUp"_s), money(400));
            }
            QMetaObject::invokeMethod(overview, "accept");
        });
        window->shell().run(u"Pehledosobnschvalovanchobjednvek1"_s);
        EXPECT_TRUE(shown);
    }
    context->modules->context().registry = nullptr;
}

VELMARIS_INSTANTIATE_BACKENDS(ApprovalOverviewTest);

} // namespace
