/*
 * Checks changes of resolution type against fixed code pairs and sums the maintenance costs of a
 * report from Udrzby. No state is kept between calls, and copiesToLudrow does not ask whether the
 * change is allowed, so that question stays with allowed.
 */
#include "failures/entry/ResolutionTypeRules.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::entry {

bool ResolutionTypeRules::allowed(Page page, const QString &present, const QString &chosen)
{
    if (page != Page::Resolve)
        return chosen == u"3100"_s;
    const QString &p = present;
    const QString &n = chosen;
    // The terms list refusals, so a pair none of them covers passes: 3150 may go to 3160 or 3170,
    // and also to 3100. Nothing follows 3130 or 3170, and 3100 to 3100 is refused because 3105
    // alone may follow 3100.
    const bool refused = (p.isEmpty() && n != u"3100"_s) || (p == u"3100"_s && n != u"3105"_s)
        || (n == u"3105"_s && p != u"3100"_s) || (p == u"3105"_s && n != u"3100"_s)
        || (p == u"3110"_s && n != u"3130"_s) || (n == u"3130"_s && p != u"3110"_s)
        || p == u"3130"_s || (p == u"3140"_s && n != u"3150"_s)
        || (n == u"3150"_s && p != u"3140"_s) || (n == u"3160"_s && p != u"3150"_s)
        || (n == u"3170"_s && p != u"3150"_s && p != u"3160"_s) || p == u"3170"_s;
    return !refused;
}

bool ResolutionTypeRules::copiesToLudrow(const QString &previous, const QString &next)
{
    // These pairs all pass allowed on the Resolve page. A null QString equals an empty one, so the
    // second pair matches a report without a type.
    static const std::pair<QString, QString> copied[] = {
        {u"3105"_s, u"3100"_s}, {QString(), u"3100"_s}, {u"3100"_s, u"3105"_s},
        {u"3110"_s, u"3130"_s}, {u"3140"_s, u"3150"_s}, {u"3150"_s, u"3160"_s},
        {u"3150"_s, u"3170"_s}, {u"3160"_s, u"3170"_s}};
    for (const auto &[from, to] : copied)
        if (previous == from && next == to)
            return true;
    return false;
}

std::optional<core::services::Money>
ResolutionTypeRules::assignedCosts(const core::db::Connection &connection, int porHlas,
                                   core::services::Money present)
{
    QSqlQuery rows = connection.exec(
        u"SELECT IntNaklady, ExtNaklady, MatNaklady, ProstojNaklady FROM Udrzby WHERE PorHlas = ?"_s,
        {porHlas});
    core::services::Money total;
    while (rows.next())
        for (int i = 0; i < 4; ++i)
            total += core::services::Money::fromSqlValue(rows.value(i));
    // Without maintenance records the total stays zero and ends here too.
    if (total <= core::services::Money() || total == present)
        return std::nullopt;
    return total;
}

} // namespace failures::entry
