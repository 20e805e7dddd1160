/*
 * Prints two lists through the reporting services: a machine's tool links from a dataset the
 * caller supplies, and diagnostic readings that it selects itself with SQL. Report objects belong
 * to the reports form and outlive a print, whereas the data and event handlers attached to them
 * are local to the call. Both print methods therefore attach, print and detach through a scope
 * guard. The readings print has two variants: a plain list limited to the configured report codes,
 * or a full list closed by sums and a pie over the chart codes.
 */
#include "machines/forms/DiagnosticPrints.h"

#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/ChartPicture.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// These names tie the layout built in readingsReport to the handlers in printReadings, which find
// their element by name. A name changed on one side only would leave the element unfilled.
const QString sumsElement = u"memSoucty"_s;
const QString chartElement = u"imgDGoOdectyGraf"_s;
// Used both for the frame in the layout and for the drawn pie, so the picture fits its frame
// without being stretched.
const QSizeF chartSize(120, 70);

// A missing, empty or blank setting gives the defaults. Otherwise the text is split at commas and
// trimmed, so "PRO, CPOR,,ZAP" gives PRO, CPOR and ZAP; the empty piece between the two commas is
// skipped.
QStringList codesOf(const QSettings &settings, const QString &key, const QStringList &defaults)
{
    const QString stored = settings.value(u"Diagnostics/"_s + key).toString();
    if (stored.trimmed().isEmpty())
        return defaults;
    QStringList codes;
    for (const QString &code : stored.split(u',', Qt::SkipEmptyParts))
        codes << code.trimmed();
    return codes;
}

// Placeholders for an SQL IN list: a count of 3 gives "?, ?, ?", a count of 0 an empty string. The
// caller must bind exactly as many values.
QString marks(qsizetype count)
{
    QStringList q;
    q.fill(u"?"_s, count);
    return q.join(u", "_s);
}

} // namespace

DiagnosticPrints::DiagnosticPrints(reporting::ReportingServices &services,
                                   core::db::Connection &connection, const QSettings &settings)
    : m_services(services)
    , m_connection(connection)
    , m_settings(settings)
{
}

// Limits the plain readings list. The setting is read at each call, so a changed value applies to
// the next print.
QStringList DiagnosticPrints::reportCodes() const
{
    return codesOf(m_settings, u"OtherReadingsReportCodes"_s,
                   {u"PRO"_s, u"CPOR"_s, u"PCYK"_s, u"ZAP"_s});
}

// Chooses the codes that are summed and drawn in the pie. It has its own setting and does not
// narrow the detail rows above the sums.
QStringList DiagnosticPrints::chartCodes() const
{
    return codesOf(m_settings, u"OtherReadingsChartCodes"_s,
                   {u"NEC"_s, u"PRO"_s, u"HAN"_s, u"PAU"_s, u"CPOR"_s, u"VYP"_s});
}

void DiagnosticPrints::printLinks(core::data::Dataset &links, const QString &machine,
                                  const QString &name)
{
    // The report is registered on first use with a built-in two-column layout; a report already
    // known under the key is used as it is.
    reporting::Report *report = m_services.frmTisky().reportForKey(linksKey);
    if (!report)
        report = &m_services.frmTisky().registerReport(
            linksKey,
            reporting::ListLayout::build(linksKey, tr("Stroj -> Nástroj"),
                                         {{u"EvcNastroj"_s, tr("Nástroj"), 40},
                                          {u"NazevNastrojeCalc"_s, tr("Název"), 100}}));
    reporting::DatasetReportData data(links);
    report->setData(&data);
    // Declared after data, so it runs before data is destroyed. The registered report would
    // otherwise keep a pointer to a local object after the return.
    const auto putBack = qScopeGuard([report] { report->setData(nullptr); });
    reporting::PrintJob job;
    job.report = report;
    job.title = tr("Stroj -> Nástroj") + u"  "_s + machine + u"  "_s + name;
    job.lists = {&links};
    m_services.print(job);
}

