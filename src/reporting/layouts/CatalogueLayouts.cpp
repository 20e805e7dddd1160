/*
 * Builds the bands of the catalogue reports and attaches the rules that run while they print. A
 * report's name selects its layout: addBands() fills groups, summary and captions, and
 * attachRules() adds handlers that hide bands or write texts the layout cannot compute. The two
 * halves meet only through band and element names, so a name changed in one must be changed in the
 * other. Reports not recognised here go to EwoSheetLayouts.
 */
#include "reporting/layouts/CatalogueLayouts.h"

#include "core/data/DisplayFormat.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/Report.h"
#include "reporting/layouts/EwoSheetLayouts.h"

#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;
const QString hundredths = u"0.00"_s;

using elements::aggregate;
using elements::field;
using elements::label;
using elements::variable;

ReportElement rule(double y)
{
    return elements::horizontalRule(y);
}

// The three figures of a line: count, downtime and cost.
const QRectF countAt(100, 0, 25, 5);
// The columns leave gaps of 2 and 3 between them and end at 190; captions, group figures and
// summaries share them, so they line up.
const QRectF downtimeAt(127, 0, 25, 5);
const QRectF costAt(155, 0, 35, 5);

// Moves a column's rectangle down within its band: at(costAt, 7) gives x 155, y 7, width 35,
// height 5.
QRectF at(const QRectF &column, double y)
{
    return column.translated(0, y);
}

// Adds the three totals of a band. resetGroup has to be the name of the group they belong to; it
// is empty for totals over the whole report. The prefix keeps element names apart, and
// attachRules() looks up "grpPocet", "grpProstoj" and "grpCena" by them.
void addFigures(ReportBand &band, const QString &prefix, const QString &resetGroup, double y,
                bool bold)
{
    band.elements.push_back(
        aggregate(prefix + u"Pocet"_s, AggregateKind::Count, {}, resetGroup, at(countAt, y), bold));
    band.elements.push_back(aggregate(prefix + u"Prostoj"_s, AggregateKind::Sum, u"Prostoj"_s,
                                      resetGroup, at(downtimeAt, y), bold));
    band.elements.push_back(aggregate(prefix + u"Cena"_s, AggregateKind::Sum, u"CelkNakladyCalc"_s,
                                      resetGroup, at(costAt, y), bold));
}

void addFigureCaptions(ReportBand &band, double y)
{
    band.elements.push_back(label(u"lblPocetPoruch"_s, CatalogueLayouts::tr("Počet poruch"),
                                  at(countAt, y), true, right));
    band.elements.push_back(
        label(u"lblProstoj"_s, CatalogueLayouts::tr("Prostoj"), at(downtimeAt, y), true, right));
    band.elements.push_back(
        label(u"lblCelkCena"_s, CatalogueLayouts::tr("Celk.cena"), at(costAt, y), true, right));
}

// The record field with the code of a repair type: 3 gives "TypOpr3".
QString typeField(int type)
{
    return u"TypOpr%1"_s.arg(type);
}

// The field with the name belonging to that code: 3 gives "NazevOpr3LookUp".
QString nameField(int type)
{
    return u"NazevOpr%1LookUp"_s.arg(type);
}

