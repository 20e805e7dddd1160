#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace people {

// The plan items a worker is planned on (Plan joined to PlanPrac, a plan
// item listed once per planned time row of the worker), all of them or only
// those planned for today, with the worker and the day as bound values, and
// the colour pair of a row by its days to go.
class PersonalPlanQuery
{
public:
    enum class Pair { None, Due, Warning };

    static QString sql(bool todayOnly);
    // The values of sql(todayOnly), in their order: the worker, and for today
    // the day's start and the next day's start (the program's clock, not the
    // server's).
    static QVariantList params(quint32 worker, bool todayOnly, const QDate &today);
    // The planned day minus today in days: an item due later today is due today.
    static double daysUntil(const QDateTime &planned, const QDate &today);
    // Due today or overdue: the first pair; within the warning days: the second.
    static Pair pairOf(double daysUntil, int warningDays);
};

} // namespace people
