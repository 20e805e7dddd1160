/*
 * Prints the current report to a PDF file through the report engine. write() finds the engine's
 * report under key or registers one with builtInLayout(), resets its layout, loads the wanted
 * template over it, and lends it the data for the time of printing. The engine's report object
 * outlives the call, so nothing from one mail may stay in it for the next.
 */
#include "failures/notify/ReportPdf.h"

#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

using namespace Qt::StringLiterals;

namespace failures::notify {

namespace {

// The caption column takes the first 45 units of the width and the value gets the rest; with a
// printable width of 190 that leaves 145.
constexpr double captionWidth = 45;
constexpr double rowHeight = 6;

reporting::ReportElement label(const QString &text, double top)
{
    reporting::ReportElement element;
    element.kind = reporting::ElementKind::Label;
    element.text = text;
    element.rect = QRectF(0, top, captionWidth, rowHeight);
    element.font.bold = true;
    return element;
}

// The element is named after its field, so PorHlas gives "fldPorHlas". An empty format leaves the
// value without a special one.
reporting::ReportElement value(const QString &field, double top, double width,
                               const QString &format = {})
{
    reporting::ReportElement element;
    element.kind = reporting::ElementKind::Field;
    element.name = u"fld"_s + field;
    element.field = field;
    element.displayFormat = format;
    element.rect = QRectF(captionWidth, top, width - captionWidth, rowHeight);
    return element;
}

} // namespace

// The layout used when no template replaces it: captions and values in rows, with Popis across the
// full width below them.
reporting::ReportLayout ReportPdf::builtInLayout()
{
    reporting::ReportLayout layout;
    layout.name = key;
    layout.caption = tr("Hlášení poruchy");
    reporting::ListLayout::addFrame(layout, {});
    const double width = layout.page.printableWidth();
    const struct
    {
        // Captions are only marked for translation here and translated by tr() in the loop, so
        // they follow the language in force when the layout is built.
        const char *caption;
        QString field;
        QString format;
    } rows[] = {
        {QT_TR_NOOP("Číslo hlášení :"), u"PorHlas"_s, {}},
        {QT_TR_NOOP("Stroj č. :"), u"EvidCislo"_s, {}},
        {QT_TR_NOOP("Název stroje :"), u"NazevLookUp"_s, {}},
        {QT_TR_NOOP("Typ hlášení :"), u"TypHlas"_s, {}},
        {QT_TR_NOOP("Zkratka :"), u"ZkratkaHlas"_s, {}},
        {QT_TR_NOOP("Umístění :"), u"Umisteni"_s, {}},
        {QT_TR_NOOP("Nahlásil :"), u"KdoFullLookUp"_s, {}},
        {QT_TR_NOOP("Kdy :"), u"Kdy"_s, u"dd.MM.yyyy hh:mm"_s},
        {QT_TR_NOOP("Vyřešit do :"), u"VyresitDo"_s, u"dd.MM.yyyy hh:mm"_s},
    };
    // Nine rows of 6 starting at 2 end at 56. The Popis caption then stands at 58 and its text at
    // 64.
    double top = 2;
    for (const auto &row : rows) {
        layout.detail.elements.push_back(label(tr(row.caption), top));
        layout.detail.elements.push_back(value(row.field, top, width, row.format));
        top += rowHeight;
    }
    layout.detail.elements.push_back(label(tr("Popis :"), top + 2));
    reporting::ReportElement text;
    // A memo rather than a plain field, since Popis is a journal of many lines; its one-row height
    // is just the starting size.
    text.kind = reporting::ElementKind::Memo;
    text.name = u"memPopis"_s;
    text.field = u"Popis"_s;
    text.rect = QRectF(0, top + 2 + rowHeight, width, rowHeight);
    text.alignment = Qt::AlignLeft | Qt::AlignTop;
    layout.detail.elements.push_back(text);
    // Ends at the lower edge of the memo: 56 + 2 + 12 = 70, the same as 64 + 6. A row added above
    // moves both through top.
    layout.detail.height = top + 2 + 2 * rowHeight;
    return layout;
}

ReportPdf::ReportPdf(reporting::TfrmTisky &reports, reporting::TemplateStore &templates)
    : m_reports(reports)
    , m_templates(templates)
{
}

bool ReportPdf::write(const core::data::Dataset &report, const QString &layoutName,
                      const QString &file, const QDateTime &now, QString *error)
{
    reporting::Report *printed = m_reports.reportForKey(key);
    // Happens when the key is not registered yet; later calls find the same report again.
    if (!printed)
        printed = &m_reports.registerReport(u"rHlaseni"_s, builtInLayout());
    // Each mail loads its own layout: the last one must not stay.
    printed->setLayout(printed->builtInLayout());
    // A blank name means that no recipient rule chose a layout, so the report's own template is
    // loaded; otherwise the named one.
    if (layoutName.trimmed().isEmpty())
        m_templates.loadTemplate(*printed);
    else
        m_templates.loadNamed(*printed, layoutName);
    reporting::CurrentReportData data(report);
    printed->setData(&data);
    printed->setPrintTime(now);
    const bool written = printed->writePdf(file, error);
    // data is local to this call while the report stays registered, so the pointer has to be taken
    // back, also after a failed write. The reason for a failure is left in error by writePdf().
    printed->setData(nullptr);
    return written;
}

} // namespace failures::notify