// Per repair type, a line per machine; the summary counts the printed groups.
void addPerType(ReportLayout &layout, int type)
{
    const QString code = typeField(type);
    ReportGroup outer;
    outer.name = u"grpTypOpr"_s;
    outer.field = code;
    outer.header.name = u"TypOprHeader"_s;
    // The captions start at 7 and are 5 high, so they end at 12, inside the 13 of the band.
    outer.header.height = 13;
    outer.header.elements = {
        field(u"fldTypOpr"_s, code, QRectF(0, 1, 25, 5), true),
        field(u"fldNazevOpr"_s, nameField(type), QRectF(27, 1, 120, 5), true),
        label(u"lblEvidCislo"_s, CatalogueLayouts::tr("Evidenční č."), QRectF(0, 7, 25, 5), true),
        label(u"lblNazev"_s, CatalogueLayouts::tr("Název"), QRectF(27, 7, 70, 5), true)};
    addFigureCaptions(outer.header, 7);
    outer.footer.name = u"TypOprFooter"_s;
    outer.footer.height = 8;
    outer.footer.elements = {rule(0.5),
                             label(u"lblCelkemTyp"_s,
                                   CatalogueLayouts::tr("CELKEM TYP%1=").arg(type),
                                   QRectF(0, 1.5, 30, 5), true),
                             field(u"fldTypOprCelkem"_s, code, QRectF(30, 1.5, 40, 5), true)};
    addFigures(outer.footer, u"grp"_s, outer.name, 1.5, true);

    // The inner group has a footer but no header filled in: a machine prints as one line of its
    // totals once its records are through.
    ReportGroup inner;
    inner.name = u"grpStroj"_s;
    inner.field = u"EvidCisloStroje"_s;
    inner.footer.name = u"StrojFooter"_s;
    inner.footer.height = 5;
    inner.footer.elements = {field(u"fldEvidCislo"_s, u"EvidCisloStroje"_s, QRectF(0, 0, 25, 5)),
                             field(u"fldNazevStroje"_s, u"NazevStroje"_s, QRectF(27, 0, 70, 5))};
    addFigures(inner.footer, u"stroj"_s, inner.name, 0, false);
    // The groups are copied, outermost first. A change to outer or inner after this line would not
    // reach the layout.
    layout.groups = {outer, inner};

    layout.summary.name = u"Summary"_s;
    layout.summary.height = 9;
    // The figures here are variables, not aggregates: a sum over the whole report would also take
    // in records without a code, whose bands are hidden. attachRules() adds up the printed groups
    // and writes the texts.
    layout.summary.elements = {rule(0.5),
                               label(u"lblCelkemNenulovy"_s,
                                     CatalogueLayouts::tr("Celkem s nenulovým OprTyp%1").arg(type),
                                     QRectF(0, 2, 95, 5), true),
                               variable(u"varPocet"_s, at(countAt, 2)),
                               variable(u"varProstoj"_s, at(downtimeAt, 2), hundredths),
                               variable(u"varCena"_s, at(costAt, 2), hundredths)};
}

// Per machine, a line per repair type, an empty type marked "Empty".
void addPerMachine(ReportLayout &layout, int type)
{
    // The same two groupings as in addPerType() with their nesting swapped: the machine is outside
    // and the repair type gives the lines.
    const QString code = typeField(type);
    ReportGroup outer;
    outer.name = u"grpStroj"_s;
    outer.field = u"EvidCisloStroje"_s;
    outer.header.name = u"StrojHeader"_s;
    outer.header.height = 7;
    outer.header.elements = {
        field(u"fldEvidCislo"_s, u"EvidCisloStroje"_s, QRectF(0, 1, 25, 5), true),
        field(u"fldNazevStroje"_s, u"NazevStroje"_s, QRectF(27, 1, 70, 5), true)};
    addFigureCaptions(outer.header, 1);
    outer.footer.name = u"StrojFooter"_s;
    outer.footer.height = 8;
    outer.footer.elements = {rule(0.5)};
    addFigures(outer.footer, u"stroj"_s, outer.name, 1.5, true);

    ReportGroup inner;
    inner.name = u"grpTypOpr"_s;
    inner.field = code;
    inner.footer.name = u"TypOprFooter"_s;
    inner.footer.height = 5;
    // lblEmpty lies on the same rectangle as fldTypOpr. The rule in attachRules() shows it only
    // when the code is empty, so the two texts do not overprint.
    inner.footer.elements = {field(u"fldTypOpr"_s, code, QRectF(5, 0, 20, 5)),
                             field(u"fldNazevOpr"_s, nameField(type), QRectF(27, 0, 70, 5)),
                             label(u"lblEmpty"_s, u"Empty"_s, QRectF(5, 0, 20, 5))};
    addFigures(inner.footer, u"typ"_s, inner.name, 0, false);
    layout.groups = {outer, inner};

    layout.summary.name = u"Summary"_s;
    layout.summary.height = 9;
    layout.summary.elements = {
        rule(0.5),
        label(u"lblCelkem"_s, CatalogueLayouts::tr("Celkem"), QRectF(0, 2, 95, 5), true)};
    // Plain aggregates without a reset group are enough here, since the rules for this variant
    // hide no band and the total covers records without a code too.
    addFigures(layout.summary, u"sum"_s, {}, 2, true);
}

