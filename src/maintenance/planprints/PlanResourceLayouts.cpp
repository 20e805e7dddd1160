/*
 * Builds the five printed layouts of the plan's resource needs and hooks up the handlers that fill
 * in what a plain field or sum cannot give. layout() places named elements in bands, many of them
 * empty or hidden; attach() then registers handlers under the same names, which compute costs,
 * capacities and warnings while the report prints. The two halves are tied by these strings alone,
 * so a name has to change in both. Totals that span bands live in a Totals object shared by the
 * handlers of one attach() call. ProfessionWorkersData wraps the profession rows and adds the
 * PocetLidi field that the capacity figures start from.
 */
#include "maintenance/planprints/PlanResourceLayouts.h"

#include "core/db/Connection.h"
#include "core/services/Money.h"
#include "maintenance/planprints/BandWriter.h"
#include "maintenance/planprints/PlanBandRules.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintPatterns.h"

#include <QLocale>
#include <QSqlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

using core::services::Money;
using reporting::AggregateKind;
using reporting::BandPrint;
using reporting::ElementPrint;
using reporting::ReportLayout;
using Need = PlanResourceLayouts::Need;

const QString day = u"dd.MM.yyyy"_s;
const QString hours = u"0.00"_s;
const QString quantity = u"0.####"_s;
const QColor windowText = Qt::black;
const QColor overloadRed = Qt::red;
const QColor usedSilver(0xC0, 0xC0, 0xC0);
const QColor freeLime(0x00, 0xFF, 0x00);

// A Money passes through unchanged; anything else goes through double, so a null or non-numeric
// value counts as zero.
Money moneyOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    return Money::fromDouble(value.toDouble());
}

// Two decimals in the default locale's form: 1234.5 reads 1 234,50 under a Czech locale.
QString moneyText(Money money)
{
    return QLocale().toString(money.toDouble(), 'f', 2);
}

