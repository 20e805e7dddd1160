/*
 * Decides by column name, case aside, whether an order list cell may be edited and whether it
 * opens a picker, from two flags the caller sets.
 */
#include "purchasing/orders/OrderColumnRights.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

bool OrderColumnRights::editable(const QString &field) const
{
    static const QStringList always{u"SeznamICF"_s, u"JeCastFakt"_s, u"JeVzor"_s, u"JeDohad"_s,
                                    u"KcDohad"_s};
    static const QStringList totals{u"FazeReseniObj"_s, u"Skupina"_s, u"Priorita"_s};
    if (always.contains(field, Qt::CaseInsensitive))
        return true;
    if (field.compare(u"KcFakt"_s, Qt::CaseInsensitive) == 0)
        return invoicing;
    return invoicingTotals && totals.contains(field, Qt::CaseInsensitive);
}

bool OrderColumnRights::picked(const QString &field) const
{
    static const QStringList pickers{u"KcDohad"_s, u"Skupina"_s, u"Priorita"_s, u"FazeReseniObj"_s};
    // Standing in the picker list is not enough: Skupina is picked only with invoicingTotals set,
    // KcDohad in every installation.
    return editable(field) && pickers.contains(field, Qt::CaseInsensitive);
}

} // namespace purchasing::orders
