/*
 * Checks which rows a set of TDMdiag cursors hold and which looked-up values they show. Some tests
 * open a master cursor with its details, move the master and expect the details to follow without
 * being reopened. Others fill one table with rows on both sides of each condition of a filter and
 * compare what is left. One test also switches on the read-only mode and checks which lists it
 * spares.
 */
#include "ModuleFixture.h"

#include "core/data/ReadOnlyMode.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class DiagnosticsFurtherCursorsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // When the base SetUp has skipped the test, nothing below may run, and the test body is
        // not entered either.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s,
                      u"Param"_s,
                      u"Stroje"_s,
                      u"Pracovnici"_s,
                      u"Partneri"_s,
                      u"Udrzby"_s,
                      u"Plan"_s,
                      u"StrojeProf"_s,
                      u"StrojeRadyStup"_s,
                      u"PovolenkyHlas"_s,
                      u"PovolenkyHlasPrac"_s,
                      u"PovolenkyHlasPartneri"_s,
                      u"CisZak"_s,
                      u"CisCin"_s,
                      u"CisZakCin"_s,
                      u"Ludrow"_s,
                      u"Doc"_s});
        modules->create<TDM>();
        diag = &modules->create<TDMdiag>();
    }

    // The values of column of every row of rows, in their order.
    static QStringList column(core::data::Dataset &rows, const QString &name)
    {
        // A row without a value adds an empty string, while a cursor without rows gives an empty
        // list. The tests rely on that difference: a list of one empty string means a row is there
        // but has no name. The walk moves the cursor to its end.
        QStringList values;
        for (rows.first(); !rows.eof(); rows.next())
            values.append(rows[name].asString());
        return values;
    }

    TDMdiag *diag = nullptr;
};

// The first permit gets a known worker and a partner, the second only worker 99, who is not in
// Pracovnici. What each detail cursor shows therefore tells which permit it follows.
TEST_P(DiagnosticsFurtherCursorsTest, APermitShowsItsOwnWorkersAndPartnersByName)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 42},
               {u"Prijmeni"_s, u"Dvořák"_s},
               {u"Jmeno"_s, u"Petr"_s},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"HodSazba"_s, qlonglong(2500000)}});
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Hydraulika s.r.o."_s}});
    // The insert gives no Kod, so the number the table assigned has to be read back before a
    // permit can refer to it.
    const QVariant partner = scalar(u"SELECT Kod FROM Partneri"_s);
    QList<int> permits;
    for (const QString &who : {u"NOVAK"_s, u"KRAL"_s}) {
        insertRow(u"PovolenkyHlas"_s,
                  {{u"KdoZalozil"_s, who}, {u"KdyZalozil"_s, clock.now()}});
        // Read right after each insert, the highest number is that of the permit just added, so
        // permits[0] is the first permit and permits[1] the second.
        permits.append(scalar(u"SELECT MAX(CisPovolenky) FROM PovolenkyHlas"_s).toInt());
    }
    insertRow(u"PovolenkyHlasPrac"_s, {{u"CisPovolenky"_s, permits[0]}, {u"OsobniCislo"_s, 42}});
    insertRow(u"PovolenkyHlasPrac"_s, {{u"CisPovolenky"_s, permits[1]}, {u"OsobniCislo"_s, 99}});
    insertRow(u"PovolenkyHlasPartneri"_s,
              {{u"CisPovolenky"_s, permits[0]}, {u"Dodavatel"_s, partner}});

    auto &permit = diag->nxPovolenkyHlas;
    auto &workers = diag->nxPovolenkyHlasPrac;
    auto &partners = diag->nxPovolenkyHlasPartneri;
    // The permit is opened first and stands on its first row, so both details start with the rows
    // of permits[0].
    permit.open();
    workers.open();
    partners.open();
    EXPECT_EQ(column(workers, u"CeleJmenoCalc"_s), QStringList{u"Dvořák Petr"_s});
    // Read after column has walked the cursor; as the permit has a single worker, the fields are
    // those of that row.
    EXPECT_EQ(workers[u"KodProfsCalc"_s].asString(), u"ZAM"_s);
    // The rate was inserted as the plain integer 2500000 and must come back as the same number of
    // money units, without scaling.
    EXPECT_EQ(workers[u"HodSazbaCalc"_s].asMoney(), core::services::Money::fromUnits(2500000));
    EXPECT_EQ(column(partners, u"NazevCalc"_s), QStringList{u"Hydraulika s.r.o."_s});
    // An unknown worker shows no name.
    permit.next();
    // The worker's row is still listed, just without a name, whereas the partner list is really
    // empty because the second permit has none.
    EXPECT_EQ(column(workers, u"CeleJmenoCalc"_s), QStringList{QString()});
    EXPECT_TRUE(partners.isEmpty());
}

