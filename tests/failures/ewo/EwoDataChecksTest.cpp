/*
 * Runs the three bulk checks of EwoDataChecks (modules, dates and minutes) against real tables and
 * reads the results back with plain SQL. Each test fills EWO, and where needed Udrzby or Hlaseni,
 * queues the answers the run will ask for, calls one check and compares its return value with the
 * rows. A sheet and its maintenance record meet through machine, kind and ProfPC, which the
 * helpers fill in alike. The return value is the number of sheets counted as changed, or -1 when
 * the run was declined or stopped.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "core/app/ScriptedPrompt.h"
#include "core/log/VypisLog.h"
#include "failures/ewo/EwoDataChecks.h"

using namespace Qt::StringLiterals;
using failures::ewo::EwoDataChecks;

namespace {

// Times fall in March 2024, so at(15, 8, 0) is 15 March 2024, 08:00.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute, second));
}

// Sheets of machine L-01, kind PORUCHA, numbered by ProfPC; maintenance
// records with the same key where a test adds them.
class EwoDataChecksTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::makeTables(db(), {u"EWO"_s, u"Hlaseni"_s, u"Udrzby"_s});
    }

    // The key columns are inserted last and override whatever the caller passed. PorHlas is
    // different: it defaults to the sheet number, but a given value stays, even 0.
    void sheet(int number, QVariantMap values = {}, const QString &machine = u"L-01"_s)
    {
        values.insert(u"EvidCisloStroje"_s, machine);
        values.insert(u"DruhUdrzby"_s, u"PORUCHA"_s);
        values.insert(u"ProfPC"_s, number);
        if (!values.contains(u"PorHlas"_s))
            values.insert(u"PorHlas"_s, number);
        insertRow(u"EWO"_s, values);
    }
    // Unlike sheet(), this leaves PorHlas unset unless the caller gives it; Datum falls back to
    // midnight on 1 March.
    void record(int number, QVariantMap values)
    {
        values.insert(u"EvidCisloStroje"_s, u"L-01"_s);
        values.insert(u"DruhUdrzby"_s, u"PORUCHA"_s);
        values.insert(u"ProfPC"_s, number);
        values.insert(u"NazevStroje"_s, u"Lis"_s);
        if (!values.contains(u"Datum"_s))
            values.insert(u"Datum"_s, at(1, 0, 0));
        insertRow(u"Udrzby"_s, values);
    }
    int count(const QString &table)
    {
        return db().scalar(u"SELECT COUNT(*) FROM "_s + table).toInt();
    }
    // The field name is pasted into the SQL and only the number is bound, so pass column names
    // alone. The machine is not in the condition, so sheet numbers must be unique within a test.
    QVariant of(int number, const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM EWO WHERE ProfPC = ?"_s, {number});
    }

    core::ScriptedPrompt prompt;
};

// Sheet 1 differs from its record, sheet 2 already agrees and sheet 3 has no record. The result is
// 1 although two log lines appear, because the report's change is logged but not counted, and
// neither is the cost centre filled in on sheet 2.
TEST_P(EwoDataChecksTest, ModulesComeFromTheRecordsAndReachTheReport)
{
    sheet(1, {{u"KodModul"_s, u"OLD"_s}});
    sheet(2, {{u"KodModul"_s, u"M2"_s}});
    sheet(3);
    record(
        1,
        {{u"KodModul"_s, u"NEW"_s}, {u"NazevModul"_s, u"Nový"_s}, {u"NaklStredisko"_s, u"S1"_s}});
    record(2, {{u"KodModul"_s, u"M2"_s}, {u"NaklStredisko"_s, u"S2"_s}});
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 1}, {u"EvidCislo"_s, u"L-01"_s}, {u"KodModul"_s, u"OLD"_s}});
    core::log::VypisLog log;
    EXPECT_EQ(EwoDataChecks(db(), prompt).modules(log), 1);
    EXPECT_EQ(of(1, u"KodModul"_s).toString(), u"NEW"_s);
    EXPECT_EQ(of(1, u"NazevModul"_s).toString(), u"Nový"_s);
    EXPECT_EQ(of(2, u"NaklStredisko"_s).toString(), u"S2"_s)
        << "written even when the module agrees";
    EXPECT_EQ(db().scalar(u"SELECT KodModul FROM Hlaseni WHERE PorHlas = 1"_s).toString(),
              u"NEW"_s);
    EXPECT_EQ(log.lines(),
              (QStringList{u"1. PorHlas=1 změna (EWO) KodModul z \"OLD\" na \"NEW\""_s,
                           u"1. PorHlas=1 změna (HLASENI) KodModul z \"OLD\" na \"NEW\""_s}));
    EXPECT_TRUE(prompt.texts().isEmpty()) << "no question";
}

// The downtime is divided by seven in whole minutes and the last phase takes the remainder: 100 /
// 7 gives 14, six phases use 84, and 16 are left. From 08:00 the seventh phase therefore starts at
// 09:24 and production at 09:40.
TEST_P(EwoDataChecksTest, PhaseTimesSpreadTheDowntimeInSevenSteps)
{
    sheet(1, {{u"ProstojMin"_s, 100}, {u"ZavolaniCas"_s, at(15, 8, 0)}});
    sheet(2);                                                           // no source: left alone
    sheet(3, {{u"ZacPoruchy"_s, at(15, 6, 0)}, {u"ProstojMin"_s, 50}}); // filled already
    // This sheet has neither a call time nor a downtime, so everything must come from record 4:
    // report 77, 70 minutes, and a start joined from the date 16 March and the time 09:00.
    sheet(4, {{u"PorHlas"_s, 0}});
    record(4,
           {{u"PorHlas"_s, 77},
            {u"TrvaniMin"_s, 70},
            {u"Datum"_s, at(16, 0, 0)},
            {u"Zacatek"_s, QTime(9, 0)}});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Sheets 1 and 4 are the two that count.
    EXPECT_EQ(EwoDataChecks(db(), prompt).dates(), 2);
    const QStringList phases{u"ZacPoruchy"_s, u"PrevPoruchy"_s, u"ZacDiag"_s,    u"Demontaz"_s,
                             u"Vyskladnen"_s, u"Montaz"_s,      u"StartStroje"_s};
    for (int n = 0; n < phases.size(); ++n)
        EXPECT_EQ(of(1, phases.at(n)).toDateTime(), at(15, 8, 0).addSecs(14 * 60 * n))
            << phases.at(n).toStdString();
    EXPECT_EQ(of(1, u"StartVyr"_s).toDateTime(), at(15, 9, 40))
        << "the last phase lasts 16 minutes";
    EXPECT_TRUE(of(2, u"ZacPoruchy"_s).isNull());
    EXPECT_TRUE(of(3, u"StartVyr"_s).isNull());
    EXPECT_EQ(of(4, u"PorHlas"_s).toInt(), 77);
    EXPECT_EQ(of(4, u"ZacPoruchy"_s).toDateTime(), at(16, 9, 0));
    EXPECT_EQ(of(4, u"Datum"_s).toDateTime(), at(16, 0, 0));
    EXPECT_EQ(of(4, u"ProstojMin"_s).toInt(), 70);
}

// The first pass answers No and both sheets stay; the second answers Yes and only sheet 2 is left.
// The second question must state how many sheets would go, here 1.
TEST_P(EwoDataChecksTest, SheetsWithoutAMachineGoOnlyAfterTheQuestion)
{
    sheet(1, {}, u""_s);
    sheet(2);
    for (const auto answer : {core::Prompt::Answer::No, core::Prompt::Answer::Yes}) {
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes); // "Chcete opravdu spustit?"
        prompt.queueAnswer(answer);
        EwoDataChecks(db(), prompt).dates();
        const QStringList texts = prompt.texts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_TRUE(texts.at(1).contains(u": 1 "_s)) << texts.at(1).toStdString();
        EXPECT_EQ(count(u"EWO"_s), answer == core::Prompt::Answer::Yes ? 1 : 2);
    }
    // Declined at the start: nothing at all.
    sheet(3, {}, u""_s);
    // Sheet 3 has no machine either, yet it survives: with sheet 2 it makes the two rows expected
    // below.
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_EQ(EwoDataChecks(db(), prompt).dates(), -1);
    EXPECT_EQ(count(u"EWO"_s), 2);
}

// Each length is the distance to the next phase time: dismantling 08:30 to 09:00 is 30, stock
// 09:00 to 09:20 is 20, assembly 09:20 to 10:00 is 40. The diagnosis runs from PrevPoruchy to
// Demontaz; with the 40 seconds kept it would be 29 whole minutes instead of 30.
TEST_P(EwoDataChecksTest, PhaseMinutesFromThePhaseTimes)
{
    sheet(1,
          {{u"PrevPoruchy"_s, at(15, 8, 0, 40)},
           {u"Demontaz"_s, at(15, 8, 30)},
           {u"Vyskladnen"_s, at(15, 9, 0)},
           {u"Montaz"_s, at(15, 9, 20)},
           {u"StartStroje"_s, at(15, 10, 0)}});
    sheet(2);                                                                    // no phases: all 0
    // One negative length, here 10:00 minus 11:00, leaves the whole sheet unwritten, so its other
    // minutes stay null instead of becoming 0.
    sheet(3, {{u"Montaz"_s, at(15, 11, 0)}, {u"StartStroje"_s, at(15, 10, 0)}}); // negative
    sheet(4, {{u"ZacDiagMin"_s, 5}});                                            // filled already
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(EwoDataChecks(db(), prompt).minutes(), 2);
    EXPECT_EQ(of(1, u"ZacDiagMin"_s).toInt(), 30) << "the takeover's seconds are dropped";
    EXPECT_EQ(of(1, u"DemontazMin"_s).toInt(), 30);
    EXPECT_EQ(of(1, u"VyskladnenMin"_s).toInt(), 20);
    EXPECT_EQ(of(1, u"MontazMin"_s).toInt(), 40);
    EXPECT_EQ(of(2, u"MontazMin"_s).toInt(), 0);
    EXPECT_FALSE(of(2, u"ZacDiagMin"_s).isNull());
    EXPECT_TRUE(of(3, u"ZacDiagMin"_s).isNull());
    EXPECT_TRUE(of(4, u"DemontazMin"_s).isNull());
}

TEST_P(EwoDataChecksTest, AStoppedRunKeepsWhatItWrote)
{
    sheet(1);
    sheet(2);
    int calls = 0;
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // The callback returns true on its first call and false on its second, which stops the run
    // after one sheet. That sheet's minutes must remain although the result is -1.
    EXPECT_EQ(EwoDataChecks(db(), prompt, [&calls](int) { return ++calls < 2; }).minutes(), -1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM EWO WHERE ZacDiagMin IS NOT NULL"_s).toInt(), 1);
}

// Value-parameterized tests run only once they are instantiated; this line supplies the backends.
VELMARIS_INSTANTIATE_BACKENDS(EwoDataChecksTest);

} // namespace
