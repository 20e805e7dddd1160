/*
 * Builds the layouts of the job list and the job traveller in code, and sums planned hours per day
 * and month. Small builders return filled elements, which the layouts place at fixed positions
 * within their bands. Some elements are bound to a data field; callback variables and memos
 * without a source carry only a name and a place, and get their content at print time.
 * JobListCapacity is separate from the layouts: its constructor walks the jobs once and keeps the
 * totals next to the parsed daily capacity.
 */
#include "jobs/JobPrintLayouts.h"

#include "core/data/Dataset.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;

// The font size is left at the element's default, while field, computed and memo set 8 points.
ReportElement label(const QString &name, const QString &text, double x, double y, double w,
                    double h = 5, bool bold = false)
{
    ReportElement e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.text = text;
    e.rect = QRectF(x, y, w, h);
    e.font.bold = bold;
    return e;
}

// The format stands before the height, so a call that needs another height must pass a format too,
// an empty one if need be.
ReportElement field(const QString &name, const QString &source, double x, double y, double w,
                    const QString &format = {}, double h = 5)
{
    ReportElement e;
    e.kind = ElementKind::Field;
    e.name = name;
    e.field = source;
    e.rect = QRectF(x, y, w, h);
    e.displayFormat = format;
    e.font.pointSize = 8;
    return e;
}

// A value the print fills in (capacities, differences).
ReportElement computed(const QString &name, double x, double y, double w)
{
    // No field is set, so the name is what tells one callback value from another; renaming an
    // element must go together with the code that supplies its value.
    ReportElement e;
    e.kind = ElementKind::Variable;
    e.variable = reporting::VariableKind::Callback;
    e.name = name;
    e.rect = QRectF(x, y, w, 5);
    e.alignment = Qt::AlignRight | Qt::AlignVCenter;
    e.font.pointSize = 8;
    return e;
}

// The height has no default here, unlike in label and field. An empty source, as for ppmFiltr8 and
// ppmMaterial, binds the memo to no field.
ReportElement memo(const QString &name, const QString &source, double x, double y, double w,
                   double h)
{
    ReportElement e;
    e.kind = ElementKind::Memo;
    e.name = name;
    e.field = source;
    e.rect = QRectF(x, y, w, h);
    e.font.pointSize = 8;
    return e;
}

void pageFooter(reporting::ReportLayout &layout)
{
    layout.pageFooter.name = u"ppFooterBand1"_s;
    layout.pageFooter.height = 6;
    ReportElement printed;
    printed.kind = ElementKind::Variable;
    printed.variable = reporting::VariableKind::PrintDateTime;
    printed.name = u"ppSystemVariable1"_s;
    printed.rect = QRectF(0, 0, 60, 5);
    printed.font.pointSize = 7;
    layout.pageFooter.elements.push_back(printed);
    // Copied once the date element is complete, so the kind and the 7 point font carry over and
    // only the variable, name, place and alignment are replaced.
    ReportElement page = printed;
    page.variable = reporting::VariableKind::PageNumberOfCount;
    page.name = u"ppSystemVariable2"_s;
    page.rect = QRectF(150, 0, 47, 5);
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    layout.pageFooter.elements.push_back(page);
}

} // namespace

