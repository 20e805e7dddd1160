// The documents overview gathered from 100,000 document links, and the
// extended-data filter marking machines over 1,000,000 value rows, each
// beside its floor: the same rows read or marked by raw SQLite statements
// (the overview's floor, *_Raw, also holds the rows it read in the machines'
// Czech order, as the overview holds them for its grid).
// On PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied
// from the SQLite file): the overview beside the same three reads through
// libpq, held and ordered the same way (*_Pg_Raw), the marking, in a transaction rolled back, beside the
// same two UPDATEs (*_Pg_SetBased), checked to mark the machines the
// program marked.
#include "BenchMain.h"
#include "PgRolledBackSteps.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "machines/extras/DocumentsOverview.h"
#include "machines/extras/ExtendedDataFilter.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 10000;
constexpr int valuesPerMachine = 100; // 1,000,000 value rows
constexpr int machineDocuments = 60000;
constexpr int recordDocuments = 20000;
constexpr int reportDocuments = 20000; // every other report has no machine
constexpr int reports = 10000;

struct ExtrasDatabase
{
    QTemporaryDir dir;
    core::db::Connection connection{u"benchextras"_s};
    int storedFilter = 0;

    ExtrasDatabase()
    {
        bench::openWithTables(connection, file(),
                              {u"Stroje"_s, u"StrExUd"_s, u"UISFiltr"_s, u"Dokumenty"_s,
                               u"DokProvUdr"_s, u"DokumentyHla"_s, u"Hlaseni"_s});
        // The seeding writes through its own handle.
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        bench::seedRows(file(), "Stroje", "INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)",
                        machineCount, [](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, "M" + std::to_string(i));
                            bench::bindText(s, 2, "Stroj " + std::to_string(i));
                        });
        bench::seedRows(file(), "StrExUd",
                        "INSERT INTO StrExUd (EvidCisStroje, KodUdaje, Format, hStr40, JePorDoOkna) "
                        "VALUES (?, ?, 'String40', ?, 0)",
                        machineCount * valuesPerMachine, [](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, "M" + std::to_string(i / valuesPerMachine));
                            bench::bindText(s, 2, "U" + std::to_string(i % valuesPerMachine));
                            bench::bindText(s, 3, "hodnota " + std::to_string(i % 997));
                        });
        bench::seedRows(file(), "Dokumenty",
                        "INSERT INTO Dokumenty (EvidCisloStroje, FileName, FilePath, Typ) "
                        "VALUES (?, ?, ?, 'NAV')",
                        machineDocuments, [](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, "M" + std::to_string(i % machineCount));
                            bench::bindText(s, 2, "dok" + std::to_string(i) + ".pdf");
                            bench::bindText(s, 3, "/srv/dok/dok" + std::to_string(i) + ".pdf");
                        });
        bench::seedRows(file(), "DokProvUdr",
                        "INSERT INTO DokProvUdr (IDstroje, IDprof, FileName, FilePath) VALUES (?, ?, ?, ?)",
                        recordDocuments, [](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, "M" + std::to_string(i % machineCount));
                            bench::bindText(s, 2, "P" + std::to_string(i));
                            bench::bindText(s, 3, "udr" + std::to_string(i) + ".pdf");
                            bench::bindText(s, 4, "/srv/udr/udr" + std::to_string(i) + ".pdf");
                        });
        bench::seedRows(file(), "Hlaseni", "INSERT INTO Hlaseni (PorHlas, EvidCislo) VALUES (?, ?)",
                        reports, [](sqlite3_stmt *s, int i) {
                            sqlite3_bind_int(s, 1, i + 1);
                            if (i % 2 == 0)
                                bench::bindText(s, 2, "M" + std::to_string(i % machineCount));
                            else
                                bench::bindText(s, 2, "");
                        });
        bench::seedRows(file(), "DokumentyHla",
                        "INSERT INTO DokumentyHla (PorHlas, FileName, FilePath) VALUES (?, ?, ?)",
                        reportDocuments, [](sqlite3_stmt *s, int i) {
                            sqlite3_bind_int(s, 1, (i % reports) + 1);
                            bench::bindText(s, 2, "hla" + std::to_string(i) + ".pdf");
                            bench::bindText(s, 3, "/srv/hla/hla" + std::to_string(i) + ".pdf");
                        });
        connection.open(params);
        connection.exec(u"INSERT INTO UISFiltr (User, File, Filter) VALUES (1, 'StrExUd', "
                        u"'KodUdaje = ''U7'' and hStr40 = ''hodnota 5*''')"_s);
        storedFilter = connection.scalar(u"SELECT MAX(Cis) FROM UISFiltr"_s).toInt();
    }
    QString file() const { return dir.filePath(u"extras.sqlite"_s); }
    static ExtrasDatabase &get()
    {
        static ExtrasDatabase database;
        return database;
    }
};

