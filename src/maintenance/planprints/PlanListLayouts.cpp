/*
 * Builds the layouts of the plan lists in code and connects the handlers that fill them during a
 * print. layout() picks a builder; the builders start from a common frame, write bands through
 * BandWriter and hang professions, workers and material below an item as subreports. attach() runs
 * on the finished report and finds its elements by name, so a name set in a builder and the same
 * name in attach() must change together. Positions that belong together, such as a caption and its
 * column, are repeated as numbers in each band.
 */
#include "maintenance/planprints/PlanListLayouts.h"

#include "core/data/DisplayFormat.h"
#include "maintenance/planprints/BandWriter.h"
#include "maintenance/planprints/PlanBandRules.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintPatterns.h"

#include <QLocale>

#include <memory>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

using reporting::AggregateKind;
using reporting::ReportLayout;
using reporting::SubreportSpec;
using List = PlanListLayouts::List;

// Pairs with detailOfItem position by position: EvidCisloStroje with IDstroje, DruhUdrzby with
// IDprof, PC with ProfPC. The names differ on the two sides, so changing the order of one string
// without the other links the wrong fields.
const QString itemFields = u"EvidCisloStroje;DruhUdrzby;PC"_s;
const QString detailOfItem = u"IDstroje;IDprof;ProfPC"_s;
const QString day = u"dd.MM.yyyy"_s;
const QString shortDay = u"dd.MM.yy"_s;
// Also the format of the material price CenaMatCalc, so a change here reaches more than hours.
const QString hours = u"0.00"_s;

// Ties a nested layout to its data: master names the fields of the outer row, detail the fields of
// the source that must match them. The layout is taken by value and moved into shared ownership,
// so callers pass it with std::move once it is complete and don't touch it afterwards.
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

// The professions of an item: name, workers, person-hours and their sums.
std::shared_ptr<SubreportSpec> briefProfessions()
{
    ReportLayout sub;
    BandWriter title(sub.title, u"ProfeseTitle"_s, 5);
    title.label(u"lblProfese"_s, PlanListLayouts::tr("Profese"), 30, 50, 0, true);
    title.label(u"lblPracovniku"_s, PlanListLayouts::tr("Pracovníků"), 80, 20, 0, true).alignment =
        BandWriter::right;
    title.label(u"lblClovHod"_s, PlanListLayouts::tr("ČlovHod"), 100, 20, 0, true).alignment =
        BandWriter::right;
    BandWriter detail(sub.detail, u"ProfeseDetail"_s, 5);
    detail.field(u"NazevProfsLookUp"_s, 30, 50);
    detail.field(u"PocPrac"_s, 80, 20, 0, {}, BandWriter::right);
    detail.field(u"Hodiny"_s, 100, 20, 0, hours, BandWriter::right);
    BandWriter summary(sub.summary, u"ProfeseSummary"_s, 6);
    summary.label(u"lblProfeseSum"_s, PlanListLayouts::tr("Profese :"), 30, 18, 0.5);
    // With neither a field nor a group given, this counts the rows of the whole subreport, which
    // are the professions of one item. The sums beside it also leave the group empty and so cover
    // the same rows.
    summary.aggregate(u"cntProfese"_s, AggregateKind::Count, {}, {}, 48, 10, 0.5);
    summary.label(u"lblPracovnikuSum"_s, PlanListLayouts::tr("Pracovníků :"), 62, 22, 0.5);
    summary.aggregate(u"sumPocPrac"_s, AggregateKind::Sum, u"PocPrac"_s, {}, 84, 12, 0.5, u"0"_s);
    summary.label(u"lblHodinSum"_s, PlanListLayouts::tr("Hodin :"), 100, 14, 0.5);
    summary.aggregate(u"sumHodiny"_s, AggregateKind::Sum, u"Hodiny"_s, {}, 114, 16, 0.5, hours);
    return subreport(u"PlanProfs"_s, itemFields, detailOfItem, std::move(sub));
}

