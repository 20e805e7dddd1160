/*
 * Tests what happens when a user starts a second desktop copy on the same alias. The new copy asks
 * whether to end the earlier one and leaves a request in the database; the earlier copy finds it
 * on its timer, clears it and ends. The list of registered clients tells who is connected, and the
 * flag behind doubleUis carries the request between the copies. One more test uses the same list
 * to see whether the user recalculating the plan is still connected.
 */
#include "SessionDatabase.h"

#include "core/messaging/RegisteredClientList.h"
#include "core/session/DoubleLogin.h"
#include "core/session/TransPlanOwner.h"

using namespace core::session;
using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

const QString alias = u"Data"_s;

core::messaging::RegisteredClientList listOf(const QStringList &descriptions)
{
    core::messaging::RegisteredClientList list;
    quint32 session = 1;
    for (const QString &description : descriptions)
        list.append({session++, description, true});
    return list;
}

class DoubleLoginTest : public sessiontest::SessionDatabaseTest
{
protected:
    void SetUp() override
    {
        SessionDatabaseTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // inserts below would run without a prepared database.
        if (IsSkipped())
            return;
        addUser(5, u"novak"_s, u"Jan Novák"_s);
        addUser(6, u"svoboda"_s, u"Eva Svobodová"_s);
    }
};

TEST_P(DoubleLoginTest, ASecondDesktopCopyOfTheUserEndsAndMayAskTheFirstToEnd)
{
    const auto clients = listOf({u"5/DATA[10.0.0.1]"_s, u"6/Data[10.0.0.2]"_s});
    // The new copy ends whatever the answers are. They decide only whether the earlier copy is
    // asked to end as well, and that takes a Yes to both questions.
    const struct
    {
        const char *what;
        std::vector<Answer> answers;
        int questions;
        bool flagged;
    } cases[] = {
        {"No to the first question", {Answer::No}, 1, false},
        {"Yes, then No", {Answer::Yes, Answer::No}, 2, false},
        {"Yes twice", {Answer::Yes, Answer::Yes}, 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, and the flag set by one must not be taken for the result
        // of another.
        setDoubleUis(5, false);
        prompt.clear();
        for (const Answer answer : c.answers)
            prompt.queueAnswer(answer);

        const auto result = DoubleLogin(db(), prompt).startupCheck(clients, alias, 5);

        EXPECT_TRUE(result.endProgram);
        EXPECT_EQ(doubleUis(5), c.flagged);
        EXPECT_FALSE(doubleUis(6));
        // At least, because two Yes answers are followed by a closing notice on top of the
        // questions; the exact count is checked below where no notice comes.
        ASSERT_GE(prompt.shown().size(), c.questions);
        EXPECT_EQ(
            prompt.shown().first().text,
            u"Jste již jednou do Velmarisu přihlášen!\nChcete ukončit Vaše předchozí přihlášení?"_s);
        if (c.flagged)
            EXPECT_EQ(prompt.lastText(),
                      u"Dojde k ukončení aplikace.\nPokuste se znovu přihlásit."_s);
        else
            EXPECT_EQ(prompt.shown().size(), c.questions);
    }
}

TEST_P(DoubleLoginTest, HandheldSessionsAndOtherAliasesAreNoDoubleLogin)
{
    const auto clients =
        listOf({u"5/Data[10.0.0.9]Handova"_s, u"5/Jina[10.0.0.1]"_s, u"6/Data[10.0.0.2]"_s});

    const auto result = DoubleLogin(db(), prompt).startupCheck(clients, alias, 5);

    EXPECT_FALSE(result.endProgram);
    // Two clients of the list are on the alias. The list does not hold the starting copy yet, so
    // it is added: 2 + 1 = 3.
    EXPECT_EQ(result.loggedUsers, 3) << "the handheld session, the other user and this copy";
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(DoubleLoginTest, ARequestLeftByACopyThatEndedFirstDoesNotEndTheNextLogin)
{
    setDoubleUis(5, true);

    // With no other copy in the list the start goes on and clears the old request. Otherwise the
    // first tick of the timer, checked next, would end the copy that has just logged in.
    EXPECT_FALSE(DoubleLogin(db(), prompt).startupCheck({}, alias, 5).endProgram);
    EXPECT_FALSE(DoubleLogin(db(), prompt).TimerDoublePrihlTimer(u"novak"_s));
}

TEST_P(DoubleLoginTest, TheFirstCopyEndsOnceAndClearsTheRequest)
{
    DoubleLogin guard(db(), prompt);
    EXPECT_FALSE(guard.TimerDoublePrihlTimer(u"novak"_s));

    setDoubleUis(5, true);
    // The login name is matched without regard to case. Reading the request also clears it, so the
    // next call returns false and the message is not shown twice.
    EXPECT_TRUE(guard.TimerDoublePrihlTimer(u"NOVAK"_s));
    EXPECT_FALSE(doubleUis(5));
    // Its user is told why the window goes.
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Toto přihlášení do Velmarisu bylo ukončeno z jiného počítače.\n"
                          u"Dojde k ukončení aplikace."_s});
    EXPECT_FALSE(guard.TimerDoublePrihlTimer(u"novak"_s));
    EXPECT_FALSE(guard.TimerDoublePrihlTimer(u"nikdo"_s));
}

TEST_P(DoubleLoginTest, ThePlanRecalculationsUserIsConnectedOnlyThroughADesktopCopyOnTheAlias)
{
    // The parameter holds the user's full name while the client list holds only codes, so the name
    // has to lead to user 5 before the list can be searched.
    db().exec(u"UPDATE Param SET KdoTransPlan = ?"_s, {u"Jan Novák"_s});
    const struct
    {
        QStringList clients;
        bool connected;
    } cases[] = {
        {{u"6/Data[1]"_s, u"5/data[2]SKLAD9:00:00"_s}, true},
        {{u"5/Data[2]Handova"_s}, false},
        {{u"5/Jina[2]"_s}, false},
        {{u"6/Data[1]"_s}, false},
        {{}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clients.join(u", "_s).toStdString());
        EXPECT_EQ(TransPlanOwner::JePripojenKdoTransPlan(listOf(c.clients), alias, db()),
                  c.connected);
    }
}

} // namespace

// TEST_P bodies run only for the parameters an instantiation supplies; this line provides the
// database backends.
VELMARIS_INSTANTIATE_BACKENDS(DoubleLoginTest);