constexpr int overviewRows = machineDocuments + recordDocuments + reportDocuments / 2;

// The overview's three reads, as the program makes them.
const char *const overviewReads[] = {
    "SELECT EvidCisloStroje, FileName, FilePopis, FilePath, Typ, DatPoslRevize FROM Dokumenty",
    "SELECT IDstroje, FileName, FilePopis, FilePath FROM DokProvUdr",
    "SELECT H.EvidCislo, D.FileName, D.FilePopis, D.FilePath FROM DokumentyHla D JOIN "
    "Hlaseni H ON H.PorHlas = D.PorHlas WHERE H.EvidCislo IS NOT NULL AND H.EvidCislo <> ''"};

void BM_RawOverviewRead(benchmark::State &state)
{
    bench::RawSqlite raw(ExtrasDatabase::get().file());
    for (auto _ : state) {
        int count = 0;
        for (const char *sql : overviewReads) {
            sqlite3_stmt *rows = raw.prepare(sql);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(rows, 0));
                benchmark::DoNotOptimize(sqlite3_column_text(rows, 1));
                ++count;
            }
            sqlite3_finalize(rows);
        }
        if (count != overviewRows)
            state.SkipWithError("unexpected row count");
    }
}
BENCHMARK(BM_RawOverviewRead)->Unit(benchmark::kMillisecond);

// A document row as the overview's grid shows it, and what a floor hands on.
struct HeldDocument
{
    QString machine;
    QString name;
    QString description;
    QString path;
    QString type;
    QDateTime revised;
    const char *table;
};

// The rows in the machines' Czech order (accents and case ignored), stable:
// each distinct number given its place by an ICU collator once, the rows
// then sorted by those places. Answers the first and last machine number.
std::pair<QString, QString> inCzechOrder(std::vector<HeldDocument> &rows)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *czech = ucol_open("cs", &status);
    ucol_setStrength(czech, UCOL_PRIMARY);
    std::vector<QString> distinct;
    {
        QSet<QString> seen;
        for (const HeldDocument &row : rows)
            if (!seen.contains(row.machine)) {
                seen.insert(row.machine);
                distinct.push_back(row.machine);
            }
    }
    const auto collate = [czech](const QString &a, const QString &b) {
        return ucol_strcoll(czech, reinterpret_cast<const UChar *>(a.utf16()), int(a.size()),
                            reinterpret_cast<const UChar *>(b.utf16()), int(b.size()));
    };
    std::sort(distinct.begin(), distinct.end(),
              [&](const QString &a, const QString &b) { return collate(a, b) < 0; });
    QHash<QString, int> place;
    int rank = -1;
    for (size_t i = 0; i < distinct.size(); ++i) {
        if (i == 0 || collate(distinct[i - 1], distinct[i]) != 0)
            ++rank;
        place.insert(distinct[i], rank);
    }
    ucol_close(czech);
    std::vector<std::pair<int, size_t>> order;
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        order.emplace_back(place.value(rows[i].machine), i);
    std::sort(order.begin(), order.end());
    std::vector<HeldDocument> sorted;
    sorted.reserve(rows.size());
    for (const auto &[rankOf, at] : order)
        sorted.push_back(std::move(rows[at]));
    rows = std::move(sorted);
    if (rows.empty())
        return {};
    return {rows.front().machine, rows.back().machine};
}

// The first and last machine of the overview the program filled.
std::pair<QString, QString> shownEnds(core::data::MemDataset &rows)
{
    std::pair<QString, QString> ends;
    rows.first();
    ends.first = rows[u"EvidCisloStroje"_s].asString();
    rows.last();
    ends.second = rows[u"EvidCisloStroje"_s].asString();
    return ends;
}

