#include "core/modules/plan/PlanRollUp.h"

#include "core/db/Collation.h"
#include "core/db/Dialect.h"
#include "core/schema/TableDef.h"

#include <QStringList>

namespace core::modules::plan {

using namespace Qt::StringLiterals;

namespace {

// The collation of a field of the worker table's key, by which worker rows
// belong to a plan row.
QString keyCollation(const schema::TableDef &workers, int position)
{
    const schema::IndexDef *key = workers.index(u"byDefault"_s);
    return db::collationName(key && int(key->fields.size()) > position
                                 ? key->fields[size_t(position)].collation
                                 : db::Collation::CzechAccentInsensitive);
}

// Worker rows (alias w) of the plan row whose three key values the caller
// names; the text keys compare by the worker key's collation.
QString workerCondition(const db::Dialect &dialect, const schema::TableDef &workers,
                        const QString &machine, const QString &kind, const QString &number)
{
    return u"w.%1 COLLATE %2 = %3 AND w.%4 COLLATE %5 = %6 AND w.%7 = %8"_s.arg(
        dialect.identifier(u"IDstroje"_s), keyCollation(workers, 0), machine,
        dialect.identifier(u"IDprof"_s), keyCollation(workers, 1), kind,
        dialect.identifier(u"ProfPC"_s), number);
}

} // namespace

QString planRowCondition(const db::Dialect &dialect, const schema::TableDef &workers,
                         RollUpScope scope)
{
    QString condition = u"%1 COLLATE %2 = ?"_s.arg(dialect.identifier(u"EvidCisloStroje"_s),
                                                   keyCollation(workers, 0));
    switch (scope) {
    case RollUpScope::AllRows: return {};
    case RollUpScope::OneMachine: break;
    case RollUpScope::OneRow:
        condition += u" AND %1 COLLATE %2 = ? AND %3 = ?"_s.arg(dialect.identifier(u"DruhUdrzby"_s),
                                                                keyCollation(workers, 1),
                                                                dialect.identifier(u"PC"_s));
        break;
    }
    return condition;
}

QString workerRollUpSql(const db::Dialect &dialect, const schema::TableDef &workers,
                        RollUpScope scope)
{
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    const QString plan = id(u"Plan"_s);
    const QString from = u" FROM "_s + id(workers.name) + u" w WHERE "_s
        + workerCondition(dialect, workers, plan + u'.' + id(u"EvidCisloStroje"_s),
                          plan + u'.' + id(u"DruhUdrzby"_s), plan + u'.' + id(u"PC"_s));
    const QString hours = u"COALESCE((SELECT SUM(w.%1)%2), 0)"_s.arg(id(u"Hodiny"_s), from);
    const QString count = u"(SELECT COUNT(*)%1)"_s.arg(from);
    const QString sum = id(u"SumaClovHod"_s);
    const QString people = id(u"PocPrac"_s);
    QString sql = u"UPDATE %1 SET %2 = %3, %4 = %5 WHERE "_s.arg(plan, sum, hours, people, count);
    if (scope != RollUpScope::AllRows)
        sql += planRowCondition(dialect, workers, scope) + u" AND "_s;
    // Only the rows whose figures change are written: a row written again
    // goes through all of the plan's indexes, and after a planning run most
    // rows already hold their figures.
    return sql
        + u"(%1 IS NULL OR %1 <> %2 OR %3 IS NULL OR %3 <> %4)"_s.arg(sum, hours, people, count);
}

QString workerTotalsSql(const db::Dialect &dialect, const schema::TableDef &workers)
{
    return u"SELECT COALESCE(SUM(w.%1), 0), COUNT(*) FROM %2 w WHERE "_s.arg(
               dialect.identifier(u"Hodiny"_s), dialect.identifier(workers.name))
        + workerCondition(dialect, workers, u"?"_s, u"?"_s, u"?"_s);
}

} // namespace core::modules::plan
