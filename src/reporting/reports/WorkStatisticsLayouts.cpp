/*
 * Fills the bands of four statistics reports from one shared scheme: an outer group, an inner
 * group per day, and sums with counts in the footers. addBands picks the report by name and hands
 * addPerDay a Figures with the fields, the day caption and two switches; the report with records
 * then changes the detail band that addPerDay has set up. attachRules works later on the built
 * report and recognises the worker reports by an element in their layout.
 */
#include "reporting/reports/WorkStatisticsLayouts.h"

#include "reporting/reports/LayoutTexts.h"

#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintPatterns.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using namespace elements;

const QString hours = u",0.00"_s;
const QString day = u"dd.mm.yyyy"_s;

QString tr(const char *text)
{
    // The context is the class's own name, so this free function and the tr of the class, which
    // addBands uses, name the same translation context.
    return layoutText("reporting::WorkStatisticsLayouts", text);
}

// What one of the statistics groups by and sums.
struct Figures
{
    QString outerField;     // OsobniCislo, KodProfs, KodMat
    QString quantity;       // Hodiny or Mnozstvi
    // Callers only mark this text for translation with QT_TR_NOOP; addPerDay translates it when it
    // builds the footer.
    const char *dayCaption; // "Celkem hodin :", "Celkem spotřeba :"
    bool dayHeader = false; // the day's date above its rows too
    // False leaves out the closing band with the sums of the whole report, as rUdrPrac2 and
    // rUdrMat do.
    bool summary = true;
};

// The group name sets what is summed: addPerDay passes the outer group's name, the day group's
// name, or an empty one for the sums of the whole report.
ReportElement quantityTotal(const QString &name, const Figures &figures, const QString &group,
                            double y)
{
    ReportElement total =
        aggregate(name, AggregateKind::Sum, figures.quantity, group, QRectF(100, y, 25, 5), true);
    total.displayFormat = hours;
    return total;
}

// Counts records instead of adding up a field, hence the empty field name. The group works as in
// quantityTotal.
ReportElement rowCount(const QString &name, const QString &group, double y)
{
    return aggregate(name, AggregateKind::Count, {}, group, QRectF(160, y, 15, 5), true);
}

// An outer group per worker, profession or material with a footer of its
// sums, an inner group per day with the day's sums, and the report's sums.
void addPerDay(ReportLayout &layout, const Figures &figures, std::vector<ReportElement> header)
{
    ReportGroup outer;
    // The name follows from the field, so OsobniCislo gives grpOsobniCislo. It has to be set
    // before the footer is built, because the sums there refer to the group by this name.
    outer.name = u"grp"_s + figures.outerField;
    outer.field = figures.outerField;
    outer.header.name = figures.outerField + u"Header"_s;
    outer.header.height = 7;
    outer.header.elements = std::move(header);
    outer.footer.name = figures.outerField + u"Footer"_s;
    outer.footer.height = 8;
    outer.footer.elements = {
        horizontalRule(0.5), label(u"lblCelkem"_s, tr("Celkem :"), QRectF(60, 1.5, 35, 5), true),
        quantityTotal(u"sumCelkem"_s, figures, outer.name, 1.5),
        label(u"lblPocetUdrzeb"_s, tr("Počet údržeb :"), QRectF(130, 1.5, 30, 5), true),
        rowCount(u"cntCelkem"_s, outer.name, 1.5)};

    ReportGroup days;
    days.name = u"grpDatum"_s;
    days.field = u"Datum"_s;
    // Without this switch the day group gets no header elements. The date stands in the day's
    // footer in both cases.
    if (figures.dayHeader) {
        days.header.name = u"DatumHeader"_s;
        days.header.height = 6;
        days.header.elements = {formatted(u"fldDatumHlavicka"_s, u"Datum"_s, QRectF(10, 0.5, 25, 5),
                                          day, Qt::AlignLeft | Qt::AlignVCenter)};
    }
    days.footer.name = u"DatumFooter"_s;
    days.footer.height = 6;
    days.footer.elements = {
        formatted(u"fldDatum"_s, u"Datum"_s, QRectF(10, 0.5, 25, 5), day,
                  Qt::AlignLeft | Qt::AlignVCenter),
        label(u"lblCelkemDen"_s, tr(figures.dayCaption), QRectF(60, 0.5, 35, 5)),
        quantityTotal(u"sumDen"_s, figures, days.name, 0.5),
        label(u"lblPocetDen"_s, tr("Počet údržeb :"), QRectF(130, 0.5, 30, 5)),
        rowCount(u"cntDen"_s, days.name, 0.5)};
    // The outer group comes first and the days lie inside it, matching the index order such as
    // OsobniCislo;Datum that the hour prints set on their list. The groups are copied here, so a
    // later change to outer or days would not reach the layout.
    layout.groups = {outer, days};
    layout.detail.name = u"Detail"_s;
    // The single records are hidden and only the footers show figures. A report that wants its
    // lines must switch the band on after this call, as rUdrPrac2 does.
    layout.detail.visible = false;
    if (figures.summary) {
        layout.summary.name = u"Summary"_s;
        layout.summary.height = 9;
        layout.summary.elements = {
            horizontalRule(0.5),
            label(u"lblCelkemVse"_s, tr("Celkem :"), QRectF(60, 2, 35, 5), true),
            quantityTotal(u"sumVse"_s, figures, {}, 2),
            label(u"lblPocetVse"_s, tr("Počet údržeb :"), QRectF(130, 2, 30, 5), true),
            rowCount(u"cntVse"_s, {}, 2)};
    }
}

