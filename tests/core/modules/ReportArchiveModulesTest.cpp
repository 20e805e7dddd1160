/*
 * Tests the calculated and lookup fields, the row filters and the guarded delete of the report,
 * plan and archive modules. SetUp creates the common tables and registers the modules; a test that
 * needs more tables creates them before it asks for its module. The tests then insert rows, open a
 * cursor, move it to a machine or record and compare the fields. Lookups are checked both ways: a
 * known code gives the name and a missing one leaves the field null, which is not the same as zero
 * or false.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/data/Field.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMplan.h"
#include "core/modules/TDMrep.h"
#include "core/services/Money.h"

#include <QDateTime>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// The modules as the program creates them, over the tables these cases read.
class ReportArchiveModulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"Dokumenty"_s, u"TestZaznam"_s});
        registerCoreModules(*modules);
    }

    // The number also serves as the name. Both are set after values is copied, so they win over
    // the same keys in it.
    void insertMachine(const QString &number, const QVariantMap &values)
    {
        QVariantMap row = values;
        row[u"EvidCislo"_s] = number;
        row[u"Nazev"_s] = number;
        insertRow(u"Stroje"_s, row);
    }
};

// The next diagnostic is the last reading plus the period, and what remains is that sum less the
// current state. Two cursors in different modules have to agree on it.
TEST_P(ReportArchiveModulesTest, MachineCursorsGiveTheDueDiagnosticOnlyForANamedKindWithAReading)
{
    // 100 + 50 = 150 is due, and at a state of 120 there are 30 left.
    insertMachine(u"A"_s,
                  {{u"UdrDg1"_s, u"Mth"_s},
                   {u"PoslDg1"_s, 100.0},
                   {u"PerDg1"_s, 50.0},
                   {u"StavDg"_s, 120.0}});
    // A last reading of -1 counts as no reading, so nothing is calculated.
    insertMachine(
        u"B"_s,
        {{u"UdrDg1"_s, u"Mth"_s}, {u"PoslDg1"_s, -1.0}, {u"PerDg1"_s, 50.0}, {u"StavDg"_s, 120.0}});
    // The numbers are those of machine A, but UdrDg1 is not set, so both fields stay empty.
    insertMachine(u"C"_s, {{u"PoslDg1"_s, 100.0}, {u"PerDg1"_s, 50.0}, {u"StavDg"_s, 120.0}});
    // Zero is a real reading, unlike -1: 0 + 10 = 10 is due, and at a state of 4 there are 6 left.
    insertMachine(
        u"D"_s,
        {{u"UdrDg1"_s, u"Mth"_s}, {u"PoslDg1"_s, 0.0}, {u"PerDg1"_s, 10.0}, {u"StavDg"_s, 4.0}});

    struct Case
    {
        QString machine;
        QVariant newDg;
        QVariant remaining;
    };
    // The empty values stand for null fields; a calculated 0 would not equal them.
    const Case cases[] = {
        {u"A"_s, 150.0, 30.0},
        {u"B"_s, {}, {}},
        {u"C"_s, {}, {}},
        {u"D"_s, 10.0, 6.0},
    };
    for (core::data::TableDataset *machines :
         {&modules->get<TDMrep>().fftStrojeAll, &modules->get<TDMplan>().fftStroje}) {
        machines->open();
        for (const Case &c : cases) {
            SCOPED_TRACE(machines->name().toStdString() + " " + c.machine.toStdString());
            ASSERT_TRUE(machines->findKey({c.machine}));
            EXPECT_EQ((*machines)[u"NewDg1"_s].value(), c.newDg);
            EXPECT_EQ((*machines)[u"ZbyvaDg1"_s].value(), c.remaining);
        }
    }
}

// The text is the machine number, followed by a line break and the document's path when a matching
// document exists.
TEST_P(ReportArchiveModulesTest, QrTextHasTheWebLinkOnlyWithAWebQrDocument)
{
    struct Case
    {
        QString machine;
        QString fileName;
        QString description;
        QString expected;
    };
    // M2 shows that letter case is ignored in both the file name and the description. M3 and M4
    // each match in one of the two, which is not enough, and M5 has no document.
    const Case cases[] = {
        {u"M1"_s, u"web"_s, u"QR"_s, u"M1\r\nhttps://plant/m1"_s},
        {u"M2"_s, u"WEB"_s, u"qr"_s, u"M2\r\nhttps://plant/m2"_s},
        {u"M3"_s, u"web"_s, u"manual"_s, u"M3"_s},
        {u"M4"_s, u"photo"_s, u"QR"_s, u"M4"_s},
        {u"M5"_s, {}, {}, u"M5"_s},
    };
    for (const Case &c : cases) {
        insertMachine(c.machine, {});
        // An empty file name means a machine without any document row.
        if (!c.fileName.isEmpty())
            insertRow(u"Dokumenty"_s,
                      {{u"EvidCisloStroje"_s, c.machine},
                       {u"FileName"_s, c.fileName},
                       {u"FilePopis"_s, c.description},
                       {u"FilePath"_s, QString(u"https://plant/"_s + c.machine.toLower())}});
    }
    // Another machine's QR document does not count.
    insertRow(u"Dokumenty"_s,
              {{u"EvidCisloStroje"_s, u"M9"_s},
               {u"FileName"_s, u"web"_s},
               {u"FilePopis"_s, u"QR"_s},
               {u"FilePath"_s, u"https://plant/m9"_s}});

    auto &machines = modules->get<TDMrep>().fftStrojeAll;
    machines.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.machine.toStdString());
        ASSERT_TRUE(machines.findKey({c.machine}));
        EXPECT_EQ(machines[u"QRurl"_s].asString(), c.expected);
    }
}

TEST_P(ReportArchiveModulesTest, BenchmarkResultsShowOnlyFinishedRuns)
{
    // A time sum of zero marks a run that is not finished, so this row must stay hidden.
    insertRow(u"TestZaznam"_s,
              {{u"Por"_s, 1}, {u"CasSum"_s, 0.0}, {u"PopisPC"_s, QString(120, u'x')}});
    insertRow(u"TestZaznam"_s,
              {{u"Por"_s, 2},
               {u"CasSum"_s, 1.25},
               {u"PopisPC"_s, QString(120, u'y')},
               {u"PopisTestu"_s, u"ping"_s}});
    auto &runs = modules->get<TDMarchiv>().tblTestZaznam;
    runs.open();
    runs.first();
    ASSERT_FALSE(runs.eof());
    EXPECT_EQ(runs[u"Por"_s].asInt(), 2);
    // The 120 characters are cut to 100, while the shorter "ping" below comes through whole.
    EXPECT_EQ(runs[u"PopisPC100"_s].asString(), QString(100, u'y'));
    EXPECT_EQ(runs[u"PopisTestu100"_s].asString(), u"ping"_s);
    // Reaching the end after one row proves that run 1 was filtered out and not merely sorted
    // behind run 2.
    runs.next();
    EXPECT_TRUE(runs.eof());
}

// One maintenance kind, one type and one worker feed the lookups of machine L-02; L-01 is the
// machine it is attached to and also the example with no maintenance date.
TEST_P(ReportArchiveModulesTest, ReportCursorsShowNamesDatesAndTotals)
{
    createTables({u"StupneUdrzby"_s, u"Typ1"_s, u"Typ2"_s, u"Pracovnici"_s, u"Udrzby"_s});
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Mazání"_s},
               {u"Interval"_s, 30},
               {u"ImplHodin"_s, 1.5},
               {u"DniPred"_s, 3},
               {u"Popis"_s, u"Mazání ložisek"_s}});
    insertRow(u"Typ1"_s, {{u"Typ1"_s, u"LIS"_s}, {u"Nazev"_s, u"Lisy"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 12}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    insertMachine(u"L-01"_s, {{u"JineEvidCislo"_s, u"X-1"_s}});
    // Typ2 holds a code that no row of the Typ2 table has, and the second maintenance is left
    // unnamed, so their lookups have nothing to find.
    insertMachine(u"L-02"_s,
                  {{u"PripojenK"_s, u"L-01"_s},
                   {u"Typ1"_s, u"LIS"_s},
                   {u"Typ2"_s, u"NIC"_s},
                   {u"NazevUdrzba1"_s, u"Mazání"_s},
                   {u"DatumUdrzba1"_s, QDateTime(QDate(2024, 5, 10), QTime())},
                   {u"Interval1"_s, 30},
                   {u"ZodOsobaStroj"_s, 12}});
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"L-02"_s},
               {u"NazevStroje"_s, u"L-02"_s},
               {u"DruhUdrzby"_s, u"Mazání"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2024, 5, 13), QTime())},
               {u"IntNaklady"_s, core::services::Money::fromString(u"100.25").toSqlValue()},
               {u"ExtNaklady"_s, core::services::Money::fromString(u"50").toSqlValue()},
               {u"MatNaklady"_s, core::services::Money::fromString(u"0.75").toSqlValue()}});

    auto &rep = modules->get<TDMrep>();
    rep.fftStrojeAll.open();
    ASSERT_TRUE(rep.fftStrojeAll.findKey({u"L-02"_s}));
    // Follows PripojenK to L-01 and shows that machine's other number, not L-01 itself.
    EXPECT_EQ(rep.fftStrojeAll[u"PripojenKjine"_s].asString(), u"X-1"_s);
    rep.fftStroje.open();
    ASSERT_TRUE(rep.fftStroje.findKey({u"L-02"_s}));
    EXPECT_EQ(rep.fftStroje[u"Typ1NazevLookUp"_s].asString(), u"Lisy"_s);
    EXPECT_TRUE(rep.fftStroje[u"Typ2NazevLookUp"_s].isNull()) << "an unknown code";
    // Both values come from the StupneUdrzby row whose name equals NazevUdrzba1: 1.5 from
    // ImplHodin and 3 from DniPred.
    EXPECT_DOUBLE_EQ(rep.fftStroje[u"TrvaniU1LookUp"_s].asFloat(), 1.5);
    EXPECT_EQ(rep.fftStroje[u"HlasitU1LookUp"_s].asInt(), 3);
    EXPECT_TRUE(rep.fftStroje[u"TrvaniU2LookUp"_s].isNull());
    // 10 May plus the interval of 30 days is 9 June.
    EXPECT_EQ(rep.fftStroje[u"DalsiP1calc"_s].asDateTime().date(), QDate(2024, 6, 9));
    // Worker 12 is shown surname first.
    EXPECT_EQ(rep.fftStroje[u"ZodOsobaStrojCalc"_s].asString(), u"Novák Jan"_s);
    EXPECT_TRUE(rep.fftStroje[u"ZodOsobaSafetyCalc"_s].isNull());
    ASSERT_TRUE(rep.fftStroje.findKey({u"L-01"_s}));
    EXPECT_TRUE(rep.fftStroje[u"DalsiP1calc"_s].isNull()) << "no date, no next date";

    rep.fftUdrzbyAll.open();
    // 100.25 + 50 + 0.75 = 151, compared as text to fix the four decimal places too.
    EXPECT_EQ(rep.fftUdrzbyAll[u"CelkNakladyCalc"_s].asMoney().toString(), u"151.0000"_s);
}

// Two archived records differ just in their number and planned date, so the date difference is
// tested with and without a plan while the other fields must come out the same.
TEST_P(ReportArchiveModulesTest, ArchivedMaintenanceShowsItsTotalsDifferencesAndNames)
{
    createTables({u"UdrzbyA"_s, u"StupneUdrzby"_s, u"TypOpr1"_s});
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Oprava"_s},
               {u"Interval"_s, 0},
               {u"Popis40"_s, u"Oprava stroje"_s},
               {u"JeEWO"_s, true}});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"MECH"_s}, {u"Nazev"_s, u"Mechanika"_s}});
    insertMachine(u"L-01"_s, {{u"Str02"_s, u"Třída A"_s}});
    // Amounts are given as text, so no binary rounding gets into the expected totals.
    const auto money = [](const char16_t *text) {
        return core::services::Money::fromString(QStringView(text)).toSqlValue();
    };
    struct Case
    {
        int pc;
        QVariant planned;
        QVariant difference;
    };
    // Done on 10 May against a plan of 6 May gives 4 days; without a plan the difference is null.
    const Case cases[] = {
        {1, QDateTime(QDate(2024, 5, 6), QTime()), 4},
        {2, QVariant(), QVariant()},
    };
    for (const Case &c : cases)
        insertRow(u"UdrzbyA"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, c.pc},
                   {u"TypOpr1"_s, u"MECH"_s},
                   {u"Datum"_s, QDateTime(QDate(2024, 5, 10), QTime())},
                   {u"DatumPlan"_s, c.planned},
                   {u"IntNaklady"_s, money(u"10.5")},
                   {u"ExtNaklady"_s, money(u"20")},
                   {u"MatNaklady"_s, money(u"3.25")},
                   {u"ProstojNaklady"_s, money(u"1")}});
    auto &records = modules->get<TDMarchiv>().fftUdrzbyA;
    records.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pc);
        // Both records share the machine and the maintenance kind, so the number is what tells
        // them apart.
        ASSERT_TRUE(records.locate(u"ProfPC"_s, {c.pc}));
        // 10.5 + 20 + 3.25 + 1 = 34.75; the downtime cost is part of the total.
        EXPECT_EQ(records[u"CelkNakladyCalc"_s].asMoney().toString(), u"34.7500"_s);
        EXPECT_EQ(records[u"RozdilDatumCalc"_s].value().isNull(), c.difference.isNull());
        // The null check comes first, because an empty difference read as a number could pass for
        // a real one.
        if (!c.difference.isNull()) {
            EXPECT_EQ(records[u"RozdilDatumCalc"_s].asInt(), c.difference.toInt());
        }
        EXPECT_TRUE(records[u"RozdilDatumPuvCalc"_s].isNull());
        EXPECT_EQ(records[u"Str02LookUp"_s].asString(), u"Třída A"_s);
        EXPECT_EQ(records[u"Popis40LookUp"_s].asString(), u"Oprava stroje"_s);
        EXPECT_TRUE(records[u"JeEWOLookUp"_s].asBool());
        EXPECT_EQ(records[u"NazevOpr1LookUp"_s].asString(), u"Mechanika"_s);
        EXPECT_TRUE(records[u"ZkratkaHlasLookUp"_s].isNull()) << "no failure report";
    }
}

// A single archived report draws its fields from the machine, the report type, the workers and the
// users.
TEST_P(ReportArchiveModulesTest, ArchivedReportsShowTheirMachineTypeAndPeople)
{
    createTables({u"HlaseniA"_s, u"TypHlas"_s, u"Pracovnici"_s, u"Uis"_s});
    insertMachine(u"L-01"_s, {{u"SKP"_s, u"28.41"_s}, {u"JeMimoProvoz"_s, true}});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"SMS"_s, true}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 12}, {u"Prijmeni"_s, u"Nová"_s}, {u"Jmeno"_s, u"Eva"_s}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 3}, {u"JMENOUIS"_s, u"NOVA"_s}, {u"CELEJMENO"_s, u"Eva Nová"_s}});
    // Kdo is written in lower case while the login is stored as NOVA, so the full name is found
    // regardless of case. No result type is given, which leaves its name null at the end.
    insertRow(u"HlaseniA"_s,
              {{u"PorHlas"_s, 41},
               {u"EvidCislo"_s, u"L-01"_s},
               {u"TypHlas"_s, u"P"_s},
               {u"Kdo"_s, u"nova"_s},
               {u"ZodOsobaSafety"_s, 12},
               {u"RozbTyp2"_s, u"B-el"_s}});
    auto &reports = modules->get<TDMarchiv>().nxHlaseniA;
    reports.open();
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports[u"SKPlookUp"_s].asString(), u"28.41"_s);
    EXPECT_TRUE(reports[u"JeMimoProvozLookUp"_s].asBool());
    EXPECT_EQ(reports[u"NazevTypHlasLookUp"_s].asString(), u"Porucha"_s);
    EXPECT_TRUE(reports[u"SMSLookUp"_s].asBool());
    EXPECT_EQ(reports[u"KdoFullLookUp"_s].asString(), u"Eva Nová"_s);
    // The worker's name is put together surname first, unlike the user's full name above, which is
    // shown as stored.
    EXPECT_EQ(reports[u"ZodOsobaSafetyCalc"_s].asString(), u"Nová Eva"_s);
    EXPECT_EQ(reports[u"HlTeamCalc"_s].asString(), u"B"_s);
    EXPECT_TRUE(reports[u"NazevTypResLookUp"_s].isNull());
}

// The machine names its series in the opposite order to the task rows, so T2 in the first list
// proves that tasks are matched by series name and not by position.
TEST_P(ReportArchiveModulesTest, SeriesTaskListsFollowTheSeriesTheReportsFormNames)
{
    createTables({u"UkonyDrUdr"_s});
    for (const auto &[kind, task] :
         {std::pair(u"Mazání"_s, u"T1"_s), std::pair(u"Revize"_s, u"T2"_s)})
        insertRow(u"UkonyDrUdr"_s,
                  {{u"IDprof"_s, kind},
                   {u"KodUkon"_s, task},
                   {u"NazevUkon"_s, task},
                   {u"Format"_s, u"Bool"_s}});
    insertMachine(u"L-01"_s, {{u"NazevUdrzba1"_s, u"Revize"_s}, {u"NazevUdrzba2"_s, u"Mazání"_s}});
    auto &rep = modules->get<TDMrep>();
    rep.tblStroje.open();
    // Ties the task lists to the machine cursor before they are opened, so that they open on the
    // series of its current row.
    rep.followSeries(rep.tblStroje);
    rep.nxUkonyP1r.open();
    rep.nxUkonyP2r.open();
    rep.nxUkonyP3r.open();
    EXPECT_EQ(rep.nxUkonyP1r[u"KodUkon"_s].asString(), u"T2"_s);
    EXPECT_EQ(rep.nxUkonyP2r[u"KodUkon"_s].asString(), u"T1"_s);
    // The machine has no third series, and an unnamed series must give an empty list, not the
    // tasks of all of them.
    EXPECT_TRUE(rep.nxUkonyP3r.isEmpty());
}

// The answers run against the same single row, so Yes has to come last.
TEST_P(ReportArchiveModulesTest, OnlyYesDeletesAnArchivedReport)
{
    createTables({u"HlaseniA"_s});
    insertRow(u"HlaseniA"_s, {{u"PorHlas"_s, 41}, {u"EvidCislo"_s, u"L-01"_s}});
    auto &reports = modules->get<TDMarchiv>().nxHlaseniA;
    reports.open();
    const std::pair<core::Prompt::Answer, int> cases[] = {
        {core::Prompt::Answer::Cancel, 1},
        {core::Prompt::Answer::No, 1},
        {core::Prompt::Answer::Yes, 0},
    };
    for (const auto &[answer, left] : cases) {
        prompt.queueAnswer(answer);
        // Puts the cursor back on the row before the next attempt, whatever the refused delete did
        // to its position.
        reports.first();
        // A refusal may surface as Abort. The test accepts it either way and judges by the rows
        // left in the table.
        try {
            reports.remove();
        } catch (const core::data::Abort &) {
        }
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM HlaseniA"_s).toInt(), left);
        EXPECT_EQ(prompt.lastText(), u"Opravdu chcete smazat vybranou větu souboru  ?"_s);
    }
}

// TEST_P cases need an instantiation to supply their parameters; without one none of them would
// run.
VELMARIS_INSTANTIATE_BACKENDS(ReportArchiveModulesTest);

} // namespace
