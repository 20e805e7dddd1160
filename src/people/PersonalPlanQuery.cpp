#include "people/PersonalPlanQuery.h"

using namespace Qt::StringLiterals;

namespace people {

QString PersonalPlanQuery::sql(bool todayOnly)
{
    return u"select A.EvidCisloStroje,A.Nazev,A.DatumP,A.PC,A.DruhUdrzby,A.NaklStredisko,"
           "A.BodOdstavky,A.Umisteni, B.OsobniCislo,A.PorHlas from Plan as A INNER JOIN PlanPrac "
           "as B ON (A.EvidCisloStroje = B.IDstroje and A.DruhUdrzby = B.IDprof and A.PC = "
           "B.ProfPC) where (A.JeVynech = false) and (B.OsobniCislo=?)"_s
        + (todayOnly ? u" and (A.DatumP >= ? and A.DatumP < ?)"_s : QString())
        + u" order by A.DatumP,A.EvidCisloStroje,A.DruhUdrzby,A.PC"_s;
}

QVariantList PersonalPlanQuery::params(quint32 worker, bool todayOnly, const QDate &today)
{
    QVariantList values{QVariant::fromValue(qint64(worker))};
    if (todayOnly)
        values << QDateTime(today, QTime(0, 0)) << QDateTime(today.addDays(1), QTime(0, 0));
    return values;
}

double PersonalPlanQuery::daysUntil(const QDateTime &planned, const QDate &today)
{
    if (!planned.isValid())
        return 0;
    return double(today.daysTo(planned.date()));
}

PersonalPlanQuery::Pair PersonalPlanQuery::pairOf(double daysUntil, int warningDays)
{
    if (daysUntil <= 0)
        return Pair::Due;
    if (daysUntil <= warningDays)
        return Pair::Warning;
    return Pair::None;
}

} // namespace people
