/*
 * Joins a list's original filter with the user's and puts the result on the dataset. keepBase has
 * to run before apply, since afterwards the dataset's text already contains the user's part.
 */
#include "stock/catalogue/StockLevelFilter.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace stock::catalogue {

void StockLevelFilter::keepBase(const core::data::Dataset &levels)
{
    m_base = levels.isFiltered() ? levels.filterText() : QString();
}

QString StockLevelFilter::combined(const QString &user) const
{
    if (user.isEmpty())
        return m_base;
    if (m_base.isEmpty())
        return user;
    // The brackets keep a base such as "A = 1 OR B = 2" whole, as AND binds tighter than OR.
    return u"("_s + m_base + u") AND "_s + user;
}

void StockLevelFilter::apply(core::data::Dataset &levels, const QString &user) const
{
    const QString text = combined(user);
    if (levels.filterText() != text)
        levels.setFilterText(text);
    levels.setFiltered(!text.isEmpty());
}

bool belowOverallMinimum(const QVariant &quantity, const QVariant &minimum)
{
    const double limit = minimum.isNull() ? 0.0 : minimum.toDouble();
    return quantity.toDouble() < limit;
}

} // namespace stock::catalogue