// Professions with their workers, then the material of an item.
std::vector<std::shared_ptr<SubreportSpec>> detailedResources(double x)
{
    // The innermost layout is built first, because the profession band takes it over as a finished
    // subreport further down. All positions are offsets from x, so the whole block moves with one
    // number: with x = 22 the professions start at 22 and the workers' caption at 32.
    ReportLayout workers;
    BandWriter wt(workers.title, u"PracovniciTitle"_s, 5);
    wt.label(u"lblPracovnici"_s, PlanListLayouts::tr("=> Pracovníci"), x + 10, 25, 0, true);
    wt.label(u"lblOsobniCislo"_s, PlanListLayouts::tr("Osobní č."), x + 35, 20, 0, true);
    wt.label(u"lblJmenoPrijmeni"_s, PlanListLayouts::tr("Jméno, příjmení"), x + 55, 50, 0, true);
    wt.label(u"lblPracHodin"_s, PlanListLayouts::tr("Hodin"), x + 105, 18, 0, true).alignment =
        BandWriter::right;
    BandWriter wd(workers.detail, u"PracovniciDetail"_s, 5);
    wd.field(u"OsobniCislo"_s, x + 35, 20);
    // This element has no field of its own; attach() has personName fill it from JmenoLookUp and
    // PrijmeniLookUp. It is found by this name, so renaming it here alone leaves the worker
    // without a name.
    wd.value(u"ppVariable4"_s, x + 55, 50, 0, {}, Qt::AlignLeft | Qt::AlignVCenter);
    wd.field(u"Hodiny"_s, x + 105, 18, 0, hours, BandWriter::right);

    ReportLayout professions;
    BandWriter pt(professions.title, u"ProfeseTitle"_s, 5);
    pt.label(u"lblProfese"_s, PlanListLayouts::tr("Profese"), x, 25, 0, true);
    pt.label(u"lblKod"_s, PlanListLayouts::tr("Kód"), x + 25, 15, 0, true);
    pt.label(u"lblNazev"_s, PlanListLayouts::tr("Název"), x + 40, 50, 0, true);
    pt.label(u"lblPracovniku"_s, PlanListLayouts::tr("Pracovníků"), x + 90, 20, 0, true).alignment =
        BandWriter::right;
    pt.label(u"lblHodin"_s, PlanListLayouts::tr("Hodin"), x + 110, 18, 0, true).alignment =
        BandWriter::right;
    BandWriter pd(professions.detail, u"ProfeseDetail"_s, 5);
    pd.field(u"KodProfs"_s, x + 25, 15);
    pd.field(u"NazevProfsLookUp"_s, x + 40, 50);
    pd.field(u"PocPrac"_s, x + 90, 20, 0, {}, BandWriter::right);
    pd.field(u"Hodiny"_s, x + 110, 18, 0, hours, BandWriter::right);
    // Both sides use the same field names here, since PlanProfs and PlanPrac share them, unlike
    // the link from the item. KodProfs narrows the link to one profession; without it every
    // profession of an item would list the workers of all its professions.
    professions.detail.subreports.push_back(subreport(u"PlanPrac"_s, detailOfItem + u";KodProfs"_s,
                                                      detailOfItem + u";KodProfs"_s,
                                                      std::move(workers)));

    ReportLayout material;
    BandWriter mt(material.title, u"MaterialTitle"_s, 5);
    mt.label(u"lblMaterial"_s, PlanListLayouts::tr("Materiál"), x, 25, 0, true);
    mt.label(u"lblKodMat"_s, PlanListLayouts::tr("Kód"), x + 25, 25, 0, true);
    mt.label(u"lblNazevMat"_s, PlanListLayouts::tr("Název"), x + 50, 60, 0, true);
    mt.label(u"lblMnozstvi"_s, PlanListLayouts::tr("Množství"), x + 110, 20, 0, true).alignment =
        BandWriter::right;
    mt.label(u"lblCena"_s, PlanListLayouts::tr("Cena"), x + 130, 22, 0, true).alignment =
        BandWriter::right;
    BandWriter md(material.detail, u"MaterialDetail"_s, 5);
    md.field(u"KodMat"_s, x + 25, 25);
    md.field(u"NazevMatLookUp"_s, x + 50, 60);
    // Up to four decimals, the precision PlanBandRules::stockShort compares at; trailing zeros are
    // dropped, so 2.5 stays 2.5.
    md.field(u"Mnozstvi"_s, x + 110, 20, 0, u"0.####"_s, BandWriter::right);
    md.field(u"CenaMatCalc"_s, x + 130, 22, 0, hours, BandWriter::right);
    // The order of the vector puts professions before material. Both link straight to the item, so
    // material does not depend on a profession being there.
    return {subreport(u"PlanProfs"_s, itemFields, detailOfItem, std::move(professions)),
            subreport(u"PlanMat"_s, itemFields, detailOfItem, std::move(material))};
}

