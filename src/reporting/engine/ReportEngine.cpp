/*
 * Lays a report out on pages by walking its rows with one routine, run(), used twice: first to
 * count the pages, then to paint them with the counts known. prepare() fills in a band's values
 * and calls the handlers; printBand() breaks pages and paints. m_y is the position reached on the
 * page, and m_current is the layout whose aggregates apply, the main one or a subreport's. Data
 * and handlers must give the same results in both passes, or the counts will not match the painted
 * pages.
 */
#include "reporting/engine/ReportEngine.h"

#include "core/data/DisplayFormat.h"
#include "reporting/engine/ReportData.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace reporting {

namespace {

QString formatVariant(const QVariant &value, const QString &format)
{
    using core::schema::FieldType;
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return format.isEmpty() ? value.toDate().toString(u"d.M.yyyy")
                                : core::data::formatValue(value, FieldType::Date, format);
    case QMetaType::QDateTime:
        return format.isEmpty() ? value.toDateTime().toString(u"d.M.yyyy hh:mm")
                                : core::data::formatValue(value, FieldType::DateTime, format);
    case QMetaType::Double: return core::data::formatValue(value, FieldType::Float, format);
    default: return value.toString();
    }
}

} // namespace

ReportEngine::ReportEngine(const ReportLayout &layout, ReportData *data,
                           const QHash<QString, ReportData *> &sources, const ReportEvents &events,
                           QDateTime printed)
    : m_layout(layout)
    , m_data(data)
    , m_sources(sources)
    , m_events(events)
{
    m_info.printed = std::move(printed);
}

ReportEngine::~ReportEngine() = default;

// A full run without a device. It leaves m_segmentPages filled, from which paint() takes the page
// counts.
int ReportEngine::countPages()
{
    m_counting = true;
    m_device = nullptr;
    m_segmentPages.clear();
    run();
    return m_pages;
}

int ReportEngine::paint(QPagedPaintDevice &device)
{
    countPages();
    // Set before the painter opens the device, so the first page already has the orientation.
    // Device margins are zero; the layout's own margins become the painter's origin.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), m_layout.page.orientation, QMarginsF()));
    QPainter painter(&device);
    m_counting = false;
    m_device = &device;
    m_qpainter = &painter;
    m_painter.begin(painter, QPointF(m_layout.page.marginLeft, m_layout.page.marginTop));
    run();
    painter.end();
    m_qpainter = nullptr;
    m_device = nullptr;
    return m_pages;
}

Aggregates &ReportEngine::aggregatesOf(const ReportLayout &layout)
{
    // Keyed by the layout's address, so a layout must stay in place while the engine lives. The
    // unique_ptr keeps a returned reference valid when a subreport adds another entry.
    auto &slot = m_aggregates[&layout];
    if (!slot)
        slot = std::make_unique<Aggregates>(layout);
    return *slot;
}

QVariantList ReportEngine::groupValues() const
{
    QVariantList values;
    for (const ReportGroup &g : m_layout.groups)
        values.append(m_data->value(g.field));
    return values;
}

