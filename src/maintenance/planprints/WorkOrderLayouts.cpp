/*
 * Builds the print layouts of the work order, its four summaries and the task list in code, and
 * connects the handlers that fill or hide elements while printing. A layout is made of bands that
 * BandWriter fills with positioned elements, with subreports nested inside for professions,
 * workers, materials and failure reports. Layout and attach functions meet only through band and
 * element names, so a name changed on one side must change on the other. For one report, layout
 * and attach have to be given the same Order.
 */
#include "maintenance/planprints/WorkOrderLayouts.h"

#include "maintenance/planprints/BandWriter.h"
#include "maintenance/planprints/PlanBandRules.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/PrintState.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

using reporting::BandPrint;
using reporting::ElementPrint;
using reporting::ReportLayout;
using reporting::SubreportSpec;
using reporting::VariableKind;
using Order = WorkOrderLayouts::Order;

// Paired by position with detailOfItem below: EvidCisloStroje with IDstroje, DruhUdrzby with
// IDprof, PC with ProfPC. Changing the order in one list alone would link resources to the wrong
// plan item.
const QString itemFields = u"EvidCisloStroje;DruhUdrzby;PC"_s;
const QString detailOfItem = u"IDstroje;IDprof;ProfPC"_s;
// Despite its name this two-decimal format also serves the material price.
const QString hours = u"0.00"_s;
const QString day = u"dd.MM.yyyy"_s;
// Right edge of the printed area; positions near the right margin are counted back from it.
constexpr double width = 190;

// Takes the layout by value and moves it into shared ownership, so callers hand theirs over with
// std::move and must not use it afterwards.
std::shared_ptr<SubreportSpec> subreport(const QString &source, const QString &master,
                                         const QString &detail, ReportLayout layout)
{
    auto spec = std::make_shared<SubreportSpec>();
    spec->source = source;
    spec->masterFields = master;
    spec->detailFields = detail;
    spec->layout = std::make_shared<ReportLayout>(std::move(layout));
    return spec;
}