// Real against planned minutes per maintenance kind.
void addPlanningAccuracy(ReportLayout &layout)
{
    // Six columns, each 40 wide with a gap of 2, the last one ending at 250. Captions, group line
    // and summary all take their positions from them.
    const QRectF kind(0, 0, 40, 5);
    const QRectF typ(42, 0, 40, 5);
    const QRectF average(84, 0, 40, 5);
    const QRectF real(126, 0, 40, 5);
    const QRectF planned(168, 0, 40, 5);
    const QRectF ratio(210, 0, 40, 5);
    // The captions are appended, so elements already in the page header stay. They sit at 6 to
    // keep the space above them free.
    layout.pageHeader.elements.push_back(
        label(u"lblDruhUdrzby"_s, CatalogueLayouts::tr("Druh údržby"), at(kind, 6), true));
    layout.pageHeader.elements.push_back(
        label(u"lblTypUdr"_s, CatalogueLayouts::tr("Typ údržby"), at(typ, 6), true));
    layout.pageHeader.elements.push_back(label(u"lblPrumTrvani"_s,
                                               CatalogueLayouts::tr("Prům.trvání (min)"),
                                               at(average, 6), true, right));
    layout.pageHeader.elements.push_back(
        label(u"lblTrvani"_s, CatalogueLayouts::tr("Trvání (min)"), at(real, 6), true, right));
    layout.pageHeader.elements.push_back(label(u"lblPlanTrvani"_s,
                                               CatalogueLayouts::tr("Plán.trvání (min)"),
                                               at(planned, 6), true, right));
    layout.pageHeader.elements.push_back(
        label(u"lblPomer"_s, CatalogueLayouts::tr("Poměr"), at(ratio, 6), true, right));
    // The captions end at 11, so the header needs at least 12; a header that is already higher
    // keeps its height.
    layout.pageHeader.height = std::max(layout.pageHeader.height, 12.0);

    ReportGroup group;
    group.name = u"grpDruhUdrzby"_s;
    group.field = u"DruhUdrzby"_s;
    group.footer.name = u"DruhUdrzbyFooter"_s;
    group.footer.height = 5;
    // The group prints one line per maintenance kind. varPomer gets its text from attachRules(),
    // which reads grpTrvani and grpPlanTrvani in this same band.
    group.footer.elements = {
        field(u"fldDruhUdrzby"_s, u"DruhUdrzby"_s, kind),
        field(u"fldTypUdr"_s, u"TypUdr"_s, typ),
        aggregate(u"grpPrumTrvani"_s, AggregateKind::Average, u"TrvaniMin"_s, group.name, average),
        aggregate(u"grpTrvani"_s, AggregateKind::Sum, u"TrvaniMin"_s, group.name, real),
        aggregate(u"grpPlanTrvani"_s, AggregateKind::Sum, u"TrvaniMinPlan"_s, group.name, planned),
        variable(u"varPomer"_s, ratio)};
    // back() is varPomer as long as it stays last in the list above.
    group.footer.elements.back().font.bold = false;
    layout.groups = {group};

    layout.summary.name = u"Summary"_s;
    layout.summary.height = 9;
    layout.summary.elements = {
        rule(0.5), label(u"lblCelkem"_s, CatalogueLayouts::tr("Celkem"), at(kind, 2), true),
        aggregate(u"sumTrvani"_s, AggregateKind::Sum, u"TrvaniMin"_s, {}, at(real, 2), true),
        aggregate(u"sumPlanTrvani"_s, AggregateKind::Sum, u"TrvaniMinPlan"_s, {}, at(planned, 2),
                  true),
        variable(u"varPomerCelkem"_s, at(ratio, 2))};
    // Element 0 is the rule; it is widened to span the columns, which reach 250.
    layout.summary.elements[0].rect.setWidth(252);
}

