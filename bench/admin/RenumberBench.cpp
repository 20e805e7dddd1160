// One machine given a new number while 1,000,000 maintenance records name it
// (every other table of the machine number's registry made and empty), beside
// its floor in the same run: one raw UPDATE per registered field in one
// transaction (BM_RenumberMachine_Raw). Each iteration moves the number
// there and, in the next, back. VELMARIS_BENCH_ROWS sets another count.
// On PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied
// from the SQLite file), beside the same UPDATEs prepared through libpq in
// one transaction sent in one round trip (*_Pg_Raw); each checks every
// record names the machine's new number.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "admin/renumbering/KeyReferences.h"
#include "admin/renumbering/RenumberRun.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace core;
using namespace Qt::StringLiterals;
using admin::renumbering::KeyKind;
using admin::renumbering::KeyReferences;

namespace {

// The variable reads as 0 when it is unset or not a number, so that, zero and negative counts all
// fall back to a million. It is read again on each call, and the PostgreSQL check compares against
// it, so it must not change while the program runs.
int rowCount()
{
    const int asked = qEnvironmentVariableIntValue("VELMARIS_BENCH_ROWS");
    return asked > 0 ? asked : 1'000'000;
}

// Filler for a required column without a default, chosen by the field's type. Text takes the row
// number, so row 7 gives "R7"; types without their own case get the bare number.
QVariant requiredValue(const schema::FieldDef &field, int row)
{
    switch (field.type) {
    case schema::FieldType::String:
    case schema::FieldType::WideString:
    case schema::FieldType::NullString:
    case schema::FieldType::Memo: return u"R%1"_s.arg(row);
    case schema::FieldType::Boolean: return false;
    case schema::FieldType::Date:
    case schema::FieldType::DateTime: return QDateTime(QDate(2025, 1, 3), QTime(8, 0));
    default: return row;
    }
}

QStringList referringTables()
{
    QStringList tables;
    for (const auto &reference : KeyReferences::of(KeyKind::Machine))
        tables.append(reference.table);
    // A table named by several references must appear once, since the list says which tables to
    // create and copy.
    tables.removeDuplicates();
    return tables;
}

// The change of a round: there, or back.
std::pair<QString, QString> nextNumber(bool &there)
{
    // The flag flips before the pair is chosen: from false, the first call returns A-1 to B-2 and
    // leaves true, the next returns B-2 to A-1. It therefore already names the number the caller
    // is about to write, and each call must be followed by exactly one renumbering.
    there = !there;
    return there ? std::pair{u"A-1"_s, u"B-2"_s} : std::pair{u"B-2"_s, u"A-1"_s};
}

// The seeded SQLite file that both SQLite cases share, along with the flag saying which number the
// machine now has. Members are destroyed in reverse order, so the connection goes before the
// temporary directory that holds its file.
struct RenumberDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"renumber.sqlite"_s);
    db::Connection connection{u"benchrenumber"_s};
    bool there = false; // the machine stands under its second number

    RenumberDatabase()
    {
        bench::openWithTables(connection, file, referringTables());
        // One transaction spans all the seeding; otherwise SQLite would commit each of the million
        // inserts separately.
        db::Transaction transaction(connection);
        connection.exec(u"INSERT INTO Stroje (EvidCislo, Nazev) VALUES ('A-1', 'Lis')"_s);
        const schema::TableDef &udrzby = *schema::findTable(u"Udrzby"_s);
        // These three columns get fixed bindings in the loop below, so they lead the list and the
        // scan of required fields passes over them.
        QStringList columns{u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s};
        std::vector<const schema::FieldDef *> required;
        for (const schema::FieldDef &field : udrzby.fields) {
            if (field.required && field.defaultValue.isNull() && !columns.contains(field.name)
                && field.type != schema::FieldType::AutoInc) {
                // Both lists grow together, which keeps the bound values in the order of the
                // columns. Two required fields, for example, make five columns and five
                // placeholders.
                columns.append(field.name);
                required.push_back(&field);
            }
        }
        QSqlQuery insert(connection.database());
        insert.prepare(u"INSERT INTO Udrzby ("_s + columns.join(u", "_s) + u") VALUES ("_s
                       + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s);
        const int rows = rowCount();
        for (int row = 1; row <= rows; ++row) {
            insert.addBindValue(u"A-1"_s);
            insert.addBindValue(u"Revize"_s);
            insert.addBindValue(row);
            for (const schema::FieldDef *field : required)
                insert.addBindValue(requiredValue(*field, row));
            // A partly filled table would make the timings and the row counter meaningless, so the
            // program stops here.
            if (!insert.exec())
                qFatal("insert failed");
        }
        transaction.commit();
    }

    // The change of this iteration: there, or back.
    std::pair<QString, QString> next() { return nextNumber(there); }

    static RenumberDatabase &get()
    {
        // Built on the first call, which the cases make before their timed loop, so seeding is not
        // measured.
        static RenumberDatabase database;
        return database;
    }
};

