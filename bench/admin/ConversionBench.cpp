// The base-currency conversion over 100,000 rows in each of three large
// money tables (maintenance records, their material rows, stock document
// rows) and every other money table empty, one run per backend. Beside it,
// in the same run, its floor: one set-based UPDATE per table doing the same
// arithmetic in the database, in one transaction (BM_ConvertRows_Raw). PostgreSQL runs with the server of
// VELMARIS_TEST_PG (argument 1); without it those cases are skipped.
#include "BenchMain.h"
#include "DatabaseTest.h"

#include "admin/directory/CurrencyConversion.h"
#include "admin/directory/MoneyTables.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int rowsPerTable = 100'000;
const QStringList largeTables{u"Udrzby"_s, u"UdrzbyMat"_s, u"SklDokR"_s};

// A value for a required field without a default, distinct per row so that
// no unique index refuses it.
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
    default: return row % 100;
    }
}

// A database per backend with the money tables, made once for the run.
struct ConversionDatabase
{
    explicit ConversionDatabase(db::Backend backend)
        : database(backend)
        , connection(u"bench-conversion-%1"_s.arg(int(backend)))
    {
        if (!database.available())
            return;
        connection.open(database.params());
        log::VypisLog log;
        QStringList tables{u"Param"_s};
        for (const auto &table : admin::directory::moneyTables())
            tables << table.name;
        for (const QString &name : tables)
            schema::TableDesigner(connection, *schema::findTable(name), schema::allTables(), log)
                .makeTable();
        connection.exec(u"INSERT INTO Param (Currency) VALUES ('A')"_s);
        for (const auto &table : admin::directory::moneyTables())
            if (largeTables.contains(table.name))
                fill(*schema::findTable(table.name), table.fields);
    }

    void fill(const schema::TableDef &table, const QStringList &moneyFields)
    {
        const db::Dialect &dialect = connection.dialect();
        QStringList columns;
        std::vector<const schema::FieldDef *> filled;
        for (const schema::FieldDef &field : table.fields) {
            const bool money = moneyFields.contains(field.name);
            if (money
                || (field.required && field.defaultValue.isNull()
                    && field.type != schema::FieldType::AutoInc)) {
                columns << dialect.identifier(field.name);
                filled.push_back(&field);
            }
        }
        db::Transaction transaction(connection);
        QSqlQuery insert(connection.database());
        insert.prepare(u"INSERT INTO "_s + dialect.identifier(table.name) + u" ("_s
                       + columns.join(u", "_s) + u") VALUES (?"_s
                       + u", ?"_s.repeated(columns.size() - 1) + u')');
        for (int row = 0; row < rowsPerTable; ++row) {
            for (const schema::FieldDef *field : filled)
                insert.addBindValue(moneyFields.contains(field->name)
                                        ? QVariant(qlonglong(12345678 + row))
                                        : requiredValue(*field, row));
            if (!insert.exec())
                throw std::runtime_error(insert.lastError().text().toStdString());
        }
        transaction.commit();
    }

    static ConversionDatabase *of(db::Backend backend)
    {
        static std::map<db::Backend, std::unique_ptr<ConversionDatabase>> made;
        // Their connections close while Qt's database registry still exists.
        static const bool freedWithTheApplication = [] {
            qAddPostRoutine([] { made.clear(); });
            return true;
        }();
        (void)freedWithTheApplication;
        auto &database = made[backend];
        if (!database)
            database = std::make_unique<ConversionDatabase>(backend);
        return database->database.available() ? database.get() : nullptr;
    }

    testsupport::TestDatabase database;
    db::Connection connection;
};

db::Backend backendOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? db::Backend::Sqlite : db::Backend::Postgres;
}

void BM_CurrencyConversion(benchmark::State &state)
{
    ConversionDatabase *database = ConversionDatabase::of(backendOf(state));
    if (!database) {
        state.SkipWithError("no PostgreSQL server (VELMARIS_TEST_PG)");
        return;
    }
    ScriptedPrompt prompt;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 3; ++i)
            prompt.queueAnswer(Prompt::Answer::Yes);
        // Rate 1 keeps the values; every row is still read and written.
        const QString currency = ++run % 2 ? u"B"_s : u"A"_s;
        state.ResumeTiming();
        admin::directory::CurrencyConversion conversion(database->connection, prompt);
        if (!conversion.run(currency, u"1"_s))
            state.SkipWithError("the conversion did not run");
    }
    state.counters["rows"] = double(rowsPerTable) * largeTables.size();
}

// The floor: one set-based UPDATE per money table, the database doing the
// conversion's arithmetic (the value times the rate's scale, divided by the
// rate, ties to the even digit) on every row in place.
void BM_ConvertRows_Raw(benchmark::State &state)
{
    ConversionDatabase *database = ConversionDatabase::of(backendOf(state));
    if (!database) {
        state.SkipWithError("no PostgreSQL server (VELMARIS_TEST_PG)");
        return;
    }
    db::Connection &connection = database->connection;
    const db::Dialect &dialect = connection.dialect();
    const QString rate =
        QString::number(*admin::directory::CurrencyConversion::parseRate(u"1"_s));
    const QString scale = QString::number(admin::directory::CurrencyConversion::rateScale);
    QStringList updates;
    for (const auto &table : admin::directory::moneyTables()) {
        QStringList assignments;
        for (const QString &field : table.fields) {
            const QString column = dialect.identifier(field);
            const QString scaled = u"(ABS(%1) * %2)"_s.arg(column, scale);
            const QString quotient = u"(%1 / %2)"_s.arg(scaled, rate);
            const QString twiceRest = u"((%1 % %2) * 2)"_s.arg(scaled, rate);
            const QString rounded =
                u"(%1 + CASE WHEN %2 > %3 OR (%2 = %3 AND %1 % 2 <> 0) THEN 1 ELSE 0 END)"_s.arg(
                    quotient, twiceRest, rate);
            assignments << column + u" = CASE WHEN %1 < 0 THEN -%2 ELSE %2 END"_s.arg(column,
                                                                                     rounded);
        }
        updates << u"UPDATE "_s + dialect.identifier(table.name) + u" SET "_s
                + assignments.join(u", "_s);
    }
    for (auto _ : state) {
        db::Transaction transaction(connection);
        for (const QString &update : std::as_const(updates)) {
            QSqlQuery query(connection.database());
            if (!query.exec(update))
                state.SkipWithError(query.lastError().text().toStdString().c_str());
        }
        transaction.commit();
    }
    state.counters["rows"] = double(rowsPerTable) * largeTables.size();
}

BENCHMARK(BM_CurrencyConversion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConvertRows_Raw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