// "Profese" with its "Pracovníci", then "Materiál", with empty columns for
// what was really worked and used.
std::vector<std::shared_ptr<SubreportSpec>> resources(const QString &workerName, bool prices)
{
    // The innermost list is built first, because it is moved into the detail band of the
    // professions further down.
    ReportLayout workers;
    BandWriter wt(workers.title, u"PracovniciTitle"_s, 5);
    wt.label(u"lblPracovnici"_s, WorkOrderLayouts::tr("=> Pracovníci"), 10, 25, 0, true);
    wt.label(u"lblOsobniCislo"_s, WorkOrderLayouts::tr("Osobní č."), 35, 18, 0, true);
    wt.label(u"lblJmeno"_s, WorkOrderLayouts::tr("Jméno, příjmení"), 53, 45, 0, true);
    // BandWriter returns the element it has just added, which lets a single property such as the
    // alignment be set in the same statement.
    wt.label(u"lblPracClovHod"_s, WorkOrderLayouts::tr("ČlovHod"), 98, 16, 0, true).alignment =
        BandWriter::right;
    wt.label(u"lblSkutecne"_s, WorkOrderLayouts::tr("Skutečný počet odprac. ČlovHodin"), 118, 60, 0,
             true);
    BandWriter wd(workers.detail, u"PracovniciDetail"_s, 6);
    wd.field(u"OsobniCislo"_s, 35, 18);
    // The name is not a field of the dataset but a value that personName fills in. Its element
    // name comes from the caller, since each report uses its own and attach must address the same
    // one.
    wd.value(workerName, 53, 45, 0, {}, Qt::AlignLeft | Qt::AlignVCenter);
    wd.field(u"Hodiny"_s, 98, 16, 0, hours, BandWriter::right);
    // Left blank for handwriting: the hours really worked are filled in on paper under the heading
    // at the same position, 118.
    wd.box(u"boxSkutecne"_s, 118, 30, 0.5, 5);
    wd.label(u"lblPopisPrac"_s, WorkOrderLayouts::tr("popis :"), 150, 12);
    wd.field(u"Popis"_s, 162, 28);

    ReportLayout professions;
    BandWriter pt(professions.title, u"ProfeseTitle"_s, 6);
    pt.label(u"lblProfese"_s, WorkOrderLayouts::tr("Profese"), 0, 20, 0.5, true).font.pointSize =
        10;
    pt.label(u"lblKod"_s, WorkOrderLayouts::tr("Kód"), 20, 15, 0.5, true);
    pt.label(u"lblNazev"_s, WorkOrderLayouts::tr("Název"), 35, 60, 0.5, true);
    pt.label(u"lblPracovniku"_s, WorkOrderLayouts::tr("Pracovníků"), 95, 20, 0.5, true).alignment =
        BandWriter::right;
    pt.label(u"lblClovHod"_s, WorkOrderLayouts::tr("ČlovHod"), 115, 18, 0.5, true).alignment =
        BandWriter::right;
    BandWriter pd(professions.detail, u"ProfeseDetail"_s, 5);
    pd.field(u"KodProfs"_s, 20, 15);
    pd.field(u"NazevProfsLookUp"_s, 35, 60);
    pd.field(u"PocPrac"_s, 95, 20, 0, u"0"_s, BandWriter::right);
    pd.field(u"Hodiny"_s, 115, 18, 0, hours, BandWriter::right);
    // The profession code joins the three item keys, so a worker prints under his own profession
    // only. Without it, each profession of an item would list all workers of that item.
    professions.detail.subreports.push_back(subreport(u"PlanPrac"_s, detailOfItem + u";KodProfs"_s,
                                                      detailOfItem + u";KodProfs"_s,
                                                      std::move(workers)));

    ReportLayout material;
    BandWriter mt(material.title, u"MaterialTitle"_s, 6);
    mt.label(u"lblMaterial"_s, WorkOrderLayouts::tr("Materiál"), 0, 20, 0.5, true).font.pointSize =
        10;
    mt.label(u"lblKodMat"_s, WorkOrderLayouts::tr("Kód"), 20, 25, 0.5, true);
    mt.label(u"lblNazevMat"_s, WorkOrderLayouts::tr("Název"), 45, 60, 0.5, true);
    mt.label(u"lblMnozstvi"_s, WorkOrderLayouts::tr("Množství"), 105, 20, 0.5, true).alignment =
        BandWriter::right;
    mt.label(u"lblSpotreba"_s, WorkOrderLayouts::tr("Skutečně spotřeb."), 137, 30, 0.5, true);
    // The price heading here and the price column in the detail band depend on the same flag;
    // change both together, or a heading would stand over nothing.
    if (prices)
        mt.label(u"lblCena"_s, WorkOrderLayouts::tr("Cena"), 168, 22, 0.5, true).alignment =
            BandWriter::right;
    BandWriter md(material.detail, u"MaterialDetail"_s, 6);
    md.field(u"KodMat"_s, 20, 25);
    md.field(u"NazevMatLookUp"_s, 45, 60);
    md.field(u"Mnozstvi"_s, 105, 20, 0, u"0.####"_s, BandWriter::right);
    md.field(u"JednotkaLookUp"_s, 126, 10);
    // An empty box for the amount really used, placed under its heading at 137.
    md.box(u"boxSpotreba"_s, 137, 28, 0.5, 5);
    if (prices)
        md.field(u"CenaMatCalc"_s, 168, 22, 0, hours, BandWriter::right);
    // The order of this list puts professions before material. Both are tied to the plan item by
    // the same pair of key lists.
    return {subreport(u"PlanProfs"_s, itemFields, detailOfItem, std::move(professions)),
            subreport(u"PlanMat"_s, itemFields, detailOfItem, std::move(material))};
}

