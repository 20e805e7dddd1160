/*
 * Checks the way back from a machine to the store: a confirmed disconnect writes a movement with
 * the time since the last one and updates the tool's row, while a refusal or a failed write
 * changes neither. Tools and kinds come from the shared seed, with one more kind and one more tool
 * added here. Calls run through a logged-in device with queued answers and a fixed clock, and the
 * outcome is read through db(). The last test logs in a user with narrower rights and tries the
 * same move both through the class and directly at the service.
 */
#include "HandheldServiceFixture.h"
#include "ToolSeed.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/tools/ToolDisconnect.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::ToolDisconnect;

namespace {

class ToolDisconnectTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        if (IsSkipped())
            return;
        handheldtest::seedTools(db());
        // A store kind whose code sorts first, and a tool in production that
        // never moved before.
        db().exec(u"INSERT INTO CisDrPnastr (Stav, KodStav) VALUES (?, ?)"_s,
                  {u"Sklad"_s, u"A9"_s});
        // DatCasPoh is left out of the columns, which leaves T4 without a previous time.
        db().exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj, Stav, KodStav, PripojenK) "
                  "VALUES (?, ?, ?, ?, ?, ?)"_s,
                  {u"T4"_s, u"Nástroj T4"_s, true, u"Vyroba"_s, u"V1"_s, u"A1"_s});
        device = loggedIn(u"Admin"_s, u"Heslo4"_s);
        disconnect = std::make_unique<ToolDisconnect>(*device, prompt, clock);
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp as well; the pointers are empty then and reset does
        // nothing.
        disconnect.reset();
        device.reset();
        HandheldServiceFixture::TearDown();
    }
    // Seeding leaves one movement, so 1 means that nothing was written and 2 that one disconnect
    // went through.
    int movements() { return db().scalar(u"SELECT COUNT(*) FROM PohNastr"_s).toInt(); }

    // 1 h 20 min after T1's and T3's last movement.
    core::FixedClock clock{QDateTime(QDate(2024, 3, 1), QTime(9, 35))};
    core::ScriptedPrompt prompt;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    std::unique_ptr<ToolDisconnect> disconnect;
};

TEST_P(ToolDisconnectTest, RefusalsWriteNothing)
{
    struct Case
    {
        QString tool, attachedTo, message;
        bool asked; // the refusal comes after the question
    };
    // attachedTo is what the caller believes, apart from what the database says. T3 is attached to
    // B1 in Stroje, and an empty attachedTo is refused all the same, before the question.
    const QList<Case> cases{
        {{}, u"B1"_s, u"Vyplňte požadované údaje!"_s, false},
        {u"T3"_s, {}, u"Nástroj není aktuálně připojen ke stroji!"_s, false},
        {u"T9"_s, u"B1"_s, u"Nástroj nenalezen! T9"_s, true},
        // In store already, though the screen still shows a machine.
        {u"T1"_s, u"B1"_s,
         u"Aktuální Stav nástroje \"Sklad\" je shodný se zapisovaným pohybem.\n\rPohyb nelze "
         "zapsat!"_s,
         true},
    };
    for (const Case &c : cases) {
        prompt.clear();
        if (c.asked)
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_FALSE(disconnect->disconnect(c.tool, c.attachedTo, u"Admin"_s))
            << c.message.toStdString();
        EXPECT_EQ(prompt.lastText(), c.message);
    }
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(disconnect->disconnect(u"T3"_s, u"B1"_s, u"Admin"_s));
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu odpojit nástroj \"T3\" ze stroje \"B1\" ?"_s);

    // Removes both store kinds, the seeded S and the A9 added in SetUp, so there is no code left
    // to write for the new state.
    db().exec(u"DELETE FROM CisDrPnastr WHERE Stav = 'Sklad'"_s);
    EXPECT_FALSE(disconnect->disconnect(u"T3"_s, u"B1"_s, u"Admin"_s));
    EXPECT_EQ(prompt.lastText(), u"Žádný stav „Sklad“ v číselníku druhů pohybů nástroje"_s);
    // Covers the cases of the table as well as the two calls after it.
    EXPECT_EQ(movements(), 1);
}

