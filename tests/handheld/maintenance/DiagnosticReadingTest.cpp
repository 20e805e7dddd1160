/*
 * Checks that saving a diagnostic reading stores the reading and the new state together. The
 * machine's own diagnostic uses DenikDg and Stroje, a further one uses DGoOdecty and DGoStavy.
 * load lists the diagnostics of a machine and save takes a position in that list, so load has to
 * be called first. Prompt and clock are scripted and the number format is Czech; the results are
 * read through db(). The last test leaves the class aside and writes to the device service
 * directly to check whose machines and whose name it accepts.
 */
#include "HandheldServiceFixture.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/diagnostics/DiagnosticReading.h"
#include "handheld/remote/RecordWriter.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::DiagnosticReading;
using handheldtest::errorOf;

namespace {

class DiagnosticReadingTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        if (IsSkipped())
            return;
        handheldtest::makeTables(db(), {u"DenikDg"_s, u"DGoStavy"_s, u"DGoOdecty"_s});
        // A1: its own state reading and two further diagnostics; A2 names a
        // diagnostic without its reading type.
        db().exec(u"UPDATE Stroje SET Diagnostika = ?, TypOdectu = ?, StavDg = ?, "
                  "JineEvidCislo = ? WHERE EvidCislo = ?"_s,
                  {u"D1"_s, u"Stav"_s, 100.0, u"X-1"_s, u"A1"_s});
        db().exec(u"UPDATE Stroje SET Diagnostika = ?, StavDg = ? WHERE EvidCislo = ?"_s,
                  {u"D1"_s, 7.0, u"A2"_s});
        // D3 is inserted before D2, so the list's order cannot come from insertion. D5 belongs to
        // B1, a machine outside Novák's rights, and is there for the last test.
        for (const auto &[machine, code, type, state] :
             QList<std::tuple<QString, QString, QString, double>>{
                 {u"A1"_s, u"D3"_s, u"Stav"_s, 50.0},
                 {u"A1"_s, u"D2"_s, u"Napocet"_s, 10.0},
                 {u"A2"_s, u"D4"_s, u"Napocet"_s, 0.0},
                 {u"B1"_s, u"D5"_s, u"Napocet"_s, 0.0}})
            db().exec(u"INSERT INTO DGoStavy (EvidCislo, Diagnostika, TypOdectu, StavDg) "
                      "VALUES (?, ?, ?, ?)"_s,
                      {machine, code, type, state});
        device = loggedIn(u"Admin"_s, u"Heslo4"_s);
        // The Czech locale writes decimals with a comma: 130,5 is a number here and 130.5 is not.
        reading =
            std::make_unique<DiagnosticReading>(*device, prompt, clock, QLocale(QLocale::Czech));
    }
    void TearDown() override
    {
        reading.reset();
        device.reset();
        HandheldServiceFixture::TearDown();
    }
    // After this call position 0 is the machine's own D1, 1 is D2 and 2 is D3; the tests pass
    // these positions to entry.
    void loadA1() { reading->load(u"A1"_s, u"D1"_s, u"Stav"_s); }
    DiagnosticReading::Entry entry(int diagnostic, const QString &value) const
    {
        // The time of reading is 14:30 while the clock stands at 14:31:12, so a mix-up between the
        // time entered and the time of saving shows in the stored columns.
        return {u"A1"_s, diagnostic, QDate(2024, 5, 2), QTime(14, 30), value};
    }
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    // Adds up both reading tables, so a row written to the wrong one is noticed too.
    int readings()
    {
        return scalar(u"SELECT COUNT(*) FROM DenikDg"_s).toInt()
            + scalar(u"SELECT COUNT(*) FROM DGoOdecty"_s).toInt();
    }

    core::FixedClock clock{QDateTime(QDate(2024, 5, 2), QTime(14, 31, 12))};
    core::ScriptedPrompt prompt;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    std::unique_ptr<DiagnosticReading> reading;
};

TEST_P(DiagnosticReadingTest, TheMachinesOwnDiagnosticComesFirstWhenItsTypeIsSet)
{
    loadA1();
    EXPECT_EQ(reading->items(), (QStringList{u"[D1] Stav"_s, u"[D2] Napocet"_s, u"[D3] Stav"_s}));
    // The type is empty this time, so D1 is left out of the list although the machine has a code
    // and a state for it.
    reading->load(u"A2"_s, u"D1"_s, {});
    EXPECT_EQ(reading->items(), QStringList{u"[D4] Napocet"_s});
    // With the machine's own diagnostic gone, position 0 is a further one. The own flag tells them
    // apart; the position does not.
    EXPECT_FALSE(reading->diagnostics().first().own);
}

