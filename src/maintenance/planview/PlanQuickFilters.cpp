/*
 * Builds the filter texts, descriptions and month captions of the quick filters, and marks the
 * plan rows that fall on exception days. The date filters are all derived from the day given to
 * the constructor, written in the given format, so their texts go stale when the day changes.
 * rolledOver() then moves a filter on by finding the old day's quoted text, which works only if
 * the format is the one the filter was written with. ExceptionDaysFilter works on the database
 * instead: mark() has to run before its filter text selects the right rows.
 */
#include "maintenance/planview/PlanQuickFilters.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview {

PlanQuickFilters::PlanQuickFilters(QDate today, QString dateFormat)
    : m_today(today)
    , m_dateFormat(std::move(dateFormat))
{
}

QString PlanQuickFilters::quoted(QDate day) const
{
    return u'\'' + day.toString(m_dateFormat) + u'\'';
}

QDate PlanQuickFilters::monthStart(Item item) const
{
    // Counting from the 1st keeps addMonths() from shortening the day and carries December into
    // January of the next year.
    const QDate current(m_today.year(), m_today.month(), 1);
    return item == Item::NextMonth ? current.addMonths(1) : current;
}

QString PlanQuickFilters::filterText(Item item) const
{
    switch (item) {
    case Item::Repairs: return u"TypUdr = 'Oprava'"_s;
    case Item::Preventive: return u"TypUdr <> 'Oprava'"_s;
    case Item::Today: return u"DatumP = "_s + quoted(m_today);
    case Item::Tomorrow: return u"DatumP = "_s + quoted(m_today.addDays(1));
    case Item::CurrentMonth:
    case Item::NextMonth: {
        const QDate first = monthStart(item);
        // The day before the next 1st, whatever the month's length: from 1 February 2025 over 1
        // March to 28 February.
        const QDate last = first.addMonths(1).addDays(-1);
        return u"DatumP >= "_s + quoted(first) + u" AND DatumP <= "_s + quoted(last);
    }
    }
    return {};
}

QString PlanQuickFilters::description(Item item) const
{
    switch (item) {
    case Item::Repairs: return u"Opravy"_s;
    case Item::Preventive: return u"Preventivní údržby"_s;
    case Item::Today: return u"(today)"_s;
    case Item::Tomorrow: return u"(today+1)"_s;
    case Item::CurrentMonth: return u"(month)"_s;
    case Item::NextMonth: return u"(month+1)"_s;
    }
    return {};
}

QString PlanQuickFilters::monthCaption(Item item) const
{
    const QDate first = monthStart(item);
    return u"%1/%2"_s.arg(first.month()).arg(first.year());
}

std::optional<QString> PlanQuickFilters::rolledOver(const QString &filter, QDate stamp, QDate today,
                                                    const QString &dateFormat)
{
    // Quoted, so the 1st of a month is not found inside the 11th.
    const QString day = u'\'' + stamp.toString(dateFormat) + u'\'';
    // An invalid stamp has no day to look for, so the filter is left as it is.
    if (!stamp.isValid() || !filter.contains(day, Qt::CaseInsensitive))
        return std::nullopt;
    QString rolled = filter;
    // Every occurrence moves, so with the format dd.MM.yyyy a filter DatumP = '10.07.2025' becomes
    // DatumP = '11.07.2025' on the next day. In a month's range only a bound equal to the stamp
    // would change.
    rolled.replace(day, u'\'' + today.toString(dateFormat) + u'\'', Qt::CaseInsensitive);
    return rolled;
}

void ExceptionDaysFilter::mark(core::db::Connection &connection)
{
    const core::db::Dialect &dialect = connection.dialect();
    core::db::SaveScope scope(connection);
    // EXISTS gives one truth value per row, so the same statement sets and clears the mark, and a
    // day entered twice in KalVyj makes no difference. Both dates pass through the same dialect
    // expression before they are compared.
    connection.exec(u"UPDATE Plan SET JeVyb = EXISTS (SELECT 1 FROM KalVyj WHERE "_s
                        + dialect.dateOfSql(u"KalVyj.Datum"_s) + u" = "_s
                        + dialect.dateOfSql(u"Plan.DatumP"_s) + u") WHERE JeVynech = ?"_s,
                    {false});
    scope.commit();
}

} // namespace maintenance::planview
