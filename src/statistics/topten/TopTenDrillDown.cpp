/*
 * Builds the condition that narrows a view to the records behind one key, a machine or a repair
 * type, and joins it to the view's own filter. The result is plain text without bound values, so
 * the key goes in as a quoted literal.
 */
#include "statistics/topten/TopTenDrillDown.h"

#include "core/filter/LiteralReader.h"

using namespace Qt::StringLiterals;

namespace statistics::topten {

QString TopTenDrillDown::conditionOf(Criterion criterion, const QString &key, bool perType)
{
    const QString equals = (perType ? u"Typ3S="_s : u"EvidCisloStroje="_s)
        + core::filter::LiteralReader::quotedText(key);
    switch (criterion) {
    case Criterion::Repairs: return u"(TypUdr ='Oprava' AND "_s + equals + u')';
    case Criterion::Others: return u"(TypUdr <>'Oprava' AND "_s + equals + u')';
    case Criterion::Costs:
    case Criterion::Duration: return u'(' + equals + u')';
    case Criterion::Downtime: return u"(Prostoj>0 AND "_s + equals + u')';
    }
    return {};
}

QString TopTenDrillDown::filterOf(const QString &viewFilter, Criterion criterion,
                                  const QString &key, bool perType)
{
    const QString condition = conditionOf(criterion, key, perType);
    if (viewFilter.trimmed().isEmpty())
        return condition;
    // The brackets keep an OR in the view's filter together; without them AND would bind only to
    // its last part.
    return u'(' + viewFilter + u") AND "_s + condition;
}

} // namespace statistics::topten
