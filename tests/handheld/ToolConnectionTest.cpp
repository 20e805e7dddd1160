/*
 * Checks that attaching a tool to a machine either writes a movement row in PohNastr together with
 * the tool's new state in Stroje, or leaves both tables as they were. The fixture seeds the tools,
 * logs a device in and builds the connection on it with a scripted prompt and a fixed clock. A
 * test queues its answer before calling connect and reads the last prompt text afterwards. Stored
 * rows are then read through db(), not through the device that wrote them.
 */
#include "HandheldServiceFixture.h"
#include "ToolSeed.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/remote/RecordWriter.h"
#include "handheld/maintenance/tools/ToolConnection.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::ToolConnection;

namespace {

class ToolConnectionTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // A skip in the base SetUp returns from that function only, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        handheldtest::seedTools(db());
        device = loggedIn(u"Admin"_s, u"Heslo4"_s);
        connection = std::make_unique<ToolConnection>(*device, prompt, clock);
    }
    void TearDown() override
    {
        // The connection was built on *device, so it goes before the device, and both go before
        // the base class takes its own part down.
        connection.reset();
        device.reset();
        HandheldServiceFixture::TearDown();
    }
    int movements() { return value(u"SELECT COUNT(*) FROM PohNastr"_s).toInt(); }
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }

    core::FixedClock clock{QDateTime(QDate(2024, 3, 1), QTime(10, 15, 30))};
    core::ScriptedPrompt prompt;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    std::unique_ptr<ToolConnection> connection;
};

TEST_P(ToolConnectionTest, RefusalsWriteNothing)
{
    struct Case
    {
        QString tool, machine, message;
        bool asked; // the refusal comes after the question
    };
    // The third case gives the tool as T1 and the machine as t1: identifiers that differ only in
    // case count as the same.
    const QList<Case> cases{
        {{}, u"A1"_s, u"Vyplňte požadované údaje!"_s, false},
        {u"T1"_s, {}, u"Vyplňte požadované údaje!"_s, false},
        {u"T1"_s, u"t1"_s, u"Nástroj a Stroj mají stejné evid.č. NELZE!"_s, false},
        {u"T9"_s, u"A1"_s, u"Nástroj nenalezen! T9"_s, true},
        {u"t3"_s, u"A1"_s,
         u"Aktuální Stav nástroje \"Vyroba\" je shodný se zapisovaným pohybem.\n\rPohyb nelze "
         "zapsat!"_s,
         true},
    };
    for (const Case &c : cases) {
        prompt.clear();
        // An answer is queued just for the cases that get as far as the question; the last text is
        // then the refusal that followed it.
        if (c.asked)
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_FALSE(connection->connect(c.tool, c.machine, u"Admin"_s)) << c.message.toStdString();
        EXPECT_EQ(prompt.lastText(), c.message);
    }
    // "No" to the question leaves everything as it was too.
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(connection->connect(u"T1"_s, u"A1"_s, u"Admin"_s));
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu připojit nástroj \"T1\" ke stroji \"A1\" ?"_s);
    // The one row is the seeded movement, so the six calls above added none.
    EXPECT_EQ(movements(), 1);
    EXPECT_EQ(value(u"SELECT Stav FROM Stroje WHERE EvidCislo = ?"_s, {u"T1"_s}).toString(),
              u"Sklad"_s);
}

