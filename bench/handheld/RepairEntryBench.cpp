// The repair entry's figures through the service, on SQLite and, with the
// PostgreSQL server of VELMARIS_TEST_PG, on PostgreSQL (first argument 0 and
// 1), beside the floor of the same run (the same statements on the database
// itself): the entry opened from a plan item whose kind has 30 tasks, as the
// first opening after a login does it (repair types, workers, downtime
// types, the kind right, documents, the kind's times and tasks), and the
// material list of 100,000 materials that its "+" opens.
#include "ServedBenchDatabase.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/entry/MaterialList.h"
#include "handheld/maintenance/entry/RepairEntry.h"
#include "handheld/remote/RemoteDatabase.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::RepairEntry;

namespace {

// Measures how long a repair entry takes to open from a plan item and how long its material list
// takes to load, then runs the matching SQL straight on the database for comparison. The seed
// fills tables whose rows agree with the hand-made plan row and user, and Backend pairs that
// database with the remote device talking to it. Both benchmarks take the same two arguments,
// backend and part, so their results line up case by case. The floor's statements are written out
// by hand, so a change to the queries of the entry or the list has to be repeated there for the
// floor to stay comparable.
constexpr int tasks = 30;
constexpr int materials = 100000;
const core::FixedClock benchClock(QDateTime(QDate(2026, 12, 18), QTime(13, 0)));

// The kind M1 ties the rows together: its times, its 30 tasks, its document and the plan item all
// carry that key. DrUdrRights gets its table but no rows from here.
void seed(core::db::Connection &c)
{
    handheldtest::makeTables(c,
                             {u"StupneUdrzby"_s, u"UkonyDrUdr"_s, u"CisUkony"_s, u"TypOpr1"_s,
                              u"TypOpr2"_s, u"TypOpr3"_s, u"TypOpr4"_s, u"TypOpr5"_s, u"TypOpr6"_s,
                              u"DrUdrRights"_s, u"CisProstoj"_s, u"Plan"_s, u"DokumentyUdr"_s,
                              u"MatCis"_s, u"Pracovnici"_s, u"PracRights"_s});
    // One transaction holds all the inserts; without it each of the more than 100,000 rows would
    // be committed by itself and seeding would take far longer.
    c.beginTransaction();
    c.exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, Popis, StartTime, TrvaniMin) "
           "VALUES ('M1', 30, '<p>Mazání a kontrola</p>', ?, 90)"_s,
           {QTime(7, 0)});
    for (int i = 0; i < tasks; ++i) {
        const QString code = u"U%1"_s.arg(i, 3, 10, QChar(u'0'));
        // The formats take turns: task 0 is Boolean, 1 Num, 2 String40, 3 Boolean again, which
        // makes ten tasks of each.
        const QString format = QStringList{u"Boolean"_s, u"Num"_s, u"String40"_s}.at(i % 3);
        // Each task code goes into CisUkony as well, because the floor's task query takes PlanMin
        // from there through a left join.
        c.exec(u"INSERT INTO CisUkony (KodUkon, NazevUkon, Format, PlanMin) VALUES (?, ?, ?, 5)"_s,
               {code, QString(u"Úkon "_s + code), format});
        c.exec(u"INSERT INTO UkonyDrUdr (IDprof, KodUkon, NazevUkon, Format, hBool) "
               "VALUES ('M1', ?, ?, ?, ?)"_s,
               {code, QString(u"Úkon "_s + code), format, false});
    }
    // The level number fills both places of %1, so level 3 writes column Typ3 of table TypOpr3.
    // Six levels of ten rows give 60 repair types.
    for (int level = 1; level <= 6; ++level) {
        for (int i = 0; i < 10; ++i)
            c.exec(u"INSERT INTO TypOpr%1 (Typ%1, Nazev) VALUES (?, ?)"_s.arg(level),
                   {u"T%1"_s.arg(i), u"Typ %1"_s.arg(i)});
    }
    // Numbers run from 100 to 149. All of these workers are active maintenance workers with a
    // profession code, so none is dropped by the conditions of the floor's worker query.
    for (int i = 0; i < 50; ++i)
        c.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs, JePracUdrzby, "
               "JeNeaktivni) VALUES (?, ?, 'Jan', 'U1', ?, ?)"_s,
               {100 + i, u"Pracovník %1"_s.arg(i), true, false});
    c.exec(u"INSERT INTO PracRights (OsobniCislo, KODUIS) VALUES (102, 1), (103, 1)"_s);
    c.exec(u"INSERT INTO CisProstoj (Typ, Nazev) VALUES ('P1', 'Porucha'), ('P2', 'Seřízení')"_s);
    c.exec(u"INSERT INTO DokumentyUdr (DruhUdrzby, FileName, FilePopis, FilePath) "
           "VALUES ('M1', 'mazani.pdf', 'Mazací plán', '/docs/mazani.pdf')"_s);
    c.exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, DatumP, DatumStart, "
           "PorHlas, JeKzapisu, JeVynech) VALUES ('A1', 'Stroj A1', 1, 'M1', ?, ?, 0, ?, ?)"_s,
           {QDateTime(QDate(2026, 12, 20), QTime(0, 0)),
            QDateTime(QDate(2026, 12, 20), QTime(13, 0)), true, false});
    // Six padded digits make the text order of the codes the same as the numeric one, from M000000
    // to M099999. All are active, so the list's condition on JeNeaktivni leaves none out.
    for (int i = 0; i < materials; ++i)
        c.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Cena, Jednotka, Umisteni, JeNeaktivni) "
               "VALUES (?, ?, ?, 'ks', ?, ?)"_s,
               {u"M%1"_s.arg(i, 6, 10, QChar(u'0')), u"Materiál %1"_s.arg(i), qint64(1000 + i),
                u"R%1"_s.arg(i % 100), false});
    c.commit();
}

