/*
 * Checks order approval in three parts: choosing the chain's next step, sending an order for
 * approval, and moving an approver's rights to a deputy and back. The chain test works on plain
 * rows and needs no database, while the tests after it take the backend as a parameter. Those
 * share the fixture's db(), prompt and issuing series. A sending test adds approvers, gets an
 * order from readyOrder(), queues the answer to the coming question, calls send() and then reads
 * back prompt texts, header flags and approval rows. The deputy tests seed both users' rows first
 * and read them after the take-over and the hand-back.
 */
#include "ApprovalFixture.h"

#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "purchasing/approval/ApprovalChain.h"
#include "purchasing/approval/Deputising.h"

#include <QLocale>

#include <stdexcept>
#include <tuple>

namespace {

using namespace approvaltest;
using purchasing::approval::ApprovalChain;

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
    // In a Row the second number is the level: {3, 4, true} leads to Activate 4, not 3. The flags
    // after it are in force, approved and now being asked, and a flag left out counts as not set.
    // Complete carries level 0, as no level is left to act on.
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
        // The chain is built from the rows alone, so the whole Step, kind and level together,
        // depends on nothing but the case's table.
        EXPECT_EQ(ApprovalChain(c.rows).next(), c.step);
    }
}

// The sending of an order for approval and the deputies' take-over, on the
// program's data without a window (the order form's own wiring is in
// ApprovalScreensTest).
class ApprovalTest : public ApprovalLogicTest
{
protected:
    // Approver 2's sending right and main approver row of level 1 in the
    // issuing series, in force; deputy 3's stand-by rows of the same kind.
    void seedPrincipalAndDeputy()
    {
        // Each tuple is user, in force, main. Both users get the same series, JeOdesPoSchv and
        // level 1, because the take-over pairs rows of one kind; only who is in force and who is
        // main differs.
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
    }
};

TEST_P(ApprovalTest, SendingRefusesWithItsTextAndWritesNoApprovalRow)
{
    // With an approver in force at level 1, an order that slipped past a refusal would write an
    // approval row, so the zero count below has something to catch.
    addApprover(issuing, 2, 1);
    // The ready order totals 1 000 Kč, so a limit of 5 000 lets it through and the other cases
    // meet their own refusal instead of this one.
    db().exec(u"UPDATE RadyObj SET MaxKc = ? WHERE ID = ?"_s,
              {Money::fromWhole(5000).toSqlValue(), issuing});
    // The amounts in the expected texts are grouped with the default locale's separator, so it is
    // taken from QLocale and not typed in; the decimal comma is fixed text.
    const QString group = QLocale().groupSeparator();
    struct Case
    {
        const char *name;
        QVariantMap order;
        QString text;
        std::function<void()> prepare = {};
    };
    // The order of the cases matters, because prepare changes shared tables. The last one empties
    // the series' limit and nothing restores it, so a case added after it would run against a
    // limit of 0. Raising M3's quantity to 40 brings its order to 10 000 Kč against 5 000, while
    // the last case's text shows the next ready order back at 1 000.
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
             // A January budget of 500 Kč against an order of 1 000 Kč raises a question, not a
             // flat refusal; answering No must stop the sending just the same.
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
        // The budget row belongs to the series and outlives its case; left in place, it would also
        // be there for the cases that follow.
        db().exec(u"DELETE FROM ObjBudget"_s);
        const qint64 order = readyOrder(c.order);
        // Runs after readyOrder() because the quantity change needs the order's rows to exist.
        // Most cases leave prepare empty, and calling an empty std::function would throw.
        if (c.prepare)
            c.prepare();
        prompt.clear();
        send(order);
        // The list is searched for a whole entry, so the text must match to the letter, though
        // other prompts may stand beside it.
        EXPECT_TRUE(prompt.texts().contains(c.text)) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(approvalRows(order), 0);
        EXPECT_FALSE(header(order, u"JeSchvRizeni"_s).toBool());
    }
}

