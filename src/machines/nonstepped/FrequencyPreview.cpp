/*
 * Turns a last execution date and a frequency word into a description and three following dates,
 * then joins them into the text shown. The word selects one branch; the monthly, quarterly and
 * half-yearly ones share a helper that differs in its step in months. An unknown word matches no
 * branch, so the text then holds just the word itself.
 */
#include "machines/nonstepped/FrequencyPreview.h"

#include "core/data/DisplayFormat.h"
#include "core/planitems/DayValue.h"
#include "core/planitems/PlanDates.h"

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

namespace {

using core::planitems::DayValue;
using core::planitems::PlanDates;

// Counts from the first of the month because addMonths keeps the day number: 30 April plus one
// month would give 30 May, while this gives 31 May.
QDate lastDayOfMonth(const QDate &date, int months)
{
    const QDate first = QDate(date.year(), date.month(), 1).addMonths(months);
    return first.addDays(first.daysInMonth() - 1);
}

} // namespace

std::optional<FrequencyPreview::Result>
FrequencyPreview::of(const QDateTime &chosen, const QString &word, const QLocale &locale)
{
    // A valid date is still refused when its day value is zero or negative.
    if (!chosen.isValid() || core::planitems::DayValue::fromDateTime(chosen) <= 0 || word.isEmpty())
        return std::nullopt;
    const QDate date = chosen.date();
    const bool lastDay = date.day() == date.daysInMonth();
    const QString day = QString::number(date.day());
    const QString weekday = locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    Result r;
    // Each date is counted from the chosen one, not from the previous result, so a shortened month
    // does not carry over: 30 January in a common year gives 28 February, 30 March and 30 April.
    const auto monthly = [&](int step, const QString &onLast, const QString &onDay) {
        r.description = lastDay ? onLast : onDay;
        for (int i = 0; i < 3; ++i)
            r.next[i] =
                lastDay ? lastDayOfMonth(date, step * (i + 1)) : date.addMonths(step * (i + 1));
    };
    if (word == u"tydne"_s) {
        r.description = tr("Každý týden - ") + weekday;
        for (int i = 0; i < 3; ++i)
            r.next[i] = date.addDays(7 * (i + 1));
    } else if (word == u"mesicne"_s) {
        monthly(1, tr("Každý poslední den v měsíci"), tr("Každý %1. den v měsíci").arg(day));
    } else if (word == u"mesicne2"_s) {
        // The week within the month decides the wording, and a fifth week is also announced as the
        // last one, since not every month has five.
        const int week =
            core::planitems::PlanDates::TydenVMesici(core::planitems::DayValue::fromDate(date));
        r.description = tr("Vždy ") + QString::number(week)
            + (week == 5 ? tr(". (nebo poslední)") : u"."_s) + u' ' + weekday + u' '
            + tr("v měsíci");
        for (int i = 0; i < 3; ++i)
            r.next[i] =
                core::planitems::DayValue::date(core::planitems::PlanDates::IncMesicDenTydne(
                    i + 1, core::planitems::DayValue::fromDate(date)));
    } else if (word == u"ctvrtletne"_s) {
        monthly(3, tr("Každý poslední den čtvrtletí"), tr("Každý %1. den čtvrtletí").arg(day));
    } else if (word == u"pololetne"_s) {
        monthly(6, tr("Každý poslední den pololetí"), tr("Každý %1. den pololetí").arg(day));
    } else if (word == u"rocne"_s) {
        r.description = tr("Každého %1.%2. v roce").arg(day).arg(date.month());
        // From 29 February, addMonths falls back to 28 February in common years.
        for (int i = 0; i < 3; ++i)
            r.next[i] = date.addMonths(12 * (i + 1));
    }
    QString shown = r.description;
    // An empty description means the dates were not set either, so they are left out.
    if (!shown.isEmpty()) {
        QStringList dates;
        for (const QDate &next : r.next)
            dates << core::data::formatDate(next);
        shown += u"\r\n("_s + dates.join(u", "_s) + u" ...)"_s;
    }
    r.text = tr("Frekvence: ") + word + u"\r\n"_s + shown;
    return r;
}

} // namespace machines::nonstepped
