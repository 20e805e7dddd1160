/*
 * Builds a normal list layout and reshapes it into a subreport: the column captions and rule at
 * the bottom of its page header become the title band, and its detail band is taken over.
 */
#include "reporting/engine/IndentedList.h"

using namespace Qt::StringLiterals;

namespace reporting {

std::shared_ptr<SubreportSpec> indentedList(const QString &source,
                                            const std::vector<ListColumn> &columns, double indent)
{
    const ReportLayout lines = ListLayout::build(source, {}, columns);
    auto list = std::make_shared<SubreportSpec>();
    list->source = source;
    list->layout = std::make_shared<ReportLayout>();
    ReportBand &headings = list->layout->title;
    headings.name = u"TitleR"_s;
    // The lowest 7 mm of the header hold the headings: with a header 20 high, an element at y = 14
    // moves to y = 1.
    const double top = lines.pageHeader.height - 7;
    for (ReportElement e : lines.pageHeader.elements) {
        if (!e.name.startsWith(u"lblSloupec_"_s) && e.name != u"lnHlavicka"_s)
            continue;
        e.name += u"R"_s;
        e.rect.translate(indent, -top);
        headings.elements.push_back(e);
    }
    headings.height = 7;
    list->layout->detail = lines.detail;
    list->layout->detail.name = u"DetailR"_s;
    for (ReportElement &e : list->layout->detail.elements) {
        e.name += u"R"_s;
        e.rect.translate(indent, 0);
    }
    return list;
}

} // namespace reporting