QString number(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// Starts a layout with the portrait frame and its period line. Callers that extend the page header
// or footer do so after this, on top of what the frame put there.
ReportLayout framed(const QString &name, const QString &caption)
{
    ReportLayout layout;
    layout.name = name;
    layout.caption = caption;
    reporting::ListLayout::addFrame(layout, {QPageLayout::Portrait, /*period*/ true, false});
    return layout;
}

// The name is "grp" plus the field, and the aggregates refer to their group by exactly that text:
// the group over KodMat is grpKodMat. A different prefix here would have to be carried into each
// aggregate call.
reporting::ReportGroup group(const QString &field)
{
    reporting::ReportGroup g;
    g.name = u"grp"_s + field;
    g.field = field;
    return g;
}

// The day line of a group over Datum: date, day name and the row count.
BandWriter dayLine(reporting::ReportGroup &days, const QString &dayName, const QString &countName)
{
    // The day prints as a footer, after its rows, because its count and sums are complete only
    // then. The writer is returned so the caller can add its own columns to the same band.
    BandWriter line(days.footer, u"GroupFooterDatum"_s, 5);
    line.field(u"Datum"_s, 10, 24, 0, day).name = u"ppDBText276"_s;
    line.field(u"calcDen"_s, 34, 10).name = dayName;
    line.aggregate(countName, AggregateKind::Count, {}, u"grpDatum"_s, 100, 20);
    return line;
}

ReportLayout workers()
{
    ReportLayout layout =
        framed(u"rPlanPrac"_s, PlanResourceLayouts::tr("Plán využití lidských zdrojů"));
    auto worker = group(u"OsobniCislo"_s);
    BandWriter header(worker.header, u"GroupHeaderOsobniCislo"_s, 12);
    header.label(u"lblOsobniCislo"_s, PlanResourceLayouts::tr("Osobní č."), 0, 20, 1, true);
    header.field(u"OsobniCislo"_s, 20, 20, 1).font.bold = true;
    header.label(u"lblJmeno"_s, PlanResourceLayouts::tr("Jméno, příjmení"), 45, 30, 1, true);
    // The name has no field of its own: attachWorkers() has it put together from JmenoLookUp and
    // PrijmeniLookUp under this element name.
    header.value(u"ppVariable7"_s, 75, 60, 1, {}, Qt::AlignLeft | Qt::AlignVCenter).font.bold =
        true;
    header.label(u"lblClovHod"_s, PlanResourceLayouts::tr("ČlovHod"), 60, 20, 6.5, true).alignment =
        BandWriter::right;
    header.label(u"lblPocet"_s, PlanResourceLayouts::tr("Počet údržeb"), 100, 20, 6.5, true)
        .alignment = BandWriter::right;
    header.rule(11.5, 0, 150);
    BandWriter footer(worker.footer, u"GroupFooterOsobniCislo"_s, 8);
    footer.rule(0.5, 0, 150);
    footer.label(u"lblCelkem"_s, PlanResourceLayouts::tr("Celkem :"), 10, 24, 1, true);
    footer
        .aggregate(u"sumPracHodiny"_s, AggregateKind::Sum, u"Hodiny"_s, u"grpOsobniCislo"_s, 60, 20,
                   1, hours)
        .font.bold = true;
    footer.aggregate(u"cntPrac"_s, AggregateKind::Count, {}, u"grpOsobniCislo"_s, 100, 20, 1)
        .font.bold = true;
    auto days = group(u"Datum"_s);
    BandWriter line = dayLine(days, u"ppDBText291"_s, u"cntPracDen"_s);
    line.aggregate(u"ppDBCalc16"_s, AggregateKind::Sum, u"Hodiny"_s, u"grpDatum"_s, 60, 20, 0,
                   hours);
    // Hidden in the layout; the handler of ppDBCalc16 in attachWorkers() shows it on the days that
    // exceed a work day.
    line.label(u"ppLvicehodin"_s, PlanResourceLayouts::tr("více jak 8 hod!"), 125, 40).visible =
        false;
    // The groups are moved into the layout only after their bands are filled, since the writers
    // were set up on the local objects. The outer group goes in first, the days within it second.
    layout.groups.push_back(std::move(worker));
    layout.groups.push_back(std::move(days));
    return layout;
}

// The material's warning pair: the caption and the stock quantity.
void stockWarning(BandWriter &band, const QString &label, const QString &stock, double y)
{
    // Both parts start hidden and are switched on together by the need's handler in
    // attachMaterial(). The names come in as parameters because the two material layouts use
    // different ones, and the same pair has to be passed to attachMaterial().
    reporting::ReportElement &caption = band.label(
        label, PlanResourceLayouts::tr("Množství na skladu nestačí! Stav na skladu : "), 10, 80, y);
    caption.color = overloadRed;
    caption.visible = false;
    reporting::ReportElement &value =
        band.field(u"MnozstviMatLookUp"_s, 90, 25, y, quantity, BandWriter::right);
    value.name = stock;
    value.color = overloadRed;
    value.visible = false;
}

ReportLayout material()
{
    // The layout takes the key that templateKey() gives for this need, while the other four take
    // their reportName().
    ReportLayout layout = framed(u"PlanMat"_s, PlanResourceLayouts::tr("Plán materiálové potřeby"));
    auto item = group(u"KodMat"_s);
    BandWriter header(item.header, u"GroupHeaderKodMat"_s, 12);
    header.label(u"lblKod"_s, PlanResourceLayouts::tr("Kód"), 0, 10, 1, true);
    header.field(u"KodMat"_s, 10, 30, 1).font.bold = true;
    header.label(u"lblNazevMat"_s, PlanResourceLayouts::tr("Název materiálu"), 42, 30, 1, true);
    header.field(u"NazevMatLookUp"_s, 72, 100, 1).font.bold = true;
    header.label(u"lblPotreba"_s, PlanResourceLayouts::tr("Celkem potřeba"), 50, 30, 6.5, true)
        .alignment = BandWriter::right;
    header.label(u"lblPocet"_s, PlanResourceLayouts::tr("Počet údržeb"), 90, 30, 6.5, true)
        .alignment = BandWriter::right;
    header.label(u"lblStav"_s, PlanResourceLayouts::tr("Stav na skladu"), 130, 30, 6.5, true)
        .alignment = BandWriter::right;
    header.rule(11.5);
    BandWriter footer(item.footer, u"GroupFooterKodMat"_s, 13);
    footer.rule(0.5);
    footer.label(u"lblCelkem"_s, PlanResourceLayouts::tr("Celkem :"), 10, 24, 1, true);
    footer
        .aggregate(u"ppDBCalc41"_s, AggregateKind::Sum, u"Mnozstvi"_s, u"grpKodMat"_s, 50, 30, 1,
                   quantity)
        .font.bold = true;
    footer.aggregate(u"cntMat"_s, AggregateKind::Count, {}, u"grpKodMat"_s, 90, 30, 1).font.bold =
        true;
    // The stock repeats on each row of the material, so it is taken as a maximum: a stock of 10
    // over three rows shows 10, where a sum would show 30.
    footer.aggregate(u"ppDBCalc77"_s, AggregateKind::Max, u"MnozstviMatLookUp"_s, u"grpKodMat"_s,
                     130, 30, 1, quantity);
    // Left empty here; attachMaterial() writes the material's cost into it and adds that to the
    // total in ppVariable33.
    footer.value(u"ppVariable32"_s, 160, 30, 1);
    stockWarning(footer, u"ppLnestacimnozstvi"_s, u"ppDBmnozstviNaSkladu"_s, 7);
    auto days = group(u"Datum"_s);
    BandWriter line = dayLine(days, u"ppDBText292"_s, u"cntMatDen"_s);
    // back() is the count that dayLine() has just added last. It moves from 100 to 90 to stand
    // under this layout's count column, and this has to happen before the next aggregate is
    // appended, or that one would move instead.
    line.band().elements.back().rect.moveLeft(90);
    line.aggregate(u"sumMatDen"_s, AggregateKind::Sum, u"Mnozstvi"_s, u"grpDatum"_s, 50, 30, 0,
                   quantity);
    layout.groups.push_back(std::move(item));
    layout.groups.push_back(std::move(days));
    BandWriter summary(layout.summary, u"Summary"_s, 8);
    summary.rule(0.5);
    summary.label(u"lblSum"_s, PlanResourceLayouts::tr("Sum :"), 130, 20, 2, true);
    summary.value(u"ppVariable33"_s, 150, 40, 2).font.bold = true;
    return layout;
}

ReportLayout materialSummary()
{
    ReportLayout layout =
        framed(u"rPlanMatSum"_s, PlanResourceLayouts::tr("Plán materiálové potřeby - sumář"));
    BandWriter pageFooter(layout.pageFooter, layout.pageFooter.name, 14);
    // The frame's own footer elements go down by 6 to clear a line for the sum at the top. The
    // loop runs before the sum is added, otherwise the sum would be shifted along with them.
    for (reporting::ReportElement &e : layout.pageFooter.elements)
        e.rect.moveTop(e.rect.top() + 6);
    pageFooter.label(u"lblSum"_s, PlanResourceLayouts::tr("Sum :"), 130, 20, 0, true);
    pageFooter.value(u"ppVariable36"_s, 150, 40, 0).font.bold = true;
    // The header band gets a name but no elements: all that is printed of a material stands in the
    // group footer, where its totals are known. There is no day group, so a material takes one
    // block whatever the number of days.
    auto item = group(u"KodMat"_s);
    item.header.name = u"GroupHeaderKodMat"_s;
    BandWriter footer(item.footer, u"GroupFooterKodMat"_s, 18);
    footer.label(u"lblKod"_s, PlanResourceLayouts::tr("Kód"), 0, 10, 1, true);
    footer.field(u"KodMat"_s, 10, 30, 1).font.bold = true;
    footer.label(u"lblNazevMat"_s, PlanResourceLayouts::tr("Název materiálu"), 42, 30, 1, true);
    footer.field(u"NazevMatLookUp"_s, 72, 100, 1).font.bold = true;
    footer.label(u"lblPotreba"_s, PlanResourceLayouts::tr("Celkem potřeba:"), 10, 30, 6);
    footer.aggregate(u"ppDBCalc86"_s, AggregateKind::Sum, u"Mnozstvi"_s, u"grpKodMat"_s, 40, 25, 6,
                     quantity);
    footer.label(u"lblPocet"_s, PlanResourceLayouts::tr("Počet údržeb:"), 70, 25, 6);
    footer.aggregate(u"ppDBCalc87"_s, AggregateKind::Count, {}, u"grpKodMat"_s, 95, 15, 6);
    footer.label(u"lblStav"_s, PlanResourceLayouts::tr("Stav na skladu:"), 115, 28, 6);
    footer.field(u"MnozstviMatLookUp"_s, 143, 22, 6, quantity, BandWriter::right);
    footer.value(u"ppVariable37"_s, 160, 30, 6);
    // The names end in 2 to match the ones attach() passes for MaterialSummary; the pair stands
    // below the figures, at 11.5, and leaves its space blank when the stock suffices.
    stockWarning(footer, u"ppLnestacimnozstvi2"_s, u"ppDBmnozstviNaSkladu2"_s, 11.5);
    footer.rule(17.5);
    layout.groups.push_back(std::move(item));
    return layout;
}

ReportLayout professions()
{
    ReportLayout layout = framed(u"rPlanProfs"_s, PlanResourceLayouts::tr("Plán využití profesí"));
    auto profession = group(u"KodProfs"_s);
    BandWriter header(profession.header, u"GroupHeaderKodProfs"_s, 18);
    header.label(u"lblKod"_s, PlanResourceLayouts::tr("Kód"), 0, 10, 1, true);
    header.field(u"KodProfs"_s, 10, 15, 1).font.bold = true;
    header.label(u"lblProfese"_s, PlanResourceLayouts::tr("Profese"), 27, 15, 1, true);
    header.field(u"NazevProfeseLookUp"_s, 42, 60, 1).font.bold = true;
    header.label(u"lblPocetLidi"_s, PlanResourceLayouts::tr("pracovníků v databázi"), 0, 40, 6);
    // This and the capacity beside it are filled from PocetLidi by attachProfessions(), once the
    // group header's handler has stored the number.
    header.value(u"ppvPocetLidi"_s, 40, 12, 6, u"0"_s);
    header.label(u"lblKapacita"_s, PlanResourceLayouts::tr("možná kapacita ČlovHodin"), 60, 45, 6);
    header.value(u"ppvKapacita"_s, 105, 15, 6, hours);
    // Small captions side by side over the day line's columns.
    for (const auto &[name, text, x, w] :
         {std::tuple{u"lblMaxLidi"_s, PlanResourceLayouts::tr("Max. současně potřebných lidí"),
                     30.0, 37.0},
          std::tuple{u"lblPocet"_s, PlanResourceLayouts::tr("Počet údržeb"), 68.0, 21.0},
          std::tuple{u"lblNaplanovano"_s, PlanResourceLayouts::tr("Naplánováno ČlovHodin"), 90.0,
                     34.0}})
        header.label(name, text, x, w, 12, true).font.pointSize = 7;
    header.rule(17.5);
    BandWriter footer(profession.footer, u"GroupFooterKodProfs"_s, 13);
    footer.rule(0.5);
    footer.label(u"lblCelkemDni"_s, PlanResourceLayouts::tr("Celkem dní :"), 0, 22, 1, true);
    // The values in this footer rest on the day lines printed before it: the number of days, the
    // capacity over those days, its difference from the planned hours and the cost.
    footer.value(u"ppvCelkemDni"_s, 22, 12, 1, u"0"_s);
    footer.aggregate(u"cntProfs"_s, AggregateKind::Count, {}, u"grpKodProfs"_s, 80, 20, 1);
    footer
        .aggregate(u"ppDBCalc62"_s, AggregateKind::Sum, u"Hodiny"_s, u"grpKodProfs"_s, 102, 20, 1,
                   hours)
        .font.bold = true;
    footer.label(u"lblCisKapacita"_s, PlanResourceLayouts::tr("číselníková kapacita :"), 0, 40, 7);
    footer.value(u"ppvSumaCisKapacity"_s, 40, 20, 7, hours);
    footer.label(u"lblRozdil"_s, PlanResourceLayouts::tr("rozdíl :"), 64, 16, 7);
    footer.value(u"ppvRozdil"_s, 80, 20, 7, hours);
    footer.value(u"pSumKc"_s, 160, 30, 7);
    auto days = group(u"Datum"_s);
    BandWriter line(days.footer, u"GroupFooterDatum"_s, 5);
    line.field(u"Datum"_s, 0, 22, 0, day).name = u"ppDBText276"_s;
    line.field(u"calcDen"_s, 22, 10).name = u"ppDBText293"_s;
    // The largest PocPrac among the day's rows, not their sum. The day handler compares it with
    // the number of workers holding the profession and turns it red when it is higher.
    line.aggregate(u"ppvMaxLidi"_s, AggregateKind::Max, u"PocPrac"_s, u"grpDatum"_s, 44, 20, 0,
                   u"0"_s);
    line.aggregate(u"cntProfsDen"_s, AggregateKind::Count, {}, u"grpDatum"_s, 80, 20);
    line.aggregate(u"ppDBCalc65"_s, AggregateKind::Sum, u"Hodiny"_s, u"grpDatum"_s, 102, 20, 0,
                   hours);
    // The chart: the capacity used, then the free capacity or the overload.
    reporting::ReportElement &used = line.label(u"barVyuzito"_s, {}, 124, 18);
    used.background = usedSilver;
    used.alignment = BandWriter::right;
    reporting::ReportElement &rest = line.label(u"barZbytek"_s, {}, 142, 18);
    rest.alignment = BandWriter::right;
    line.value(u"pCelkemKc"_s, 160, 30);
    layout.groups.push_back(std::move(profession));
    layout.groups.push_back(std::move(days));
    BandWriter summary(layout.summary, u"Summary"_s, 8);
    summary.rule(0.5);
    summary.label(u"lblSum"_s, PlanResourceLayouts::tr("Sum :"), 130, 20, 2, true);
    summary.value(u"ppVariable30"_s, 150, 40, 2).font.bold = true;
    return layout;
}

ReportLayout professionsSummary()
{
    ReportLayout layout =
        framed(u"rPlanProfsSum"_s, PlanResourceLayouts::tr("Plán využití profesí - sumář"));
    BandWriter header(layout.pageHeader, layout.pageHeader.name, layout.pageHeader.height + 7);
    // The writer was given the frame's height plus 7, so taking 7 off again yields the old bottom
    // edge: a header of 20 becomes 27 and the captions start at 20, below the frame's elements.
    const double top = layout.pageHeader.height - 7;
    const std::pair<QString, double> captions[] = {{PlanResourceLayouts::tr("Kód"), 0},
                                                   {PlanResourceLayouts::tr("Profese"), 15},
                                                   {PlanResourceLayouts::tr("Pracovníků"), 75},
                                                   {PlanResourceLayouts::tr("ČlovHod"), 100},
                                                   {PlanResourceLayouts::tr("Počet údržeb"), 125}};
    for (const auto &[text, x] : captions)
        header.label(u"lblSloupec"_s + QString::number(x), text, x, 25, top, true);
    header.rule(top + 5.5);
    auto profession = group(u"KodProfs"_s);
    profession.header.name = u"GroupHeaderKodProfs"_s;
    BandWriter footer(profession.footer, u"GroupFooterKodProfs"_s, 5);
    footer.field(u"KodProfs"_s, 0, 15);
    footer.field(u"NazevProfeseLookUp"_s, 15, 60);
    // Here PocPrac is summed over all rows of the profession: three jobs of 2 workers each show 6,
    // while the detailed layout shows the day's maximum, 2.
    footer.aggregate(u"sumPocPrac"_s, AggregateKind::Sum, u"PocPrac"_s, u"grpKodProfs"_s, 75, 20, 0,
                     u"0"_s);
    footer.aggregate(u"ppDBCalc71"_s, AggregateKind::Sum, u"Hodiny"_s, u"grpKodProfs"_s, 100, 20, 0,
                     hours);
    footer.aggregate(u"cntProfs"_s, AggregateKind::Count, {}, u"grpKodProfs"_s, 125, 20);
    footer.value(u"ppVariable29"_s, 150, 40);
    layout.groups.push_back(std::move(profession));
    BandWriter summary(layout.summary, u"Summary"_s, 8);
    summary.rule(0.5);
    summary.label(u"lblSum"_s, PlanResourceLayouts::tr("Sum :"), 130, 20, 2, true);
    summary.value(u"ppVariable31"_s, 150, 40, 2).font.bold = true;
    return layout;
}

// Running money totals that start again with each pass of a print.
struct Totals
{
    // Cost of the current profession; set to zero at its group header.
    Money group;
    // Cost over the whole print; set to zero at the Title band.
    Money all;
    // Day footers handled so far in the current profession.
    int days = 0;
    // PocetLidi of the current profession, from which the daily capacity is worked out.
    int workers = 0;
};

// Takes a function rather than an amount, because the total is still zero when the handler is
// registered. It is called when the element is about to print and gives the sum reached by then.
void setMoney(reporting::Report &report, const QString &element, std::function<Money()> value)
{
    report.events.beforeElement.insert(
        element, [value](BandPrint &, ElementPrint &e) { e.text = moneyText(value()); });
}

void attachWorkers(reporting::Report &report)
{
    reporting::PrintPatterns::personName(report, u"ppVariable7"_s, u"JmenoLookUp"_s,
                                         u"PrijmeniLookUp"_s);
    reporting::PrintPatterns::weekendEmphasis(report, u"ppDBText291"_s, u"Datum"_s);
    // The warning and the colour are both set on each day, in either direction, so a day within
    // the limit does not depend on what the day before left behind.
    report.events.beforeElement.insert(u"ppDBCalc16"_s, [](BandPrint &band, ElementPrint &e) {
        const bool over = PlanBandRules::overWorkDay(e.value.toDouble());
        band.element(u"ppLvicehodin"_s).visible = over;
        e.color = over ? overloadRed : windowText;
    });
}

// Serves both material layouts; the parameters are the names of the elements in the layout at
// hand. need must be the aggregate with the summed quantity, since the shortage test and the cost
// both read its value.
void attachMaterial(reporting::Report &report, const QString &need, const QString &label,
                    const QString &stock, const QString &cost, const QString &total)
{
    // The handlers run long after this function has returned, so they hold the totals through a
    // shared pointer; a local captured by reference would be gone.
    auto totals = std::make_shared<Totals>();
    // Without the reset at the title, a second pass over the same report would add its costs to
    // those of the first.
    chainBand(report, u"Title"_s, [totals](BandPrint &) { *totals = {}; });
    // Compares the whole group's need with the stock of the current row. Caption and quantity
    // follow the same result, so they appear or stay hidden together.
    report.events.beforeElement.insert(need, [label, stock](BandPrint &band, ElementPrint &e) {
        const bool shortOf = PlanBandRules::stockShort(
            e.value.toDouble(), band.value(u"MnozstviMatLookUp"_s).toDouble());
        band.element(label).visible = shortOf;
        band.element(stock).visible = shortOf;
    });
    // Cost is need times unit price: 3 pieces at 12.50 give 37.50, and a total of 100.00 becomes
    // 137.50. The handler prints the amount and also adds it to the total, so it has to run once
    // per material; a second call would count the material twice.
    report.events.beforeElement.insert(cost, [totals, need](BandPrint &band, ElementPrint &e) {
        const Money money = Money::product(band.element(need).value.toDouble(),
                                           moneyOf(band.value(u"CenaMatLookUp"_s)));
        totals->all += money;
        e.text = moneyText(money);
    });
    // In a summary the whole sum; in a page footer the sum so far.
    setMoney(report, total, [totals] { return totals->all; });
}

// The handlers depend on the order of bands: Title clears everything, the profession's header
// loads its workers, each day's footer adds to the sums, and the profession's footer and the
// summary read them.
void attachProfessions(reporting::Report &report)
{
    reporting::PrintPatterns::weekendEmphasis(report, u"ppDBText293"_s, u"Datum"_s);
    auto totals = std::make_shared<Totals>();
    chainBand(report, u"Title"_s, [totals](BandPrint &) { *totals = {}; });
    // A function, not a number: the workers change with each profession, so the capacity is worked
    // out anew at each call.
    const auto capacity = [totals] { return PlanBandRules::dailyCapacity(totals->workers); };
    // Starts a profession: days and group go back to zero while all carries on. PocetLidi comes
    // from ProfessionWorkersData, so the report has to read its rows through that class.
    chainBand(report, u"GroupHeaderKodProfs"_s, [totals](BandPrint &band) {
        totals->workers = band.value(u"PocetLidi"_s).toInt();
        totals->days = 0;
        totals->group = {};
    });
    report.events.beforeElement.insert(
        u"ppvPocetLidi"_s, [totals](BandPrint &, ElementPrint &e) { e.value = totals->workers; });
    report.events.beforeElement.insert(u"ppvKapacita"_s, [capacity](BandPrint &, ElementPrint &e) {
        e.text = number(capacity());
    });
    // Handles the day as a whole band because several of its elements depend on one another:
    // planned hours against capacity decide the numbers and colours of both chart cells and the
    // colour of the date.
    chainBand(report, u"GroupFooterDatum"_s, [totals, capacity](BandPrint &band) {
        const double planned = band.element(u"ppDBCalc65"_s).value.toDouble();
        const auto bars = PlanBandRules::capacityBars(planned, capacity());
        ElementPrint &used = band.element(u"barVyuzito"_s);
        used.text = number(bars.used);
        ElementPrint &rest = band.element(u"barZbytek"_s);
        rest.text = number(bars.rest);
        rest.background = bars.overload ? overloadRed : freeLime;
        rest.color = bars.overload ? QColor(Qt::white) : windowText;
        band.element(u"ppDBText276"_s).color = bars.overload ? overloadRed : windowText;
        ElementPrint &most = band.element(u"ppvMaxLidi"_s);
        // Checks heads, apart from the hours: with 2 workers in the profession, a job that needs 3
        // is red even if the day's hours fit the capacity.
        most.color = most.value.toInt() > totals->workers ? overloadRed : windowText;
        // Planned hours times the profession's hourly rate: 20 hours at 300 give 6000. The same
        // amount goes into the day's cell, the profession's sum and the grand total, so the
        // printed sums agree with the day lines.
        const Money cost = Money::product(planned, moneyOf(band.value(u"HodSazbaLookUp"_s)));
        band.element(u"pCelkemKc"_s).text = moneyText(cost);
        totals->group += cost;
        totals->all += cost;
        // Counts days that have rows, as a day without any has no footer. The capacity in the
        // profession's footer therefore covers the planned days, not the calendar days of the
        // period.
        ++totals->days;
    });
    report.events.beforeElement.insert(
        u"ppvCelkemDni"_s, [totals](BandPrint &, ElementPrint &e) { e.value = totals->days; });
    // Days times daily capacity: 3 planned days at a capacity of 16 hours give 48.
    report.events.beforeElement.insert(u"ppvSumaCisKapacity"_s,
                                       [totals, capacity](BandPrint &, ElementPrint &e) {
                                           e.text = number(totals->days * capacity());
                                       });
    // Capacity of those days less the planned hours: 48 against 40 planned gives 8 to spare,
    // against 50 it gives -2. A negative number means the profession is overbooked across the
    // planned days.
    report.events.beforeElement.insert(
        u"ppvRozdil"_s, [totals, capacity](BandPrint &band, ElementPrint &e) {
            e.text =
                number(totals->days * capacity() - band.element(u"ppDBCalc62"_s).value.toDouble());
        });
    // The first sum belongs to the profession's footer and the second to the summary band; both
    // are filled by the day handler above, so neither handler here may add to them.
    setMoney(report, u"pSumKc"_s, [totals] { return totals->group; });
    setMoney(report, u"ppVariable30"_s, [totals] { return totals->all; });
}

// Needs no worker counts or day handlers, as this layout has no day lines. The cost comes from the
// profession's summed hours in one step.
void attachProfessionsSummary(reporting::Report &report)
{
    auto totals = std::make_shared<Totals>();
    chainBand(report, u"Title"_s, [totals](BandPrint &) { *totals = {}; });
    report.events.beforeElement.insert(
        u"ppVariable29"_s, [totals](BandPrint &band, ElementPrint &e) {
            // Uses the rate of the row current at the group's footer for all the hours: 40 hours
            // at 300 give 12000. As with the material, printing the element is what adds to the
            // total, so it has to run once per profession.
            const Money cost = Money::product(band.element(u"ppDBCalc71"_s).value.toDouble(),
                                              moneyOf(band.value(u"HodSazbaLookUp"_s)));
            totals->all += cost;
            e.text = moneyText(cost);
        });
    setMoney(report, u"ppVariable31"_s, [totals] { return totals->all; });
}

} // namespace