// Gives a list its name, caption and frame. It has to run before columns are added to the page
// header, since those are placed below the height the frame has left. The filter flag must agree
// with the lists for which attach() supplies a filter text.
ReportLayout framed(const QString &name, const QString &caption, QPageLayout::Orientation o,
                    bool filter)
{
    ReportLayout layout;
    layout.name = name;
    layout.caption = caption;
    reporting::ListLayout::addFrame(layout, {o, /*period*/ true, filter});
    return layout;
}

// The columns of the plan lists with one line per item, under the page number.
void oneLineColumns(ReportLayout &layout, const QString &hoursCaption)
{
    // The height is read before the band is enlarged, so the captions start where the frame ends.
    // If the frame left 10, the band becomes 17, the captions stand at 10 and the rule at 15.5.
    const double top = layout.pageHeader.height;
    BandWriter header(layout.pageHeader, layout.pageHeader.name, top + 7);
    const std::pair<QString, double> captions[] = {{PlanListLayouts::tr("Datum"), 0},
                                                   {PlanListLayouts::tr("Evidenční č."), 21},
                                                   {PlanListLayouts::tr("Název"), 40},
                                                   {PlanListLayouts::tr("Bod odst."), 74},
                                                   {PlanListLayouts::tr("Trvání"), 92},
                                                   {PlanListLayouts::tr("Druh údržby"), 106},
                                                   {PlanListLayouts::tr("Prof."), 130},
                                                   {PlanListLayouts::tr("Prac."), 142},
                                                   {hoursCaption, 150},
                                                   {PlanListLayouts::tr("Typ"), 166}};
    // The position is part of the name, lblSloupec0, lblSloupec21 and so on, so two captions must
    // not share an x. Moving a column also renames its caption.
    for (const auto &[text, x] : captions)
        header.label(u"lblSloupec"_s + QString::number(x), text, x, 19, top, true).font.pointSize =
            8;
    header.rule(top + 5.5);
    BandWriter detail(layout.detail, u"Detail"_s, 5);
    detail.field(u"DatumP"_s, 0, 14, 0, shortDay);
    // The two lists that share these columns name the weekday differently, and attach() asks for
    // weekend emphasis under those names. The layout's own name decides, so it has to be set
    // before this function is called.
    detail.field(u"calcDen"_s, 14, 7).name =
        layout.name == u"rPlan1r"_s ? u"ppDBText272"_s : u"ppDBText275"_s;
    detail.field(u"EvidCisloStroje"_s, 21, 19);
    detail.field(u"Nazev"_s, 40, 34);
    detail.field(u"BodOdstavkyNazevLookUp"_s, 74, 18);
    detail.field(u"TrvaniLookUp"_s, 92, 12, 0, hours, BandWriter::right);
    detail.field(u"DruhUdrzby"_s, 106, 24);
    detail.field(u"TypUdrLookUp"_s, 166, 24);
    // The item's own fields leave the space from 130 to 166 free. The professions fill it at 130,
    // 142 and 150, the positions of their captions in the page header, so these numbers have to
    // move together.
    ReportLayout sub;
    BandWriter sd(sub.detail, u"ProfeseDetail"_s, 4.5);
    sd.field(u"KodProfs"_s, 130, 12);
    sd.field(u"PocPrac"_s, 142, 8, 0, u"0"_s);
    sd.field(u"Hodiny"_s, 150, 14, 0, hours, BandWriter::right);
    BandWriter ss(sub.summary, u"ProfeseSummary"_s, 4.5);
    // Sums the hours of one item's professions, as the subreport holds no other rows. The totals
    // over several items are not taken from here but from fields of the item rows.
    ss.aggregate(u"ppDBCalc76"_s, AggregateKind::Sum, u"Hodiny"_s, {}, 150, 14, 0, hours)
        .font.bold = true;
    layout.detail.subreports.push_back(
        subreport(u"PlanProfs"_s, itemFields, detailOfItem, std::move(sub)));
}