TEST_P(ApprovalTest, SendingWritesARowPerApproverAndStartsTheLowestLevelInForce)
{
    // Whether mail goes through a server depends on the run, so the received counts are checked
    // only when it does.
    const bool smtp = mailThroughServer();
    addApprover(issuing, 2, 2, false, false); // a stand-by deputy: written, not told
    // Users 3 and 4 share level 3, the lowest with anybody in force, so both must be started
    // together while user 1 at level 5 waits.
    addApprover(issuing, 3, 3);
    addApprover(issuing, 4, 3);
    addApprover(issuing, 1, 5);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(send(order));
    EXPECT_TRUE(prompt.texts().contains(u"Posláno v pořádku."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // Four rows for four approvers: the one out of force gets a row too, with JePlatny false.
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
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(send(order));
    EXPECT_EQ(approvalRows(order), 4);
}

TEST_P(ApprovalTest, TheSecondSenderFindsTheOrderSent)
{
    addApprover(issuing, 2, 1);
    const qint64 order = readyOrder();
    // The order has to be read before the flag is changed underneath, so that this sender still
    // holds it as unsent and must find out from the database.
    ASSERT_TRUE(standOn(order));
    // Another workstation sent it after this one had read it.
    db().exec(u"UPDATE ObjH SET JeSchvRizeni = ? WHERE CisObj = ?"_s, {true, order});
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(sendCurrent());
    EXPECT_TRUE(prompt.texts().contains(u"Objednávka již byla poslána ke schválení."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // The other workstation is imitated by the header flag alone, so any row found here would have
    // come from this sending.
    EXPECT_EQ(approvalRows(order), 0);
}

TEST_P(ApprovalTest, AFailureAfterTheSecondApprovalRowLeavesNoRowAndTheOrderOutOfApproval)
{
    if (GetParam() != core::db::Backend::Sqlite)
        GTEST_SKIP() << "the failure is injected by a SQLite trigger";
    for (int user : {2, 3, 4})
        addApprover(issuing, user, user);
    // The count is taken before each insert: the first two rows see 0 and 1 and go in, the third
    // sees 2 and fails. ABORT undoes only the failing statement and keeps the transaction open, so
    // the two earlier rows vanish only if the sending rolls back itself.
    db().exec(u"CREATE TRIGGER FailThirdApproval BEFORE INSERT ON SchvalObj "
              u"WHEN (SELECT COUNT(*) FROM SchvalObj WHERE IDobj = NEW.IDobj) >= 2 "
              u"BEGIN SELECT RAISE(ABORT, 'injected failure'); END"_s);
    const qint64 order = readyOrder();
    prompt.queueAnswer(Answer::Yes);
    // The sending throws what failed; the order form shows it.
    EXPECT_THROW(send(order), std::exception);
    EXPECT_EQ(approvalRows(order), 0);
    EXPECT_FALSE(header(order, u"JeSchvRizeni"_s).toBool());
    EXPECT_FALSE(
        db().scalar(u"SELECT JeSchvRizeni FROM ObjR WHERE CisObj = ?"_s, {order}).toBool());
    // User 2 holds the lowest level and would be the first one told to decide.
    EXPECT_FALSE(flagged(2));
}

// A failure at any step of the sending's transaction leaves the order out of
// approval with no approval row and nobody told to decide.
TEST_P(ApprovalTest, AFailureAtAnyStepOfTheSendingLeavesTheOrderAsItWas)
{
    using Step = purchasing::approval::SendForApproval::Step;
    addApprover(issuing, 2, 1);
    addApprover(issuing, 3, 2);
    // One order serves every round, so a leftover of one failure would show up in the next attempt
    // or in the final sending.
    const qint64 order = readyOrder();
    for (const Step step :
         {Step::Take, Step::OrderRows, Step::ApprovalRows, Step::Activate, Step::Commit}) {
        SCOPED_TRACE(int(step));
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        // The callback is handed each step as the sending reaches it and throws at the chosen one;
        // the exception must come out of send() unchanged in type.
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
    // Without a callback the same order now goes through, which proves that the five failures left
    // nothing behind that counts as sent.
    EXPECT_TRUE(send(order));
    EXPECT_EQ(approvalRows(order), 2);
    EXPECT_TRUE(row(order, 2, u"JeAktRozh"_s).toBool());
    EXPECT_TRUE(flagged(2));
}

// Deputy 3 takes over approver 2's sending right and approver row in a
// series alike, and the return hands both back.
TEST_P(ApprovalTest, TheTakeOverSwapsTheSendingRightAndTheApproverRowOfASeries)
{
    seedPrincipalAndDeputy();
    const struct
    {
        QString table;
        QString userField;
    } tables[] = {{u"UisRadyObj"_s, u"Uzivatel"_s}, {u"PostSchObj"_s, u"SchUis"_s}};
    // Table and column names cannot be bound as SQL parameters, so they are put in with arg(),
    // while the series and the user are bound.
    const auto value = [&](const QString &field, const QString &table, const QString &userField,
                           int user) {
        return db().scalar(
            u"SELECT %1 FROM %2 WHERE IDradyObj = ? AND %3 = ?"_s.arg(field, table, userField),
            {issuing, user});
    };
    // The fourth argument is the acting user: deputy 3 takes over from 2 here, and below user 2
    // takes the rights back.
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

// The hand-back clears the deputy's ZastupZaUIS as each table keeps it (the
// sending right empty, the approver row 0) and leaves a row standing in of
// another kind (no sending right, another level) as it was.
TEST_P(ApprovalTest, TheHandBackClearsEachTablesDeputyAndLeavesOtherKindsStanding)
{
    seedPrincipalAndDeputy();
    // User 4 already stands in for 2, but without JeOdesPoSchv here and at level 2 in the next
    // row, so neither matches the seeded kind. Both go in before the take-over, so that it and the
    // hand-back each have the chance to touch them wrongly.
    insertRow(u"UisRadyObj"_s,
              {{u"IDradyObj"_s, issuing},
               {u"Uzivatel"_s, 4},
               {u"JePlatny"_s, true},
               {u"JeOdesPoSchv"_s, false},
               {u"JeHlavni"_s, false},
               {u"ZastupZaUIS"_s, 2}});
    insertRow(u"PostSchObj"_s,
              {{u"IDradyObj"_s, issuing},
               {u"SchUis"_s, 4},
               {u"PoradiRozh"_s, 2},
               {u"JePlatny"_s, true},
               {u"JeHlavni"_s, false},
               {u"ZastupZaUIS"_s, 2}});
    purchasing::approval::Deputising taking(db(), clock, prompt, 3, folder.path() + u'/');
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(taking.takeOver(2));
    purchasing::approval::Deputising back(db(), clock, prompt, 2, folder.path() + u'/');
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(back.remove());

    const struct
    {
        QString table;
        QString userField;
        int user;
        bool inForce;
        QVariant standsInFor; // null: empty
    } rows[] = {
        {u"UisRadyObj"_s, u"Uzivatel"_s, 2, true, {}},
        {u"UisRadyObj"_s, u"Uzivatel"_s, 3, false, {}},
        {u"UisRadyObj"_s, u"Uzivatel"_s, 4, true, 2},
        {u"PostSchObj"_s, u"SchUis"_s, 2, true, {}},
        {u"PostSchObj"_s, u"SchUis"_s, 3, false, 0},
        {u"PostSchObj"_s, u"SchUis"_s, 4, true, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(QString(r.table + u' ' + QString::number(r.user)).toStdString());
        const auto read = db().select(
            u"SELECT JePlatny, ZastupZaUIS FROM %1 WHERE IDradyObj = ? AND %2 = ?"_s.arg(
                r.table, r.userField),
            {issuing, r.user});
        ASSERT_TRUE(read->next());
        EXPECT_EQ(read->value(0).toBool(), r.inForce);
        // Null is compared before the number because toInt() turns an empty value into 0, which
        // would hide the difference between the two tables' cleared forms.
        EXPECT_EQ(read->value(1).isNull(), r.standsInFor.isNull());
        if (!r.standsInFor.isNull())
            EXPECT_EQ(read->value(1).toInt(), r.standsInFor.toInt());
        // Exactly one row per user and table: the swap changes rows and must not add any.
        EXPECT_FALSE(read->next());
    }
}

// TEST_P bodies run only through an instantiation, which also supplies the backend that GetParam()
// returns; the plain chain test does not depend on it.
VELMARIS_INSTANTIATE_BACKENDS(ApprovalTest);

} // namespace
