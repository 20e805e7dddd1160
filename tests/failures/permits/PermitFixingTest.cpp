/*
 * Fixes a permit, which turns its reports into maintenance records with crew, professions and
 * invoice lines and postpones the reports, and checks the tables afterwards. The work is all or
 * nothing: a refused permit, or a failure halfway, has to leave the rows of SetUp as they were.
 * That is why the tests compare row counts with those SetUp made. Further tests fix the same
 * permit over a second connection and check how the sequence number of a record is found.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/permits/PermitFixing.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using failures::permits::PermitFixing;

namespace {

// Permit 1 (TypOpr1 "EL", TypOpr2 "A7") with reports 11 and 12 on machine
// L-01 and report 13 that has a record already; workers 7 (profession
// "ELE") and 8 (none); partners 3 and 4, 4 with its invoice head. The user
// NOVAK (code 5) repairs by default as kind "OPR" (profession "MECH").
class PermitFixingTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::makeTables(db(),
                                {u"Hlaseni"_s, u"PovolenkyHlas"_s, u"PovolenkyHlasJou"_s,
                                 u"PovolenkyHlasPrac"_s, u"PovolenkyHlasPartneri"_s,
                                 u"Pracovnici"_s, u"UisParam"_s, u"StupneUdrzby"_s,
                                 u"StupneUdrzbyProfs"_s, u"Plan"_s, u"Udrzby"_s, u"UdrzbyProfs"_s,
                                 u"UdrzbyPrac"_s, u"FEXTNH"_s, u"FEXTNR"_s, u"Stroje"_s});
        // The number is left to the database; as the first row it becomes 1, the number the
        // reports, workers and partners below refer to.
        insertRow(u"PovolenkyHlas"_s,
                  {{u"KdoZalozil"_s, u"NOVAK"_s},
                   {u"KdyZalozil"_s, clock.now()},
                   {u"JeFix"_s, false},
                   {u"JeOdfix"_s, false},
                   {u"TypOpr1"_s, u"EL"_s},
                   {u"TypOpr2"_s, u"A7"_s},
                   {u"PocHlas"_s, 3}});
        for (int number : {11, 12, 13})
            insertRow(u"Hlaseni"_s,
                      {{u"PorHlas"_s, number},
                       {u"EvidCislo"_s, u"L-01"_s},
                       {u"Nazev"_s, u"Lis"_s},
                       {u"Kdy"_s, QDateTime(QDate(2024, 5, 2), QTime(6, 15, 40))},
                       {u"Popis"_s, u"Teče olej"_s},
                       {u"CisPovolenky"_s, 1}});
        // This record has two uses: it keeps report 13 from getting another one, and its sequence
        // 9 lies above the plan's 7, so the next number has to follow the records.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, 9},
                   {u"PorHlas"_s, 13}});
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"PC"_s, 7},
                   {u"JeVynech"_s, false}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Dvořák"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"KodProfs"_s, u"ELE"_s}});
        // No profession is given, so fixing has to find one for this worker elsewhere.
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 8}, {u"Prijmeni"_s, u"Malá"_s}, {u"Jmeno"_s, u"Eva"_s}});
        for (int worker : {7, 8})
            insertRow(u"PovolenkyHlasPrac"_s, {{u"CisPovolenky"_s, 1}, {u"OsobniCislo"_s, worker}});
        for (int partner : {3, 4})
            insertRow(u"PovolenkyHlasPartneri"_s,
                      {{u"CisPovolenky"_s, 1}, {u"Dodavatel"_s, partner}});
        // Partner 4 has a head before the fixing, so only partner 3 may get a new one.
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, u"4"_s},
                   {u"VS"_s, u"4"_s},
                   {u"Castka"_s, 0},
                   {u"Datum"_s, QDate(2024, 1, 2)},
                   {u"Dodavatel"_s, 4}});
        // The user's default kind of repair. The code 5 has to be the one that fixing() passes,
        // otherwise no kind is found and the permit is refused.
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"ImplOsOpr"_s, u"OPR"_s}});
        // The kind's own profession, MECH, is what a worker without one is put under.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"OPR"_s},
                   {u"Interval"_s, 0},
                   {u"RidU"_s, u"O"_s},
                   {u"ZodProfese"_s, u"MECH"_s}});
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"OPR"_s}, {u"KodProfs"_s, u"MECH"_s}, {u"PocPrac"_s, 1}});
    }

    // The code finds the user's default kind, the login is written to the records, and login and
    // full name together form the stamp "NOVAK(Jan Novák)" in the report.
    PermitFixing fixing() { return PermitFixing(db(), clock, {5, u"NOVAK"_s, u"Jan Novák"_s}); }
    QVariant value(const QString &sql) { return db().scalar(sql); }
    // The query has no condition because the fixture holds a single permit.
    bool fixed() { return value(u"SELECT JeFix FROM PovolenkyHlas"_s).toBool(); }

    core::FixedClock clock{QDateTime(QDate(2024, 5, 6), QTime(7, 30))};
};

TEST_P(PermitFixingTest, RecordsForReportsWithoutOneWithCrewAndInvoiceLines)
{
    // The result is the number of records made: three reports less number 13, which has one.
    EXPECT_EQ(fixing().fix(1), 2);
    EXPECT_TRUE(fixed());
    // Plan PC 7, records up to 9: the next are 10 and 11.
    QSqlQuery records = db().exec(
        u"SELECT PorHlas, ProfPC, JeNP, TypOpr2, Partner, Zapsal FROM Udrzby WHERE PorHlas <> 13 "
        "ORDER BY PorHlas"_s);
    // Pairs of report and expected sequence. The numbers go up within one fixing, so the second
    // record has to take the first into account: 9 + 1 for report 11, then 10 + 1 for report 12.
    for (const auto &[report, sequence] : {std::pair{11, 10}, std::pair{12, 11}}) {
        ASSERT_TRUE(records.next());
        EXPECT_EQ(records.value(0).toInt(), report);
        EXPECT_EQ(records.value(1).toInt(), sequence);
        EXPECT_TRUE(records.value(2).toBool());
        EXPECT_EQ(records.value(3).toString(), u"A7"_s);
        // The permit has partners 3 and 4, but the record holds one, here 3; both get their
        // invoice lines.
        EXPECT_EQ(records.value(4).toInt(), 3);
        EXPECT_EQ(records.value(5).toString(), u"NOVAK"_s);
    }
    // One head added (3); one zero line per partner per record.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM FEXTNH"_s).toInt(), 2);
    // Two records times two partners make four lines.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM FEXTNR"_s).toInt(), 4);
    // The lines of both records go under the one head of partner 4 and are numbered on, so the
    // highest number is 2.
    EXPECT_EQ(value(u"SELECT MAX(Por) FROM FEXTNR WHERE ICF = '4'"_s).toInt(), 2);
    // The worker without a profession is under the kind's profession.
    EXPECT_EQ(value(u"SELECT KodProfs FROM UdrzbyPrac WHERE OsobniCislo = 8 AND ProfPC = 10"_s)
                  .toString(),
              u"MECH"_s);
    // One row for ELE from worker 7 and one for MECH, from the kind and worker 8.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE ProfPC = 10"_s).toInt(), 2);
    // The kind asks for one MECH and worker 8 is put under MECH as well; the number of workers
    // still comes to 1, not 2.
    EXPECT_EQ(
        value(u"SELECT PocPrac FROM UdrzbyProfs WHERE ProfPC = 10 AND KodProfs = 'MECH'"_s).toInt(),
        1);
    // Counted, with nothing spent yet: 0, not empty.
    for (const QString &cost : {u"IntNaklady"_s, u"ProstojNaklady"_s}) {
        // toLongLong() gives 0 for an empty value too, so the check for null is what tells a
        // stored 0 from nothing.
        const QVariant stored =
            value(u"SELECT %1 FROM Udrzby WHERE ProfPC = 10 AND PorHlas = 11"_s.arg(cost));
        EXPECT_FALSE(stored.isNull()) << cost.toStdString();
        EXPECT_EQ(stored.toLongLong(), 0) << cost.toStdString();
    }
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Hodiny FROM UdrzbyProfs WHERE ProfPC = 10 AND KodProfs = 'MECH'"_s)
            .toDouble(),
        0.0);
    // Postponed with the stamp; the report with a record untouched.
    EXPECT_TRUE(value(u"SELECT Odsunuto FROM Hlaseni WHERE PorHlas = 11"_s).toBool());
    // The stamp is added after the old text, not put in its place. The start and the end are
    // compared, while the part between them is left unchecked.
    const QString description = value(u"SELECT Popis FROM Hlaseni WHERE PorHlas = 11"_s).toString();
    EXPECT_TRUE(description.startsWith(u"Teče olej\n\r------------------- "_s))
        << description.toStdString();
    EXPECT_TRUE(description.endsWith(u", NOVAK(Jan Novák) [Odsunuto] -------------------"_s));
    EXPECT_FALSE(value(u"SELECT Odsunuto FROM Hlaseni WHERE PorHlas = 13"_s).toBool());
    EXPECT_EQ(value(u"SELECT Popis FROM Hlaseni WHERE PorHlas = 13"_s).toString(), u"Teče olej"_s);
}

TEST_P(PermitFixingTest, ARefusedPermitStaysUnfixed)
{
    // Each row spoils one thing that fixing needs, with the message the user is to get for it.
    struct Case
    {
        const char *name;
        QString sql;
        QString message;
    } cases[] = {
        {"no level 2", u"UPDATE PovolenkyHlas SET TypOpr2 = NULL"_s, u"Vyplňte TypOpr2"_s},
        {"no default kind", u"UPDATE UisParam SET ImplOsOpr = NULL"_s,
         u"Osobní kód opravy není v uživ.parametrech zadán!!!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(c.sql);
        // The exception is caught by hand because its text is compared; the line after the call is
        // reached only if the permit was not refused.
        try {
            fixing().fix(1);
            ADD_FAILURE() << "fixed";
        } catch (const core::data::DatasetError &error) {
            EXPECT_EQ(error.text(), c.message);
        }
        EXPECT_FALSE(fixed());
        // One record and one invoice head are what SetUp inserted, so the refusal wrote neither.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 1);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM FEXTNH"_s).toInt(), 1);
        // Both values are put back after every round, whichever was spoiled; otherwise the second
        // case would be refused for the missing TypOpr2 and show the wrong message.
        db().exec(u"UPDATE PovolenkyHlas SET TypOpr2 = 'A7'"_s);
        db().exec(u"UPDATE UisParam SET ImplOsOpr = 'OPR'"_s);
    }
}

TEST_P(PermitFixingTest, AFailureOnTheSecondRecordWritesNothing)
{
    PermitFixing failing = fixing();
    // The hook gets the number of records written so far. Throwing at 2 means that the first
    // record is already complete, so the checks below show that it is taken back too, not just the
    // second.
    failing.afterRecord = [](int written) {
        if (written == 2)
            throw core::data::DatasetError(u"disk full"_s);
    };
    EXPECT_THROW(failing.fix(1), core::data::DatasetError);
    EXPECT_FALSE(fixed());
    // The counts are those of SetUp again: one record, no crew, one invoice head and no lines.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyPrac"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM FEXTNH"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM FEXTNR"_s).toInt(), 0);
    EXPECT_FALSE(value(u"SELECT Odsunuto FROM Hlaseni WHERE PorHlas = 11"_s).toBool());
}

TEST_P(PermitFixingTest, ASecondWorkstationFindsThePermitFixed)
{
    // The second connection is opened before the permit is fixed, so its fixing has to look at the
    // current state in the database.
    std::unique_ptr<core::db::Connection> second = openSecond(5000);
    fixing().fix(1);
    try {
        // A separate object on the other connection shares nothing with the first but the database
        // and the clock.
        PermitFixing(*second, clock, {5, u"NOVAK"_s, {}}).fix(1);
        ADD_FAILURE() << "fixed twice";
    } catch (const core::data::DatasetError &error) {
        EXPECT_EQ(error.text(), u"Povolenka č. 1 je již fixována."_s);
    }
    // One record from SetUp and two from the first fixing; a second pass must not add more.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 3);
}

TEST_P(PermitFixingTest, TheSequenceIsOneAboveThePlanAndTheRecords)
{
    // The expected number is the higher of plan and records plus one, with a missing row counting
    // as 0: 7 and 9 give 10, 7 and 5 give 8, and neither gives 1. Rows are not cleared between
    // rounds, so every case has a machine of its own.
    struct Case
    {
        QString machine;
        int planned;  // 0: no plan row
        int recorded; // 0: no record
        int expected;
    } cases[] = {
        {u"A-1"_s, 7, 9, 10}, {u"A-2"_s, 7, 5, 8}, {u"A-3"_s, 0, 0, 1},
        {u"A-4"_s, 0, 4, 5},  {u"A-5"_s, 3, 0, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.machine.toStdString());
        if (c.planned)
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, c.machine},
                       {u"Nazev"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"PC"_s, c.planned},
                       {u"JeVynech"_s, false}});
        // A skipped plan row and another kind's record do not count.
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, c.machine},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"PC"_s, 50},
                   {u"JeVynech"_s, true}});
        // The numbers 50 and 60 lie above all the real ones, so counting either row by mistake
        // would give 51 or 61 and fail the case.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, c.machine},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"K3"_s},
                   {u"ProfPC"_s, 60}});
        if (c.recorded)
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, c.machine},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"ProfPC"_s, c.recorded}});
        // Asks for the number directly, without a permit, so the kind is passed in instead of
        // being taken from the user's settings.
        EXPECT_EQ(fixing().nextSequence(c.machine, u"OPR"_s), c.expected);
    }
}

// Tests written with TEST_P run only once the suite is given its parameters, which is done here.
VELMARIS_INSTANTIATE_BACKENDS(PermitFixingTest);

} // namespace
