// The BRC checklists' list over 1,000,000 worker rows of performed
// maintenance, opened as the program opens it, beside a bare Qt window with a
// QSqlTableModel over the same table, in the same run. The same on
// PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the
// SQLite file), beside the rows the list stands on (its last screenful by
// its index) read through libpq and a bare window of as many rows (*_Pg_Raw).
#include "PgScreenfulFloor.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/app/AppContext.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/forms/TfrmDotazBRC.h"

#include <QDate>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int workerRowCount = 1000000;
constexpr int workerCount = 500;
const QSize windowSize(900, 560);

void seed(const QString &file)
{
    bench::seedRows(file, "Pracovnici",
                    "INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, HodSazba) "
                    "VALUES (?, ?, 'Jan', 2000000)",
                    workerCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i + 1);
                        bench::bindText(insert, 2, "Pracovník " + std::to_string(i));
                    });
    bench::seedRows(
        file, "UdrzbyPrac",
        "INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Datum, CasOd, "
        "CasDo, Hodiny, JeDotazBRC) VALUES (?, 'K', ?, 'EL', ?, ?, '08:00:00.000', '10:00:00.000', "
        "2, ?)",
        workerRowCount, [](sqlite3_stmt *insert, int i) {
            bench::bindText(insert, 1, "M" + std::to_string(100000 + i % 1000));
            sqlite3_bind_int(insert, 2, i / workerCount + 1);
            sqlite3_bind_int(insert, 3, i % workerCount + 1);
            bench::bindText(insert, 4,
                            QDate(2015, 1, 1).addDays(i / 400).toString(Qt::ISODate).toStdString()
                                + "T00:00:00");
            sqlite3_bind_int(insert, 5, i % 3 == 0);
        });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// Floor: a bare window with a QSqlTableModel over the worker rows, shown and
// painted.
void BM_BareSqlTableModelWindow(benchmark::State &state)
{
    const QString name = u"bare-udrzbyprac"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(program().file());
        db.open();
        for (auto _ : state) {
            QWidget window;
            auto *layout = new QVBoxLayout(&window);
            auto *view = new QTableView(&window);
            auto *model = new QSqlTableModel(view, db);
            model->setTable(u"UdrzbyPrac"_s);
            model->select();
            view->setModel(model);
            layout->addWidget(view);
            window.resize(windowSize);
            window.show();
            bench::paintNow(window);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    state.counters["rows"] = workerRowCount;
}
BENCHMARK(BM_BareSqlTableModelWindow)->Unit(benchmark::kMillisecond);

// The checklists' form on its list page: made, shown and painted; its list
// cursor closed before each round.
void checklistList(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::TableDataset &rows = p.module<core::modules::TDMdiag>().fftUdrzbyPrac;
    for (auto _ : state) {
        state.PauseTiming();
        rows.close();
        state.ResumeTiming();
        auto form = std::make_unique<maintenance::TfrmDotazBRC>(
            p.context(), p.window().shell().screens, QString(), &p.window());
        form->resize(windowSize);
        form->show();
        bench::paintNow(*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = workerRowCount;
}

void BM_ChecklistListFirstScreenful(benchmark::State &state)
{
    checklistList(state, program());
}
BENCHMARK(BM_ChecklistListFirstScreenful)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>{}; });
}

void BM_ChecklistListFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        checklistList(state, *pg->program);
}
BENCHMARK(BM_ChecklistListFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the list's last rows by its cursor's index (the table's first)
// through libpq, and a bare window with every column of a million rows.
void BM_ChecklistListFirstScreenful_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const core::schema::TableDef &table = *core::schema::findTable(u"UdrzbyPrac"_s);
    bench::timePgScreenfulWithWindow(state, *pg->database->raw, table.name,
                                     table.indices.front().name, 20, workerRowCount,
                                     int(table.fields.size()), windowSize, true);
}
BENCHMARK(BM_ChecklistListFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