TEST_P(DiagnosticReadingTest, TheMachinesOwnReadingAndItsStateGoTogether)
{
    loadA1();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(reading->save(entry(0, u"130,5"_s), u"Admin"_s)) << prompt.lastText().toStdString();
    EXPECT_EQ(prompt.lastText(), u"Diagnostika byla úspěšně zapsána."_s);

    QSqlQuery row = db().exec(u"SELECT PorOdectu, JineEvCis, TypOdectu, MinStavDg, DavkaDg, "
                              "StavDg, DatOdectu, CasOdectu, Kdo, Kdy FROM DenikDg"_s);
    ASSERT_TRUE(row.next());
    const int number = row.value(0).toInt();
    EXPECT_GT(number, 0);
    // Copied from JineEvidCislo of the machine; the entry itself does not carry it.
    EXPECT_EQ(row.value(1).toString(), u"X-1"_s);
    EXPECT_EQ(row.value(2).toString(), u"Stav"_s);
    EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 100.0);
    // The type is Stav, so the value typed is the new state and the increment is worked out: 130.5
    // - 100 = 30.5.
    EXPECT_DOUBLE_EQ(row.value(4).toDouble(), 30.5);
    EXPECT_DOUBLE_EQ(row.value(5).toDouble(), 130.5);
    EXPECT_EQ(row.value(6).toDate(), QDate(2024, 5, 2));
    EXPECT_EQ(row.value(7).toTime(), QTime(14, 30));
    EXPECT_EQ(row.value(8).toString(), u"Admin"_s);
    // Kdo is the user passed to save, and Kdy below is the clock's moment, not the time typed into
    // the entry.
    EXPECT_EQ(row.value(9).toDateTime(), clock.now());
    // One save makes exactly one reading row.
    EXPECT_FALSE(row.next());

    QSqlQuery machine = db().exec(
        u"SELECT StavDg, PorOdectu, DatZapDg, DatCasOdectu FROM Stroje WHERE EvidCislo = ?"_s,
        {u"A1"_s});
    ASSERT_TRUE(machine.next());
    EXPECT_DOUBLE_EQ(machine.value(0).toDouble(), 130.5);
    // The machine points to its latest reading by the number of the row just written, so the
    // reading's number has to be known before the machine is updated.
    EXPECT_EQ(machine.value(1).toInt(), number);
    // DatZapDg is the moment of saving, while DatCasOdectu in the next column joins the date and
    // time typed into the entry.
    EXPECT_EQ(machine.value(2).toDateTime(), clock.now());
    EXPECT_EQ(machine.value(3).toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(14, 30)));
}

