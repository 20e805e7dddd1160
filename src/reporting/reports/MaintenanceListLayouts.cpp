/*
 * Builds the bands of the maintenance lists and attaches the rules that adjust their elements
 * while printing. MaintenanceListLayouts::addBands picks a builder by report name, and attachRules
 * later finds the built elements again by name, so a name changed in one must be changed in the
 * other. The grouped lists sum per-type counts and hours that no record stores;
 * MaintenanceTypeFigures computes them from each record's type and duration, and passes other
 * fields through. The questionnaire is a separate sub-report with its own pair of methods, one for
 * the layout and one for the rules.
 */
#include "reporting/reports/MaintenanceListLayouts.h"

#include "reporting/reports/LayoutTexts.h"

#include "core/data/DisplayFormat.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintPatterns.h"

#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using namespace elements;

const QString hundredths = u"0.00"_s;
const QString tenths = u"0.0"_s;
const QString money = u",0.00"_s;
const QString shortDay = u"dd.mm.yy"_s;

// The record types as TypUdr stores them, with the names of their figures.
struct TypeFigure
{
    // Compared as exact text with the record's TypUdr, so it must stay as stored and is not
    // translated.
    QString type;
    // A computed field that is 1 for a record of this type and 0 for others, so that its sum is a
    // count.
    QString count;
    QString hours;
};
// addTypeCounters pairs these rows with its captions by index, so both arrays must keep the same
// order.
const TypeFigure typeFigures[] = {
    {u"Stupnovita"_s, u"PocetStup"_s, u"HodStup"_s},
    {u"Nestupnovita"_s, u"PocetNestup"_s, u"HodNestup"_s},
    {u"Oprava"_s, u"PocetOprav"_s, u"HodOprav"_s},
};

// The five costs, as the lists print them side by side.
const QString costFields[] = {u"CelkNakladyCalc"_s, u"IntNaklady"_s, u"ExtNaklady"_s,
                              u"MatNaklady"_s, u"ProstojNaklady"_s};

QString tr(const char *text)
{
    // The context is spelled out because a free function has no class to take it from. It must
    // equal the one in the QT_TRANSLATE_NOOP marks below, or their texts would not be found.
    return layoutText("reporting::MaintenanceListLayouts", text);
}

bool hasElement(const ReportLayout &layout, const QString &name)
{
    return layout.element(name) != nullptr;
}

ListLayout::Options optionsOf(const ReportLayout &layout)
{
    // Carries over what the incoming layout already settled: its orientation and whether it holds
    // the elements varOd and memFiltr. It has to be read before the result of ListLayout::build
    // replaces that layout.
    return {layout.page.orientation, hasElement(layout, u"varOd"_s),
            hasElement(layout, u"memFiltr"_s)};
}

// The one-line list: a line per record, the sums and the count below.
void addOneLine(ReportLayout &layout)
{
    // Every field summed below must also be a column here, because each total takes its place from
    // the column of the same field.
    const std::vector<ListColumn> columns{
        {u"Datum"_s, tr("Datum"), 16, shortDay},
        {u"DenCalc"_s, {}, 9},
        {u"EvidCisloStroje"_s, tr("Evidenční č."), 22},
        {u"NazevStroje"_s, tr("Název"), 48},
        {u"DruhUdrzby"_s, tr("Druh údržby"), 30},
        {u"CelkNakladyCalc"_s, tr("Celkem náklady"), 23, money, rightAligned},
        {u"IntNaklady"_s, tr("Int. náklady"), 20, money, rightAligned},
        {u"ExtNaklady"_s, tr("Ext. náklady"), 20, money, rightAligned},
        {u"MatNaklady"_s, tr("Mat. náklady"), 20, money, rightAligned},
        {u"Trvani"_s, tr("Trvání"), 14, hundredths, rightAligned},
        {u"TypUdr"_s, tr("Typ údržby"), 25},
        {u"ProstojNaklady"_s, tr("Prostoj náklady"), 23, money, rightAligned},
    };
    // The assignment replaces the whole layout, so the summary can be filled only after it.
    layout = ListLayout::build(layout.name, layout.caption, columns, optionsOf(layout));
    smallCaptions(layout.pageHeader);
    ReportBand &summary = layout.summary;
    summary.name = u"Summary"_s;
    summary.height = 13;
    summary.elements.push_back(horizontalRule(0.5, layout.page.printableWidth()));
    summary.elements.push_back(label(u"lblCelkem"_s, tr("Celkem :"), QRectF(0, 1.5, 40, 5), true));
    for (const QString &sum : {u"CelkNakladyCalc"_s, u"IntNaklady"_s, u"ExtNaklady"_s,
                               u"MatNaklady"_s, u"Trvani"_s, u"ProstojNaklady"_s}) {
        // Looked up by the name "fld" plus the field, and used without a check for null. The
        // totals go into the summary band, so adding them does not disturb this pointer into the
        // detail band.
        const ReportElement *column = layout.detail.element(u"fld"_s + sum);
        // Reusing the column's rectangle, moved down by 1.5 to clear the rule, keeps each total
        // under its column even when widths or the column order change.
        ReportElement total = aggregate(u"sum"_s + sum, AggregateKind::Sum, sum, {},
                                        column->rect.translated(0, 1.5), true);
        // The duration is no amount of money, so it alone gets the plain format.
        total.displayFormat = sum == u"Trvani" ? hundredths : money;
        summary.elements.push_back(total);
    }
    summary.elements.push_back(
        label(u"lblCelkemUdrzeb"_s, tr("CELKEM ÚDRŽEB :"), QRectF(0, 7, 40, 5), true));
    // Counts records, so it needs no field; the empty group name ties it to no group.
    summary.elements.push_back(
        aggregate(u"ppVariable8"_s, AggregateKind::Count, {}, {}, QRectF(40, 7, 20, 5), true));
}