// The device is declared after the served database and so is destroyed before it, while the server
// it talks to still exists.
struct Backend
{
    handheldbench::ServedBenchDatabase served;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;

    explicit Backend(core::db::Backend backend)
        : served(backend, seed)
    {
        // Without a server the device stays null.
        if (served.server)
            device = served.novaksDevice();
    }
};

handheld::shell::HandheldUser novak()
{
    // The namespace must be written out: a bare novak() would call this function again without
    // end. Number 101 set below is one of the seeded workers.
    handheld::shell::HandheldUser user = handheldbench::novak();
    user.osCis = 101;
    user.rights.mniUdrzba = true;
    user.rights.mniPlanovani = true;
    user.uisParamValues = {{u"implosopr"_s, u"OSOBNI"_s}};
    return user;
}

// Repeats by hand the machine, kind, order number, date and start of the seeded Plan row, and the
// description of kind M1. A change to the seed has to be made here too.
const RepairEntry::PlanRow planRow{u"A1"_s,
                                   u"M1"_s,
                                   1,
                                   QDate(2026, 12, 20),
                                   QDateTime(QDate(2026, 12, 20), QTime(13, 0)),
                                   u"<p>Mazání a kontrola</p>"_s,
                                   u"0"_s};

// The entry as the first opening after a login fills it from the plan item.
void openEntry(RepairEntry &entry, benchmark::State &state)
{
    entry.loggedIn(novak());
    entry.prepare();
    // A refusal marks the run as failed, so its time cannot pass for a real opening. SkipWithError
    // does not leave the function; the calls below still run.
    if (!entry.mayWrite(planRow))
        state.SkipWithError("the plan item's kind refused");
    entry.setMachine(planRow.evidCisloStroje, u"Stroj A1"_s, true);
    entry.pickPlan(planRow);
}

// Per case: 0 the entry alone, 1 its "+" material list alone, 2 both.
enum Part { Entry, List, Both };

