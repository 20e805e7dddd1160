/*
 * Builds the built-in layouts of the machine card and the weekly overview in code and prints them
 * through the shared printing services. A print first asks report() for the report, which
 * registers a layout if the report has no detail band yet, then lends it the caller's rows for the
 * length of one job. The report itself belongs to the report form and stays there between prints,
 * so nothing of a single print may remain attached to it.
 */
#include "machines/forms/MachineReports.h"

#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;
using reporting::ReportLayout;

// Binds an element to the data column called name; the element itself gets the prefix "fld", so
// the column "Nazev" is shown by "fldNazev".
ReportElement field(const QString &name, const QRectF &rect, int pointSize = 10, bool bold = false)
{
    ReportElement e;
    e.kind = ElementKind::Field;
    e.name = u"fld"_s + name;
    e.field = name;
    e.rect = rect;
    e.font.pointSize = pointSize;
    e.font.bold = bold;
    return e;
}

ReportLayout cardLayout()
{
    return reporting::ListLayout::build(
        u"KartaS"_s, MachineReports::tr("Karta stroje"),
        {{u"EvidCislo"_s, MachineReports::tr("Evid. číslo"), 30},
         {u"Nazev"_s, MachineReports::tr("Název"), 60},
         {u"NaklStredisko"_s, MachineReports::tr("Nákl. středisko"), 25},
         {u"VyrCislo"_s, MachineReports::tr("Výr. číslo"), 25},
         {u"Vyrobce"_s, MachineReports::tr("Výrobce"), 30}});
}

ReportElement label(const QString &name, const QRectF &rect)
{
    ReportElement e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.rect = rect;
    e.font.pointSize = 10;
    e.font.bold = true;
    e.alignment = Qt::AlignCenter;
    return e;
}

// A page a machine (or the line): its number and name, then the four weekly
// charts two by two, each under its title.
ReportLayout weeklyLayout()
{
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    ReportLayout layout;
    layout.name = MachineReports::weekly;
    layout.caption = MachineReports::tr("Týdenní přehled");
    reporting::ListLayout::addFrame(layout, options);
    layout.detail.name = u"Detail"_s;
    layout.detail.elements.push_back(field(u"EvidCislo"_s, QRectF(0, 0, 40, 7), 11, true));
    layout.detail.elements.push_back(field(u"Nazev"_s, QRectF(42, 0, 150, 7), 11, true));
    // Two columns of this width and the 4 mm gap between them fill the printable width exactly: 2
    // * (w / 2 - 2) + 4 = w.
    const double width = layout.page.printableWidth() / 2 - 2;
    const double height = MachineReports::weeklyChartHeight;
    const std::pair<QString, QString> charts[] = {{u"lblMTBF"_s, u"chMTBF"_s},
                                                  {u"lblMTTR"_s, u"chMTTR"_s},
                                                  {u"lblDowntime"_s, u"chDowntime"_s},
                                                  {u"lblPM"_s, u"chPM"_s}};
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2) * (width + 4);
        // The first 9 mm hold the 7 mm heading fields and a gap. A row takes a 6 mm title, the 62
        // mm chart and 2 mm of space, so the second row (i = 2 and 3) starts at 9 + 70 = 79.
        const double y = 9 + (i / 2) * (height + 8);
        layout.detail.elements.push_back(label(charts[i].first, QRectF(x, y, width, 6)));
        ReportElement chart;
        chart.kind = ElementKind::Image;
        chart.name = charts[i].second;
        chart.rect = QRectF(x, y + 6, width, height);
        layout.detail.elements.push_back(chart);
    }
    layout.detail.height = 9 + 2 * (height + 8);
    return layout;
}

} // namespace

// A report that already has a detail band is returned untouched, so repeated calls do not register
// it again. Apart from card, any name whose report lacks a detail band receives the weekly layout.
reporting::Report &MachineReports::report(reporting::TfrmTisky &form, const QString &name)
{
    reporting::Report &known = form.report(name);
    if (known.builtInLayout().detail.exists())
        return known;
    if (name == card)
        return form.registerReport(name, cardLayout());
    return form.registerReport(name, weeklyLayout());
}

void MachineReports::print(reporting::ReportingServices &prints, const QString &name,
                           reporting::ReportData &rows, const QString &title, bool storedLayouts)
{
    reporting::Report &chosen = report(prints.frmTisky(), name);
    chosen.setData(&rows);
    // The report outlives the caller's rows, so its pointer to them is cleared on every way out,
    // also when printing throws.
    const auto putBack = qScopeGuard([&chosen] { chosen.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &chosen;
    job.title = title;
    job.storedLayouts = storedLayouts;
    prints.print(job);
}

} // namespace machines