QString PlanResourceLayouts::reportName(Need need)
{
    switch (need) {
    case Need::Workers: return u"rPlanPrac"_s;
    case Need::Material: return u"rPlanMat"_s;
    case Need::MaterialSummary: return u"rPlanMatSum"_s;
    case Need::Professions: return u"rPlanProfs"_s;
    case Need::ProfessionsSummary: return u"rPlanProfsSum"_s;
    }
    // Reached only by a value outside the enum. A new Need has to be added to this switch, to
    // layout() and to attach().
    return {};
}

QString PlanResourceLayouts::templateKey(Need need)
{
    return need == Need::Material ? u"PlanMat"_s : QString();
}

reporting::ReportLayout PlanResourceLayouts::layout(Need need)
{
    switch (need) {
    case Need::Workers: return workers();
    case Need::Material: return material();
    case Need::MaterialSummary: return materialSummary();
    case Need::Professions: return professions();
    case Need::ProfessionsSummary: return professionsSummary();
    }
    return {};
}

// Expects a report whose layout uses the element names from layout(need), since the handlers are
// registered under those names. Each call creates fresh handlers and totals, so it is meant to run
// once for a report set up for printing.
void PlanResourceLayouts::attach(reporting::Report &report, Need need,
                                 const reporting::PrintState &state)
{
    reporting::PrintPatterns::periodCaption(report, state);
    switch (need) {
    case Need::Workers: attachWorkers(report); break;
    case Need::Material:
        // The weekend emphasis is set here and not in attachMaterial(), because the summary layout
        // shares that function but has no day line to emphasise.
        reporting::PrintPatterns::weekendEmphasis(report, u"ppDBText292"_s, u"Datum"_s);
        attachMaterial(report, u"ppDBCalc41"_s, u"ppLnestacimnozstvi"_s, u"ppDBmnozstviNaSkladu"_s,
                       u"ppVariable32"_s, u"ppVariable33"_s);
        break;
    case Need::MaterialSummary:
        // ppVariable36 stands in the page footer, so the shared total shows as a running sum: with
        // 100.00 on the first page and 50.00 on the second, the pages read 100.00 and 150.00.
        attachMaterial(report, u"ppDBCalc86"_s, u"ppLnestacimnozstvi2"_s,
                       u"ppDBmnozstviNaSkladu2"_s, u"ppVariable37"_s, u"ppVariable36"_s);
        break;
    case Need::Professions: attachProfessions(report); break;
    case Need::ProfessionsSummary: attachProfessionsSummary(report); break;
    }
}