// L-1 is only in Stroje and L-2 only in StrojeRadyStup, while both have a row in StrojeProf. On
// either kind row exactly one of the two check cursors finds something, and moving to the next row
// swaps them.
TEST_P(DiagnosticsFurtherCursorsTest, TheCheckCursorsFollowTheMachinesKindRow)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"StrojeRadyStup"_s, {{u"EvidCislo"_s, u"L-2"_s}, {u"Rada"_s, 1}});
    for (const QString &machine : {u"L-1"_s, u"L-2"_s})
        insertRow(u"StrojeProf"_s, {{u"EvidCislostroje"_s, machine}, {u"IDstupneU"_s, u"OPR"_s}});
    auto &kinds = diag->fftStrojeProfAll;
    kinds.open();
    diag->tblStrojeKontr.open();
    diag->tblStrojeRadyStupKontr.open();
    EXPECT_EQ(column(diag->tblStrojeKontr, u"Nazev"_s), QStringList{u"Lis"_s});
    EXPECT_TRUE(diag->tblStrojeRadyStupKontr.isEmpty());
    // A kind of a machine missing from the register is what the checks find.
    kinds.next();
    EXPECT_TRUE(diag->tblStrojeKontr.isEmpty());
    EXPECT_EQ(diag->tblStrojeRadyStupKontr.recordCount(), 1);
}

// The activity of Z-1 is in CisCin and gets its name from there; XXX of Z-2 is not, so its row
// shows an empty one.
TEST_P(DiagnosticsFurtherCursorsTest, JobActivitiesAreNamedAndTheListsStayWritableWhenReadOnly)
{
    insertRow(u"CisZak"_s, {{u"Zakazka"_s, u"Z-1"_s}});
    insertRow(u"CisZak"_s, {{u"Zakazka"_s, u"Z-2"_s}});
    insertRow(u"CisCin"_s, {{u"CinKod"_s, u"MONT"_s}, {u"Nazev"_s, u"Montáž"_s}});
    insertRow(u"CisZakCin"_s, {{u"Zakazka"_s, u"Z-1"_s}, {u"CinKod"_s, u"MONT"_s}});
    insertRow(u"CisZakCin"_s, {{u"Zakazka"_s, u"Z-2"_s}, {u"CinKod"_s, u"XXX"_s}});
    auto &jobs = diag->nxCisZak;
    auto &allowed = diag->nxCisZakCin;
    jobs.open();
    allowed.open();
    EXPECT_EQ(column(allowed, u"NazevLookUp"_s), QStringList{u"Montáž"_s});
    jobs.next();
    EXPECT_EQ(column(allowed, u"NazevLookUp"_s), QStringList{QString()});

    core::data::ReadOnlyMode mode({diag});
    mode.setUserReadOnly(true);
    mode.NastavReadOnly();
    for (core::data::TableDataset *list :
         {&diag->nxCisZak, &diag->nxCisCin, &diag->nxCisZakCin, &diag->nxLudrow})
        EXPECT_FALSE(list->isReadOnly()) << list->name().toStdString();
    // This is the counterpart that gives the loop above its meaning: if the mode had no effect at
    // all, the four lists would be writable as well.
    EXPECT_TRUE(diag->nxDoc.isReadOnly());
    diag->nxCisCin.open();
    // A real insert follows the flag check, as the list must also accept and store a row. MONT
    // from above and SVAR make 2.
    diag->nxCisCin.append();
    diag->nxCisCin[u"CinKod"_s] = u"SVAR"_s;
    diag->nxCisCin.post();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CisCin"_s).toInt(), 2);
}

TEST_P(DiagnosticsFurtherCursorsTest, ExchangeDocumentsShowTheCostCentreOfTheirReportsRecord)
{
    // A record with report number 0 and centre NS0 is put in on purpose, so a document with report
    // 0 would find a match if 0 were treated as a normal number. ProfPC becomes 6 and 1, which no
    // document uses as its report number, so it cannot be mistaken for the key.
    for (const auto &[report, centre] : {std::pair{5, u"NS5"_s}, std::pair{0, u"NS0"_s}})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, report + 1},
                   {u"PorHlas"_s, report},
                   {u"NaklStredisko"_s, centre}});
    for (int report : {5, 0, 9})
        insertRow(u"Ludrow"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"PorHlas"_s, report}});
    // Documents without a failure report (0) and of an unknown one show none.
    diag->nxLudrow.open();
    // The three results stand for reports 5, 0 and 9 in the order of insertion: found, no report,
    // and a report without a record.
    EXPECT_EQ(column(diag->nxLudrow, u"NaklStredCalc"_s),
              (QStringList{u"NS5"_s, QString(), QString()}));
}

