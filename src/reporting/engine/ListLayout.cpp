/*
 * Assembles report layouts as bands of elements placed in millimetres; nothing is painted here.
 * build() sets the name and caption, has addFrame() fill the title, page header and page footer,
 * then places a heading and a detail field per column. sumBand() and totalsBand() need a layout
 * whose detail is already filled, since they copy its field elements to keep totals under their
 * columns. table() makes a separate small layout without the frame, for rows printed under a band.
 */
#include "reporting/engine/ListLayout.h"

#include <algorithm>

namespace reporting {

namespace {

using namespace Qt::StringLiterals;

ReportElement text(const QString &name, const QString &caption, const QRectF &rect,
                   bool bold = false)
{
    ReportElement e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.text = caption;
    e.rect = rect;
    e.font.bold = bold;
    return e;
}

ReportElement variable(const QString &name, VariableKind kind, const QRectF &rect)
{
    ReportElement e;
    e.kind = ElementKind::Variable;
    e.name = name;
    e.variable = kind;
    e.rect = rect;
    return e;
}

} // namespace

// Elements are appended, so a second call on the same layout doubles the frame. The caption has to
// be set first, because the heading copies it here.
void ListLayout::addFrame(ReportLayout &layout, const Options &options)
{
    layout.page.orientation = options.orientation;
    const double width = layout.page.printableWidth();

    ReportBand &title = layout.title;
    title.name = u"Title"_s;
    title.elements.push_back(text(u"lblVyhotoveno"_s, tr("Vyhotoveno :"), QRectF(0, 0, 25, 5)));
    title.elements.push_back(
        variable(u"varDatumTisku"_s, VariableKind::PrintDate, QRectF(25, 0, 30, 5)));
    ReportElement heading = text(u"lblTitulek"_s, layout.caption, QRectF(0, 6, width, 8), true);
    heading.font.pointSize = 14;
    heading.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    title.elements.push_back(heading);
    // The heading ends at 14 mm; y is the top of the next optional line, and each line takes 6 mm.
    // With both, the period sits at 15, the filter at 21 and the band is 27 + 2 = 29 mm high; with
    // neither it is 17.
    double y = 15;
    if (options.period) {
        title.elements.push_back(text(u"lblObdobi"_s, tr("období :"), QRectF(0, y, 20, 5)));
        title.elements.push_back(text(u"lblOd"_s, tr("od :"), QRectF(20, y, 8, 5)));
        // The engine gives Callback variables no value; a handler has to supply it.
        ReportElement from = variable(u"varOd"_s, VariableKind::Callback, QRectF(28, y, 25, 5));
        title.elements.push_back(from);
        title.elements.push_back(text(u"lblDo"_s, tr("do :"), QRectF(55, y, 8, 5)));
        title.elements.push_back(
            variable(u"varDo"_s, VariableKind::Callback, QRectF(63, y, 25, 5)));
        y += 6;
    }
    if (options.filter) {
        ReportElement label = text(u"lblFiltr"_s, tr("Filtr :"), QRectF(0, y, 15, 5));
        // Label and memo start hidden but keep their 6 mm; a print handler has to make them
        // visible.
        label.visible = false;
        title.elements.push_back(label);
        ReportElement memo;
        memo.kind = ElementKind::Memo;
        memo.name = u"memFiltr"_s;
        memo.rect = QRectF(15, y, width - 15, 5);
        memo.alignment = Qt::AlignLeft | Qt::AlignTop;
        memo.visible = false;
        title.elements.push_back(memo);
        y += 6;
    }
    title.height = y + 2;

    ReportBand &header = layout.pageHeader;
    header.name = u"PageHeader"_s;
    // Placed back from the right edge. For a width of 180 the label starts at 135, the page number
    // at 149, the "z" at 161, and the count fills 168 to 180.
    header.elements.push_back(text(u"lblStrana"_s, tr("Strana:"), QRectF(width - 45, 0, 14, 5)));
    ReportElement page =
        variable(u"varStrana"_s, VariableKind::PageNumber, QRectF(width - 31, 0, 10, 5));
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    header.elements.push_back(page);
    ReportElement of = text(u"lblZ"_s, tr("z"), QRectF(width - 19, 0, 5, 5));
    of.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    header.elements.push_back(of);
    header.elements.push_back(
        variable(u"varStran"_s, VariableKind::PageCount, QRectF(width - 12, 0, 12, 5)));
    // A header already taller than 6 mm keeps its height; build() starts the column headings right
    // below it.
    header.height = std::max(header.height, 6.0);

    ReportBand &footer = layout.pageFooter;
    footer.name = u"PageFooter"_s;
    footer.height = 8;
    ReportElement line;
    line.kind = ElementKind::Line;
    line.name = u"lnPaticka"_s;
    line.rect = QRectF(0, 1, width, 0);
    footer.elements.push_back(line);
    ReportElement imprint =
        text(u"lblTiraz"_s, tr("Velmaris – evidence a plánování údržby"), QRectF(0, 2, width, 5));
    imprint.font.pointSize = 7;
    footer.elements.push_back(imprint);
}

ReportLayout ListLayout::build(const QString &key, const QString &caption,
                               const std::vector<ListColumn> &columns, const Options &options)
{
    ReportLayout layout;
    layout.name = key;
    layout.caption = caption;
    addFrame(layout, options);

    // Column headings under the page numbers, on every page.
    const double headingTop = layout.pageHeader.height;
    double x = 0;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 5;
    for (const ListColumn &c : columns) {
        ReportElement h =
            text(u"lblSloupec_"_s + c.field, c.heading, QRectF(x, headingTop, c.width, 5), true);
        h.alignment = c.alignment;
        layout.pageHeader.elements.push_back(h);
        ReportElement f;
        f.kind = ElementKind::Field;
        // sumBand() finds the column by this name, so the prefix must be the same there.
        f.name = u"fld"_s + c.field;
        f.field = c.field;
        f.displayFormat = c.displayFormat;
        f.alignment = c.alignment;
        // One millimetre narrower than the column, which keeps a right-aligned value off the next
        // one.
        f.rect = QRectF(x, 0, c.width - 1, 5);
        layout.detail.elements.push_back(f);
        x += c.width;
    }
    ReportElement rule;
    rule.kind = ElementKind::Line;
    rule.name = u"lnHlavicka"_s;
    // x is now the sum of the column widths. Below a 6 mm frame header the headings take 6 to 11,
    // the rule lies at 11.5 and the band ends at 13.
    rule.rect = QRectF(0, headingTop + 5.5, std::min(x, layout.page.printableWidth()), 0);
    layout.pageHeader.elements.push_back(rule);
    layout.pageHeader.height = headingTop + 7;
    return layout;
}

std::shared_ptr<SubreportSpec> ListLayout::table(const QString &source, const QString &masterFields,
                                                 const QString &detailFields, const QString &title,
                                                 const std::vector<ListColumn> &columns)
{
    auto spec = std::make_shared<SubreportSpec>();
    spec->source = source;
    spec->masterFields = masterFields;
    spec->detailFields = detailFields;
    spec->layout = std::make_shared<ReportLayout>();
    ReportLayout &sub = *spec->layout;
    // Names carry the source because the engine looks handlers up by name, and two tables could
    // otherwise share one.
    sub.title.name = source + u"Title"_s;
    sub.title.height = 12;
    sub.title.elements = {text(u"lbl"_s + source, title, QRectF(0, 1, 80, 5), true)};
    sub.detail.name = source + u"Detail"_s;
    sub.detail.height = 5;
    // Columns are indented 5 mm from the title. Their headings take 6.5 to 11.5 inside the 12 mm
    // title band, so they print once per table.
    double x = 5;
    for (const ListColumn &c : columns) {
        ReportElement h =
            text(u"lbl"_s + source + c.field, c.heading, QRectF(x, 6.5, c.width - 1, 5));
        h.alignment = c.alignment;
        sub.title.elements.push_back(h);
        ReportElement f;
        f.kind = ElementKind::Field;
        f.name = u"fld"_s + source + c.field;
        f.field = c.field;
        f.displayFormat = c.displayFormat;
        f.alignment = c.alignment;
        f.rect = QRectF(x, 0, c.width - 1, 5);
        sub.detail.elements.push_back(f);
        x += c.width;
    }
    return spec;
}

ReportBand ListLayout::sumBand(const ReportLayout &layout, const QString &name,
                               const QString &caption, const QString &field,
                               const QString &resetGroup)
{
    const ReportElement *column = layout.detail.element(u"fld"_s + field);
    ReportBand band;
    band.name = name;
    band.height = 6;
    // The caption reaches to the left edge of the column but is at least 20 mm wide: a column at
    // 60 gives 60, one at 10 gives 20.
    ReportElement label =
        text(u"lbl"_s + name, caption,
             QRectF(0, 0.5, std::max(column ? column->rect.left() : 0.0, 20.0), 5), true);
    band.elements.push_back(label);
    if (!column)
        return band;
    // The copy brings the column's field, display format, alignment, left edge and width, so the
    // sum looks like the values above it.
    ReportElement sum = *column;
    sum.kind = ElementKind::Aggregate;
    sum.name = u"sum"_s + name;
    sum.rect.moveTop(0.5);
    sum.aggregate = AggregateKind::Sum;
    sum.resetGroup = resetGroup;
    sum.font.bold = true;
    band.elements.push_back(sum);
    return band;
}

ReportBand ListLayout::totalsBand(const ReportLayout &layout, const QString &caption,
                                  const QStringList &sums, const QStringList &lastValues)
{
    ReportBand band;
    band.name = u"Summary"_s;
    band.height = 7;
    ReportElement rule;
    rule.kind = ElementKind::Line;
    rule.name = u"lnSouhrn"_s;
    rule.rect = QRectF(0, 0.5, layout.page.printableWidth(), 0);
    band.elements.push_back(rule);
    band.elements.push_back(text(u"lblCelkem"_s, caption, QRectF(0, 1.5, 25, 5), true));
    for (const ReportElement &column : layout.detail.elements) {
        // A field named in both lists is summed.
        const bool sum = sums.contains(column.field);
        if (column.kind != ElementKind::Field || (!sum && !lastValues.contains(column.field)))
            continue;
        // A copy that stays a Field shows the last row's value, because the engine returns to that
        // row before it prints the summary.
        ReportElement total = column;
        total.name = (sum ? u"sum"_s : u"last"_s) + column.field;
        total.rect.moveTop(1.5);
        total.font.bold = true;
        if (sum) {
            total.kind = ElementKind::Aggregate;
            total.aggregate = AggregateKind::Sum;
        }
        band.elements.push_back(total);
    }
    return band;
}

} // namespace reporting