// Serves two lists. Preparation differs from the brief plan in name, caption and the absent
// filter, and adds the preparation text to each item; grouping by day, columns and professions are
// common, so a change to them shows in both.
ReportLayout brief(bool preparation)
{
    ReportLayout layout = preparation
        ? framed(u"rPriprava"_s,
                 PlanListLayouts::tr("Upozornění na včasnou přípravu plánovaných údržeb"),
                 QPageLayout::Portrait, false)
        : framed(u"rPlan"_s, PlanListLayouts::tr("Plán údržeb"), QPageLayout::Portrait, true);
    reporting::ReportGroup group;
    group.name = u"grpDatumP"_s;
    group.field = u"DatumP"_s;
    BandWriter header(group.header, u"GroupHeaderDatumP"_s, 12);
    header.field(u"DatumP"_s, 0, 30, 0, day).font.bold = true;
    // Datum stands over two fields of the detail band, the date from 52 to 66 and the weekday from
    // 66 to 74, which is why the weekday has no caption of its own.
    const std::pair<QString, double> captions[] = {
        {PlanListLayouts::tr("Evidenční č."), 0}, {PlanListLayouts::tr("Název"), 20},
        {PlanListLayouts::tr("Datum"), 52},       {PlanListLayouts::tr("Dní do"), 74},
        {PlanListLayouts::tr("Druh údržby"), 86}, {PlanListLayouts::tr("Trvání"), 110},
        {PlanListLayouts::tr("Typ"), 124},        {PlanListLayouts::tr("Bod odst."), 144},
        {PlanListLayouts::tr("popis"), 168}};
    for (const auto &[text, x] : captions)
        header.label(u"lblSkupina"_s + QString::number(x), text, x, 22, 6, true);
    header.rule(11.5);
    BandWriter footer(group.footer, u"GroupFooterDatumP"_s, 12);
    footer.label(u"lblCelkemDne"_s, PlanListLayouts::tr("Celkem dne "), 0, 24, 1, true);
    footer.field(u"DatumP"_s, 24, 24, 1, day).font.bold = true;
    footer.memo(u"DenCelkem"_s, 30, 120, 6);
    // The group is moved into the layout only after both writers have filled its bands; anything
    // written to them later would not reach the layout.
    layout.groups.push_back(std::move(group));

    BandWriter detail(layout.detail, u"Detail"_s, 10);
    detail.field(u"EvidCisloStroje"_s, 0, 20);
    detail.field(u"Nazev"_s, 20, 32);
    detail.field(u"DatumP"_s, 52, 14, 0, shortDay);
    // Renamed from its field so that attach() can find the weekday for weekend emphasis. Both
    // lists built here use this name.
    detail.field(u"calcDen"_s, 66, 8).name = u"ppDBText273"_s;
    detail.field(u"calcDniDo"_s, 74, 10, 0, u"0"_s, BandWriter::right);
    detail.field(u"DruhUdrzby"_s, 86, 24);
    detail.field(u"TrvaniLookUp"_s, 110, 12, 0, hours, BandWriter::right);
    detail.field(u"TypUdrLookUp"_s, 124, 20);
    detail.field(u"BodOdstavkyNazevLookUp"_s, 144, 24);
    // Starts at 5, under the line of columns, and runs from 20 to 190, the right edge of the last
    // caption.
    detail.memo(u"IDprofPopis"_s, 20, 170, 5);
    if (preparation) {
        // What to prepare: the kind's instructions, under the description.
        layout.detail.height = 16;
        // Placed at 10.5, below the 10 the band has in the brief plan, which is why the band was
        // raised to 16 first.
        detail.label(u"lblPopisPripravy"_s, PlanListLayouts::tr("Popis přípravy :"), 20, 30, 10.5,
                     true);
        detail.memo(u"PopisPriprava"_s, 50, 140, 10.5).name = u"rtPopisPriprava"_s;
    }
    layout.detail.subreports.push_back(briefProfessions());
    return layout;
}

