/*
 * Exercises the rules that TDMdiag applies while notification rules, log rules, recipients and
 * positions are edited. Rows are mostly written straight to the database, an edit then runs
 * through one of the TDMdiag datasets, and the outcome is read back with SQL and from the texts
 * collected by the prompt. Notification rules (FiltrPager) and log rules (FiltrDenikDg) share one
 * number range, which is why several tests fill both tables. Refusals surface as
 * core::data::Abort, in part from the field assignment itself and in part from the post.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Dataset;

namespace {

class NotificationRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this override has to
        // stop by itself before it touches the database or the modules.
        if (IsSkipped())
            return;
        createTables({u"FiltrPager"_s, u"SznPager"_s, u"FiltrDenikDg"_s, u"UISposition"_s,
                      u"UISgroupH"_s, u"UISgroupR"_s, u"Uis"_s, u"UisParam"_s});
        modules->create<TDM>();
        diag = &modules->create<TDMdiag>();
    }

    void storeRule(int number)
    {
        insertRow(u"FiltrPager"_s,
                  {{u"PorFP"_s, number},
                   {u"Nazev"_s, u"Pravidlo %1"_s.arg(number)},
                   {u"FiltrHlas"_s, 0},
                   {u"JeAkt"_s, true}});
    }
    void storeRecipient(int rule, const QString &pager)
    {
        insertRow(u"SznPager"_s, {{u"PorFP"_s, rule}, {u"CisPager"_s, pager}, {u"JeAkt"_s, true}});
    }
    // Returns the recipients' pagers sorted, so that tests can compare them with a literal list
    // whatever order the backend stores them in.
    QStringList pagersOf(int rule)
    {
        QStringList pagers;
        auto rows = db().select(
            u"SELECT CisPager FROM SznPager WHERE PorFP = ? ORDER BY CisPager"_s, {rule});
        while (rows->next())
            pagers.append(rows->value(0).toString());
        return pagers;
    }
    // Positions the rule cursor on the rule and starts an edit.
    core::data::TableDataset &editRule(int number)
    {
        auto &rules = diag->nxFiltrPager;
        if (!rules.isActive())
            rules.open();
        // The rows are inserted by SQL behind the dataset's back, so an already open cursor has to
        // be reloaded before the search.
        rules.refresh();
        // A fatal assertion needs a void function, and this one returns a reference; a missing
        // rule is therefore reported while the helper goes on to edit.
        EXPECT_TRUE(rules.findKey({number}));
        rules.edit();
        return rules;
    }

    TDMdiag *diag = nullptr;
};

// A new number is one more than the highest number found in either table, and both kinds of rule
// must propose the same one.
TEST_P(NotificationRulesTest, ANewRuleIsANewReportRuleWithTheNextNumberFreeInBothKinds)
{
    struct Case
    {
        std::vector<int> rules;
        std::vector<int> logRules;
        int expected;
    };
    // With rule 3 and log rule 8 the next number is 9, with 12 and 8 it is 13, and with both
    // tables empty it is 1.
    const Case cases[] = {{{}, {}, 1}, {{3}, {}, 4}, {{3}, {8}, 9}, {{12}, {8}, 13}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        db().exec(u"DELETE FROM FiltrPager"_s);
        db().exec(u"DELETE FROM FiltrDenikDg"_s);
        for (int number : c.rules)
            storeRule(number);
        for (int number : c.logRules)
            insertRow(u"FiltrDenikDg"_s, {{u"Por"_s, number}, {u"Filtr"_s, 0}});
        for (core::data::TableDataset *rules : {&diag->nxFiltrPager, &diag->nxFiltrDenikDg}) {
            // Reopening makes the dataset drop what it held of the previous case, whose rows were
            // deleted and replaced by SQL.
            rules->close();
            rules->open();
            rules->append();
            EXPECT_EQ(rules->field(rules == &diag->nxFiltrPager ? u"PorFP"_s : u"Por"_s).asInt(),
                      c.expected);
            // The proposed row must not be stored: the second dataset would otherwise count it and
            // propose a number one higher than expected.
            rules->cancel();
        }
        diag->nxFiltrPager.append();
        EXPECT_EQ(diag->nxFiltrPager[u"Podnet"_s].asString(), u"NoveHlas"_s);
        diag->nxFiltrPager.cancel();
    }
}

// Recipients refer to their rule by number, so posting a new number has to take them along,
// without any message to the user.
TEST_P(NotificationRulesTest, RenumberingMovesExactlyTheRulesRecipients)
{
    storeRule(5);
    storeRule(6);
    storeRecipient(5, u"100"_s);
    storeRecipient(5, u"101"_s);
    storeRecipient(6, u"200"_s);
    auto &rules = editRule(5);
    rules[u"PorFP"_s] = 7;
    rules.post();
    EXPECT_TRUE(pagersOf(5).isEmpty());
    EXPECT_EQ(pagersOf(7), (QStringList{u"100"_s, u"101"_s}));
    // Rule 6 is the control: its recipient shows that the move is limited to the number being
    // changed.
    EXPECT_EQ(pagersOf(6), QStringList{u"200"_s});
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// Two refusals are covered. Rule 5 may not become 8, because a log rule has that number. Rule 9
// may not leave for the free number 10, because a log rule 9 exists as well and the recipients
// stored under 9 would be taken from it.
TEST_P(NotificationRulesTest, RenumberingOntoOrAwayFromANumberOfTheOtherKindIsRefused)
{
    storeRule(5);
    storeRule(9);
    insertRow(u"FiltrDenikDg"_s, {{u"Por"_s, 8}, {u"Filtr"_s, 0}});
    insertRow(u"FiltrDenikDg"_s, {{u"Por"_s, 9}, {u"Filtr"_s, 0}});
    storeRecipient(5, u"100"_s);
    storeRecipient(9, u"900"_s);
    struct Case
    {
        int rule;
        int to;
        QString message;
    };
    const Case cases[] = {
        {5, 8, u"Číslo 8 již má pravidlo deníku diagnostik. Zvolte jiné číslo."_s},
        {9, 10, u"Číslo 9 má i pravidlo deníku diagnostik; jeho příjemce nelze přečíslovat."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        prompt.clear();
        auto &rules = editRule(c.rule);
        // The refusal comes from the assignment, before any post, and the field shows the old
        // number again afterwards.
        EXPECT_THROW(rules[u"PorFP"_s] = c.to, core::data::Abort);
        EXPECT_EQ(rules[u"PorFP"_s].asInt(), c.rule);
        EXPECT_EQ(prompt.texts(), QStringList{c.message});
        // Ends the edit that the refusal left open, so that the next case can reload the cursor
        // and begin its own.
        rules.cancel();
    }
    // The recipients and both rules must still be stored under their old numbers after the two
    // refused attempts.
    EXPECT_EQ(pagersOf(5), QStringList{u"100"_s});
    EXPECT_EQ(pagersOf(9), QStringList{u"900"_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM FiltrPager WHERE PorFP IN (5, 9)"_s).toInt(), 2);
}

// Checks typed numbers from both sides: first a new notification rule against a log rule's number,
// then new and existing log rules against a notification rule's number.
TEST_P(NotificationRulesTest, ATypedNumberOfEitherKindMustNotBeTheOtherKinds)
{
    storeRule(5);
    insertRow(u"FiltrDenikDg"_s, {{u"Por"_s, 8}, {u"Filtr"_s, 0}});
    auto &rules = diag->nxFiltrPager;
    rules.open();
    rules.append();
    EXPECT_THROW(rules[u"PorFP"_s] = 8, core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Číslo 8 již má pravidlo deníku diagnostik. Zvolte jiné číslo."_s);
    // The refused number does not end the append; a free one can be typed into the same new row.
    // An exception here would fail the test.
    rules[u"PorFP"_s] = 12;
    rules.cancel();

    auto &logRules = diag->nxFiltrDenikDg;
    logRules.open();
    struct Case
    {
        bool newRule;
        int to;
        bool refused;
    };
    // A log rule moves no recipients: leaving its number is free, taking a
    // notification rule's is not.
    const Case cases[] = {{true, 5, true}, {true, 11, false}, {false, 5, true}, {false, 9, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.to) + (c.newRule ? " new" : " renumbered"));
        prompt.clear();
        // Both ways of giving a log rule a number run through the same checks: typing it into a
        // new row, and changing it on the stored log rule 8.
        if (c.newRule) {
            logRules.append();
        } else {
            logRules.refresh();
            ASSERT_TRUE(logRules.findKey({8}));
            logRules.edit();
        }
        if (c.refused) {
            EXPECT_THROW(logRules[u"Por"_s] = c.to, core::data::Abort);
            EXPECT_EQ(prompt.texts(),
                      QStringList{u"Číslo %1 již má pravidlo hlášení. Zvolte jiné číslo."_s.arg(c.to)});
        } else {
            logRules[u"Por"_s] = c.to;
            EXPECT_TRUE(prompt.texts().isEmpty());
        }
        logRules.cancel();
    }
    // Since the loop cancels its edits, log rule 8 must still be there exactly once.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM FiltrDenikDg WHERE Por = 8"_s).toInt(), 1);
}

// Switching a rule off has to reach its own recipients on post and leave those of the other rule
// active.
TEST_P(NotificationRulesTest, SwitchingARuleSwitchesItsRecipientsWithOneMessageEach)
{
    storeRule(5);
    storeRule(6);
    for (const QString &pager : {u"100"_s, u"101"_s, u"102"_s})
        storeRecipient(5, pager);
    storeRecipient(6, u"200"_s);
    auto &rules = editRule(5);
    rules[u"JeAkt"_s] = false;
    rules.post();
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM SznPager WHERE PorFP = 5 AND JeAkt = ?"_s, {false}).toInt(),
        3);
    // The one recipient still active is pager 200 of rule 6.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SznPager WHERE JeAkt = ?"_s, {true}).toInt(), 1);
    // One message per switched recipient, each carrying the rule number as its text, hence three
    // times "5".
    EXPECT_EQ(prompt.texts(), (QStringList{u"5"_s, u"5"_s, u"5"_s}));
    for (const auto &shown : prompt.shown())
        EXPECT_EQ(shown.icon, core::Prompt::Icon::None);
}

// A recipient has to be reachable by at least one of the three contact fields. A description alone
// does not count, and the check runs at post, not while the field is typed.
TEST_P(NotificationRulesTest, ARecipientNeedsAPagerAMailOrAMobile)
{
    struct Case
    {
        QString field;
        QString value;
        bool stored;
    };
    const Case cases[] = {
        {u"Mobil"_s, u"+420600100200"_s, true},
        {u"Adresa"_s, u"udrzba@example.com"_s, true},
        {u"CisPager"_s, u"300"_s, true},
        {u"Popis"_s, u"jen popis"_s, false},
    };
    auto &recipients = diag->nxSznPager;
    recipients.open();
    // Counts the rows stored so far, so the expected totals run 1, 2, 3 and stay at 3 after the
    // refused description.
    int expected = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        prompt.clear();
        recipients.append();
        recipients[c.field] = c.value;
        if (c.stored) {
            recipients.post();
            ++expected;
        } else {
            EXPECT_THROW(recipients.post(), core::data::Abort);
            EXPECT_EQ(prompt.lastText(),
                      u"Vyplňte alespoň jeden údaj z : č.pageru, mail, mobil!"_s);
            recipients.cancel();
        }
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SznPager"_s).toInt(), expected);
    }
}

// Position changes are copied to group members that match on both the position name and the holder
// the position had before the edit.
TEST_P(NotificationRulesTest, APositionsNewHolderOrMailReachesOnlyItsMembersWithTheOldHolder)
{
    insertRow(u"UISposition"_s,
              {{u"Pozice"_s, u"MISTR"_s}, {u"KodUIS"_s, 12}, {u"Mail"_s, u"m@x.cz"_s}});
    // A position name that would break a filter text.
    insertRow(u"UISposition"_s,
              {{u"Pozice"_s, u"O'NEIL"_s}, {u"KodUIS"_s, 12}, {u"Mail"_s, u"o@x.cz"_s}});
    // G1 and G2 match MISTR with holder 12. G3 has the position but another holder, G4 belongs to
    // the other position, and G5 has holder 12 but no position.
    const QVariantMap members[] = {
        {{u"UISgr"_s, u"G1"_s}, {u"Pozice"_s, u"MISTR"_s}, {u"KodUIS"_s, 12}},
        {{u"UISgr"_s, u"G2"_s}, {u"Pozice"_s, u"MISTR"_s}, {u"KodUIS"_s, 12}},
        {{u"UISgr"_s, u"G3"_s}, {u"Pozice"_s, u"MISTR"_s}, {u"KodUIS"_s, 13}},
        {{u"UISgr"_s, u"G4"_s}, {u"Pozice"_s, u"O'NEIL"_s}, {u"KodUIS"_s, 12}},
        {{u"UISgr"_s, u"G5"_s}, {u"Pozice"_s, QString()}, {u"KodUIS"_s, 12}},
    };
    for (const QVariantMap &member : members)
        insertRow(u"UISgroupR"_s, member);
    // Gives each member as group:holder:mail in group order. A member without a mail ends in a
    // bare colon, as in "G3:13:".
    const auto holders = [this] {
        QStringList seen;
        auto rows = db().select(u"SELECT UISgr, KodUIS, Mail FROM UISgroupR ORDER BY UISgr"_s);
        while (rows->next())
            seen.append(u"%1:%2:%3"_s.arg(rows->value(0).toString(), rows->value(1).toString(),
                                          rows->value(2).toString()));
        return seen;
    };
    auto &positions = diag->nxUISposition;
    positions.open();
    ASSERT_TRUE(positions.findKey({u"MISTR"_s}));
    positions.edit();
    // Only the holder changes from 12 to 15, yet the matching members receive the position's
    // stored mail as well.
    positions[u"KodUIS"_s] = 15;
    positions.post();
    EXPECT_EQ(
        holders(),
        (QStringList{u"G1:15:m@x.cz"_s, u"G2:15:m@x.cz"_s, u"G3:13:"_s, u"G4:12:"_s, u"G5:12:"_s}));
    ASSERT_TRUE(positions.findKey({u"O'NEIL"_s}));
    positions.edit();
    // This time the holder stays 12 and the mail changes; only G4 matches. The quote in the name
    // has to survive the lookup of the members.
    positions[u"Mail"_s] = u"novy@x.cz"_s;
    positions.post();
    EXPECT_EQ(holders(),
              (QStringList{u"G1:15:m@x.cz"_s, u"G2:15:m@x.cz"_s, u"G3:13:"_s, u"G4:12:novy@x.cz"_s,
                           u"G5:12:"_s}));
}

} // namespace

// Parameterised tests run only once they are instantiated; without this line none of the tests
// above would be executed.
VELMARIS_INSTANTIATE_BACKENDS(NotificationRulesTest);