// The history of a node of the machine tree: a line per record of its
// machines, the sums and the count below ("CELKEM ÚDRŽEB :" 0 for none).
void addNodeHistory(ReportLayout &layout)
{
    // The machine number leads here, as the records come from several machines. The order of the
    // columns is free, since the totals find their columns by name and not by position.
    const std::vector<ListColumn> columns{
        {u"EvidCisloStroje"_s, tr("Evidenční číslo"), 25},
        {u"Datum"_s, tr("Datum"), 18, shortDay},
        {u"DruhUdrzby"_s, tr("Druh údržby"), 34},
        {u"TypUdr"_s, tr("Typ údržby"), 24},
        {u"CelkNakladyCalc"_s, tr("Celkem náklady"), 26, money, rightAligned},
        {u"IntNaklady"_s, tr("Int. náklady"), 24, money, rightAligned},
        {u"ExtNaklady"_s, tr("Ext. náklady"), 24, money, rightAligned},
        {u"MatNaklady"_s, tr("Mat. náklady"), 24, money, rightAligned},
        {u"ProstojNaklady"_s, tr("Prostoj náklady"), 26, money, rightAligned},
        {u"Trvani"_s, tr("trvání(hod)"), 20, hundredths, rightAligned},
    };
    layout = ListLayout::build(layout.name, layout.caption, columns, optionsOf(layout));
    smallCaptions(layout.pageHeader);
    ReportBand &summary = layout.summary;
    summary.name = u"Summary"_s;
    summary.height = 13;
    summary.elements.push_back(horizontalRule(0.5, layout.page.printableWidth()));
    summary.elements.push_back(label(u"lblCelkem"_s, tr("Celkem :"), QRectF(0, 1.5, 40, 5), true));
    for (const QString &sum : {u"CelkNakladyCalc"_s, u"IntNaklady"_s, u"ExtNaklady"_s,
                               u"MatNaklady"_s, u"ProstojNaklady"_s, u"Trvani"_s}) {
        // The same rule as in the one-line list: a field summed here without a column above would
        // leave this pointer null.
        const ReportElement *column = layout.detail.element(u"fld"_s + sum);
        ReportElement total = aggregate(u"sum"_s + sum, AggregateKind::Sum, sum, {},
                                        column->rect.translated(0, 1.5), true);
        total.displayFormat = sum == u"Trvani" ? hundredths : money;
        summary.elements.push_back(total);
    }
    summary.elements.push_back(
        label(u"lblCelkemUdrzeb"_s, tr("CELKEM ÚDRŽEB :"), QRectF(0, 7, 40, 5), true));
    summary.elements.push_back(
        aggregate(u"ppVariable38"_s, AggregateKind::Count, {}, {}, QRectF(40, 7, 20, 5), true));
}

// Captions of the machine and the sums over a page-header row.
void addSumCaptions(ReportLayout &layout, double x, const std::vector<QString> &captions)
{
    // The captions start where the header ends so far. With a header 20 high they stand at 20, the
    // rule at 25.5, and the header grows to 27.
    const double top = layout.pageHeader.height;
    for (const QString &caption : captions) {
        // The position makes the name distinct: from 90 the elements are lblSloupec90,
        // lblSloupec115 and so on. The width of 24 and step of 25 are those of addSums, which
        // keeps captions and sums in line when both start at the same x.
        layout.pageHeader.elements.push_back(label(u"lblSloupec"_s + QString::number(x), caption,
                                                   QRectF(x, top, 24, 5), true, rightAligned));
        x += 25;
    }
    layout.pageHeader.elements.push_back(horizontalRule(top + 5.5, layout.page.printableWidth()));
    layout.pageHeader.height = top + 7;
    // Called last because it works on the band's elements, and the captions just added should be
    // among them.
    smallCaptions(layout.pageHeader);
}