// The bands nest as month, day, job and the job's rows, the last as a subreport under each job.
// Column positions are repeated by hand in several bands, so moving a column means changing its x
// in the page header and the detail alike.
reporting::ReportLayout JobPrintLayouts::jobList()
{
    reporting::ReportLayout l;
    l.name = listKey;
    l.caption = tr("Zakázky");
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = 6.35;

    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 16;
    l.title.elements = {label(u"ppLabelTitle"_s, tr("Zakázky"), 0, 0, 100, 7, true),
                        label(u"ppLabelFiltr"_s, tr("Filtr :"), 0, 8, 15),
                        memo(u"ppmFiltr8"_s, {}, 16, 8, 180, 5)};

    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 6;
    // Each x equals that of the detail field the heading stands over, for example 94 for the piece
    // count and 176 for the name. The weekday at 88 has no heading of its own.
    const std::vector<std::pair<QString, double>> heads{
        {tr("č."), 0},           {tr("Řada"), 12},         {tr("Pod.č.zak."), 22},
        {tr("Typ"), 52},         {tr("Pův.termín"), 72},   {tr("Počet ks"), 94},
        {tr("Plán. hod/ks"), 108}, {tr("Plán.hod Celkem"), 124}, {tr("Hodin celkem"), 142},
        {tr("Celkem Kč"), 158},  {tr("Název"), 176}};
    // Counted up before use, so the names run from ppLabelHead1 to ppLabelHead11.
    int n = 0;
    for (const auto &[text, x] : heads)
        l.pageHeader.elements.push_back(
            label(u"ppLabelHead"_s + QString::number(++n), text, x, 0, 20, 5, true));

    reporting::ReportGroup month;
    month.name = u"ppGroupMesic"_s;
    month.field = u"calcMesic"_s;
    month.keepTogether = true;
    month.header.name = u"ppGroupHeaderBand1"_s;
    month.header.height = 6;
    month.header.elements = {field(u"ppDBMesic"_s, u"calcMesic"_s, 0, 0, 40)};
    // field() has no parameter for bold, so it is set on the element afterwards; back() finds the
    // month only while it is the last element of the header.
    month.header.elements.back().font.bold = true;
    month.footer.name = u"ppGroupFooterBand1"_s;
    month.footer.height = 7;
    // The hour captions and values use the same x positions as in the day header (32, 52, 74, 98,
    // 120, 132), so month and day figures stand in the same columns. The number of days is added
    // only here.
    month.footer.elements = {field(u"ppDBMesicKonec"_s, u"calcMesic"_s, 0, 0, 30),
                             label(u"ppLabelPlanMesic"_s, tr("plán.hodin:"), 32, 0, 20),
                             computed(u"ppvPlanMesic"_s, 52, 0, 18),
                             label(u"ppLabelKapMesic"_s, tr("kapacita hodin:"), 74, 0, 24),
                             computed(u"ppvKapacitaMesic"_s, 98, 0, 18),
                             label(u"ppLabelRozdilMesic"_s, tr("rozdíl:"), 120, 0, 12),
                             computed(u"ppvRozdilMesic"_s, 132, 0, 18),
                             label(u"ppLabelDny"_s, tr("dnů:"), 154, 0, 10),
                             computed(u"ppvDny"_s, 164, 0, 10)};

    reporting::ReportGroup day;
    day.name = u"ppGroupDen"_s;
    day.field = u"AktTermin"_s;
    day.header.name = u"ppGroupHeaderBand2"_s;
    day.header.height = 6;
    // These sums stand in a header, which is printed ahead of the day's jobs, so they have to be
    // known before those jobs are reached.
    day.header.elements = {field(u"ppDBDen"_s, u"AktTermin"_s, 0, 0, 22, u"dd.MM.yyyy"_s),
                           field(u"ppDBDenTyden"_s, u"calcDenAkt"_s, 23, 0, 8),
                           label(u"ppLabelPlanDen"_s, tr("plán.hodin:"), 32, 0, 20),
                           computed(u"ppvPlanDen"_s, 52, 0, 18),
                           label(u"ppLabelKapDen"_s, tr("kapacita hodin:"), 74, 0, 24),
                           computed(u"ppvKapacita"_s, 98, 0, 18),
                           label(u"ppLabelRozdilDen"_s, tr("rozdíl:"), 120, 0, 12),
                           computed(u"ppvRozdilDen"_s, 132, 0, 18)};
    // The order sets the nesting: the month is the outer group and the day the inner one.
    l.groups = {month, day};

    l.detail.name = u"ppDetailBand1"_s;
    l.detail.height = 5;
    l.detail.elements = {field(u"ppDBCisZak"_s, u"CisZak"_s, 0, 0, 11),
                         field(u"ppDBRada"_s, u"IDradyZak"_s, 12, 0, 9),
                         field(u"ppDBPCisZak"_s, u"PCisZak"_s, 22, 0, 29),
                         field(u"ppDBTypZak"_s, u"TypZak"_s, 52, 0, 19),
                         field(u"ppDBPuvTermin"_s, u"PuvTermin"_s, 72, 0, 16, u"dd.MM.yy"_s),
                         field(u"ppDBPuvDen"_s, u"calcDenPuv"_s, 88, 0, 6),
                         field(u"ppDBPocetKs"_s, u"PocetKs"_s, 94, 0, 13, u"0.##"_s),
                         field(u"ppDBPlanKs"_s, u"PlanHodinKs"_s, 108, 0, 15, u"0.00"_s),
                         field(u"ppDBPlanSum"_s, u"PlanHodinSum"_s, 124, 0, 17, u"0.00"_s),
                         field(u"ppDBRealSum"_s, u"RealHodinSum"_s, 142, 0, 15, u"0.00"_s),
                         field(u"ppDBSumKc"_s, u"SumKc"_s, 158, 0, 17, u"0.00"_s),
                         field(u"ppDBNazev"_s, u"NazevZak"_s, 176, 0, 21)};
    // The subreport is held by a shared pointer, so copies of the returned layout refer to the
    // same rows layout; a change made through one copy shows in the others.
    auto rows = std::make_shared<reporting::SubreportSpec>();
    rows->source = u"ZakR"_s;
    rows->layout = std::make_shared<reporting::ReportLayout>();
    rows->layout->detail.name = u"ppDetailBandR"_s;
    rows->layout->detail.height = 5;
    // Real hours at 142 and cost at 158 stand under the job's own sums in the detail band, so they
    // can be read down the column. The other fields have positions of their own.
    rows->layout->detail.elements = {
        field(u"ppDBRPor"_s, u"Por"_s, 12, 0, 9),
        field(u"ppDBRPlan"_s, u"PlanHodin"_s, 22, 0, 16, u"0.00"_s),
        field(u"ppDBRKs"_s, u"PocetKs"_s, 40, 0, 12, u"0.##"_s),
        field(u"ppDBRAkt"_s, u"AktTermin"_s, 54, 0, 16, u"dd.MM.yy"_s),
        field(u"ppDBRAktDen"_s, u"calcDenAkt"_s, 70, 0, 6),
        field(u"ppDBRPuv"_s, u"PuvTermin"_s, 77, 0, 16, u"dd.MM.yy"_s),
        field(u"ppDBRPuvDen"_s, u"calcDenPuv"_s, 93, 0, 6),
        field(u"ppDBRVykres"_s, u"CisVykres"_s, 100, 0, 40),
        field(u"ppDBRReal"_s, u"RealHodin"_s, 142, 0, 15, u"0.00"_s),
        field(u"ppDBRSumKc"_s, u"SumKc"_s, 158, 0, 17, u"0.00"_s)};
    l.detail.subreports = {rows};
    pageFooter(l);
    return l;
}