// A row belongs to the list if it is at the asked location, is not left out, has no report number
// or 0, and its kind starts with a zero followed by at least one more character. "0A" shows that
// the second character need not be an underscore. Each L-3 row breaks exactly one of these
// conditions.
TEST_P(DiagnosticsFurtherCursorsTest, ThePlanListHoldsALocationsUnreportedKindsStartingWithZero)
{
    struct Row
    {
        const char *machine;
        const char *kind;
        QDate day;
        QString location;
        QVariant report;
        bool skipped;
    };
    const QString hall = u"Hala 1"_s;
    const Row rows[] = {
        {"L-2", "0_KAL", QDate(2024, 4, 2), hall, QVariant(), false},
        {"L-1", "0A", QDate(2024, 4, 2), hall, 0, false},
        {"L-1", "0_KAL", QDate(2024, 4, 1), hall, QVariant(), false},
        {"L-3", "0", QDate(2024, 4, 1), hall, QVariant(), false},        // too short
        {"L-3", "1_KAL", QDate(2024, 4, 1), hall, QVariant(), false},    // other kind
        {"L-3", "0_KAL", QDate(2024, 4, 1), u"Hala 2"_s, QVariant(), false},
        {"L-3", "0_OPR", QDate(2024, 4, 1), hall, 17, false},            // reported
        {"L-3", "0_VYN", QDate(2024, 4, 1), hall, QVariant(), true},     // left out
    };
    // Gives every plan row its own PC, from 1 to 8.
    int number = 0;
    for (const Row &row : rows)
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, QString::fromUtf8(row.machine)},
                   {u"Nazev"_s, u"Stroj"_s},
                   {u"DruhUdrzby"_s, QString::fromUtf8(row.kind)},
                   {u"PC"_s, ++number},
                   {u"DatumP"_s, QDateTime(row.day, QTime(0, 0))},
                   {u"Umisteni"_s, row.location},
                   {u"PorHlas"_s, row.report},
                   {u"JeVynech"_s, row.skipped}});
    auto &list = diag->qKerrit;
    // The location has to be set before open, as it decides which rows the query fetches.
    list.setParam(u"vUmisteni"_s, hall);
    list.open();
    QStringList found;
    for (list.first(); !list.eof(); list.next())
        found.append(list[u"EvidCisloStroje"_s].asString() + u' ' + list[u"DruhUdrzby"_s].asString());
    // The rows come by day and, on 2 April, by machine, although L-2 was inserted first.
    EXPECT_EQ(found, (QStringList{u"L-1 0_KAL"_s, u"L-1 0A"_s, u"L-2 0_KAL"_s}));
}

// A machine is listed when Bool01 is false and Date01 lies thirty days back or more. A missing
// date (M-4), a date still to come (M-6) and a machine already set (M-5) keep it out, however old
// the date is.
TEST_P(DiagnosticsFurtherCursorsTest, TheTaskListHoldsUnsetMachinesThirtyDaysPastTheirDate)
{
    // The clock stands on 2024-03-26.
    struct Machine
    {
        const char *number;
        QVariant date;
        bool set;
    };
    // Builds a moment in 2024, at midnight unless a time is given.
    const auto day = [](int month, int dayOfMonth, QTime time = QTime(0, 0)) {
        return QVariant(QDateTime(QDate(2024, month, dayOfMonth), time));
    };
    // From 25 February to 26 March there are 4 days up to the leap day and 26 more, which makes
    // 30. Days are counted by date, so the 15:00 of M-1 must not push it below the limit; M-2, a
    // day later, has 29.
    const Machine machines[] = {
        {"M-1", day(2, 25, QTime(15, 0)), false}, // exactly thirty days
        {"M-2", day(2, 26), false},               // twenty-nine days
        {"M-3", day(1, 2), false},
        {"M-4", QVariant(), false},
        {"M-5", day(1, 1), true},
        {"M-6", day(3, 30), false},
    };
    for (const Machine &machine : machines)
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, QString::fromUtf8(machine.number)},
                   {u"Nazev"_s, u"Stroj"_s},
                   {u"Date01"_s, machine.date},
                   {u"Bool01"_s, machine.set}});
    // The oldest date comes first: 2 January, then 25 February.
    const QStringList expected{u"M-3"_s, u"M-1"_s};
    diag->qStrojeTaskor.open();
    EXPECT_EQ(column(diag->qStrojeTaskor, u"EvidCislo"_s), expected);
    diag->tblStrojeTaskor.open();
    QStringList filtered = column(diag->tblStrojeTaskor, u"EvidCislo"_s);
    // This cursor must hold the same machines as the query above; its order is left open, so the
    // names are sorted before comparing.
    filtered.sort();
    EXPECT_EQ(filtered, (QStringList{u"M-1"_s, u"M-3"_s}));
}

} // namespace

// Without this instantiation the tests above would be compiled but not run.
VELMARIS_INSTANTIATE_BACKENDS(DiagnosticsFurtherCursorsTest);