void ReportEngine::run()
{
    m_pages = 0;
    m_segment = 0;
    m_pageOpen = false;
    m_current = &m_layout;
    Aggregates &aggregates = aggregatesOf(m_layout);
    aggregates.reset();
    // startPage() writes into the current segment's entry, so the first one has to exist
    // beforehand.
    if (m_counting)
        m_segmentPages.assign(1, 0);

    ReportData *data = m_data;
    if (data)
        data->first();
    m_info.page = 0;
    startPage(false);
    // Not a body band: it neither breaks the page nor sets m_pageHasRows, so a first group with
    // newPage can follow it on the same page.
    printBand(m_layout.title, data, false);

    if (data) {
        const size_t levels = m_layout.groups.size();
        QVariantList previous;
        int previousRow = -1;
        while (!data->eof()) {
            const QVariantList values = groupValues();
            // The outermost level whose value changed; the levels inside it restart too, even with
            // equal values. From (1, 5) to (2, 5) gives 0 and closes both, from (1, 5) to (1, 6)
            // gives 1 and leaves the outer group open. On the first row it stays 0, so every group
            // opens.
            size_t changed = 0;
            if (previousRow >= 0) {
                while (changed < levels
                       && values[qsizetype(changed)] == previous[qsizetype(changed)])
                    ++changed;
                if (changed < levels) {
                    const int row = data->row();
                    // Footers belong to the group just ended, so their fields must read its last
                    // row. The new row is not in the aggregates yet.
                    data->seek(previousRow);
                    closeGroups(changed);
                    data->seek(row);
                }
            }
            for (size_t level = changed; level < levels; ++level)
                openGroup(level);
            // Added before printing, so an aggregate in the detail band includes its own row.
            aggregates.add(*data);
            printBand(m_layout.detail, data);
            previous = values;
            previousRow = data->row();
            data->next();
        }
        if (previousRow >= 0) {
            // The loop left the data past its end; the last footers and the summary need the last
            // row's values.
            data->seek(previousRow);
            closeGroups(0);
        }
    }
    printBand(m_layout.summary, data);
    finishPage();
}

double ReportEngine::bodyBottom() const
{
    return m_layout.page.printableHeight()
        - (m_layout.pageFooter.visible ? m_layout.pageFooter.height : 0);
}

void ReportEngine::startPage(bool restartNumbers)
{
    if (m_pageOpen) {
        finishPage();
        if (m_device)
            m_device->newPage();
    }
    // A restart begins a segment with its own count while m_pages goes on. Three pages, then a
    // restart with two more, leave m_segmentPages at {3, 2} and m_pages at 5; the fourth page is 1
    // of 2.
    if (restartNumbers && m_pages > 0) {
        ++m_segment;
        m_info.page = 0;
        if (m_counting)
            m_segmentPages.push_back(0);
    }
    ++m_pages;
    ++m_info.page;
    if (m_counting)
        m_segmentPages[m_segment] = m_info.page;
    m_info.pageCount = m_counting ? 0 : m_segmentPages[m_segment];
    m_pageOpen = true;
    m_pageHasRows = false;
    m_y = 0;
    // A break can come in the middle of a subreport, but the page header takes the main layout's
    // aggregates, so m_current is switched for it and put back.
    const ReportLayout *current = m_current;
    m_current = &m_layout;
    printBand(m_layout.pageHeader, m_data, false);
    m_bodyTop = m_y;
    m_current = current;
}

void ReportEngine::finishPage()
{
    if (!m_pageOpen)
        return;
    const ReportBand &footer = m_layout.pageFooter;
    if (footer.exists()) {
        // Prepared only as the page closes, so its aggregates hold the rows added by then; its
        // place is measured from the page bottom, not from m_y.
        BandPrint band = prepare(footer, m_data, &aggregatesOf(m_layout));
        if (band.visible)
            for (const ElementPrint &e : band.elements)
                m_painter.paint(e, m_layout.page.printableHeight() - footer.height);
    }
    m_pageOpen = false;
}