std::pair<QString, QString> overviewEndsOnSqlite;

QString columnText(sqlite3_stmt *rows, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(rows, column)),
                             sqlite3_column_bytes(rows, column));
}

// A row of the overview's source (0: the machines' documents, with their type
// and revision) held as the overview's grid shows it.
template<typename Text, typename IsNull>
void hold(std::vector<HeldDocument> &held, int source, const Text &text, const IsNull &isNull)
{
    static const char *const tables[] = {"STROJE", "UDRZBY", "HLASENI"};
    HeldDocument &row = held.emplace_back();
    row.machine = text(0);
    row.name = text(1);
    row.description = text(2);
    row.path = text(3);
    if (source == 0) {
        row.type = text(4);
        if (!isNull(5))
            row.revised = QDateTime::fromString(text(5), Qt::ISODate);
    }
    row.table = tables[source];
}

// Answers the first and last machine shown (read after the timing).
std::pair<QString, QString> documentsOverview(benchmark::State &state,
                                              core::db::Connection &connection)
{
    for (auto _ : state) {
        core::data::MemDataset rows(u"rxDokumentyAll"_s);
        machines::extras::DocumentsOverview overview(connection);
        if (overview.fill(rows) != overviewRows)
            state.SkipWithError("unexpected row count");
    }
    core::data::MemDataset rows(u"rxDokumentyAll"_s);
    machines::extras::DocumentsOverview(connection).fill(rows);
    return shownEnds(rows);
}

void BM_DocumentsOverview(benchmark::State &state)
{
    overviewEndsOnSqlite = documentsOverview(state, ExtrasDatabase::get().connection);
}
BENCHMARK(BM_DocumentsOverview)->Unit(benchmark::kMillisecond);

// Floor: the three reads, every value the overview shows kept as text (the
// revision as a time), the rows put in the machines' Czech order and freed;
// checked to hold the rows and ends the program held.
void BM_DocumentsOverview_Raw(benchmark::State &state)
{
    bench::RawSqlite raw(ExtrasDatabase::get().file());
    std::pair<QString, QString> ends;
    for (auto _ : state) {
        std::vector<HeldDocument> held;
        held.reserve(overviewRows);
        for (int source = 0; source < 3; ++source) {
            sqlite3_stmt *rows = raw.prepare(overviewReads[source]);
            while (sqlite3_step(rows) == SQLITE_ROW)
                hold(
                    held, source, [rows](int column) { return columnText(rows, column); },
                    [rows](int column) {
                        return sqlite3_column_type(rows, column) == SQLITE_NULL;
                    });
            sqlite3_finalize(rows);
        }
        ends = inCzechOrder(held);
        if (held.size() != size_t(overviewRows))
            state.SkipWithError("unexpected row count");
    }
    if (ends != overviewEndsOnSqlite)
        state.SkipWithError("the floor ordered the rows otherwise than the program");
}
BENCHMARK(BM_DocumentsOverview_Raw)->Unit(benchmark::kMillisecond);

// The machines marked, read on the program's connection.
QString markedMachines()
{
    return ExtrasDatabase::get()
        .connection
        .scalar(u"SELECT COUNT(*) || ' ' || group_concat(EvidCislo, ',') FROM (SELECT EvidCislo "
                u"FROM Stroje WHERE JeFiltr = 1 ORDER BY EvidCislo)"_s)
        .toString();
}
QString markedByFloor;

// Floor: the two UPDATEs the marking is, its stored text compiled as the
// filter compiles it on SQLite (a partial compare is a GLOB, which can use
// the value's index where a LIKE ignoring case cannot).

void BM_RawExtendedMark(benchmark::State &state)
{
    bench::RawSqlite raw(ExtrasDatabase::get().file());
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("UPDATE Stroje SET JeFiltr = 0 WHERE JeFiltr = 1");
        raw.exec("UPDATE Stroje SET JeFiltr = 1 WHERE EvidCislo IN (SELECT EvidCisStroje FROM "
                 "StrExUd WHERE KodUdaje = 'U7' AND hStr40 GLOB 'hodnota 5*')");
        raw.exec("COMMIT");
    }
    markedByFloor = markedMachines();
}
BENCHMARK(BM_RawExtendedMark)->Unit(benchmark::kMillisecond);

