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

ReportLayout weeklyLayout()
{
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    ReportLayout layout = reporting::ListLayout::build(
        MachineReports::weekly, MachineReports::tr("Týdenní přehled"),
        {{u"EvidCislo"_s, MachineReports::tr("Evid. číslo"), 30},
         {u"Nazev"_s, MachineReports::tr("Název"), 60},
         {u"MTBF"_s, MachineReports::tr("MTBF [min]"), 25, {}, Qt::AlignRight | Qt::AlignVCenter},
         {u"MTTR"_s, MachineReports::tr("MTTR [min]"), 25, {}, Qt::AlignRight | Qt::AlignVCenter},
         {u"Downtime"_s,
          MachineReports::tr("Doba poruch [min]"),
          30,
          {},
          Qt::AlignRight | Qt::AlignVCenter},
         {u"PocetPoruch"_s,
          MachineReports::tr("Počet poruch"),
          25,
          {},
          Qt::AlignRight | Qt::AlignVCenter},
         {u"PMNesplneno"_s,
          MachineReports::tr("PM nesplněno"),
          25,
          {},
          Qt::AlignRight | Qt::AlignVCenter},
         {u"PMSplneno"_s,
          MachineReports::tr("PM splněno"),
          25,
          {},
          Qt::AlignRight | Qt::AlignVCenter}},
        options);
    reporting::ReportGroup week;
    week.name = u"grpWeek"_s;
    week.field = u"Week"_s;
    week.keepTogether = true;
    week.header.name = u"WeekHeader"_s;
    week.header.height = 8;
    ReportElement title;
    title.kind = ElementKind::Label;
    title.name = u"lblTyden"_s;
    title.text = MachineReports::tr("Týden");
    title.rect = QRectF(0, 2, 15, 5);
    title.font.bold = true;
    week.header.elements.push_back(title);
    week.header.elements.push_back(field(u"Xvalue"_s, QRectF(15, 2, 40, 5), 10, true));
    layout.groups.push_back(week);
    return layout;
}

} // namespace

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
    const auto putBack = qScopeGuard([&chosen] { chosen.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &chosen;
    job.title = title;
    job.storedLayouts = storedLayouts;
    prints.print(job);
}

} // namespace machines