TEST_P(ToolDisconnectTest, TheToolGoesToStoreWithTheTimeSinceItsLastMovement)
{
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(disconnect->disconnect(u"T3"_s, u"B1"_s, u"Admin"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    const int number = disconnect->lastMovement().toInt();
    EXPECT_EQ(number, 42);

    QSqlQuery movement = db().exec(
        u"SELECT EvidCislo, KdoPoh, Stav, KodStav, MinStav, MinKodStav, MinPripojenK, "
        "PripojenK, MinDatCasPoh, Trvani, DatPoh, CasPoh FROM PohNastr WHERE PorPoh = ?"_s,
        {number});
    ASSERT_TRUE(movement.next());
    EXPECT_EQ(movement.value(0).toString(), u"T3"_s);
    EXPECT_EQ(movement.value(1).toString(), u"Admin"_s);
    EXPECT_EQ(movement.value(2).toString(), u"Sklad"_s);
    // A9 was inserted after S and is still the one chosen, so the order of the codes decides.
    EXPECT_EQ(movement.value(3).toString(), u"A9"_s);
    EXPECT_EQ(movement.value(4).toString(), u"Vyroba"_s);
    // The seed gives T3 the code S although its state is Vyroba. The old code is copied as found,
    // not looked up again from the old state.
    EXPECT_EQ(movement.value(5).toString(), u"S"_s);
    EXPECT_EQ(movement.value(6).toString(), u"B1"_s);
    // toString turns NULL into an empty text, so the check accepts either as a sign that the tool
    // is detached.
    EXPECT_TRUE(movement.value(7).toString().isEmpty());
    EXPECT_EQ(movement.value(8).toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 15)));
    // From 8:15 to 9:35 is 80 minutes, and 80 / 60 = 1.333 hours, stored as 1.33.
    EXPECT_DOUBLE_EQ(movement.value(9).toDouble(), 1.33);
    EXPECT_EQ(movement.value(10).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(movement.value(11).toTime(), QTime(9, 35));

    QSqlQuery tool = db().exec(
        u"SELECT PorPohybu, DatCasPoh, Stav, KodStav, PripojenK FROM Stroje WHERE EvidCislo = ?"_s,
        {u"T3"_s});
    ASSERT_TRUE(tool.next());
    EXPECT_EQ(tool.value(0).toInt(), number);
    EXPECT_EQ(tool.value(1).toDateTime(), clock.now());
    EXPECT_EQ(tool.value(2).toString(), u"Sklad"_s);
    EXPECT_EQ(tool.value(3).toString(), u"A9"_s);
    EXPECT_TRUE(tool.value(4).toString().isEmpty());
    // The open reads would keep this connection's view from before the next write.
    movement.finish();
    tool.finish();

    // A tool that never moved gets no previous time and no duration.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // The same object serves a second tool straight after the first, so nothing of T3's movement
    // may carry over into T4's.
    ASSERT_TRUE(disconnect->disconnect(u"T4"_s, u"A1"_s, u"Admin"_s))
        << prompt.lastText().toStdString();
    QSqlQuery first =
        db().exec(u"SELECT MinDatCasPoh, Trvani FROM PohNastr WHERE EvidCislo = ?"_s, {u"T4"_s});
    ASSERT_TRUE(first.next());
    EXPECT_TRUE(first.value(0).isNull());
    EXPECT_TRUE(first.value(1).isNull());
}

TEST_P(ToolDisconnectTest, AFailedWriteLeavesNeitherRowAndTheNextTryWritesBoth)
{
    // Makes the update of the tool's row fail. A movement inserted on its own, outside a common
    // transaction, would then show up in the count below.
    handheldtest::forceFailure(db(), GetParam(), u"Stroje"_s, u"UPDATE"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(disconnect->disconnect(u"T3"_s, u"B1"_s, u"Admin"_s));
    // Only the success text is ruled out; the wording of the failure is left open.
    EXPECT_NE(prompt.lastText(), u"OK"_s);
    EXPECT_EQ(movements(), 1);
    EXPECT_EQ(db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = 'T3'"_s).toString(),
              u"Vyroba"_s);
    // The forced failure has to be lifted first, or the retry would fail in the same way.
    handheldtest::allowAgain(db(), GetParam(), u"Stroje"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // The retry uses the same object and device, so a transaction left open by the failure could
    // not go unnoticed.
    EXPECT_TRUE(disconnect->disconnect(u"T3"_s, u"B1"_s, u"Admin"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(movements(), 2);
}

TEST_P(ToolDisconnectTest, AToolOutsideHisMachinesIsNotHisToMove)
{
    // Novák's rights reach the machines A* only.
    auto novak = loggedIn(u"Novak"_s, u"Heslo1"_s);
    // Built on Novák's own device, as the fixture's object works with the rights of Admin.
    ToolDisconnect his(*novak, prompt, clock);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(his.disconnect(u"T3"_s, u"B1"_s, u"Novak"_s));
    // T3 does exist, and Admin moves it in the tests above. Novák gets the same text as for a
    // number that is not there at all.
    EXPECT_EQ(prompt.lastText(), u"Nástroj nenalezen! T3"_s);
    // Writes to the service directly, past the lookup in ToolDisconnect, so the limit has to hold
    // there too. errorOf returns the error's text, which is empty when the call succeeds.
    const QString refused = handheldtest::errorOf(
        [&] { novak->write(handheldtest::machineState(u"T3"_s, u"Sklad"_s)); });
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_EQ(db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = 'T3'"_s).toString(),
              u"Vyroba"_s);
    EXPECT_EQ(movements(), 1);
}

// Tests written with TEST_P run only through an instantiation; its parameter is what GetParam
// passes to forceFailure and allowAgain.
VELMARIS_INSTANTIATE_BACKENDS(ToolDisconnectTest);

} // namespace
