/*
 * Prepares two lists on TDMdiag's cursors: planned maintenance of one location, and machines whose
 * Date01 lies far enough back. The queries get their text and fixed parameters here, while
 * vUmisteni starts as null and needs a value before qKerrit can return rows. The task list is
 * defined twice, as SQL in qStrojeTaskor and as the row filter isOnTaskList on tblStrojeTaskor, so
 * a change to one condition belongs in the other as well.
 */
#include "core/modules/tdmdiag/InstallationLists.h"

#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDMdiag.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;

namespace {

// Date01 counts once this many days have passed since it.
constexpr int taskListDays = 30;

} // namespace

InstallationLists::InstallationLists(TDMdiag &dm)
{
    setUpPlanList(dm);
    setUpTaskList(dm);
}

void InstallationLists::setUpPlanList(TDMdiag &dm)
{
    dm.tblStrojeKerrit.setIndexName(u"byEvidCisloAsc"_s);
    dm.tblStrojeKerritedit.setIndexName(u"byEvidCisloAsc"_s);
    using data::FieldType;
    dm.memStrojeKerrit.declareField(u"EvidCisloStroje"_s, FieldType::String, 15);
    dm.memStrojeKerrit.declareField(u"Nazev"_s, FieldType::String, 50);
    dm.memStrojeKerrit.declareField(u"DruhUdrzby"_s, FieldType::String, 25);
    dm.memStrojeKerrit.declareField(u"DatumP"_s, FieldType::DateTime);

    const db::Dialect &dialect = dm.context().connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    // The kind's pattern is bound to the '?' of the dialect's LIKE.
    dm.qKerrit.setSql(
        u"SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = :vUmisteni AND %7 AND (%8 <= 0 OR %8 IS NULL) "
        "AND %9 = :vNe ORDER BY %4, %1, %3"_s.arg(
            id(u"EvidCisloStroje"_s), id(u"Nazev"_s), id(u"DruhUdrzby"_s), id(u"DatumP"_s),
            id(u"Plan"_s), id(u"Umisteni"_s), dialect.likeSql(id(u"DruhUdrzby"_s)),
            id(u"PorHlas"_s), id(u"JeVynech"_s)));
    // The values follow the order of the placeholders in the text: vUmisteni, the pattern, vNe.
    // The pattern needs a 0 and at least one more character, so "01" matches and "0" alone does
    // not.
    dm.qKerrit.setParams({QVariant(), dialect.likePatternValue(u"0_%"_s), false});
}

void InstallationLists::setUpTaskList(TDMdiag &dm)
{
    const QDate today = dm.context().now().date();
    const db::Dialect &dialect = dm.context().connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    dm.qStrojeTaskor.setSql(
        u"SELECT * FROM %1 WHERE %2 = :vNe AND %3 IS NOT NULL AND %4 <= :vDo ORDER BY %3"_s.arg(
            id(u"Stroje"_s), id(u"Bool01"_s), id(u"Date01"_s),
            dialect.dateOfSql(id(u"Date01"_s))));
    dm.qStrojeTaskor.setParam(u"vNe"_s, false);
    // Subtracting the days here and adding them in isOnTaskList gives the same border: on 31 March
    // the latest date included is 1 March.
    dm.qStrojeTaskor.setParam(u"vDo"_s, today.addDays(-taskListDays));

    dm.tblStrojeTaskor.setIndexName(u"byEvidCisloAsc"_s);
    // Captures the context by reference and not this, so the filter does not depend on this
    // object's lifetime, only on the context's.
    dm.tblStrojeTaskor.events.onFilterRecord += [&context = dm.context()](
                                                    const data::Dataset &machine) {
        return isOnTaskList(machine, context.now().date());
    };
    dm.tblStrojeTaskor.setFiltered(true);
}

bool InstallationLists::isOnTaskList(const data::Dataset &machine, QDate today)
{
    // A null Bool01 keeps the machine off the list, just as "Bool01 = false" is not true for NULL
    // in SQL. The isValid test plays the part of IS NOT NULL.
    const data::Field &done = machine[u"Bool01"_s];
    const QDate date = machine[u"Date01"_s].asDateTime().date();
    return !done.isNull() && !done.asBool() && date.isValid()
        && date.addDays(taskListDays) <= today;
}

} // namespace core::modules::tdmdiag