BandPrint ReportEngine::prepare(const ReportBand &band, ReportData *data, Aggregates *aggregates)
{
    BandPrint print(band, data && !data->eof() ? data : nullptr, m_info);
    ReportData *rowData = data;
    print.elements.reserve(band.elements.size());
    for (const ReportElement &e : band.elements) {
        ElementPrint ep;
        ep.layout = &e;
        ep.visible = e.visible;
        ep.font = e.font;
        ep.color = e.color;
        ep.background = e.background;
        switch (e.kind) {
        case ElementKind::Label: ep.text = e.text; break;
        case ElementKind::Field:
        case ElementKind::QrCode:
            if (rowData) {
                ep.value = rowData->value(e.field);
                ep.text = rowData->displayText(e.field, e.displayFormat);
            }
            break;
        case ElementKind::Memo:
            ep.text = e.field.isEmpty() || !rowData ? e.text : rowData->displayText(e.field, {});
            break;
        case ElementKind::Image:
        case ElementKind::CheckBox:
            if (rowData)
                ep.value = rowData->value(e.field);
            break;
        case ElementKind::Line: break;
        case ElementKind::Variable: setPageVariable(ep); break;
        case ElementKind::Aggregate:
            if (aggregates) {
                ep.text = aggregates->text(e);
                ep.value = aggregates->value(e);
            }
            break;
        }
        print.elements.push_back(std::move(ep));
    }
    // The band's handler runs first, so element handlers have the last word. Default texts and
    // heights follow because they depend on the outcome: a text set by a handler is kept, and a
    // visible memo is measured with its final text.
    if (const auto handler = m_events.beforeBand.constFind(band.name);
        handler != m_events.beforeBand.cend())
        (*handler)(print);
    for (ElementPrint &ep : print.elements) {
        if (const auto handler = m_events.beforeElement.constFind(ep.layout->name);
            handler != m_events.beforeElement.cend() && !ep.layout->name.isEmpty())
            (*handler)(print, ep);
        if (ep.layout->kind == ElementKind::Variable && ep.text.isEmpty() && !ep.value.isNull())
            ep.text = formatVariant(ep.value, ep.layout->displayFormat);
        ep.height = ep.layout->kind == ElementKind::Memo && ep.visible ? m_painter.memoHeight(ep)
                                                                       : ep.layout->rect.height();
    }
    return print;
}

void ReportEngine::setPageVariable(ElementPrint &element) const
{
    switch (element.layout->variable) {
    case VariableKind::PageNumber: element.value = m_info.page; break;
    case VariableKind::PageCount: element.value = m_info.pageCount; break;
    case VariableKind::PageNumberOfCount:
        element.text = tr("%1 z %2").arg(m_info.page).arg(m_info.pageCount);
        break;
    case VariableKind::PrintDate: element.value = m_info.printed.date(); break;
    case VariableKind::PrintDateTime: element.value = m_info.printed; break;
    case VariableKind::Callback: break;
    }
}

void ReportEngine::printBand(const ReportBand &band, ReportData *data, bool isBody)
{
    if (!band.exists())
        return;
    // Prepared before the page check, because the height is known only after the handlers have
    // run.
    BandPrint print = prepare(band, data, &aggregatesOf(*m_current));
    if (!print.visible)
        return;
    const double height = print.height();
    // A band that does not fit goes to the next page unless the page holds
    // nothing but its header (a band taller than a page prints as it is).
    if (isBody && m_y + height > bodyBottom() && m_y > m_bodyTop) {
        startPage(false);
        // Callbacks ran for this print already; only the page numbers move.
        for (ElementPrint &e : print.elements)
            if (e.layout->kind == ElementKind::Variable
                && e.layout->variable != VariableKind::Callback) {
                // Cleared first: PageNumberOfCount writes its text itself, the others are
                // formatted only when the text is empty.
                e.text.clear();
                setPageVariable(e);
                if (e.text.isEmpty())
                    e.text = formatVariant(e.value, e.layout->displayFormat);
            }
    }
    for (const ElementPrint &e : print.elements)
        m_painter.paint(e, m_y);
    m_y += height;
    if (isBody)
        m_pageHasRows = true;
    // Subreports of the page header are left out; their rows could start a new page, which prints
    // the header again.
    if (&band == &m_layout.pageHeader)
        return;
    for (const auto &sub : band.subreports)
        if (sub)
            printSubreport(*sub, data && !data->eof() ? data : nullptr);
}