// The sums of a group: the five costs, the downtime and (when asked) the
// duration, one column each from x.
void addSums(ReportBand &band, const QString &prefix, const QString &group, double x, double y,
             const QString &costFormat, bool withDuration)
{
    // This order is what the callers' captions follow: the five costs, then Prostoj, then Trvani.
    // A change here must be made in both caption lists too.
    std::vector<QString> fields(std::begin(costFields), std::end(costFields));
    fields.push_back(u"Prostoj"_s);
    if (withDuration)
        fields.push_back(u"Trvani"_s);
    for (const QString &sum : fields) {
        // The name is the prefix plus the field, for example sumProstoj, by which attachRules
        // finds the element. The group name limits the sum to the records of that group.
        ReportElement total =
            aggregate(prefix + sum, AggregateKind::Sum, sum, group, QRectF(x, y, 24, 5), true);
        // Prostoj and Trvani are shown in tenths when the duration column is asked for; without it
        // Prostoj takes the cost format like its neighbours.
        total.displayFormat = sum == u"Prostoj" || sum == u"Trvani"
            ? (withDuration ? tenths : costFormat)
            : costFormat;
        band.elements.push_back(total);
        x += 25;
    }
}

// "stupňovitých", "nestupňovitých", "oprav" with their counts (and hours).
void addTypeCounters(ReportBand &band, const QString &suffix, const QString &group, double x,
                     double y, bool withHours)
{
    // The marks only make the texts known to the translation tools; the lookup itself happens in
    // tr inside the loop.
    const char *captions[] = {
        QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "stupňovitých "),
        QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "nestupňovitých "),
        QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "oprav")};
    for (int i = 0; i < 3; ++i) {
        const TypeFigure &figure = typeFigures[i];
        // One type takes 38 across, or 58 with hours. Starting at 70 with hours, the counts stand
        // at 97, 155 and 213 and the hours at 108, 166 and 224, so the last one ends at 240.
        band.elements.push_back(
            label(u"lbl"_s + figure.count + suffix, tr(captions[i]), QRectF(x, y, 27, 5)));
        // A sum and not a count, since the field is 1 or 0 by type; counting would take in the
        // records of the other types as well. The printed data must therefore offer the fields of
        // MaintenanceTypeFigures.
        ReportElement count = aggregate(u"ppv"_s + figure.count + suffix, AggregateKind::Sum,
                                        figure.count, group, QRectF(x + 27, y, 10, 5), true);
        count.displayFormat = u"0"_s;
        band.elements.push_back(count);
        x += 38;
        if (withHours) {
            ReportElement hours = aggregate(u"ppv"_s + figure.hours + suffix, AggregateKind::Sum,
                                            figure.hours, group, QRectF(x, y, 16, 5), true);
            hours.displayFormat = tenths;
            band.elements.push_back(hours);
            x += 20;
        }
    }
}

ReportBand hiddenDetail()
{
    ReportBand detail;
    detail.name = u"Detail"_s;
    // The records are not listed one by one; the grouped lists show only their group bands.
    detail.visible = false;
    return detail;
}

// Per machine: a footer with its sums, its count and the per-type figures.
void addPerMachine(ReportLayout &layout)
{
    // Set before the captions are added, because the rule under them is as wide as the page's
    // printable width at that moment.
    layout.page.orientation = QPageLayout::Landscape;
    addSumCaptions(layout, 90,
                   {tr("Celkem náklady"), tr("Int. náklady"), tr("Ext. náklady"),
                    tr("Mat. náklady"), tr("Prostoj náklady"), tr("Prostoj"), tr("Trvání")});
    ReportGroup machine;
    machine.name = u"grpStroj"_s;
    machine.field = u"EvidCisloStroje"_s;
    machine.keepTogether = true;
    machine.footer.name = u"StrojFooter"_s;
    machine.footer.height = 13;
    // This assignment sets the whole list, so it must come before the calls that append the sums
    // and counters.
    machine.footer.elements = {
        field(u"fldEvidCisloStroje"_s, u"EvidCisloStroje"_s, QRectF(0, 0.5, 25, 5), true),
        field(u"fldNazevStroje"_s, u"NazevStroje"_s, QRectF(26, 0.5, 63, 5))};
    // Starts at 90 like the captions above, and asks for the duration because there are seven
    // captions.
    addSums(machine.footer, u"sum"_s, machine.name, 90, 0.5, u",0.0"_s, true);
    machine.footer.elements.push_back(
        label(u"lblPocetUdrzeb"_s, tr("Počet údržeb :"), QRectF(26, 6.5, 27, 5)));
    machine.footer.elements.push_back(aggregate(u"cntUdrzeb"_s, AggregateKind::Count, {},
                                                machine.name, QRectF(53, 6.5, 10, 5), true));
    // With the empty suffix the hours get the names ppvHodStup, ppvHodNestup and ppvHodOprav, to
    // which attachRules adds the unit.
    addTypeCounters(machine.footer, {}, machine.name, 70, 6.5, true);
    // The group is copied into the layout here, so it has to be complete by now.
    layout.groups = {machine};
    layout.detail = hiddenDetail();
}