// "0.00 %" of real over planned minutes; nothing without planned minutes.
QString ratioText(const BandPrint &band, const QString &real, const QString &planned)
{
    // The ratio is taken from the two totals, not averaged over records: 90 real minutes over 120
    // planned give 75 percent. The totals are found by element name among the band's elements.
    const auto &elements = band.elements;
    double realSum = 0;
    double plannedSum = 0;
    for (const ElementPrint &e : elements) {
        if (e.layout->name == real)
            realSum = e.value.toDouble();
        else if (e.layout->name == planned)
            plannedSum = e.value.toDouble();
    }
    // Both sums start at 0, so a planned element that is not in the band also ends here, before
    // the division.
    if (plannedSum <= 0)
        return {};
    return core::data::formatValue(realSum / plannedSum * 100, core::schema::FieldType::Float,
                                   hundredths)
        + u" %"_s;
}

// Replaces the printed text only and leaves the element's value alone. A name the band does not
// have changes nothing.
void setText(BandPrint &band, const QString &element, const QString &text)
{
    for (ElementPrint &e : band.elements)
        if (e.layout->name == element)
            e.text = text;
}

} // namespace

int CatalogueLayouts::repairType(const QString &report)
{
    // Types 1 to 6 have a report per type, but only 1 to 3 have one per machine: "rTypOpr5" gives
    // 5, "rTypOpr2Stroj" gives 2 and "rTypOpr4Stroj" gives 0. The 0 means that the name is no
    // repair type report, and callers use it as false.
    static const QRegularExpression name(u"^rTypOpr([1-6])(Stroj)?$"_s);
    const QRegularExpressionMatch match = name.match(report);
    if (!match.hasMatch())
        return 0;
    const int type = match.captured(1).toInt();
    return match.hasCaptured(2) && type > 3 ? 0 : type;
}

bool CatalogueLayouts::perMachine(const QString &report)
{
    // The type is tested first, so another report whose name happens to end in "Stroj" is not
    // taken for one of these.
    return repairType(report) > 0 && report.endsWith(u"Stroj");
}

// The log window's lines, a line a row so that a long listing runs on over
// pages; a line wider than the page wraps.
void addListing(ReportLayout &layout)
{
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 4.5;
    ReportElement line;
    line.kind = ElementKind::Memo;
    line.name = u"ppMemo1"_s;
    line.field = CatalogueLayouts::listingLine;
    // The width is read from the page, so the page has to be set up before the bands are added.
    line.rect = QRectF(0, 0, layout.page.printableWidth(), 4.5);
    // A fixed-width font keeps text that was aligned with spaces in its columns.
    line.font.family = u"DejaVu Sans Mono"_s;
    line.font.pointSize = 9;
    layout.detail.elements.push_back(line);
}

// Returns true once the report's bands are in the layout. For a name not handled here, the answer
// is that of EwoSheetLayouts.
bool CatalogueLayouts::addBands(const QString &report, ReportLayout &layout)
{
    if (report == u"rHlaseni") {
        addListing(layout);
        return true;
    }
    if (const int type = repairType(report)) {
        if (perMachine(report))
            addPerMachine(layout, type);
        else
            addPerType(layout, type);
        return true;
    }
    if (report == u"rKPI") {
        addPlanningAccuracy(layout);
        return true;
    }
    return EwoSheetLayouts::addBands(report, layout);
}

