#include "ui/kit/QuickPeriods.h"

using namespace Qt::StringLiterals;

namespace ui::kit {

QuickPeriods::QuickPeriods(QDate today, QString dateFormat)
    : m_today(today)
    , m_dateFormat(std::move(dateFormat))
{
}

QString QuickPeriods::quoted(QDate day) const
{
    return u'\'' + day.toString(m_dateFormat) + u'\'';
}

QString QuickPeriods::daysText(QDate first, QDate end) const
{
    return u"(Datum >= "_s + quoted(first) + u" AND Datum < "_s + quoted(end) + u')';
}

QDate QuickPeriods::monthStart(Item item) const
{
    const QDate current(m_today.year(), m_today.month(), 1);
    return item == Item::PriorMonth ? current.addMonths(-1) : current;
}

std::optional<std::pair<QDate, QDate>> QuickPeriods::days(Item item) const
{
    switch (item) {
    case Item::Repairs:
    case Item::Preventive: return std::nullopt;
    // Records carry the time they were done: a period holds whole days.
    case Item::Today: return std::pair{m_today, m_today.addDays(1)};
    case Item::Yesterday: return std::pair{m_today.addDays(-1), m_today};
    case Item::CurrentMonth:
    case Item::PriorMonth: {
        const QDate first = monthStart(item);
        return std::pair{first, first.addMonths(1)};
    }
    }
    return std::nullopt;
}

QString QuickPeriods::filterText(Item item) const
{
    switch (item) {
    case Item::Repairs: return u"TypUdr = 'Oprava'"_s;
    case Item::Preventive: return u"TypUdr <> 'Oprava'"_s;
    default: break;
    }
    const auto period = days(item);
    return period ? daysText(period->first, period->second) : QString();
}

QString QuickPeriods::monthCaption(Item item) const
{
    const QDate first = monthStart(item);
    return u"%1/%2"_s.arg(first.month()).arg(first.year());
}

} // namespace ui::kit