ReportLayout detailed()
{
    ReportLayout layout = framed(u"rPlanAll"_s, PlanListLayouts::tr("Plán údržeb - podrobný"),
                                 QPageLayout::Landscape, true);
    const double top = layout.pageHeader.height;
    BandWriter header(layout.pageHeader, layout.pageHeader.name, top + 7);
    const std::pair<QString, double> captions[] = {
        {PlanListLayouts::tr("Evidenční č."), 0},  {PlanListLayouts::tr("Název"), 22},
        {PlanListLayouts::tr("Datum"), 72},        {PlanListLayouts::tr("Dní do"), 94},
        {PlanListLayouts::tr("Druh údržby"), 106}, {PlanListLayouts::tr("Trvání"), 136},
        {PlanListLayouts::tr("Typ"), 152},         {PlanListLayouts::tr("Bod odstávky"), 176},
        {PlanListLayouts::tr("popis"), 206}};
    for (const auto &[text, x] : captions)
        header.label(u"lblSloupec"_s + QString::number(x), text, x, 24, top, true);
    // The rule is given its extent here, as this page is landscape: it ends at 277, where the
    // description memo ends too (206 + 71).
    header.rule(top + 5.5, 0, 277);
    BandWriter detail(layout.detail, u"Detail"_s, 6);
    detail.field(u"EvidCisloStroje"_s, 0, 22).font.bold = true;
    detail.field(u"Nazev"_s, 22, 50).font.bold = true;
    detail.field(u"DatumP"_s, 72, 14, 0, shortDay);
    detail.field(u"calcDen"_s, 86, 8).name = u"ppDBText274"_s;
    detail.field(u"calcDniDo"_s, 94, 10, 0, u"0"_s, BandWriter::right);
    detail.field(u"DruhUdrzby"_s, 106, 30);
    detail.field(u"TrvaniLookUp"_s, 136, 14, 0, hours, BandWriter::right);
    detail.field(u"TypUdrLookUp"_s, 152, 24);
    detail.field(u"BodOdstavkyNazevLookUp"_s, 176, 30);
    detail.memo(u"IDprofPopis"_s, 206, 71);
    // Starts the professions and the material under the Název column, so the machine number stands
    // out to the left of its resources.
    layout.detail.subreports = detailedResources(22);
    return layout;
}

ReportLayout oneLine()
{
    ReportLayout layout = framed(u"rPlan1r"_s, PlanListLayouts::tr("Plán údržeb - jednořádkový"),
                                 QPageLayout::Portrait, true);
    oneLineColumns(layout, PlanListLayouts::tr("ČlovHod"));
    reporting::ReportGroup month;
    month.name = u"grpMesic"_s;
    month.field = u"calcMesic"_s;
    month.keepTogether = true;
    BandWriter footer(month.footer, u"GroupFooterMesic"_s, 7);
    footer.rule(0.5);
    footer.field(u"calcMesic"_s, 0, 40, 1).font.bold = true;
    // Naming the group limits the sum to one month; the sums in the summary band leave the group
    // empty and run over the whole report. Its position, 92 with width 12, is that of the duration
    // column above.
    footer.aggregate(u"sumTrvaniMesic"_s, AggregateKind::Sum, u"TrvaniLookUp"_s, u"grpMesic"_s, 92,
                     12, 1, hours);
    footer.label(u"lblSumaMesic"_s, PlanListLayouts::tr("suma člověkohodin :"), 110, 36, 1);
    // Person-hours come from SumaProfHod on the item row, not from the hours in the profession
    // subreport. The field ends at 164, the same edge as those hours (150 + 14).
    footer.aggregate(u"ppvSumProfHod"_s, AggregateKind::Sum, u"SumaProfHod"_s, u"grpMesic"_s, 146,
                     18, 1, hours);
    layout.groups.push_back(std::move(month));
    BandWriter summary(layout.summary, u"Summary"_s, 8);
    summary.rule(0.5);
    summary.label(u"lblPocetUdrzeb"_s, PlanListLayouts::tr("Počet údržeb :"), 0, 26, 2, true);
    summary.aggregate(u"cntUdrzeb"_s, AggregateKind::Count, u"DatumP"_s, {}, 26, 12, 2);
    summary.label(u"lblCelkem"_s, PlanListLayouts::tr("Celkem :"), 72, 20, 2, true);
    summary.aggregate(u"sumTrvani"_s, AggregateKind::Sum, u"TrvaniLookUp"_s, {}, 92, 12, 2, hours);
    summary.label(u"lblSumaCelkem"_s, PlanListLayouts::tr("suma člověkohodin :"), 110, 36, 2, true);
    summary.aggregate(u"ppvCelkemProfHod"_s, AggregateKind::Sum, u"SumaProfHod"_s, {}, 146, 18, 2,
                      hours);
    return layout;
}