// Per machine and kind: the kind's sums and count inside the machine's.
void addPerMachineAndKind(ReportLayout &layout)
{
    layout.page.orientation = QPageLayout::Landscape;
    // Six captions without the duration, which matches the false passed to both addSums calls
    // below.
    addSumCaptions(layout, 90,
                   {tr("Celkem náklady"), tr("Int. náklady"), tr("Ext. náklady"),
                    tr("Mat. náklady"), tr("Prostoj náklady"), tr("Prostoj")});
    ReportGroup machine;
    machine.name = u"grpStroj"_s;
    machine.field = u"EvidCisloStroje"_s;
    machine.header.name = u"StrojHeader"_s;
    machine.header.height = 6;
    machine.header.elements = {
        field(u"fldEvidCisloStroje"_s, u"EvidCisloStroje"_s, QRectF(0, 0.5, 25, 5), true),
        field(u"fldNazevStroje"_s, u"NazevStroje"_s, QRectF(26, 0.5, 100, 5), true)};
    machine.footer.name = u"StrojFooter"_s;
    machine.footer.height = 13;
    machine.footer.elements = {
        horizontalRule(0.3, layout.page.printableWidth()),
        field(u"fldStrojCelkem"_s, u"EvidCisloStroje"_s, QRectF(0, 0.5, 25, 5), true)};
    // The prefixes sumStroj and sumDruh keep the totals of the two levels apart by name, as both
    // sum the same fields in one layout.
    addSums(machine.footer, u"sumStroj"_s, machine.name, 90, 0.5, money, false);
    machine.footer.elements.push_back(
        label(u"lblPocetUdrzebStroj"_s, tr("Počet údržeb :"), QRectF(26, 6.5, 27, 5)));
    machine.footer.elements.push_back(aggregate(u"cntUdrzebStroj"_s, AggregateKind::Count, {},
                                                machine.name, QRectF(53, 6.5, 10, 5), true));
    machine.footer.elements.push_back(label(u"lblZToho"_s, tr("z toho"), QRectF(66, 6.5, 12, 5)));
    // The suffix gives names such as ppvPocetStup2. Without hours each type takes 38, so the three
    // captions stand at 80, 118 and 156.
    addTypeCounters(machine.footer, u"2"_s, machine.name, 80, 6.5, false);

    ReportGroup kind;
    kind.name = u"grpDruh"_s;
    kind.field = u"DruhUdrzby"_s;
    kind.header.name = u"DruhHeader"_s;
    kind.header.height = 5.5;
    kind.header.elements = {field(u"fldDruhUdrzby"_s, u"DruhUdrzby"_s, QRectF(5, 0.5, 40, 5)),
                            field(u"fldTypUdr"_s, u"TypUdr"_s, QRectF(46, 0.5, 30, 5))};
    kind.footer.name = u"DruhFooter"_s;
    kind.footer.height = 5.5;
    kind.footer.elements = {
        label(u"lblPocetUdrzebDruh"_s, tr("Počet údržeb :"), QRectF(26, 0.5, 27, 5)),
        aggregate(u"cntUdrzebDruh"_s, AggregateKind::Count, {}, kind.name, QRectF(53, 0.5, 10, 5))};
    // Uses the same x as the machine's sums, so the figures of both levels stand under the one row
    // of captions.
    addSums(kind.footer, u"sumDruh"_s, kind.name, 90, 0.5, money, false);
    // The outer group comes first: kinds are divided within a machine, not machines within a kind.
    layout.groups = {machine, kind};
    layout.detail = hiddenDetail();
}