reporting::Report &DiagnosticPrints::readingsReport()
{
    // The reports form knows the report by name with a plain frame until the
    // machine card gives it its layout.
    reporting::Report *known = m_services.frmTisky().reportForKey(readingsKey);
    // The sums element is added only by the code below, so its presence in the built-in summary
    // tells the finished layout from the plain frame.
    if (known && known->builtInLayout().summary.element(sumsElement))
        return *known;
    const QString number = u",0.000"_s;
    reporting::ReportLayout layout = reporting::ListLayout::build(
        readingsKey, tr("Odečty ostatních diagnostik"),
        {{u"EvidCislo"_s, tr("Evid.číslo"), 25},
         {u"Nazev"_s, tr("Název"), 50},
         {u"Diagnostika"_s, tr("Diagnostika"), 20},
         {u"DatOdectu"_s, tr("DatumOdečtu"), 22},
         {u"CasOdectu"_s, tr("ČasOdečtu"), 15},
         {u"StavDg"_s, tr("StavDiag."), 25, number, Qt::AlignRight | Qt::AlignVCenter},
         {u"DavkaDg"_s, tr("DávkaDiag."), 25, number, Qt::AlignRight | Qt::AlignVCenter}},
        {QPageLayout::Portrait, true, false});
    layout.summary.name = u"ppSummaryBand1"_s;
    layout.summary.height = 40;
    reporting::ReportElement sums;
    sums.kind = reporting::ElementKind::Memo;
    sums.name = sumsElement;
    // The summary is stacked from top to bottom: the sums take 2 to 38, the title 40 to 46, and
    // the chart starts at 46. Moving one of them means moving those below it.
    sums.rect = QRectF(0, 2, layout.page.printableWidth(), 36);
    sums.font.pointSize = 8;
    layout.summary.elements.push_back(sums);
    reporting::ReportElement title;
    title.name = u"lblDGoOdectyGraf"_s;
    title.text = tr("Productivity of system");
    title.rect = QRectF(0, 40, chartSize.width(), 6);
    title.font.bold = true;
    title.alignment = Qt::AlignCenter;
    layout.summary.elements.push_back(title);
    reporting::ReportElement chart;
    // The image has no content of its own; the handler in printReadings supplies the pie while
    // printing.
    chart.kind = reporting::ElementKind::Image;
    chart.name = chartElement;
    chart.rect = QRectF(QPointF(0, 46), chartSize);
    layout.summary.elements.push_back(chart);
    // Replaces the height set above now that the chart is in: 46 + 70 = 116, exactly the lower
    // edge of the chart.
    layout.summary.height = 46 + chartSize.height();
    return m_services.frmTisky().registerReport(u"rDGoOdecty"_s, std::move(layout));
}