TEST_P(DiagnosticReadingTest, AFurtherDiagnosticTakesItsOwnPreviousState)
{
    struct Case
    {
        int diagnostic;
        QString code, value;
        double previous, increment, state;
    };
    // D2 counts (the value is the increment), D3 is read as a state.
    const QList<Case> cases{
        {1, u"D2"_s, u"5"_s, 10, 5, 15},
        {2, u"D3"_s, u"40"_s, 50, -10, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        loadA1();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        ASSERT_TRUE(reading->save(entry(c.diagnostic, c.value), u"Admin"_s))
            << prompt.lastText().toStdString();
        QSqlQuery row = db().exec(u"SELECT MinStavDg, DavkaDg, StavDg, TypOdectu, Kdo FROM "
                                  "DGoOdecty WHERE Diagnostika = ?"_s,
                                  {c.code});
        ASSERT_TRUE(row.next());
        EXPECT_DOUBLE_EQ(row.value(0).toDouble(), c.previous);
        EXPECT_DOUBLE_EQ(row.value(1).toDouble(), c.increment);
        EXPECT_DOUBLE_EQ(row.value(2).toDouble(), c.state);
        EXPECT_EQ(row.value(4).toString(), u"Admin"_s);
        // The state row is found by machine and diagnostic together, as DGoStavy holds a row for
        // each such pair.
        QSqlQuery state = db().exec(
            u"SELECT StavDg, DatCasOdectu FROM DGoStavy WHERE EvidCislo = ? AND Diagnostika = ?"_s,
            {u"A1"_s, c.code});
        ASSERT_TRUE(state.next());
        EXPECT_DOUBLE_EQ(state.value(0).toDouble(), c.state);
        EXPECT_EQ(state.value(1).toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(14, 30)));
    }
    // The machine's own diagnostic is left alone.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DenikDg"_s).toInt(), 0);
    // Still the 100 from SetUp: saving a further diagnostic must not touch the state kept on the
    // machine.
    EXPECT_DOUBLE_EQ(scalar(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'A1'"_s).toDouble(), 100);
}

TEST_P(DiagnosticReadingTest, RefusalsAndFailuresStoreNothing)
{
    // The common beginning of the failure texts. What comes after the line break depends on the
    // cause, so the checks below compare only the start.
    const QString failed = u"Diagnostiku se nepodařilo zapsat!\r\n"_s;
    // Nothing asked: missing entries.
    loadA1();
    // Each entry lacks one thing: the machine, the diagnostic (-1 is no position in the list), the
    // date and the value. A single space counts as no value.
    for (const DiagnosticReading::Entry &missing :
         {DiagnosticReading::Entry{{}, 0, QDate(2024, 5, 2), QTime(14, 30), u"1"_s},
          DiagnosticReading::Entry{u"A1"_s, -1, QDate(2024, 5, 2), QTime(14, 30), u"1"_s},
          DiagnosticReading::Entry{u"A1"_s, 0, QDate(), QTime(14, 30), u"1"_s},
          DiagnosticReading::Entry{u"A1"_s, 0, QDate(2024, 5, 2), QTime(14, 30), u" "_s}}) {
        EXPECT_FALSE(reading->save(missing, u"Admin"_s));
        EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněné všechny požadované údaje!"_s);
    }
    // The wrong decimal separator of the device's format.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // The value is not turned down with the missing entries above: the question is answered with
    // Yes, and the number then fails to read. The message repeats what was typed.
    EXPECT_FALSE(reading->save(entry(0, u"130.5"_s), u"Admin"_s));
    EXPECT_TRUE(prompt.lastText().startsWith(failed)) << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().contains(u"130.5"_s));

    // The state's update fails after the reading row was written.
    for (const auto &[diagnostic, table] :
         QList<std::pair<int, QString>>{{0, u"Stroje"_s}, {1, u"DGoStavy"_s}}) {
        // Position 0 keeps its state in Stroje and position 1 in DGoStavy, so the failure is set
        // on the table that the save in this round will update.
        handheldtest::forceFailure(db(), GetParam(), table, u"UPDATE"_s);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_FALSE(reading->save(entry(diagnostic, u"1"_s), u"Admin"_s));
        EXPECT_TRUE(prompt.lastText().startsWith(failed)) << prompt.lastText().toStdString();
        // Lifted within the round, so the next one meets only its own failure.
        handheldtest::allowAgain(db(), GetParam(), table);
    }
    // The reading goes in before the state is updated, so a count above 0 would mean that the
    // first write was kept without the second.
    EXPECT_EQ(readings(), 0);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'A1'"_s).toDouble(), 100);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT StavDg FROM DGoStavy WHERE Diagnostika = 'D2'"_s).toDouble(),
                     10);
    // "No" asks nothing more.
    prompt.queueAnswer(core::Prompt::Answer::No);
    // The forced failures are lifted by now, so it is the answer No alone that keeps this valid
    // entry from being stored.
    EXPECT_FALSE(reading->save(entry(0, u"1"_s), u"Admin"_s));
    EXPECT_EQ(readings(), 0);
}

TEST_P(DiagnosticReadingTest, TheServiceHoldsAReadingToHisMachinesAndHisName)
{
    // Novák's rights reach the machines A*: B1 is not his, nor another's name.
    auto novak = loggedIn(u"Novak"_s, u"Heslo1"_s);
    using Kind = handheld::remote::RemoteField::Kind;
    using handheld::remote::assigned;
    // Returns the error's text, empty when the row was accepted. Machine and name are the
    // parameters, as those are the two things the service checks here.
    const auto insert = [&](const QString &machine, const QString &kdo) {
        handheld::remote::RecordWriter writer;
        writer.updateTableName = u"DenikDg"_s;
        writer.primaryKey = u"EvidCislo;PorOdectu;CisDavky"_s;
        return errorOf([&] {
            writer.postInsert(*novak,
                              {assigned(u"EvidCislo"_s, Kind::Text, machine),
                               assigned(u"TypOdectu"_s, Kind::Text, u"Stav"_s),
                               assigned(u"DavkaDg"_s, Kind::Number, 1),
                               assigned(u"StavDg"_s, Kind::Number, 1),
                               assigned(u"DatOdectu"_s, Kind::Date, QDate(2024, 5, 2)),
                               assigned(u"Kdo"_s, Kind::Text, kdo)});
        });
    };
    // This call has the right name and the wrong machine, the next one the reverse, so each of the
    // two rules is tested alone.
    EXPECT_FALSE(insert(u"B1"_s, u"Novak"_s).isEmpty());
    EXPECT_FALSE(insert(u"A1"_s, u"Admin"_s).isEmpty());
    EXPECT_EQ(readings(), 0);
    // The login is Novak and the row says novak: the names are compared without regard to case.
    EXPECT_EQ(insert(u"A1"_s, u"novak"_s), QString());
    EXPECT_EQ(readings(), 1);
    // His further diagnostics are those of his machines only.
    EXPECT_EQ(novak->query(u"tblDGoStavy"_s, {{u"EvidCislo"_s, u"B1"_s}}).count(), 0);
    EXPECT_EQ(novak->query(u"tblDGoStavy"_s, {{u"EvidCislo"_s, u"A1"_s}}).count(), 2);
}

VELMARIS_INSTANTIATE_BACKENDS(DiagnosticReadingTest);

} // namespace
