#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QString>

namespace core::data {
class Dataset;
}

namespace jobs {

// The built-in layouts of the job prints: the job list with its capacity per
// due date and month ("Zakazky") and the traveller, one sub-assembly a page
// with its QR code ("ZakPruvodk"). The traveller's fields of the job are
// named "ZakH.<field>".
class JobPrintLayouts
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobPrintLayouts)

public:
    static inline const QString listKey = QStringLiteral("Zakazky");
    static inline const QString travellerKey = QStringLiteral("ZakPruvodk");

    static reporting::ReportLayout jobList();
    static reporting::ReportLayout traveller();
};

// The capacity figures of the job list: planned hours summed per due date and
// per month of the listed jobs, against a daily capacity.
class JobListCapacity
{
public:
    // The capacity as typed ("8,5" or "8.5").
    JobListCapacity(core::data::Dataset &jobs, const QString &dailyCapacity);

    double daily() const { return m_daily; }
    double plannedOn(const QDate &day) const { return m_days.value(day); }
    double plannedIn(const QDate &day) const { return m_months.value(monthOf(day)); }
    int daysIn(const QDate &day) const { return m_dayCount.value(monthOf(day)); }
    double differenceOn(const QDate &day) const { return m_daily - plannedOn(day); }
    double capacityIn(const QDate &day) const { return m_daily * daysIn(day); }
    double differenceIn(const QDate &day) const { return capacityIn(day) - plannedIn(day); }

    static double parse(const QString &text);

private:
    static int monthOf(const QDate &day) { return day.year() * 100 + day.month(); }

    double m_daily = 0;
    QHash<QDate, double> m_days;
    QHash<int, double> m_months;
    QHash<int, int> m_dayCount;
};

} // namespace jobs