// The two worker reports differ here only in the name of the element with the worker's name.
// attachRules looks for exactly these names, so both places must change together.
std::vector<ReportElement> workerHeader(const QString &nameElement)
{
    return {label(u"lblOsobniCislo"_s, tr("Osobní č."), QRectF(0, 1, 20, 5), true),
            field(u"fldOsobniCislo"_s, u"OsobniCislo"_s, QRectF(21, 1, 20, 5), true),
            label(u"lblJmeno"_s, tr("Jméno, příjmení"), QRectF(45, 1, 30, 5), true),
            field(nameElement, u"PrijmeniLookUp"_s, QRectF(76, 1, 90, 5), true)};
}

// The record behind a worker's hours.
std::shared_ptr<SubreportSpec> recordOfHours()
{
    auto spec = std::make_shared<SubreportSpec>();
    // This is the name under which WorkStatisticsPrints hands over the records with setSource; the
    // two must stay equal.
    spec->source = u"PracUdrStat"_s;
    spec->layout = std::make_shared<ReportLayout>();
    ReportBand &line = spec->layout->detail;
    line.name = u"PracUdrStatDetail"_s;
    line.height = 5;
    line.elements = {field(u"fldEvidCisloStroje"_s, u"EvidCisloStroje"_s, QRectF(20, 0, 22, 5)),
                     field(u"fldDruhUdrzby"_s, u"DruhUdrzby"_s, QRectF(43, 0, 25, 5)),
                     field(u"fldNazevStroje"_s, u"NazevStroje"_s, QRectF(69, 0, 50, 5)),
                     field(u"fldTypUdr"_s, u"TypUdr"_s, QRectF(120, 0, 22, 5)),
                     field(u"fldPoznamka"_s, u"Poznamka"_s, QRectF(143, 0, 47, 5))};
    return spec;
}

} // namespace

// Compares the name with the four known reports; for another name it returns before touching the
// layout.
bool WorkStatisticsLayouts::addBands(const QString &report, ReportLayout &layout)
{
    if (report == u"rUdrPrac") {
        addPerDay(layout, {u"OsobniCislo"_s, u"Hodiny"_s, QT_TR_NOOP("Celkem hodin :")},
                  workerHeader(u"ppVariable12"_s));
    } else if (report == u"rUdrPrac2") {
        addPerDay(layout,
                  {u"OsobniCislo"_s, u"Hodiny"_s, QT_TR_NOOP("Celkem hodin :"), true, false},
                  workerHeader(u"ppVariable22"_s));
        // These lines must follow addPerDay, which hides the detail band. The hours sit at the
        // same left edge, 100, as the sums in the footers, so they form one column.
        layout.detail.visible = true;
        layout.detail.height = 5;
        layout.detail.elements = {
            label(u"lblHodin"_s, tr("Hodin :"), QRectF(10, 0, 15, 5)),
            formatted(u"fldHodiny"_s, u"Hodiny"_s, QRectF(100, 0, 25, 5), hours)};
        layout.detail.subreports = {recordOfHours()};
    } else if (report == u"rUdrPrac3") {
        addPerDay(layout, {u"KodProfs"_s, u"Hodiny"_s, QT_TR_NOOP("Celkem hodin :")},
                  {field(u"fldKodProfs"_s, u"KodProfs"_s, QRectF(0, 1, 25, 5), true),
                   label(u"lblProfese"_s, tr("Profese"), QRectF(30, 1, 20, 5), true),
                   field(u"fldNazevProfs"_s, u"ProfsNazevLookUp"_s, QRectF(51, 1, 100, 5), true)});
    } else if (report == u"rUdrMat") {
        addPerDay(layout,
                  {u"KodMat"_s, u"Mnozstvi"_s, QT_TR_NOOP("Celkem spotřeba :"), false, false},
                  {label(u"lblKod"_s, tr("Kód"), QRectF(0, 1, 12, 5), true),
                   field(u"fldKodMat"_s, u"KodMat"_s, QRectF(13, 1, 30, 5), true),
                   label(u"lblNazevMat"_s, tr("Název materiálu"), QRectF(45, 1, 32, 5), true),
                   field(u"fldNazevMat"_s, u"NazevMatLookUp"_s, QRectF(78, 1, 110, 5), true)});
    } else {
        return false;
    }
    return true;
}

// The report name is ignored. The profession and material layouts contain neither element, so
// nothing is attached to them, and each worker report matches one of the two.
void WorkStatisticsLayouts::attachRules(const QString &, Report &printed)
{
    for (const QString &name : {u"ppVariable12"_s, u"ppVariable22"_s})
        if (printed.builtInLayout().element(name))
            PrintPatterns::personName(printed, name, u"JmenoLookUp"_s, u"PrijmeniLookUp"_s);
}

} // namespace reporting