// The entry and the list are made anew in each iteration, so nothing they loaded earlier shortens
// the next one, and their construction is part of the time. The device is shared by all
// iterations.
void BM_EntryFromPlanItem(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    const auto part = Part(state.range(1));
    core::ScriptedPrompt prompt;
    // Taken before the loop, so requests made earlier on this device are not counted as round
    // trips of the entry.
    const int before = b->device->requestCount();
    int rows = 0;
    for (auto _ : state) {
        // Reset each time, so the counter shows one iteration and not the sum. The entry adds only
        // its tasks, 30 here, while the floor counts the rows of all its statements; the two
        // counters therefore differ for the same part.
        rows = 0;
        if (part != List) {
            RepairEntry entry(*b->device, prompt, benchClock);
            openEntry(entry, state);
            rows += int(entry.state().tasks.size());
        }
        if (part != Entry) {
            handheld::maintenance::MaterialList list(*b->device, prompt);
            list.load();
            rows += list.count();
        }
    }
    handheldbench::countRoundTrips(state, *b->device, before);
    state.counters["rows"] = rows;
}
// Two backends times three parts give six runs. Real time is used because waiting for the server
// or the database hardly shows in the thread's own processor time.
BENCHMARK(BM_EntryFromPlanItem)
    ->ArgsProduct({{0, 1}, {Entry, List, Both}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

using Statements = QList<std::pair<QString, QVariantList>>;

Statements entryStatements()
{
    // The query on DrUdrRights only aggregates, so it returns one row even when no right is listed
    // for the kind: a count of 0 and a null sum.
    return {
        {u"SELECT Typ1, Nazev FROM TypOpr1 ORDER BY Typ1"_s, {}},
        {u"SELECT Typ2, Nazev FROM TypOpr2 ORDER BY Typ2"_s, {}},
        {u"SELECT Typ3, Nazev FROM TypOpr3 ORDER BY Typ3"_s, {}},
        {u"SELECT Typ4, Nazev FROM TypOpr4 ORDER BY Typ4"_s, {}},
        {u"SELECT Typ5, Nazev FROM TypOpr5 ORDER BY Typ5"_s, {}},
        {u"SELECT Typ6, Nazev FROM TypOpr6 ORDER BY Typ6"_s, {}},
        {u"SELECT OsobniCislo FROM PracRights WHERE KODUIS = ?"_s, {1}},
        {u"SELECT OsobniCislo, Prijmeni, Jmeno, KodProfs, AktTeam FROM Pracovnici "
         "WHERE JePracUdrzby = ? AND KodProfs <> '' AND JeNeaktivni = ? "
         "ORDER BY Prijmeni, Jmeno, KodProfs"_s,
         {true, false}},
        {u"SELECT Typ, Nazev FROM CisProstoj ORDER BY Typ"_s, {}},
        {u"SELECT COUNT(*) AS Listed, SUM(CASE WHEN KODUIS = ? THEN 1 ELSE 0 END) AS Mine "
         "FROM DrUdrRights WHERE IDprof = ?"_s,
         {1, u"M1"_s}},
        {u"SELECT DruhUdrzby, FileName, FilePopis, FilePath FROM DokumentyUdr "
         "WHERE DruhUdrzby = ? ORDER BY FileName"_s,
         {u"M1"_s}},
        {u"SELECT Nazev, Popis, StartTime, TrvaniMin FROM StupneUdrzby WHERE Nazev = ?"_s,
         {u"M1"_s}},
        {u"SELECT A.IDprof, A.KodUkon, A.NazevUkon, A.Format, A.hNum, A.hBool, A.hDate, "
         "A.hStr40, A.hMemo, C.PlanMin, CASE WHEN C.Foto IS NULL THEN 0 ELSE 1 END AS Foto "
         "FROM UkonyDrUdr A LEFT JOIN CisUkony C ON (C.KodUkon = A.KodUkon) WHERE A.IDprof = ? "
         "ORDER BY A.KodUkon"_s,
         {u"M1"_s}},
    };
}

// Needs the connection because File and User are quoted by its dialect; User is a reserved word in
// PostgreSQL and would not be read as a column unquoted.
Statements listStatements(core::db::Connection &c)
{
    return {
        {u"SELECT KodMat, NazevMat, Jednotka, Cena, Umisteni, MinLimit, MaxLimit, Mnozstvi, "
         "Kategorie1 FROM MatCis WHERE JeNeaktivni = ? ORDER BY KodMat"_s,
         {false}},
        {u"SELECT Cis, Popis FROM UISFiltr WHERE %1 = 'MatCis' AND SqlWhere = ? "
         "ORDER BY %2, Cis"_s.arg(c.dialect().identifier(u"File"_s),
                                  c.dialect().identifier(u"User"_s)),
         {true}},
    };
}

void BM_EntryFromPlanItemFloor(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    auto &c = *b->served.connection;
    const auto part = Part(state.range(1));
    // The list is put together before the loop, so building the texts is not timed; running each
    // statement and reading its rows is.
    Statements statements;
    if (part != List)
        statements += entryStatements();
    if (part != Entry)
        statements += listStatements(c);
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const auto &[sql, values] : statements) {
            QSqlQuery query = c.exec(sql, values);
            // Asked once per statement, as record() builds a new object on each call and would
            // weigh on the floor if called for each row.
            const int columns = query.record().count();
            while (query.next()) {
                // Reading each column makes the floor pay for fetching the values, not just for
                // stepping over the rows.
                for (int i = 0; i < columns; ++i)
                    benchmark::DoNotOptimize(query.value(i));
                ++rows;
            }
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_EntryFromPlanItemFloor)
    ->ArgsProduct({{0, 1}, {Entry, List, Both}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return handheldbench::runHandheldBenchmarks<QCoreApplication>(argc, argv);
}