// One group per GroupCalc value makes one work order: the group header carries the item with its
// resources and reports, the group footer the description, the boxes to fill in and the
// signatures.
ReportLayout workOrder()
{
    ReportLayout layout;
    layout.name = u"PracPrikaz"_s;
    layout.caption = WorkOrderLayouts::tr("Pracovní příkaz");
    // attach finds this band by its name to hide the print date, so the name is more than a label.
    BandWriter header(layout.pageHeader, u"ppHeaderBand18"_s, 20);
    header.label(u"lblVyhotoveno"_s, WorkOrderLayouts::tr("Vyhotoveno :"), 0, 25);
    header.page(VariableKind::PrintDate, u"varDatumTisku"_s, 25, 30);
    // Counted back from 190, the four parts take 145 to 159, 159 to 169, 171 to 176 and 178 to
    // 190, so they do not overlap and end at the right edge.
    header.label(u"lblStrana"_s, WorkOrderLayouts::tr("Strana:"), width - 45, 14);
    header.page(VariableKind::PageNumber, u"varStrana"_s, width - 31, 10).alignment =
        BandWriter::right;
    header.label(u"lblZ"_s, WorkOrderLayouts::tr("z"), width - 19, 5).alignment = Qt::AlignCenter;
    header.page(VariableKind::PageCount, u"varStran"_s, width - 12, 12);
    reporting::ReportElement &title =
        header.label(u"lblTitulek"_s, WorkOrderLayouts::tr("Pracovní příkaz"), 0, 70, 7, true);
    title.font.pointSize = 14;
    // Starting at 7 with a height of 8, the larger title ends at 15 and stays clear of the rule at
    // 16.5. The order number beside it gets the same height and font size to sit on one line.
    title.rect.setHeight(8);
    reporting::ReportElement &number = header.field(u"CisPracPri"_s, 70, 70, 7);
    number.name = u"ppvCisPracPri"_s;
    number.font.pointSize = 14;
    number.font.bold = true;
    number.rect.setHeight(8);
    header.field(u"CELEJMENO"_s, 140, 50, 8, {}, BandWriter::right);
    header.rule(16.5);

    reporting::ReportGroup order;
    order.name = u"grpGroupCalc"_s;
    order.field = u"GroupCalc"_s;
    // Starts each order on a fresh page with its own numbering, so the sheets can be handed out
    // separately.
    order.newPage = true;
    order.restartPageNumbers = true;
    BandWriter item(order.header, u"ppGroupHeaderBand9"_s, 50);
    // Adds the bold caption at the left edge of a row and derives the element name from its first
    // argument: Datum gives lblDatum. The values follow from position 30, where the caption ends.
    const auto line = [&item](const QString &name, const QString &caption, double y) {
        item.label(u"lbl"_s + name, caption, 0, 30, y, true);
    };
    line(u"EvidCislo"_s, WorkOrderLayouts::tr("Evidenční č. :"), 1);
    item.field(u"EvidCisloStroje"_s, 30, 40, 1).font.bold = true;
    line(u"Nazev"_s, WorkOrderLayouts::tr("Název :"), 7);
    item.field(u"Nazev"_s, 30, 100, 7);
    line(u"Datum"_s, WorkOrderLayouts::tr("Datum :"), 13);
    item.field(u"DatumP"_s, 30, 25, 13, day);
    item.field(u"calcDen"_s, 56, 15, 13);
    line(u"DruhUdrzby"_s, WorkOrderLayouts::tr("Druh údržby :"), 19);
    item.field(u"DruhUdrzby"_s, 30, 60, 19);
    line(u"TypUdrzby"_s, WorkOrderLayouts::tr("Typ údržby :"), 25);
    item.field(u"TypUdrLookUp"_s, 30, 60, 25);
    line(u"Stredisko"_s, WorkOrderLayouts::tr("Středisko :"), 31);
    item.field(u"NazevStred"_s, 30, 80, 31).name = u"ppvNazevStred"_s;
    item.label(u"lblZakazka"_s, WorkOrderLayouts::tr("zakázka č.  ..............................."),
               115, 75, 31);
    line(u"ZodOsoba"_s, WorkOrderLayouts::tr("Zod.osoba :"), 37);
    item.field(u"ZodOsobaJmeno"_s, 30, 60, 37).name = u"ppvZodOsoba"_s;
    item.field(u"ZodOsoba"_s, 92, 20, 37);
    item.label(u"lblOd"_s, WorkOrderLayouts::tr("Od : ..............."), 115, 37, 37);
    item.label(u"lblDo"_s, WorkOrderLayouts::tr("Do : ..............."), 153, 37, 37);
    // Both warnings are part of the layout for each order. The handler in attach decides from the
    // current record whether they are seen, and it looks them up by these names.
    reporting::ReportElement &date = item.label(
        u"ppLvarovani1"_s, WorkOrderLayouts::tr("Není fixován datum údržby!"), 100, 90, 1, true);
    date.color = Qt::red;
    reporting::ReportElement &content = item.label(
        u"ppLvarovani2"_s, WorkOrderLayouts::tr("Není fixován obsah údržby!"), 100, 90, 7, true);
    content.color = Qt::red;
    item.rule(45);
    // The resources print under the item, before the description and the
    // boxes to fill in.
    item.band().subreports = resources(u"ppVariable10"_s, true);
    // Failure reports of the item, linked by the same keys as the resources.
    ReportLayout reports;
    BandWriter rt(reports.title, u"HlaseniTitle"_s, 6);
    rt.label(u"lblHlaseni"_s, WorkOrderLayouts::tr("Hlášení"), 0, 20, 0.5, true).font.pointSize =
        10;
    rt.label(u"lblPorHlas"_s, WorkOrderLayouts::tr("Poř."), 20, 15, 0.5, true);
    rt.label(u"lblPopisHlas"_s, WorkOrderLayouts::tr("popis"), 35, 60, 0.5, true);
    BandWriter rd(reports.detail, u"HlaseniDetail"_s, 5);
    rd.field(u"PorHlas"_s, 20, 15);
    // The text takes the rest of the line, 190 - 35 = 155 wide.
    rd.memo(u"Popis"_s, 35, width - 35);
    // Must come after the assignment of the resources above, which replaces the whole list and
    // would drop a subreport added earlier.
    item.band().subreports.push_back(
        subreport(u"HlasPP"_s, itemFields, detailOfItem, std::move(reports)));

    BandWriter footer(order.footer, u"ppGroupFooterBand9"_s, 96);
    footer.label(u"lblPopisUdrzby"_s, WorkOrderLayouts::tr("popis údržby :"), 0, 40, 1, true);
    footer.memo(u"IDprofPopis"_s, 0, width, 6);
    footer.label(u"lblOstatni"_s, WorkOrderLayouts::tr("ostatní doplňující záznamy :"), 0, 60, 14,
                 true);
    // The number is the left edge and also makes the element names unique: 40 gives lblBox40 and
    // box40. Two boxes at the same position would therefore share a name.
    const std::pair<QString, double> boxes[] = {{WorkOrderLayouts::tr("Jiné profese"), 0},
                                                {WorkOrderLayouts::tr("Pracovníci"), 40},
                                                {WorkOrderLayouts::tr("Materiál"), 80},
                                                {WorkOrderLayouts::tr("ČlovHod"), 120},
                                                {WorkOrderLayouts::tr("Spotřeba"), 150}};
    for (const auto &[caption, x] : boxes) {
        footer.label(u"lblBox"_s + QString::number(x), caption, x, 38, 20, true);
        footer.box(u"box"_s + QString::number(x), x, 38, 26, 22);
    }
    footer.label(u"lblJine"_s, WorkOrderLayouts::tr("Jiné záznamy :"), 0, 40, 50, true);
    // Runs from 56 to 72, which leaves free space above the signature rules at 86.
    footer.box(u"boxJine"_s, 0, width, 56, 16);
    const std::pair<QString, double> signatures[] = {
        {WorkOrderLayouts::tr("pracovní příkaz vydal"), 0},
        {WorkOrderLayouts::tr("pracovní příkaz vyplnil"), 48},
        {WorkOrderLayouts::tr("provedení údržby potvrdil"), 96},
        {WorkOrderLayouts::tr("provedenou údržbu zadal do PC"), 144}};
    // The signatures stand 48 apart with rules 44 long, so a gap of 4 separates them and the last
    // one ends at 188, inside the width of 190.
    for (const auto &[caption, x] : signatures) {
        footer.rule(86, x, 44);
        footer.label(u"lblPodpis"_s + QString::number(x), caption, x, 46, 87);
    }
    // The group is moved only when its header and footer are complete. The writers above were made
    // over the bands of order, so nothing may be added through them after this.
    layout.groups.push_back(std::move(order));
    return layout;
}