// One group per drawing number makes up a sheet: its header carries the job's data and the
// material, the detail band the operations, and its footer the captions for entries made by hand.
// Names with the ZakH prefix refer to the job header, the plain ones to the sub-assembly.
reporting::ReportLayout JobPrintLayouts::traveller()
{
    reporting::ReportLayout l;
    l.name = travellerKey;
    l.caption = tr("Průvodka");
    l.page.marginLeft = l.page.marginTop = l.page.marginRight = l.page.marginBottom = 6.35;

    reporting::ReportGroup row;
    row.name = u"ppGroupVykres"_s;
    row.field = u"CisVykres"_s;
    // A new page for each drawing number keeps two sub-assemblies from sharing a sheet.
    row.newPage = true;
    row.header.name = u"ppGroupHeaderBand1"_s;
    // The lowest element, the material memo, ends at 63 + 5 = 68, so a further line below it needs
    // a taller band.
    row.header.height = 69;
    ReportElement code;
    code.kind = ElementKind::QrCode;
    code.name = u"ppQRcode"_s;
    code.field = u"QRcode"_s;
    // Ends at 162 + 35 = 197, level with the page number in the footer. The texts beside it, down
    // to y 35, end at x 150 or before and so stay clear of the code.
    code.rect = QRectF(162, 0, 35, 35);
    row.header.elements = {
        label(u"ppLabelTitle"_s, tr("Výrobní průvodka - nástrojárna"), 0, 0, 120, 7, true),
        label(u"ppLabelInt"_s, tr("int. č. zakázky :"), 0, 9, 30),
        field(u"ppDBCisZak"_s, u"CisZak"_s, 31, 9, 25),
        label(u"ppLabelPCis"_s, tr("č. zakázky"), 60, 9, 20),
        field(u"ppDBPCisZak"_s, u"ZakH.PCisZak"_s, 81, 9, 40),
        label(u"ppLabelStred"_s, tr("Pro středisko"), 0, 15, 30),
        field(u"ppDBStred"_s, u"ZakH.NaklStred"_s, 31, 15, 25),
        label(u"ppLabelZad"_s, tr("Zadavatel"), 60, 15, 20),
        field(u"ppDBZad"_s, u"ZakH.Zadavatel"_s, 81, 15, 40),
        label(u"ppLabelVykres"_s, tr("Číslo výkresu"), 0, 21, 30),
        field(u"ppDBVykres"_s, u"CisVykres"_s, 31, 21, 90),
        label(u"ppLabelNazev"_s, tr("Název"), 0, 27, 30),
        field(u"ppDBNazev"_s, u"NazevR"_s, 31, 27, 90),
        label(u"ppLabelTermin"_s, tr("Termín dokončení"), 0, 33, 30),
        field(u"ppDBTermin"_s, u"AktTermin"_s, 31, 33, 25, u"dd.MM.yyyy"_s),
        label(u"ppLabelNahr"_s, tr("Náhradní termín"), 60, 33, 30),
        label(u"ppLabelVyst"_s, tr("Vystavil (datum/podpis)"), 100, 33, 50),
        label(u"ppLabelKs"_s, tr("Počet kusů"), 0, 39, 30),
        field(u"ppDBKs"_s, u"PocetKs"_s, 31, 39, 25, u"0.##"_s),
        label(u"ppLabelPozn"_s, tr("poznámky:"), 0, 45, 30),
        memo(u"ppDBPopis"_s, u"ZakH.PopisZak"_s, 31, 45, 130, 5),
        memo(u"ppDBPozn"_s, u"ZakH.Pozn"_s, 31, 51, 130, 5),
        label(u"ppLabelCast1"_s, tr("část 1"), 0, 57, 20, 5, true),
        label(u"ppLabelPor"_s, tr("Poř."), 22, 57, 10),
        field(u"ppDBPor"_s, u"Por"_s, 33, 57, 10),
        label(u"ppLabelKod"_s, tr("Kód  Název  Množství"), 45, 57, 100, 5, true),
        memo(u"ppmMaterial"_s, {}, 45, 63, 150, 5),
        code};
    l.groups = {row};

    // The operations of the sub-assembly (its material is the header's memo).
    l.detail.name = u"ppDetailBand1"_s;
    // Just fits the headings, which start at 7 and are 5 high.
    l.detail.height = 12;
    // The headings at 0, 22, 84 and 116 stand over the four fields of the operations subreport.
    // The one at 148 has no field beneath it, which leaves room for the worker's date and
    // signature.
    l.detail.elements = {label(u"ppLabelCast2"_s, tr("část 2"), 0, 1, 20, 5, true),
                         label(u"ppLabelOp"_s, tr("Operace"), 0, 7, 20, 5, true),
                         label(u"ppLabelPostup"_s, tr("Postup operací"), 22, 7, 60, 5, true),
                         label(u"ppLabelPlanCas"_s, tr("Plán.čas operací"), 84, 7, 30, 5, true),
                         label(u"ppLabelSkutCas"_s, tr("Skut.čas operací"), 116, 7, 30, 5, true),
                         label(u"ppLabelPodpis"_s, tr("datum/podpis pracovníka"), 148, 7, 49, 5,
                               true)};
    auto operations = std::make_shared<reporting::SubreportSpec>();
    operations->source = u"ZakOp"_s;
    operations->layout = std::make_shared<reporting::ReportLayout>();
    operations->layout->detail.name = u"ppDetailBandOp"_s;
    operations->layout->detail.height = 5;
    operations->layout->detail.elements = {
        field(u"ppDBTypOp"_s, u"TypOp"_s, 0, 0, 20),
        field(u"ppDBNazevOp"_s, u"NazevOp"_s, 22, 0, 60),
        field(u"ppDBPlanOp"_s, u"PlanHodinSumCalc"_s, 84, 0, 30, u"0.00"_s),
        field(u"ppDBRealOp"_s, u"RealHodin"_s, 116, 0, 30, u"0.00"_s)};
    l.detail.subreports = {operations};

    // The assignment to l.groups copied row, so the footer must be set on the copy; changing row
    // at this point would not reach the layout.
    l.groups.front().footer.name = u"ppGroupFooterBand1"_s;
    l.groups.front().footer.height = 24;
    // Captions only, with no data bound. The last line ends at 19 + 5 = 24, the full height of the
    // band.
    l.groups.front().footer.elements = {
        label(u"ppLabelCast3"_s, tr("část 3"), 0, 1, 20, 5, true),
        label(u"ppLabelNeshoda"_s, tr("Pozastavení výroby (zjištěná neshoda)"), 0, 7, 95),
        label(u"ppLabelUvolneni"_s, tr("Rozhodnutí  (uvolnění výroby)"), 100, 7, 95),
        label(u"ppLabelZvlast"_s, tr("Poznámka  (zvláštní ustanovení)"), 0, 13, 95),
        label(u"ppLabelSap"_s, tr("Číslo zakázky v SAP"), 100, 13, 95),
        label(u"ppLabelKontr"_s, tr("Kontroloval, uzavřel (datum/podpis)"), 0, 19, 95),
        label(u"ppLabelForm"_s, u"PP 0205.01B_01"_s, 160, 19, 37)};
    pageFooter(l);
    return l;
}