TEST_P(ToolConnectionTest, TheMovementAndTheToolGoTogetherWithTheGivenNumber)
{
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // The tool is given as t1, yet the movement has to carry T1, the spelling stored in Stroje.
    ASSERT_TRUE(connection->connect(u"t1"_s, u"A1"_s, u"Admin"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    // The seeded movement has number 41, so the next one is 42.
    EXPECT_EQ(connection->lastMovement().toInt(), 42);

    QSqlQuery movement =
        db().exec(u"SELECT EvidCislo, KdoPoh, DatPoh, CasPoh, MinStav, MinKodStav, Stav, KodStav, "
                  "MinPripojenK, PripojenK, MinDatCasPoh, Trvani FROM PohNastr WHERE PorPoh = ?"_s,
                  {42});
    ASSERT_TRUE(movement.next());
    EXPECT_EQ(movement.value(0).toString(), u"T1"_s);
    EXPECT_EQ(movement.value(1).toString(), u"Admin"_s);
    EXPECT_EQ(movement.value(2).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(movement.value(3).toTime(), QTime(10, 15, 30));
    // The Min columns hold what the tool's row in Stroje said before this movement: Sklad, S and,
    // further down, B1. The new values stand beside them in the same row.
    EXPECT_EQ(movement.value(4).toString(), u"Sklad"_s);
    EXPECT_EQ(movement.value(5).toString(), u"S"_s);
    // The first kind of the state by its code.
    EXPECT_EQ(movement.value(6).toString(), u"Vyroba"_s);
    // V2 was seeded before V1, so getting V1 shows that insertion order does not decide.
    EXPECT_EQ(movement.value(7).toString(), u"V1"_s);
    EXPECT_EQ(movement.value(8).toString(), u"B1"_s);
    EXPECT_EQ(movement.value(9).toString(), u"A1"_s);
    // This is DatCasPoh from the tool's row in Stroje. The seeded movement 41 is dated 1 February
    // and plays no part in it.
    EXPECT_EQ(movement.value(10).toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 15)));
    // 2 h 0 min 30 s.
    EXPECT_DOUBLE_EQ(movement.value(11).toDouble(), 2.01);

    QSqlQuery tool = db().exec(
        u"SELECT PorPohybu, DatCasPoh, Stav, KodStav, PripojenK FROM Stroje WHERE EvidCislo = ?"_s,
        {u"T1"_s});
    ASSERT_TRUE(tool.next());
    EXPECT_EQ(tool.value(0).toInt(), 42);
    // The tool's row now holds the time of this movement, from which the next one will take its
    // previous time and duration.
    EXPECT_EQ(tool.value(1).toDateTime(), clock.now());
    EXPECT_EQ(tool.value(2).toString(), u"Vyroba"_s);
    EXPECT_EQ(tool.value(3).toString(), u"V1"_s);
    EXPECT_EQ(tool.value(4).toString(), u"A1"_s);
}

TEST_P(ToolConnectionTest, AToolWithoutAnEarlierMovementHasNoDuration)
{
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(connection->connect(u"T2"_s, u"A1"_s, u"Admin"_s));
    QSqlQuery movement =
        db().exec(u"SELECT MinDatCasPoh, Trvani FROM PohNastr WHERE EvidCislo = ?"_s, {u"T2"_s});
    ASSERT_TRUE(movement.next());
    // T2 was seeded without a DatCasPoh. Both columns must be NULL, as a zero duration would claim
    // that a previous movement existed.
    EXPECT_TRUE(movement.value(0).isNull());
    EXPECT_TRUE(movement.value(1).isNull());
}

TEST_P(ToolConnectionTest, AFailedWriteLeavesNeitherRow)
{
    // Another device holds the tool's row in its own transaction.
    auto other = loggedIn(u"Admin"_s, u"Heslo4"_s);
    // The transaction stays open across the connect call below, so the tool's row is still held
    // when connect tries to update it.
    other->begin();
    handheld::remote::RecordWriter writer;
    writer.updateTableName = u"Stroje"_s;
    writer.primaryKey = u"EvidCislo"_s;
    using Kind = handheld::remote::RemoteField::Kind;
    writer.postUpdate(*other,
                      {{u"EvidCislo"_s, Kind::Text, u"T1"_s, u"T1"_s, false},
                       {u"KodStav"_s, Kind::Text, u"X"_s, {}, true}});

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(connection->connect(u"T1"_s, u"A1"_s, u"Admin"_s));
    EXPECT_EQ(prompt.lastText(), u"(někdo jiný pořizuje skladový doklad! Zkuste znovu)"_s);
    // Lets go of the row; while it is held, a second try would meet the same refusal.
    other->rollback();

    EXPECT_EQ(movements(), 1);
    // Seeding gives T1 no PorPohybu, which reads as 0. Another number would mean that the tool
    // points to a movement that was not kept.
    EXPECT_EQ(value(u"SELECT PorPohybu FROM Stroje WHERE EvidCislo = ?"_s, {u"T1"_s}).toInt(), 0);
    // The device goes on: the next try writes both.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(connection->connect(u"T1"_s, u"A1"_s, u"Admin"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(movements(), 2);
}

VELMARIS_INSTANTIATE_BACKENDS(ToolConnectionTest);

} // namespace
