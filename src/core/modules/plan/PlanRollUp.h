#pragma once

#include <QString>

namespace core::db {
class Dialect;
}
namespace core::schema {
struct TableDef;
}

namespace core::modules::plan {

// Which plan rows a worker roll-up writes.
enum class RollUpScope {
    AllRows,    // no parameter; ends in its condition, more may follow " AND …"
    OneMachine, // one parameter: the machine (EvidCisloStroje)
    OneRow,     // three parameters: machine, maintenance kind, PC
};

// The one statement that writes SumaClovHod (the sum of the worker rows'
// Hodiny, 0 without workers) and PocPrac (their number) into the plan rows
// whose figures differ, run by the server. Worker rows belong to a plan row by IDstroje, IDprof and
// ProfPC, compared as the worker table's key compares them, so the key's
// index serves the look-up.
QString workerRollUpSql(const db::Dialect &dialect, const schema::TableDef &workers,
                        RollUpScope scope);

// The plan rows of a scope (the parameters as the scope says; empty for all
// rows), their keys compared as the worker key compares them: the rows that
// share their workers, which the plan's index by machine and kind serves (a
// plain comparison of the column could use none of its indexes).
QString planRowCondition(const db::Dialect &dialect, const schema::TableDef &workers,
                         RollUpScope scope);

// SELECT of the hours (0 without workers) and the number of the worker rows
// of one plan row; three parameters: machine, maintenance kind, PC.
QString workerTotalsSql(const db::Dialect &dialect, const schema::TableDef &workers);

} // namespace core::modules::plan