// What differs between the summaries by name. summary uses it to build the layout, attach to find
// the worker element again, and reportName and templateKey to answer for the report.
struct Summary
{
    QString name;
    // Serves both as the layout's name and as the answer of templateKey.
    QString key;
    QString field;  // the outer group: one per page run
    QString number; // the work order number's element
    QString centre; // the cost-centre name's element
    QString worker; // the worker name's element
};

Summary summaryOf(Order order)
{
    switch (order) {
    case Order::ByMachine:
        return {u"rSouhrnPP2"_s,     u"SouhrnPP2"_s,      u"EvidCisloStroje"_s,
                u"ppvCisPracPri3"_s, u"ppvNazevStred3"_s, u"ppVariable25"_s};
    case Order::ByShutdown:
        return {u"rSouhrnPP3"_s,     u"SouhrnPP3"_s,      u"BodOdstavky"_s,
                u"ppvCisPracPri4"_s, u"ppvNazevStred4"_s, u"ppVariable46"_s};
    case Order::ByCostCentre:
        return {u"rSouhrnPP4"_s,     u"SouhrnPP4"_s,    u"NaklStredisko"_s,
                u"ppvCisPracPri5"_s, u"ppVariable44"_s, u"ppVariable47"_s};
    // Covers ByPerson. WorkOrder would land here too, which is why reportName, templateKey, layout
    // and attach test for it before they come this way.
    default:
        return {u"rSouhrnPP"_s,      u"SouhrnPP"_s,       u"ZodOsoba"_s,
                u"ppvCisPracPri2"_s, u"ppvNazevStred2"_s, u"ppVariable18"_s};
    }
}