// Call it for the report whose layout addBands() filled, since the handlers look for its band and
// element names. The EwoSheetLayouts rules go in first; a handler inserted later under the same
// band name takes the place of the earlier one.
void CatalogueLayouts::attachRules(const QString &report, Report &printed)
{
    EwoSheetLayouts::attachRules(report, printed);
    ReportEvents &events = printed.events;
    if (const int type = repairType(report)) {
        const QString code = typeField(type);
        if (perMachine(report)) {
            events.beforeElement.insert(u"lblEmpty"_s, [code](BandPrint &band, ElementPrint &e) {
                e.visible = band.value(code).toString().isEmpty();
            });
            return;
        }
        // Records without a code print no lines and add nothing to the totals.
        for (const QString &band : {u"TypOprHeader"_s, u"TypOprFooter"_s, u"StrojFooter"_s})
            events.beforeBand.insert(band, [code](BandPrint &print) {
                print.visible = !print.value(code).toString().isEmpty();
            });
        struct Totals
        {
            qint64 count = 0;
            double downtime = 0;
            double cost = 0;
        };
        // The totals are shared by three handlers that outlive this call, so they live on the heap
        // and go away with the last handler.
        auto totals = std::make_shared<Totals>();
        // The title prints once per pass: each pass starts again at 0.
        const auto previousTitle = events.beforeBand.value(u"Title"_s);
        // This insert replaces any Title handler already there, so the earlier one is kept and
        // called from the new one.
        events.beforeBand.insert(u"Title"_s, [totals, previousTitle](BandPrint &band) {
            *totals = {};
            if (previousTitle)
                previousTitle(band);
        });
        // Takes the place of the handler set in the loop above, so it repeats the visibility test.
        // Leaving before the loop keeps hidden groups out: with counts of 3 for one code, 2 for an
        // empty code and 4 for another, varPocet becomes 7, not 9.
        events.beforeBand.insert(u"TypOprFooter"_s, [code, totals](BandPrint &print) {
            print.visible = !print.value(code).toString().isEmpty();
            if (!print.visible)
                return;
            for (const ElementPrint &e : print.elements) {
                if (e.layout->name == u"grpPocet")
                    totals->count += e.value.toLongLong();
                else if (e.layout->name == u"grpProstoj")
                    totals->downtime += e.value.toDouble();
                else if (e.layout->name == u"grpCena")
                    totals->cost += e.value.toDouble();
            }
        });
        // The summary comes after the last group footer, so the totals are complete. The texts are
        // written as they will print, which is why downtime and cost are formatted here, while the
        // count stays a whole number.
        events.beforeBand.insert(u"Summary"_s, [totals](BandPrint &print) {
            setText(print, u"varPocet"_s, QString::number(totals->count));
            for (const auto &[element, value] : {std::pair{u"varProstoj"_s, totals->downtime},
                                                 std::pair{u"varCena"_s, totals->cost}})
                setText(print, element,
                        core::data::formatValue(value, core::schema::FieldType::Float, hundredths));
        });
        return;
    }
    if (report == u"rKPI") {
        // The ratio is worked out for each group from its own totals, and for the summary from the
        // totals of the whole report, so the last line is not an average of the lines above it.
        events.beforeBand.insert(u"DruhUdrzbyFooter"_s, [](BandPrint &band) {
            setText(band, u"varPomer"_s, ratioText(band, u"grpTrvani"_s, u"grpPlanTrvani"_s));
        });
        events.beforeBand.insert(u"Summary"_s, [](BandPrint &band) {
            setText(band, u"varPomerCelkem"_s, ratioText(band, u"sumTrvani"_s, u"sumPlanTrvani"_s));
        });
    }
}

} // namespace reporting