// The condition text and its bound values grow side by side, and the sums query reuses both.
// Machine numbers, dates and codes are all bound as parameters and not written into the SQL.
void DiagnosticPrints::printReadings(const QStringList &machines, bool withSums)
{
    reporting::Report &report = readingsReport();
    core::data::QueryDataset readings(m_connection, u"qDGoOdecty"_s);
    // The period the dialog is left with; all readings without one.
    const auto period = m_services.choosePeriod(u"btnObecnyVyber"_s);
    // No machine in the list prints an empty report.
    QString where =
        machines.isEmpty() ? u"1 = 0"_s : u"o.EvidCislo IN (%1)"_s.arg(marks(machines.size()));
    // The values must follow the order of the question marks: machines, then the two dates, then
    // codes. Two machines with a period and four report codes bind 2 + 2 + 4 = 8 values.
    QVariantList values;
    for (const QString &m : machines)
        values << m;
    // Both ends belong to the period, so readings of the first and the last day are printed.
    if (period) {
        where += u" AND o.DatOdectu >= ? AND o.DatOdectu <= ?"_s;
        values << period->first << period->second;
    }
    // With sums the list stays unfiltered by code. This also leaves the condition free for the
    // chart codes, which the sums query adds; with both filters only codes found in both settings
    // would be summed.
    const QStringList codes = withSums ? QStringList() : reportCodes();
    if (!codes.isEmpty()) {
        where += u" AND o.Diagnostika IN (%1)"_s.arg(marks(codes.size()));
        for (const QString &c : codes)
            values << c;
    }
    // The left join keeps readings whose machine has no row in Stroje; they print with an empty
    // name. The order by machine, date and time gives each machine's readings in sequence.
    readings.setSql(u"SELECT o.EvidCislo, s.Nazev, o.Diagnostika, o.DatOdectu, o.CasOdectu, "
                    "o.StavDg, o.DavkaDg FROM DGoOdecty o LEFT JOIN Stroje s ON "
                    "s.EvidCislo = o.EvidCislo WHERE "_s
                    + where + u" ORDER BY o.EvidCislo, o.DatOdectu, o.CasOdectu"_s);
    readings.setParams(values);
    readings.open();
    QString sums;
    std::vector<reporting::ChartPicture::Slice> slices;
    if (withSums) {
        // The increments summed per machine and chart code.
        const QStringList chart = chartCodes();
        // Works on copies, extending the text and the values by the same number of codes, so the
        // machine and period limits are the same as in the detail list.
        QString sumWhere = where + u" AND o.Diagnostika IN (%1)"_s.arg(marks(chart.size()));
        QVariantList sumValues = values;
        for (const QString &c : chart)
            sumValues << c;
        QSqlQuery rows = m_connection.exec(
            u"SELECT o.EvidCislo, o.Diagnostika, SUM(o.DavkaDg) FROM DGoOdecty o WHERE "_s
                + sumWhere
                + u" GROUP BY o.EvidCislo, o.Diagnostika ORDER BY o.EvidCislo, o.Diagnostika"_s,
            sumValues);
        QStringList lines;
        while (rows.next()) {
            // One line per machine and code, with the sum to three decimals in the user's locale,
            // for example "S10  PRO  12.500" with a decimal point. A NULL sum reads as 0.
            lines << rows.value(0).toString() + u"  "_s + rows.value(1).toString() + u"  "_s
                    + QLocale().toString(rows.value(2).toDouble(), 'f', 3);
            // A slice per machine and code, by the code alone for one machine.
            const QString code = machines.size() == 1
                ? rows.value(1).toString()
                : rows.value(0).toString() + u' ' + rows.value(1).toString();
            slices.push_back({code, rows.value(2).toDouble()});
        }
        sums = lines.join(u'\n');
    }
    reporting::PrintJob job;
    job.report = &report;
    reporting::DatasetReportData data(readings);
    report.setData(&data);
    // The handlers hold sums and slices by reference and are read only while the report prints, so
    // both must be complete before the print and stay alive until it ends.
    report.events.beforeElement.insert(
        sumsElement, [&sums, withSums](reporting::BandPrint &, reporting::ElementPrint &e) {
            e.text = sums;
            e.visible = withSums;
        });
    // The summary with its pie is the chart print's only.
    report.events.beforeBand.insert(
        u"ppSummaryBand1"_s, [withSums](reporting::BandPrint &band) { band.visible = withSums; });
    report.events.beforeElement.insert(
        chartElement, [&slices](reporting::BandPrint &, reporting::ElementPrint &e) {
            e.value = QVariant::fromValue(reporting::ChartPicture::pie(slices, chartSize));
        });
    // The report is shared and stays registered, so handlers left behind would point to locals of
    // a finished call. The guard is declared last and thus runs first on leaving, also when the
    // print throws.
    const auto putBack = qScopeGuard([&report] {
        report.events.beforeElement.remove(sumsElement);
        report.events.beforeElement.remove(chartElement);
        report.events.beforeBand.remove(u"ppSummaryBand1"_s);
        report.setData(nullptr);
    });
    m_services.print(job);
}

void DiagnosticPrints::editTemplate()
{
    // Called for its effect, not its result: it makes sure the layout with the summary has been
    // built before the editor is opened.
    readingsReport();
    m_services.frmTisky().editTemplate(readingsKey);
}

void DiagnosticPrints::resetTemplate()
{
    // Acts on the stored template only; the report's built-in layout is not touched here.
    m_services.templates().resetTemplate(readingsKey);
}

} // namespace machines