// Nests two groups: the outer one collects orders by person, machine, shutdown point or cost
// centre, the inner one is the single order. The work order by itself has only the inner kind,
// with a page for each.
ReportLayout summary(Order order)
{
    const Summary s = summaryOf(order);
    ReportLayout layout;
    layout.name = s.key;
    layout.caption = WorkOrderLayouts::tr("Souhrnný pracovní příkaz");
    BandWriter header(layout.pageHeader, u"PageHeader"_s, 7);
    header.label(u"lblVyhotoveno"_s, WorkOrderLayouts::tr("Vyhotoveno :"), 0, 25);
    header.page(VariableKind::PrintDate, u"varDatumTisku"_s, 25, 30);
    header.label(u"lblStrana"_s, WorkOrderLayouts::tr("Strana:"), width - 45, 14);
    header.page(VariableKind::PageNumber, u"varStrana"_s, width - 31, 10).alignment =
        BandWriter::right;
    header.label(u"lblZ"_s, WorkOrderLayouts::tr("z"), width - 19, 5).alignment = Qt::AlignCenter;
    header.page(VariableKind::PageCount, u"varStran"_s, width - 12, 12);

    reporting::ReportGroup outer;
    // The group's name follows its field, for example grpZodOsoba for the summary by person.
    outer.name = u"grp"_s + s.field;
    outer.field = s.field;
    outer.newPage = true;
    outer.restartPageNumbers = true;
    // attach passes this band name to periodCaption, so it must stay the same in both places.
    BandWriter oh(outer.header, u"GroupHeaderSouhrn"_s, 20);
    reporting::ReportElement &title = oh.label(
        u"lblTitulek"_s, WorkOrderLayouts::tr("Souhrnný pracovní příkaz"), 0, width, 0, true);
    title.font.pointSize = 14;
    title.alignment = Qt::AlignCenter;
    title.rect.setHeight(8);
    oh.label(u"lblObdobi"_s, WorkOrderLayouts::tr("období :"), 0, 20, 9);
    oh.label(u"lblOd"_s, WorkOrderLayouts::tr("od :"), 20, 8, 9);
    // The two ends of the period are values without a dataset field behind them; they belong to
    // the print's state, which attach hands over.
    oh.value(u"varOd"_s, 28, 25, 9, day, Qt::AlignLeft | Qt::AlignVCenter);
    oh.label(u"lblDo"_s, WorkOrderLayouts::tr("do :"), 55, 8, 9);
    oh.value(u"varDo"_s, 63, 25, 9, day, Qt::AlignLeft | Qt::AlignVCenter);
    // Only this heading line depends on the order in the layout itself. The default here is the
    // cost centre, while in summaryOf it is the person, so a new Order value needs a case of its
    // own in both switches.
    switch (order) {
    case Order::ByPerson:
        oh.label(u"lblZodOsoba"_s, WorkOrderLayouts::tr("Zod.osoba :"), 0, 25, 14, true);
        oh.field(u"ZodOsobaJmeno"_s, 25, 80, 14).name = u"ppvZodOsoba2"_s;
        break;
    case Order::ByMachine:
        oh.label(u"lblStroj"_s, WorkOrderLayouts::tr("Stroj č. :"), 0, 25, 14, true);
        oh.field(u"EvidCisloStroje"_s, 25, 30, 14).font.bold = true;
        oh.field(u"Nazev"_s, 57, 100, 14).font.bold = true;
        break;
    case Order::ByShutdown:
        oh.label(u"lblBod"_s, WorkOrderLayouts::tr("Bod odstávky :"), 0, 30, 14, true);
        oh.field(u"BodOdstavky"_s, 30, 25, 14).font.bold = true;
        oh.field(u"BodOdstavkyNazevLookUp"_s, 57, 100, 14).font.bold = true;
        break;
    default:
        oh.label(u"lblStredisko"_s, WorkOrderLayouts::tr("Středisko :"), 0, 25, 14, true);
        oh.field(u"NaklStredisko"_s, 25, 30, 14).font.bold = true;
        oh.field(u"NaklStrediskoNazevLookUp"_s, 57, 100, 14).font.bold = true;
        break;
    }
    oh.rule(19.5);

    // Unlike the outer group this one asks for no new page, so several orders can follow each
    // other on a sheet.
    reporting::ReportGroup inner;
    inner.name = u"grpPolozka"_s;
    inner.field = u"GroupCalc"_s;
    BandWriter ih(inner.header, u"GroupHeaderPolozka"_s, 20);
    ih.label(u"lblStrojC"_s, WorkOrderLayouts::tr("Stroj č. :"), 0, 25, 1, true);
    ih.field(u"EvidCisloStroje"_s, 25, 30, 1).font.bold = true;
    ih.field(u"Nazev"_s, 57, 80, 1);
    // This element, the cost-centre name and the worker name take their names from summaryOf,
    // because they differ between the four summaries.
    ih.field(u"CisPracPri"_s, 140, 50, 1).name = s.number;
    ih.label(u"lblDatum"_s, WorkOrderLayouts::tr("Datum :"), 0, 25, 7, true);
    ih.field(u"DatumP"_s, 25, 25, 7, day);
    ih.field(u"calcDen"_s, 52, 15, 7);
    ih.label(u"lblDruh"_s, WorkOrderLayouts::tr("Druh údržby :"), 70, 28, 7, true);
    ih.field(u"DruhUdrzby"_s, 98, 40, 7);
    ih.field(u"TypUdrLookUp"_s, 140, 50, 7);
    ih.label(u"lblStred"_s, WorkOrderLayouts::tr("Středisko :"), 0, 25, 13, true);
    ih.field(u"NazevStred"_s, 25, 80, 13).name = s.centre;
    ih.label(u"lblZakazka"_s, WorkOrderLayouts::tr("zakázka č.  ..............................."),
             115, 75, 13);
    BandWriter ifoot(inner.footer, u"GroupFooterPolozka"_s, 14);
    // The same resource lists as on the single work order but without prices, and held by the
    // footer of the order instead of its header.
    ifoot.band().subreports = resources(s.worker, false);
    ifoot.label(u"lblPopisUdrzby"_s, WorkOrderLayouts::tr("popis údržby :"), 0, 40, 1, true);
    ifoot.memo(u"IDprofPopis"_s, 0, width, 6);
    ifoot.rule(13.5);
    // The outer group goes in first and the inner second, so that orders are gathered within a
    // person, machine, shutdown point or cost centre and not the other way round.
    layout.groups.push_back(std::move(outer));
    layout.groups.push_back(std::move(inner));
    return layout;
}