// Keeps a reference to the rows, which have to outlive this object; moving through this object
// moves them.
ProfessionWorkersData::ProfessionWorkersData(reporting::ReportData &rows,
                                             core::db::Connection &connection)
    : m_rows(rows)
{
    // The counts are read once, here, so value() needs no query per row. Workers assigned to a
    // profession later do not show until a new object is made.
    QSqlQuery counts = connection.exec(
        u"SELECT KodProfs, COUNT(*) FROM Pracovnici WHERE KodProfs IS NOT NULL GROUP BY KodProfs"_s);
    while (counts.next())
        m_workers.insert(counts.value(0).toString(), counts.value(1).toInt());
}

QVariant ProfessionWorkersData::value(const QString &field) const
{
    // The field name is matched without regard to case, but the profession's code is looked up as
    // exact text. A code with 4 workers gives 4; a code no worker has, or an empty one on the row,
    // is not in the hash and gives 0.
    if (field.compare(u"PocetLidi"_s, Qt::CaseInsensitive) == 0)
        return m_workers.value(m_rows.value(u"KodProfs"_s).toString());
    return m_rows.value(field);
}

QString ProfessionWorkersData::displayText(const QString &field, const QString &format) const
{
    // The count bypasses the format and prints as a plain whole number. It has to be caught here
    // as well, since the wrapped rows are not given this field.
    if (field.compare(u"PocetLidi"_s, Qt::CaseInsensitive) == 0)
        return QString::number(value(field).toInt());
    return m_rows.displayText(field, format);
}

} // namespace maintenance::planprints