// Moves the cursor of the dataset passed in and leaves it on the first record, so a caller that
// needs its position must keep it. Two jobs of 4 and 3.5 hours on 5 May and one of 2 hours on 6
// May give day sums of 7.5 and 2, a month sum of 9.5 and a day count of 2.
JobListCapacity::JobListCapacity(core::data::Dataset &jobs, const QString &dailyCapacity)
    : m_daily(parse(dailyCapacity))
{
    for (jobs.first(); !jobs.eof(); jobs.next()) {
        const QDate day = jobs[u"AktTermin"_s].value().toDate();
        // A job without a due date belongs to no day or month and adds to neither sum.
        if (!day.isValid())
            continue;
        const double planned = jobs[u"PlanHodinSum"_s].asFloat();
        // Must be asked before the sum below creates the day's entry, or no day would be counted.
        // The count therefore covers days with at least one job due, not the days of the calendar.
        if (!m_days.contains(day))
            ++m_dayCount[monthOf(day)];
        m_days[day] += planned;
        m_months[monthOf(day)] += planned;
    }
    jobs.first();
}

// Tries the default locale first, then reads the text again with a point as the decimal separator.
// Under a Czech locale "7,5" is read at once, while "7.5" fails there and gives 7.5 on the second
// try. Empty text, or text that is no number either way, gives 0.
double JobListCapacity::parse(const QString &text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (ok)
        return value;
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    return QLocale::c().toDouble(plain);
}

} // namespace jobs