// One of the task list's two lists of a worker, with its own count.
std::shared_ptr<SubreportSpec> taskRows(const QString &source, const QString &caption,
                                        const QString &date, const QString &day,
                                        const QString &name, const QString &type,
                                        const QString &description, const QString &count)
{
    // The two lists share this layout. Only the field names differ, and they come in as
    // parameters; the columns for the machine number and the kind of maintenance are named alike
    // in both sources.
    ReportLayout rows;
    // Band and label names start from the source, so PlanManaz and UdrzbyManaz can stand in one
    // report without a clash.
    BandWriter title(rows.title, source + u"Title"_s, 11);
    title.label(u"lbl"_s + source, caption, 10, 60, 0.5, true);
    // The positions repeat the left edges of the detail columns below and must move with them. The
    // day of the week at 24 has no heading of its own and prints beside the date.
    const std::pair<QString, double> captions[] = {
        {WorkOrderLayouts::tr("Datum"), 10}, {WorkOrderLayouts::tr("Evidenční č."), 34},
        {WorkOrderLayouts::tr("Název"), 56}, {WorkOrderLayouts::tr("Druh údržby"), 96},
        {WorkOrderLayouts::tr("Typ"), 122},  {WorkOrderLayouts::tr("popis"), 142}};
    for (const auto &[text, x] : captions)
        title.label(u"lbl"_s + source + QString::number(x), text, x, 22, 6, true).font.pointSize =
            8;
    BandWriter detail(rows.detail, source + u"Detail"_s, 5);
    // The year is cut to two digits here, unlike in the other layouts, because the column is only
    // 14 wide.
    detail.field(date, 10, 14, 0, u"dd.MM.yy"_s);
    // In this function day is the parameter with a field name; it hides the date format of the
    // same name declared at the top.
    detail.field(day, 24, 8);
    detail.field(u"EvidCisloStroje"_s, 34, 22);
    detail.field(name, 56, 40);
    detail.field(u"DruhUdrzby"_s, 96, 26);
    detail.field(type, 122, 20);
    detail.field(description, 142, 48);
    BandWriter summary(rows.summary, source + u"Summary"_s, 6);
    summary.label(u"lbl"_s + count, WorkOrderLayouts::tr("Počet údržeb :"), 10, 26, 0.5, true);
    // Restarted with every print of the list, so each worker counts his own.
    summary.aggregate(count, reporting::AggregateKind::Count, {}, {}, 36, 12, 0.5);
    // No key fields are passed, so the spec itself does not tie the rows to a worker. The source
    // datasets have to hold the current worker's rows when the list prints.
    return subreport(source, {}, {}, std::move(rows));
}

} // namespace