// The stored filter's marking once; an error when it marked nothing.
void markOnce(benchmark::State &state, machines::extras::ExtendedDataFilter &filter)
{
    const std::optional<int> marked = filter.mark(ExtrasDatabase::get().storedFilter);
    if (!marked || *marked == 0)
        state.SkipWithError("nothing marked");
}

const core::FixedClock clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};

void BM_ExtendedDataFilter(benchmark::State &state)
{
    machines::extras::ExtendedDataFilter filter(ExtrasDatabase::get().connection, clock);
    for (auto _ : state)
        markOnce(state, filter);
    if (!markedByFloor.isEmpty() && markedMachines() != markedByFloor)
        state.SkipWithError("BM_RawExtendedMark marked other machines than the program");
}
BENCHMARK(BM_ExtendedDataFilter)->Unit(benchmark::kMillisecond);

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(ExtrasDatabase::get().file(),
                                          {u"Stroje"_s, u"StrExUd"_s, u"UISFiltr"_s, u"Dokumenty"_s,
                                           u"DokProvUdr"_s, u"DokumentyHla"_s, u"Hlaseni"_s},
                                          {});
    return instance;
}

std::pair<QString, QString> overviewEndsOnPostgres;

void BM_DocumentsOverview_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        overviewEndsOnPostgres = documentsOverview(state, pg->connection);
}
BENCHMARK(BM_DocumentsOverview_Pg)->Unit(benchmark::kMillisecond);

QString fieldText(const PGresult *rows, int row, int column)
{
    return QString::fromUtf8(PQgetvalue(rows, row, column), PQgetlength(rows, row, column));
}

// Floor: the three reads through libpq, each in one round trip, every value
// the overview shows kept as text (the revision as a time), the rows put in
// the machines' Czech order and freed, as on SQLite; checked to hold the
// rows and ends the program held.
void BM_DocumentsOverview_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    std::pair<QString, QString> ends;
    for (auto _ : state) {
        std::vector<HeldDocument> held;
        held.reserve(overviewRows);
        for (int source = 0; source < 3; ++source) {
            const bench::RawPostgres::Result rows = pg->raw->query(overviewReads[source]);
            const PGresult *read = rows.get();
            for (int r = 0; r < PQntuples(read); ++r)
                hold(
                    held, source, [read, r](int column) { return fieldText(read, r, column); },
                    [read, r](int column) { return PQgetisnull(read, r, column) != 0; });
        }
        ends = inCzechOrder(held);
        if (held.size() != size_t(overviewRows))
            state.SkipWithError("the floor read other rows than the overview lists");
    }
    if (ends != overviewEndsOnPostgres)
        state.SkipWithError("the floor ordered the rows otherwise than the program");
}
BENCHMARK(BM_DocumentsOverview_Pg_Raw)->Unit(benchmark::kMillisecond);

// The machines marked, summed up by the server.
const std::string markedOnPg = "SELECT COUNT(*) || ' ' || md5(string_agg(EvidCislo, ',' ORDER BY "
                               "EvidCislo)) FROM Stroje WHERE JeFiltr";
std::string markedByProgram;

void BM_ExtendedDataFilter_Pg(benchmark::State &state)
{
    bench::timeRolledBackStepOnPg(
        state, postgres(), markedOnPg, markedByProgram, [&](core::db::Connection &connection) {
            machines::extras::ExtendedDataFilter filter(connection, clock);
            markOnce(state, filter);
        });
}
BENCHMARK(BM_ExtendedDataFilter_Pg)->Unit(benchmark::kMillisecond);

// Floor: the SQLite floor's two UPDATEs, in PostgreSQL's booleans.
void BM_ExtendedDataFilter_Pg_SetBased(benchmark::State &state)
{
    bench::timeRolledBackFloorOnPg(
        state, postgres(),
        {"UPDATE Stroje SET JeFiltr = false WHERE JeFiltr",
         "UPDATE Stroje SET JeFiltr = true WHERE EvidCislo IN (SELECT EvidCisStroje FROM StrExUd "
         "WHERE KodUdaje = 'U7' AND hStr40 LIKE 'hodnota 5%')"},
        markedOnPg, markedByProgram, "BM_ExtendedDataFilter_Pg");
}
BENCHMARK(BM_ExtendedDataFilter_Pg_SetBased)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
