/*
 * Compares layouts by value and finds their bands and elements by name. The mutable bands() sets
 * the one walking order that band() and element() search in, so where a name is used twice the
 * first in that order wins, and a missing name gives null. The const overloads borrow the mutable
 * ones through const_cast and change nothing, which keeps one copy of each search.
 */
#include "reporting/engine/ReportLayout.h"

#include <algorithm>

namespace reporting {

bool SubreportSpec::operator==(const SubreportSpec &other) const
{
    // The same object, two nulls or equal contents count as equal; a null against a set layout
    // does not.
    const bool sameLayout =
        layout == other.layout || (layout && other.layout && *layout == *other.layout);
    return source == other.source && masterFields == other.masterFields
        && detailFields == other.detailFields && printWhenEmpty == other.printWhenEmpty
        && sameLayout;
}

ReportElement *ReportBand::element(const QString &elementName)
{
    for (ReportElement &e : elements)
        if (e.name == elementName)
            return &e;
    return nullptr;
}

const ReportElement *ReportBand::element(const QString &elementName) const
{
    return const_cast<ReportBand *>(this)->element(elementName);
}

bool ReportBand::operator==(const ReportBand &other) const
{
    // The four-iterator form compares the lengths too, so a band with one subreport more is
    // unequal.
    const bool sameSubs = std::equal(
        subreports.begin(), subreports.end(), other.subreports.begin(), other.subreports.end(),
        [](const auto &a, const auto &b) { return a == b || (a && b && *a == *b); });
    return name == other.name && height == other.height && visible == other.visible
        && elements == other.elements && sameSubs;
}

QSizeF PageSetup::paperSize() const
{
    const QSizeF a4(210, 297);
    return orientation == QPageLayout::Landscape ? a4.transposed() : a4;
}

// The pointers lead into this layout: adding or removing a group can leave them dangling, so fetch
// them again afterwards.
std::vector<ReportBand *> ReportLayout::bands()
{
    std::vector<ReportBand *> all{&title, &pageHeader};
    for (ReportGroup &g : groups)
        all.push_back(&g.header);
    all.push_back(&detail);
    // Footers mirror the headers, innermost first: groups A, B give header A, header B, detail,
    // footer B, footer A.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
        all.push_back(&g->footer);
    all.push_back(&summary);
    all.push_back(&pageFooter);
    return all;
}

std::vector<const ReportBand *> ReportLayout::bands() const
{
    std::vector<const ReportBand *> all;
    for (ReportBand *b : const_cast<ReportLayout *>(this)->bands())
        all.push_back(b);
    return all;
}

ReportBand *ReportLayout::band(const QString &bandName)
{
    for (ReportBand *b : bands())
        if (b->name == bandName)
            return b;
    return nullptr;
}

ReportElement *ReportLayout::element(const QString &elementName)
{
    for (ReportBand *b : bands())
        if (ReportElement *e = b->element(elementName))
            return e;
    return nullptr;
}

const ReportElement *ReportLayout::element(const QString &elementName) const
{
    return const_cast<ReportLayout *>(this)->element(elementName);
}

} // namespace reporting