const QString WorkOrderLayouts::taskListName = u"rManazerU"_s;

// Each record of the main dataset is a worker: his line prints in the detail band, followed by his
// planned and his performed maintenance as two subreports.
reporting::ReportLayout WorkOrderLayouts::taskList()
{
    ReportLayout layout;
    layout.name = taskListName;
    layout.caption = tr("Manažer úkolů (zodpovědné osoby)");
    reporting::ListLayout::addFrame(layout, {QPageLayout::Portrait, /*period*/ true, true});
    BandWriter worker(layout.detail, u"Detail"_s, 8);
    worker.rule(0.5);
    worker.label(u"lblOsobniCislo"_s, tr("Osobní č."), 0, 20, 2, true);
    worker.field(u"OsobniCislo"_s, 20, 20, 2).font.bold = true;
    worker.label(u"lblJmeno"_s, tr("Jméno, příjmení"), 45, 30, 2, true);
    // Only an empty place at this point. attachTaskList fills it under the same element name, so a
    // layout printed without that call would lack the name.
    worker.value(u"ppVariable17"_s, 75, 80, 2, {}, Qt::AlignLeft | Qt::AlignVCenter).font.bold =
        true;
    // Both sources deliver the same facts under different field names, such as DatumP and Datum
    // for the date or calcDen and DenCalc for the day. The counts get separate element names as
    // well.
    layout.detail.subreports = {
        taskRows(u"PlanManaz"_s, tr(" Plánované akce"), u"DatumP"_s, u"calcDen"_s, u"Nazev"_s,
                 u"TypUdrLookUp"_s, u"Popis40"_s, u"ppvPocet1"_s),
        taskRows(u"UdrzbyManaz"_s, tr("Provedené údržby"), u"Datum"_s, u"DenCalc"_s,
                 u"NazevStroje"_s, u"TypUdr"_s, u"PopisUdrLookUp"_s, u"ppvPocet2"_s)};
    return layout;
}