// Shares its columns with the one-line plan but has no month group and no aggregates. The builder
// does not restrict the rows to weekends; attach() hides the others during the print.
ReportLayout weekends()
{
    ReportLayout layout = framed(u"rPlan1rSoNe"_s, PlanListLayouts::tr("Plán údržeb - víkendy"),
                                 QPageLayout::Portrait, false);
    oneLineColumns(layout, PlanListLayouts::tr("Hod"));
    BandWriter summary(layout.summary, u"Summary"_s, 8);
    summary.rule(0.5);
    summary.label(u"lblPocetUdrzeb"_s, PlanListLayouts::tr("Počet údržeb :"), 0, 26, 2, true);
    // Both totals are empty values that attach() fills by name, because they must count just the
    // rows it left visible. Without attach() they have no source.
    summary.value(u"ppvCelkemVet"_s, 26, 12, 2, u"0"_s);
    summary.value(u"ppvTrvaniSum"_s, 88, 16, 2, hours);
    return layout;
}

// A plain table, so the general list builder makes it from field, caption and width, with a format
// and alignment where needed. The dates come from Datum, while the maintenance lists use DatumP.
ReportLayout shutdowns()
{
    return reporting::ListLayout::build(
        u"rPlanOdst"_s, PlanListLayouts::tr("Plán odstávek"),
        {{u"BodOdstavky"_s, PlanListLayouts::tr("Bod odstávky"), 25},
         {u"BodOdstavkyNazevLookUp"_s, PlanListLayouts::tr("Název"), 60},
         {u"Datum"_s, PlanListLayouts::tr("Datum"), 25, day},
         {u"calcDen"_s, PlanListLayouts::tr("Den"), 15},
         {u"calcDniDo"_s, PlanListLayouts::tr("Dní do"), 18, u"0"_s, BandWriter::right},
         {u"Prostoj"_s, PlanListLayouts::tr("Prostoj (hod)"), 25, hours, BandWriter::right}},
        {QPageLayout::Portrait, /*period*/ true, false});
}

// One group per shutdown point: the header carries the point with its name and, below, the
// captions for its days. The detail fields repeat the caption positions 10, 35 and 50, which
// indents the days under their point.
ReportLayout shutdownsByPoint()
{
    ReportLayout layout =
        framed(u"rPlanOdst2"_s, PlanListLayouts::tr("Plán odstávek - podle bodů odstávek a dnů"),
               QPageLayout::Portrait, false);
    reporting::ReportGroup point;
    point.name = u"grpBodOdstavky"_s;
    point.field = u"BodOdstavky"_s;
    BandWriter header(point.header, u"GroupHeaderBodOdstavky"_s, 13);
    header.field(u"BodOdstavky"_s, 0, 25, 1).font.bold = true;
    header.field(u"BodOdstavkyNazevLookUp"_s, 25, 90, 1).font.bold = true;
    header.label(u"lblDatum"_s, PlanListLayouts::tr("Datum"), 10, 25, 7, true);
    header.label(u"lblDen"_s, PlanListLayouts::tr("Den"), 35, 15, 7, true);
    header.label(u"lblDniDo"_s, PlanListLayouts::tr("Dní do"), 50, 18, 7, true).alignment =
        BandWriter::right;
    header.rule(12.5, 0, 120);
    layout.groups.push_back(std::move(point));
    BandWriter detail(layout.detail, u"Detail"_s, 5);
    detail.field(u"Datum"_s, 10, 25, 0, day);
    detail.field(u"calcDen"_s, 35, 15);
    detail.field(u"calcDniDo"_s, 50, 18, 0, u"0"_s, BandWriter::right);
    return layout;
}

} // namespace

