/*
 * Builds the query of a worker's planned items with its bound values, and turns a planned date
 * into a colour pair. The same todayOnly must go to sql() and params(), because it adds two
 * placeholders to the one and two values to the other.
 */
#include "people/PersonalPlanQuery.h"

#include "core/db/Collation.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;

namespace people {

QString PersonalPlanQuery::sql(bool todayOnly)
{
    // The worker's own rows first (by his number), each joined to its plan
    // item through the plan's key, compared by that key's collation.
    const core::schema::IndexDef *key = core::schema::findTable(u"Plan"_s)->index(u"byEC&IDprof&PC"_s);
    const QString collation = core::db::collationName(
        key ? key->fields[0].collation : core::db::Collation::CzechAccentInsensitive);
    return u"select A.EvidCisloStroje,A.Nazev,A.DatumP,A.PC,A.DruhUdrzby,A.NaklStredisko,"
           "A.BodOdstavky,A.Umisteni, B.OsobniCislo,A.PorHlas from PlanPrac as B INNER JOIN Plan "
           "as A ON (A.EvidCisloStroje COLLATE %1 = B.IDstroje and A.DruhUdrzby COLLATE %1 = "
           "B.IDprof and A.PC = B.ProfPC) where (A.JeVynech = false) and (B.OsobniCislo=?)"_s.arg(collation)
        + (todayOnly ? u" and (A.DatumP >= ? and A.DatumP < ?)"_s : QString())
        + u" order by A.DatumP,A.EvidCisloStroje,A.DruhUdrzby,A.PC"_s;
}

QVariantList PersonalPlanQuery::params(quint32 worker, bool todayOnly, const QDate &today)
{
    QVariantList values{QVariant::fromValue(qint64(worker))};
    // The day is a half-open range, so an item at any hour matches: for 5 March, from 5 March
    // 00:00 up to but not including 6 March 00:00.
    if (todayOnly)
        values << QDateTime(today, QTime(0, 0)) << QDateTime(today.addDays(1), QTime(0, 0));
    return values;
}

double PersonalPlanQuery::daysUntil(const QDateTime &planned, const QDate &today)
{
    // An item without a valid date gets 0 days, which pairOf() answers with Due.
    if (!planned.isValid())
        return 0;
    return double(today.daysTo(planned.date()));
}

PersonalPlanQuery::Pair PersonalPlanQuery::pairOf(double daysUntil, int warningDays)
{
    // With 7 warning days, -2 and 0 are Due, 1 to 7 are Warning and 8 is None.
    if (daysUntil <= 0)
        return Pair::Due;
    if (daysUntil <= warningDays)
        return Pair::Warning;
    return Pair::None;
}

} // namespace people
