/*
 * Keeps inactive partners out of the list through the dataset's filter text, and lifts that
 * condition on request or when the chosen partner would be hidden.
 */
#include "purchasing/partners/PartnerListFilter.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace purchasing::partners {

QString PartnerListFilter::joined(const QString &userFilter)
{
    if (userFilter.trimmed().isEmpty())
        return base;
    // The brackets keep an "or" in the user's filter from letting inactive partners through: "a or
    // b" becomes "(a or b) and (JeNeaktivni=false)".
    return u"("_s + userFilter + u") and ("_s + base + u")"_s;
}

void PartnerListFilter::showInactive(core::data::Dataset &partners)
{
    partners.setFilterText({});
    partners.setFiltered(true);
}

void PartnerListFilter::hideInactive(core::data::Dataset &partners)
{
    partners.setFilterOptions({});
    partners.setFilterText(base);
    partners.setFiltered(true);
}

void PartnerListFilter::afterClose(core::data::Dataset &partners, bool byOk, const QVariant &kod)
{
    if (!byOk) {
        hideInactive(partners);
        return;
    }
    if (kod.isNull() || !partners.isActive())
        return;
    if (partners.locate(u"Kod"_s, {kod}))
        return;
    // The chosen partner was not found under the present filter, so the filter is emptied and the
    // search repeated.
    showInactive(partners);
    partners.locate(u"Kod"_s, {kod});
}

} // namespace purchasing::partners