// These names must equal the ones the builders give their layouts; oneLineColumns even compares
// against one of them. The catalogue uses the result as both report name and key. A value outside
// the enumeration yields an empty name.
QString PlanListLayouts::reportName(List list)
{
    switch (list) {
    case List::Brief: return u"rPlan"_s;
    case List::Detailed: return u"rPlanAll"_s;
    case List::OneLine: return u"rPlan1r"_s;
    case List::Weekends: return u"rPlan1rSoNe"_s;
    case List::Shutdowns: return u"rPlanOdst"_s;
    case List::ShutdownsByPoint: return u"rPlanOdst2"_s;
    case List::Preparation: return u"rPriprava"_s;
    }
    return {};
}

// Builds a fresh layout at each call, so a caller may change its copy. Brief and Preparation share
// a builder and differ by its flag. A value outside the enumeration gives a default layout with no
// bands filled in.
reporting::ReportLayout PlanListLayouts::layout(List list)
{
    switch (list) {
    case List::Brief: return brief(false);
    case List::Preparation: return brief(true);
    case List::Detailed: return detailed();
    case List::OneLine: return oneLine();
    case List::Weekends: return weekends();
    case List::Shutdowns: return shutdowns();
    case List::ShutdownsByPoint: return shutdownsByPoint();
    }
    return {};
}

void PlanListLayouts::attach(reporting::Report &report, List list,
                             const reporting::PrintState &state,
                             std::function<QString()> filterText)
{
    using reporting::PrintPatterns;
    PrintPatterns::periodCaption(report, state);
    // These are the lists framed with a filter area. filterText is moved from here, so it must not
    // be used further down.
    if (list == List::Brief || list == List::Detailed || list == List::OneLine)
        PrintPatterns::filterMemo(report, std::move(filterText));
    // Each name belongs to a different builder: 272 to the one-line plan, 273 to the brief plan
    // and preparation, 274 to the detailed plan, 275 to weekends. All are requested for every
    // list, with DatumP as the date that decides.
    for (const QString &dayName :
         {u"ppDBText272"_s, u"ppDBText273"_s, u"ppDBText274"_s, u"ppDBText275"_s})
        PrintPatterns::weekendEmphasis(report, dayName, u"DatumP"_s);
    PrintPatterns::personName(report, u"ppVariable4"_s, u"JmenoLookUp"_s, u"PrijmeniLookUp"_s);
    if (list == List::Weekends) {
        // Only Saturdays and Sundays print, counted with their hours; both
        // start again with each pass of the print.
        struct Totals
        {
            int items = 0;
            double hours = 0;
        };
        // Shared ownership keeps the totals alive after attach() returns, for as long as a handler
        // holds them. Each call makes its own, so two reports do not add into one another.
        auto totals = std::make_shared<Totals>();
        chainBand(report, u"Title"_s, [totals](reporting::BandPrint &) { *totals = {}; });
        report.events.beforeBand.insert(u"Detail"_s, [totals](reporting::BandPrint &band) {
            // A row without a valid date is no weekend and stays hidden, as isWeekend rejects
            // invalid dates.
            band.visible = PlanBandRules::isWeekend(band.value(u"DatumP"_s).toDateTime().date());
            if (!band.visible)
                return;
            // Counted after the visibility test. A Friday of 3 hours, a Saturday of 4 and a Sunday
            // of 2.5 give 2 items and 6.5 hours. A row with no ImplHodin still counts as an item
            // and adds 0 hours.
            ++totals->items;
            totals->hours += band.value(u"ImplHodin"_s).toDouble();
        });
        // The totals are read when the summary element prints, after the detail rows have been
        // added up, not when the handler is registered.
        report.events.beforeElement.insert(
            u"ppvCelkemVet"_s, [totals](reporting::BandPrint &, reporting::ElementPrint &e) {
                e.value = totals->items;
            });
        report.events.beforeElement.insert(
            u"ppvTrvaniSum"_s, [totals](reporting::BandPrint &, reporting::ElementPrint &e) {
                // Set as finished text with two decimals in the default locale, so 6.5 prints as
                // 6,50 under a Czech locale. The count above is passed on as a number instead.
                e.text = QLocale().toString(totals->hours, 'f', 2);
            });
    }
}

} // namespace maintenance::planprints