// Completes a report built on taskList. The filter text comes as a function, not as finished text,
// and is moved on, so the caller's copy is given up.
void WorkOrderLayouts::attachTaskList(reporting::Report &report, const reporting::PrintState &state,
                                      std::function<QString()> filterText)
{
    reporting::PrintPatterns::periodCaption(report, state);
    reporting::PrintPatterns::filterMemo(report, std::move(filterText), u"memFiltr"_s,
                                         u"lblFiltr"_s, /*keepWhenEmpty*/ true);
    // The worker record holds the name in fields of its own, Jmeno and Prijmeni, whereas the
    // resource lists handled in attach use looked-up ones.
    reporting::PrintPatterns::personName(report, u"ppVariable17"_s, u"Jmeno"_s, u"Prijmeni"_s);
}

QString WorkOrderLayouts::reportName(Order order)
{
    return order == Order::WorkOrder ? u"rPrikaz"_s : summaryOf(order).name;
}

// Gives the same text that layout puts into the layout's name: PracPrikaz for the work order, the
// summary's key otherwise. Keep the two in step.
QString WorkOrderLayouts::templateKey(Order order)
{
    return order == Order::WorkOrder ? u"PracPrikaz"_s : summaryOf(order).key;
}

reporting::ReportLayout WorkOrderLayouts::layout(Order order)
{
    return order == Order::WorkOrder ? workOrder() : summary(order);
}

// Connects the print-time behaviour of the layout for the same order. The work order gets two band
// handlers and the worker name, a summary gets the period caption and the worker name.
void WorkOrderLayouts::attach(reporting::Report &report, Order order,
                              const reporting::PrintState &state)
{
    if (order == Order::WorkOrder) {
        // Over performed maintenance neither warning nor the print date shows.
        report.events.beforeBand.insert(u"ppHeaderBand18"_s, [](BandPrint &band) {
            // Read from the record at the time the band prints, so one report can serve planned
            // and performed maintenance.
            const bool plan = band.value(u"JePlan"_s).toBool();
            band.element(u"lblVyhotoveno"_s).visible = plan;
            band.element(u"varDatumTisku"_s).visible = plan;
        });
        // Sets both warnings afresh for each header, to shown or hidden. Only hiding them would
        // let the state of one order carry over to the next.
        report.events.beforeBand.insert(u"ppGroupHeaderBand9"_s, [](BandPrint &band) {
            const bool plan = band.value(u"JePlan"_s).toBool();
            // For a planned item the two warnings are independent: one, both or neither may show,
            // as the date and the content are judged from separate fields.
            band.element(u"ppLvarovani1"_s).visible =
                plan && PlanBandRules::dateNotFixed(band.value(u"DatumZmena"_s));
            band.element(u"ppLvarovani2"_s).visible =
                plan && PlanBandRules::contentNotFixed(band.value(u"JeFixObs"_s));
        });
        reporting::PrintPatterns::personName(report, u"ppVariable10"_s, u"JmenoLookUp"_s,
                                             u"PrijmeniLookUp"_s);
        // The work order has no period line, so it leaves before the part meant for the summaries.
        return;
    }
    reporting::PrintPatterns::periodCaption(report, state, u"GroupHeaderSouhrn"_s);
    // Takes the element name from summaryOf, just as summary did when it placed the worker column,
    // so both name the same element for a given order.
    reporting::PrintPatterns::personName(report, summaryOf(order).worker, u"JmenoLookUp"_s,
                                         u"PrijmeniLookUp"_s);
}

} // namespace maintenance::planprints