void ReportEngine::printSubreport(const SubreportSpec &spec, ReportData *master)
{
    ReportData *detail = m_sources.value(spec.source);
    if (!detail || !spec.layout)
        return;
    const QStringList masterFields = spec.masterFields.split(u';', Qt::SkipEmptyParts);
    const QStringList detailFields = spec.detailFields.split(u';', Qt::SkipEmptyParts);
    QVariantList key;
    for (const QString &f : masterFields)
        key.append(master ? master->value(f.trimmed()) : QVariant());
    const auto linked = [&] {
        // Fields pair up by position, and names beyond the shorter list are ignored. With no
        // fields, each row matches.
        for (qsizetype i = 0; i < key.size() && i < detailFields.size(); ++i)
            if (detail->value(detailFields[i].trimmed()) != key[i])
                return false;
        return true;
    };

    const ReportLayout &sub = *spec.layout;
    Aggregates &aggregates = aggregatesOf(sub);
    // Cleared per call, so the table under each master row sums only its own rows.
    aggregates.reset();
    const ReportLayout *outer = m_current;
    m_current = &sub;
    int lastRow = -1;
    for (detail->first(); !detail->eof(); detail->next()) {
        if (!linked())
            continue;
        // The title waits for the first matching row, so an empty table prints nothing unless
        // printWhenEmpty is set.
        if (lastRow < 0)
            printBand(sub.title, detail);
        aggregates.add(*detail);
        printBand(sub.detail, detail);
        lastRow = detail->row();
    }
    if (lastRow >= 0) {
        // The loop ran to the end of the source; the summary's fields need the last matching row.
        detail->seek(lastRow);
        printBand(sub.summary, detail);
    } else if (spec.printWhenEmpty) {
        printBand(sub.title, nullptr);
        printBand(sub.summary, nullptr);
    }
    m_current = outer;
}

void ReportEngine::openGroup(size_t level)
{
    const ReportGroup &group = m_layout.groups[level];
    if (group.newPage && m_pageHasRows)
        startPage(group.restartPageNumbers);
    else if (group.keepTogether && m_pageHasRows) {
        const double height = groupHeight(level);
        const double room = bodyBottom() - m_y;
        // A group taller than the page body is not moved, as a new page would not hold it either.
        if (height > room && height <= bodyBottom())
            startPage(false);
    }
    // Reset after any page break, so the footer of the page just closed still sees the previous
    // group's sums.
    aggregatesOf(m_layout).reset(group.name);
    printBand(group.header, m_data);
}

void ReportEngine::closeGroups(size_t fromLevel)
{
    // Innermost footer first: with three groups and fromLevel 1 it prints levels 2 and 1.
    // Comparing before the decrement ends the loop at fromLevel 0 before a wrapped index is used.
    for (size_t level = m_layout.groups.size(); level-- > fromLevel;)
        printBand(m_layout.groups[level].footer, m_data);
}

double ReportEngine::groupHeight(size_t level)
{
    // Measured from the group's first row; inner headers and footers count at
    // each change of their group.
    const ReportGroup &group = m_layout.groups[level];
    // Measuring walks the report's own rows ahead, so the start row is kept and sought again
    // before returning.
    const int start = m_data->row();
    const QVariantList first = groupValues();
    Aggregates *aggregates = &aggregatesOf(m_layout);
    const auto heightOf = [&](const ReportBand &band) {
        // prepare() calls the handlers, so they also run for bands that are only being measured.
        return band.exists() ? prepare(band, m_data, aggregates).height() : 0.0;
    };
    double height = heightOf(group.header) + heightOf(group.footer);
    QVariantList previous = first;
    bool firstRow = true;
    while (!m_data->eof()) {
        const QVariantList values = groupValues();
        if (values[qsizetype(level)] != first[qsizetype(level)])
            break;
        for (size_t inner = level + 1; inner < m_layout.groups.size(); ++inner)
            if (firstRow || values[qsizetype(inner)] != previous[qsizetype(inner)])
                height += heightOf(m_layout.groups[inner].header)
                    + heightOf(m_layout.groups[inner].footer);
        height += heightOf(m_layout.detail);
        previous = values;
        firstRow = false;
        m_data->next();
    }
    m_data->seek(start);
    return height;
}

} // namespace reporting