// The block of one record, which the detailed lists share.
void addRecordBlock(ReportBand &detail, double width)
{
    detail.name = u"Detail"_s;
    detail.height = 25;
    const struct
    {
        const char *caption;
        double x;
        double y;
    } captions[] = {
        {QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Datum"), 0, 1},
        {QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Evidenční č."), 45, 1},
        {QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Druh údržby"), 160, 1},
        {QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Středisko"), 0, 7},
        {QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Zod.osoba"), 45, 7},
        {QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Prostoj"), 120, 7},
        {QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Trvání"), 160, 7},
        {QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "od - do"), 200, 7},
    };
    // The captions are named by their place in the array, lblBlok1 to lblBlok8, so inserting one
    // in the middle renames those after it.
    int n = 0;
    for (const auto &c : captions)
        detail.elements.push_back(label(u"lblBlok"_s + QString::number(++n), tr(c.caption),
                                        QRectF(c.x, c.y, 22, 5), true));
    detail.elements.insert(
        detail.elements.end(),
        {formatted(u"fldDatum"_s, u"Datum"_s, QRectF(14, 1, 18, 5), shortDay,
                   Qt::AlignLeft | Qt::AlignVCenter),
         field(u"fldDenCalc"_s, u"DenCalc"_s, QRectF(33, 1, 10, 5)),
         field(u"fldEvidCisloStroje"_s, u"EvidCisloStroje"_s, QRectF(68, 1, 25, 5), true),
         field(u"fldNazevStroje"_s, u"NazevStroje"_s, QRectF(94, 1, 64, 5)),
         field(u"fldDruhUdrzby"_s, u"DruhUdrzby"_s, QRectF(183, 1, 40, 5), true),
         field(u"fldTypUdr"_s, u"TypUdr"_s, QRectF(224, 1, 30, 5)),
         field(u"fldNaklStredisko"_s, u"NaklStredisko"_s, QRectF(22, 7, 22, 5)),
         field(u"fldZodOsoba"_s, u"ZodOsoba"_s, QRectF(68, 7, 15, 5)),
         field(u"fldPrijmeniZodOsoby"_s, u"PrijmeniZodOsobyLookUp"_s, QRectF(84, 7, 35, 5)),
         formatted(u"fldProstoj"_s, u"Prostoj"_s, QRectF(140, 7, 16, 5), hundredths),
         formatted(u"fldTrvani"_s, u"Trvani"_s, QRectF(180, 7, 16, 5), hundredths),
         formatted(u"fldZacatek"_s, u"Zacatek"_s, QRectF(218, 7, 12, 5), u"hh:nn"_s),
         formatted(u"fldKonec"_s, u"Konec"_s, QRectF(232, 7, 12, 5), u"hh:nn"_s)});
    // Paired by index with costFields, so the order must stay the same as there.
    const char *costCaptions[] = {
        QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Celkem náklady"),
        QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Int. nákl."),
        QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Ext. nákl."),
        QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Mat. nákl."),
        QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Prostoj náklady")};
    double x = 0;
    for (int i = 0; i < 5; ++i) {
        // Each cost is a caption 26 wide and a value 24 wide, repeated every 54. The pairs start
        // at 0, 54, 108, 162 and 216, and the last value ends at 266.
        detail.elements.push_back(
            label(u"lblNaklady"_s + QString::number(i), tr(costCaptions[i]), QRectF(x, 13, 26, 5)));
        detail.elements.push_back(
            formatted(u"fld"_s + costFields[i], costFields[i], QRectF(x + 26, 13, 24, 5), money));
        x += 54;
    }
    ReportElement note;
    note.kind = ElementKind::Memo;
    note.name = u"memPoznamka"_s;
    note.field = u"Poznamka"_s;
    // The note takes the full width given by the caller and ends at 24, just inside the band's
    // height of 25.
    note.rect = QRectF(0, 19, width, 5);
    note.alignment = Qt::AlignLeft | Qt::AlignTop;
    detail.elements.push_back(note);
}

// A table of a sub-report: a title row of captions and a line per row.
std::shared_ptr<SubreportSpec> subTable(const QString &source, const QString &title,
                                        const std::vector<ListColumn> &columns)
{
    // Every element name contains the source's name, so several tables can stand in one report
    // without sharing names, and callers can find a column as "fld" plus source plus field.
    auto spec = std::make_shared<SubreportSpec>();
    spec->source = source;
    spec->layout = std::make_shared<ReportLayout>();
    ReportLayout &sub = *spec->layout;
    sub.title.name = source + u"Title"_s;
    // Holds two lines: the table's title from 0.5 to 5.5 and the column captions from 5.5 to 10.5.
    sub.title.height = 11;
    sub.title.elements.push_back(label(u"lbl"_s + source, title, QRectF(10, 0.5, 60, 5), true));
    sub.detail.name = source + u"Detail"_s;
    sub.detail.height = 5;
    // The columns begin 5 to the right of the title and follow each other by width. Widths of 25,
    // 60, 20 and 20 give the positions 15, 40, 100 and 120.
    double x = 15;
    for (const ListColumn &c : columns) {
        sub.title.elements.push_back(label(u"lbl"_s + source + c.field, c.heading,
                                           QRectF(x, 5.5, c.width, 5), true, c.alignment));
        // The value is 1 narrower than its column, which leaves a gap between a right-aligned
        // number and the text of the next column.
        sub.detail.elements.push_back(formatted(u"fld"_s + source + c.field, c.field,
                                                QRectF(x, 0, c.width - 1, 5), c.displayFormat,
                                                c.alignment));
        x += c.width;
    }
    return spec;
}

void addDetailed(ReportLayout &layout)
{
    layout.page.orientation = QPageLayout::Landscape;
    // The width is read after the switch to landscape, as the note in the block stretches across
    // it.
    addRecordBlock(layout.detail, layout.page.printableWidth());
    // The professions must stay first in this list, because the workers are attached to its front
    // element at the end.
    layout.detail.subreports = {
        subTable(u"UdrzbyProfsPodr"_s, tr("Profese"),
                 {{u"KodProfs"_s, tr("Kód"), 25},
                  {u"ProfsNazevLookUp"_s, tr("Název"), 60},
                  {u"PocPrac"_s, tr("Pracovníků"), 20, {}, rightAligned},
                  {u"Hodiny"_s, tr("ČlovHod"), 20, hundredths, rightAligned}}),
        subTable(u"UdrzbyMatPodr"_s, tr("Materiál"),
                 {{u"KodMat"_s, tr("Kód"), 25},
                  {u"NazevMatLookUp"_s, tr("Název"), 80},
                  {u"Mnozstvi"_s, tr("Množství"), 20, u"0.00##"_s, rightAligned}})};
    // Each profession's workers under it, indented; the source follows its
    // profession row.
    auto workers = subTable(u"UdrzbyPracPodr"_s, tr("=> Pracovníci"),
                            {{u"OsobniCislo"_s, tr("Osobní č."), 20},
                             {u"JmenoLookUp"_s, tr("Jméno, příjmení"), 60},
                             {u"Hodiny"_s, tr("ČlovHod"), 20, hundredths, rightAligned}});
    ReportLayout &lines = *workers->layout;
    // The generated name is replaced by the one attachRules uses for the person's name. The lookup
    // relies on the name subTable builds from source and field, so renaming either there breaks
    // it.
    lines.detail.element(u"fldUdrzbyPracPodrJmenoLookUp"_s)->name = u"ppVariable19"_s;
    ReportElement note;
    note.kind = ElementKind::Memo;
    note.name = u"memUdrzbyPracPodrPopis"_s;
    note.field = u"Popis"_s;
    note.rect = QRectF(45, 5, 150, 5);
    note.alignment = Qt::AlignLeft | Qt::AlignTop;
    lines.detail.elements.push_back(
        label(u"lblUdrzbyPracPodrPopis"_s, tr("popis :"), QRectF(25, 5, 20, 5)));
    lines.detail.elements.push_back(note);
    // Doubles the row that subTable made, from 5 to 10, to make room for the description line at
    // 5.
    lines.detail.height = 10;
    // Done after the description was added, so that it moves along with the columns. The first
    // column goes from 15 to 25 and the description's caption from 25 to 35, which sets the
    // workers in from their profession.
    for (ReportBand *band : {&lines.title, &lines.detail})
        for (ReportElement &e : band->elements)
            e.rect.translate(10, 0);
    // Hung on the detail band of the professions table and not on the record's, so the workers
    // print under each profession row.
    layout.detail.subreports.front()->layout->detail.subreports = {workers};
}

void addWithWorkers(ReportLayout &layout)
{
    layout.page.orientation = QPageLayout::Landscape;
    addRecordBlock(layout.detail, layout.page.printableWidth());
    // Here the workers hang directly on the record, in one flat table, and their description is a
    // column instead of a second line.
    auto workers = subTable(u"UdrPracAll"_s, tr("Pracovníci"),
                            {{u"OsobniCislo"_s, tr("Osobní č."), 20},
                             {u"JmenoLookUp"_s, tr("Jméno, příjmení"), 60},
                             {u"Hodiny"_s, tr("ČlovHod"), 20, hundredths, rightAligned},
                             {u"Popis"_s, tr("Popis - 1ř."), 120}});
    // Renamed to the name under which attachRules looks for the person's name in this list.
    workers->layout->detail.element(u"fldUdrPracAllJmenoLookUp"_s)->name = u"ppVariable23"_s;
    layout.detail.subreports = {workers};
}

void appendCurrency(Report &report, const QString &element)
{
    // The currency is read when the element prints, not when the rule is attached. An empty text
    // stays empty, so no currency stands there without an amount.
    report.events.beforeElement.insert(element, [](BandPrint &, ElementPrint &e) {
        if (!e.text.isEmpty())
            e.text += u' ' + core::data::programFormats().currency;
    });
}

void appendText(Report &report, const QString &element, const QString &suffix)
{
    // The suffix is captured by value, because the handler outlives this call. Unlike the
    // currency, it is added to an empty text too.
    report.events.beforeElement.insert(
        element, [suffix](BandPrint &, ElementPrint &e) { e.text += suffix; });
}

void blankWhenZero(Report &report, const QString &element)
{
    // Tests the value and not the formatted text: 0 is blanked, while 0.004 still prints as 0.00.
    // A null value is left as it is.
    report.events.beforeElement.insert(element, [](BandPrint &, ElementPrint &e) {
        if (!e.value.isNull() && e.value.toDouble() == 0)
            e.text.clear();
    });
}

} // namespace

const QStringList &MaintenanceListLayouts::typeFigureFields()
{
    // Built once, on the first call, and returned by reference afterwards. Each type gives its
    // count field and then its hours field, so the list runs PocetStup, HodStup, PocetNestup and
    // so on.
    static const QStringList fields = [] {
        QStringList all;
        for (const TypeFigure &figure : typeFigures)
            all << figure.count << figure.hours;
        return all;
    }();
    return fields;
}

namespace {

// The questions and their answer fields, with the names of their "ANO" boxes.
const struct
{
    // The base of three more names: "lbl" before it gives the question's label, "Ne" after it the
    // box for the opposite answer, and both together that box's caption.
    const char *box;
    const char *field;
    const char *question;
} questions[] = {
    {"myDBCheckBox3", "JeOdstrSouc",
     QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Byly odstraněny nějaké součásti?")},
    {"myDBCheckBox4", "JeDolozOdstr",
     QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts",
                       "Můžete doložit všechny odstraněné součásti?")},
    {"myDBCheckBox5", "JeDolozNaradi",
     QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts",
                       "Můžete doložit všechno použité nářadí? Tzn., že vše co máte ve své "
                       "odpovědnosti, máte u sebe?")},
    {"myDBCheckBox6", "JePracSSklem",
     QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Pracovali jste se sklem?")},
    {"myDBCheckBox7", "JeRozbSklo",
     QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts", "Došlo k rozbití skla?")},
    {"myDBCheckBox10", "JePracUkl",
     QT_TRANSLATE_NOOP("reporting::MaintenanceListLayouts",
                       "Bylo pracoviště po ukončení činnosti zcela uklizeno?")},
};

} // namespace

void MaintenanceListLayouts::addQuestionnaire(ReportLayout &layout)
{
    auto spec = std::make_shared<SubreportSpec>();
    spec->source = u"DotazBRCudr"_s;
    // The two lists belong together by position, so they must keep the same number of fields in
    // the same order.
    spec->masterFields = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    spec->detailFields = u"IDstroje;IDprof;ProfPC"_s;
    spec->layout = std::make_shared<ReportLayout>();
    ReportBand &sheet = spec->layout->detail;
    sheet.name = u"DotazBRCDetail"_s;
    sheet.elements = {label(u"lblDotaz"_s, tr("Dotazník :"), QRectF(0, 1, 25, 5), true),
                      field(u"fldDotazOsobniCislo"_s, u"OsobniCislo"_s, QRectF(25, 1, 20, 5)),
                      field(u"fldDotazJmeno"_s, u"Jmeno"_s, QRectF(45, 1, 60, 5))};
    // Six questions at a step of 5.5 stand from 7 to 34.5, which leaves top at 40 and makes the
    // sheet 41 high. A question added to the array lengthens the sheet by itself.
    double top = 7;
    for (const auto &q : questions) {
        const QString box = QString::fromLatin1(q.box);
        ReportElement question = label(u"lbl"_s + box, tr(q.question), QRectF(5, top, 150, 5));
        question.font.pointSize = 7.5;
        sheet.elements.push_back(question);
        // Both boxes read the same answer field; only the rules in attachQuestionnaireRules make
        // them show opposite states, so this layout needs those rules attached.
        for (const auto &[name, caption, x] :
             {std::tuple{box, tr("ANO"), 158.0},
              std::tuple{QString(box + u"Ne"_s), tr("NE"), 175.0}}) {
            ReportElement check;
            check.kind = ElementKind::CheckBox;
            check.name = name;
            check.field = QString::fromLatin1(q.field);
            check.rect = QRectF(x, top + 0.5, 4, 4);
            sheet.elements.push_back(check);
            sheet.elements.push_back(label(u"lbl"_s + name, caption, QRectF(x + 5, top, 10, 5)));
        }
        top += 5.5;
    }
    sheet.height = top + 1;
    // Appended to the sub-reports already there. It must follow addBands, because the lists with a
    // record block assign their sub-reports anew and would drop this one.
    layout.detail.subreports.push_back(spec);
}

void MaintenanceListLayouts::attachQuestionnaireRules(Report &printed)
{
    // "ANO" crossed for a true answer, "NE" for a false or missing one.
    for (const auto &q : questions) {
        const QString box = QString::fromLatin1(q.box);
        // A null answer converts to false, so it leaves this box empty and crosses the other one.
        // Exactly one of the two is crossed for each question.
        printed.events.beforeElement.insert(
            box, [](BandPrint &, ElementPrint &e) { e.value = e.value.toBool(); });
        printed.events.beforeElement.insert(
            box + u"Ne"_s, [](BandPrint &, ElementPrint &e) { e.value = !e.value.toBool(); });
    }
}

bool MaintenanceListLayouts::addBands(const QString &report, ReportLayout &layout)
{
    // An unknown name returns false and leaves the layout untouched, so the caller can tell that
    // the report is not one of these.
    if (report == u"rUdrzby")
        addOneLine(layout);
    else if (report == u"rUdrzbySum")
        addPerMachine(layout);
    else if (report == u"rUdrzbySum2")
        addPerMachineAndKind(layout);
    else if (report == u"rUdrzbyPodr")
        addDetailed(layout);
    else if (report == u"rUdrzbyPrac")
        addWithWorkers(layout);
    else if (report == u"rSudrzbyUZEL")
        addNodeHistory(layout);
    else
        return false;
    return true;
}

void MaintenanceListLayouts::attachRules(const QString &report, Report &printed)
{
    // Reports without a branch here, such as rUdrzbySum2, print their elements without extra
    // rules.
    if (report == u"rUdrzby") {
        for (const QString &field : {u"Trvani"_s, u"CelkNakladyCalc"_s, u"IntNaklady"_s,
                                     u"ExtNaklady"_s, u"MatNaklady"_s, u"ProstojNaklady"_s})
            blankWhenZero(printed, u"fld"_s + field);
        // Only the costs get a currency; the total of Trvani is not in costFields and stays a
        // plain number.
        for (const QString &field : costFields)
            appendCurrency(printed, u"sum"_s + field);
        PrintPatterns::weekendEmphasis(printed, u"fldDenCalc"_s, u"Datum"_s);
    } else if (report == u"rSudrzbyUZEL") {
        for (const QString &field : costFields)
            appendCurrency(printed, u"sum"_s + field);
    } else if (report == u"rUdrzbySum") {
        // The names come from addSums with the prefix "sum" and from addTypeCounters with the
        // empty suffix, as addPerMachine calls them.
        for (const QString &hours : {u"sumProstoj"_s, u"sumTrvani"_s, u"ppvHodStup"_s,
                                     u"ppvHodNestup"_s, u"ppvHodOprav"_s})
            appendText(printed, hours, u"h"_s);
    } else if (report == u"rUdrzbyPrac") {
        // The element is the renamed JmenoLookUp column of addWithWorkers.
        PrintPatterns::personName(printed, u"ppVariable23"_s, u"JmenoLookUp"_s,
                                  u"PrijmeniLookUp"_s);
    } else if (report == u"rUdrzbyPodr") {
        PrintPatterns::personName(printed, u"ppVariable19"_s, u"JmenoLookUp"_s,
                                  u"PrijmeniLookUp"_s);
        // A worker's description line only where he has one.
        printed.events.beforeElement.insert(
            u"lblUdrzbyPracPodrPopis"_s, [](BandPrint &band, ElementPrint &e) {
                // A description made only of spaces counts as none. The rule hides just the
                // caption; the memo beside it is not touched.
                e.visible = !band.value(u"Popis"_s).toString().trimmed().isEmpty();
            });
    }
}

QVariant MaintenanceTypeFigures::value(const QString &field) const
{
    for (const TypeFigure &figure : typeFigures) {
        const bool count = field == figure.count;
        if (!count && field != figure.hours)
            continue;
        // Zero and not null, so a record of another type adds nothing to the sum. For an "Oprava"
        // lasting 2.5, PocetOprav is 1 and HodOprav 2.5, while PocetStup and HodStup are both 0.
        if (m_records.value(u"TypUdr"_s).toString() != figure.type)
            return 0;
        // The hours are the record's own duration, passed on as it is, so a missing duration stays
        // missing.
        return count ? QVariant(1) : m_records.value(u"Trvani"_s);
    }
    return m_records.value(field);
}

QString MaintenanceTypeFigures::displayText(const QString &field, const QString &format) const
{
    // The computed fields are formatted here from value(), since they exist only in this class and
    // not in the wrapped records. Counts are treated as Float too, and the format given by the
    // layout decides their decimals.
    if (MaintenanceListLayouts::typeFigureFields().contains(field))
        return core::data::formatValue(value(field), core::schema::FieldType::Float, format);
    return m_records.displayText(field, format);
}

} // namespace reporting