void BM_RenumberMachine(benchmark::State &state)
{
    RenumberDatabase &database = RenumberDatabase::get();
    admin::renumbering::RenumberRun run(database.connection, KeyKind::Machine);
    const QDateTime now(QDate(2025, 1, 3), QTime(8, 0));
    for (auto _ : state) {
        const auto [from, to] = database.next();
        run.run({{from, to, to}}, now);
    }
    state.counters["rows"] = rowCount();
}

void BM_RenumberMachine_Raw(benchmark::State &state)
{
    RenumberDatabase &database = RenumberDatabase::get();
    db::Connection &c = database.connection;
    for (auto _ : state) {
        const auto [from, to] = database.next();
        db::Transaction transaction(c);
        // Every registered field gets its own UPDATE, with the new number bound first and the old
        // one second. Finding the rows is part of the measured time.
        for (const auto &reference : KeyReferences::of(KeyKind::Machine))
            for (const QString &field : reference.fields)
                c.exec(u"UPDATE "_s + reference.table + u" SET "_s + field + u" = ? WHERE "_s
                           + field + u" = ?"_s,
                       {to, from});
        transaction.commit();
    }
    state.counters["rows"] = rowCount();
}

// Two iterations move the number there and back, so each case hands the machine on as A-1; an odd
// count would leave it as B-2 for the next. The floor is registered on both sides of the measured
// case, so a drift during the run shows up as a difference between its two results.
BENCHMARK(BM_RenumberMachine_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RenumberMachine)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RenumberMachine_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);

// The records on PostgreSQL, copied from the file as seeded, and the
// number the machine stands under there.
struct RenumberPostgres
{
    bench::SeededPostgres seeded{RenumberDatabase::get().file, referringTables(), {}};
    // Taken from the SQLite side when the copy is made, so the flag agrees with the copied rows
    // even if the file then holds B-2.
    bool there = RenumberDatabase::get().there;

    // Whether every record names the machine's number now.
    bool everyRecordMoved() const
    {
        // Counts the maintenance records under the number the flag names, B-2 when it is true, and
        // expects the full seeded count.
        const bench::RawPostgres::Result moved = seeded.raw->query(
            "SELECT COUNT(*) FROM udrzby WHERE evidcislostroje = $1", {there ? "B-2" : "A-1"});
        return std::stoi(PQgetvalue(moved.get(), 0, 0)) == rowCount();
    }
};

RenumberPostgres *postgres(benchmark::State &state)
{
    // The copy is made once, on the first PostgreSQL case, and later cases continue with its rows
    // and flag. Callers get null when the server can't be used and must return before timing.
    static RenumberPostgres instance;
    return bench::postgresOrSkip(state, instance.seeded) ? &instance : nullptr;
}

void BM_RenumberMachine_Pg(benchmark::State &state)
{
    RenumberPostgres *pg = postgres(state);
    if (!pg)
        return;
    admin::renumbering::RenumberRun run(pg->seeded.connection, KeyKind::Machine);
    const QDateTime now(QDate(2025, 1, 3), QTime(8, 0));
    for (auto _ : state) {
        const auto [from, to] = nextNumber(pg->there);
        run.run({{from, to, to}}, now);
    }
    // Checked once after the loop, so the count stays out of the timing.
    if (!pg->everyRecordMoved())
        state.SkipWithError("a record kept the old number");
    state.counters["rows"] = rowCount();
}

void BM_RenumberMachine_Pg_Raw(benchmark::State &state)
{
    RenumberPostgres *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->seeded.raw;
    std::vector<std::string> statements;
    for (const auto &reference : KeyReferences::of(KeyKind::Machine))
        for (const QString &field : reference.fields) {
            // The name uses the list's size before the push, giving renumber_0, renumber_1 and so
            // on.
            statements.push_back("renumber_" + std::to_string(statements.size()));
            const QString update = u"UPDATE "_s + reference.table + u" SET "_s + field
                + u" = $1 WHERE "_s + field + u" = $2"_s;
            // Prepared before the loop, so the rounds time execution and not parsing.
            raw.prepare(statements.back(), update.toStdString());
        }
    for (auto _ : state) {
        const auto [from, to] = nextNumber(pg->there);
        std::vector<bench::RawPostgres::Prepared> renumber;
        // The parameters follow the statement text: $1 is the new number, $2 the old.
        for (const std::string &name : statements)
            renumber.push_back({name, {to.toStdString(), from.toStdString()}});
        raw.execPipelined(renumber);
    }
    // The connection outlives this case, which is registered twice; preparing the same names again
    // would fail if they were still there.
    for (const std::string &name : statements)
        raw.exec("DEALLOCATE " + name);
    if (!pg->everyRecordMoved())
        state.SkipWithError("a record kept the old number");
    state.counters["rows"] = rowCount();
}

BENCHMARK(BM_RenumberMachine_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RenumberMachine_Pg)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RenumberMachine_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// The cases register themselves during static initialisation, before main runs. The databases are
// built only when a case first asks for them.
int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
