#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::planitems {

// The date arithmetic of the planning engine on day values: days since
// 1899-12-30 with the time of day as the fraction, 0 for an empty date. A
// result keeps the time of day of the date it was computed from.
class PlanDates
{
    // The texts keep the translation context they were first written under.
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::PlanDates)

public:
    // The earlier (B when B is not later than A) and the later (B when B is
    // not earlier than A) of two dates.
    static double MinDatum(double a, double b);
    static double MaxDatum(double a, double b);
    // The middle day of a window: From plus half of its whole days. A
    // reversed window answers 0 and, when asked for, the text the caller
    // shows.
    static double StredIntervalu(double from, double to, QString *reversedText = nullptr);
    // Start (1), end (2) or middle (3) of the intersection of two windows; 0
    // when they do not meet or for another mode.
    static double PrunikIntervalu(int mode, double start1, double end1, double start2, double end2);
    // Week of the month by the day number: 1-7 -> 1, ..., 29-31 -> 5.
    static int TydenVMesici(double date);
    // The day n months later (n may be negative) on the same weekday in the
    // same week of the month, the fourth when the target month has no fifth.
    static double IncMesicDenTydne(int months, double date);

    // The text of a reversed window, as the machine register shows it.
    static QString reversedWindowText(double from, double to);
};

} // namespace core::planitems
