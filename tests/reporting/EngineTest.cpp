/*
 * Runs the report engine from layout to PDF: small layouts and in-memory rows go into a Report,
 * the PDF is written to a temporary folder, and its words and pages are compared with what the
 * layout should give. The helpers build rows, elements and sub-reports; a test then joins them,
 * sets the data and the named sources, and hooks callbacks in before it prints. Sources are
 * matched to sub-reports, and callbacks to bands and elements, by name, so the strings on both
 * sides must agree. The last tests store layouts as JSON and read them back without printing.
 */
#include "OutsidePrograms.h"
#include "PdfText.h"

#include "core/data/MemDataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Drawing.h"
#include "reporting/engine/LayoutJson.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PdfOutput.h"
#include "reporting/reports/PrintState.h"

#include "core/app/ScriptedPrompt.h"

#include <QPainter>
#include <QTemporaryDir>

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::data::MemDataset;
using core::schema::FieldType;
using reporting::ElementKind;
using reporting::ReportElement;
using reporting::ReportLayout;
using reportingtest::PdfText;

namespace {

// Machines of two cost centres: centre, machine, name, hours.
struct MachineRow
{
    // The four columns serve whatever a test needs: the sub-report tests put parts, people or
    // workshops into name, and "x" into a key column that plays no part there.
    QString centre;
    QString machine;
    QString name;
    double hours;
};

std::unique_ptr<MemDataset> machines(const std::vector<MachineRow> &rows)
{
    auto ds = std::make_unique<MemDataset>(u"Stroje"_s);
    ds->declareField(u"Stredisko"_s, FieldType::String, 10);
    ds->declareField(u"EvidCislo"_s, FieldType::String, 20);
    ds->declareField(u"Nazev"_s, FieldType::String, 60);
    ds->declareField(u"Hodiny"_s, FieldType::Float);
    ds->open();
    for (const MachineRow &r : rows) {
        ds->append();
        ds->field(u"Stredisko"_s) = r.centre;
        ds->field(u"EvidCislo"_s) = r.machine;
        ds->field(u"Nazev"_s) = r.name;
        ds->field(u"Hodiny"_s).setValue(r.hours);
        ds->post();
    }
    // Appending leaves the dataset on the last row; the tests receive it on the first.
    ds->first();
    return ds;
}

// Gives count rows of one centre, with 1.5 hours each. The machine number is padded to four
// digits, M0007, while the name keeps the plain number, Stroj číslo 7.
std::vector<MachineRow> numberedMachines(int count, const QString &centre = u"S1"_s)
{
    std::vector<MachineRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(
            {centre, u"M%1"_s.arg(i, 4, 10, QChar(u'0')), u"Stroj číslo %1"_s.arg(i), 1.5});
    return rows;
}

// Makes a fixed text at the top of its band, 5 high, so the band needs at least that height to
// hold it. Callbacks find it by its name.
ReportElement label(const QString &name, const QString &text, double x, double width = 40)
{
    ReportElement e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.text = text;
    e.rect = QRectF(x, 0, width, 5);
    return e;
}

// Makes an element that prints a field of the current row. Its name is fld plus the field, so two
// of them for the same field in one band would share a name.
ReportElement field(const QString &fieldName, double x, double width = 40,
                    const QString &format = {})
{
    ReportElement e;
    e.kind = ElementKind::Field;
    e.name = u"fld"_s + fieldName;
    e.field = fieldName;
    e.displayFormat = format;
    e.rect = QRectF(x, 0, width, 5);
    return e;
}

// Starts from a field element and turns it into a running value over that field. The value starts
// again with each new group of the given name; an empty group name lets it run over the whole
// report.
ReportElement aggregate(const QString &name, reporting::AggregateKind kind,
                        const QString &fieldName, const QString &group, double x)
{
    ReportElement e = field(fieldName, x, 40, u"0.00"_s);
    e.kind = ElementKind::Aggregate;
    e.name = name;
    e.aggregate = kind;
    e.resetGroup = group;
    return e;
}

// A list of three columns, each given as field, heading, width, format and, for the hours,
// alignment. Several tests take it for its page frame and then replace the detail or add groups.
ReportLayout machineList()
{
    return reporting::ListLayout::build(
        u"SeznamS"_s, u"Seznam strojů"_s,
        {{u"EvidCislo"_s, u"Evid. číslo"_s, 30, {}},
         {u"Nazev"_s, u"Název"_s, 80, {}},
         {u"Hodiny"_s, u"Hodiny"_s, 20, u"0.00"_s, Qt::AlignRight | Qt::AlignVCenter}});
}

class EngineTest : public ::testing::Test
{
protected:
    // Writes the report to a file of its own and returns the path, also when writing failed; the
    // failure is then recorded here and the reading that follows finds no text.
    QString pdf(const reporting::Report &report)
    {
        const QString file = m_dir.filePath(u"r%1.pdf"_s.arg(++m_files));
        QString error;
        EXPECT_TRUE(report.writePdf(file, &error)) << error.toStdString();
        return file;
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(EngineTest, ListPrintsFrameColumnsAndPageXOfY)
{
    // 130 rows are enough for more than two pages, so there are page breaks to check, with
    // headings and numbers on pages after the first.
    const auto ds = machines(numberedMachines(130));
    reporting::DatasetReportData data(*ds);
    reporting::Report report(machineList());
    report.setData(&data);
    // The frame prints the date of printing; a fixed time makes that line the same on every run.
    report.setPrintTime(QDateTime(QDate(2026, 3, 5), QTime(8, 0)));

    // Counted before anything is written, and then compared with the PDF: the total in 1 z N has
    // to be known when the first page prints.
    const int counted = report.pageCount();
    ASSERT_GT(counted, 2);
    const PdfText text(pdf(report));
    EXPECT_EQ(text.pages(), counted);
    const QString first = text.words(1);
    EXPECT_TRUE(first.contains(u"Vyhotoveno : 5.3.2026"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"Seznam strojů"_s));
    EXPECT_TRUE(first.contains(u"Strana: 1 z %1"_s.arg(counted)));
    EXPECT_TRUE(first.contains(u"M0001 Stroj číslo 1 1,50"_s)) << first.toStdString();
    const QString last = text.words(counted);
    EXPECT_TRUE(last.contains(u"Strana: %1 z %1"_s.arg(counted)));
    EXPECT_TRUE(last.contains(u"Evid. číslo Název Hodiny"_s)); // headings on every page
    EXPECT_TRUE(last.contains(u"M0130 Stroj číslo 130"_s));
    // Each row exactly once over all pages.
    EXPECT_EQ(text.words().count(u"Stroj číslo 77 "_s), 1);
}

TEST_F(EngineTest, DatasetKeepsItsRecordAfterPrint)
{
    const auto ds = machines(numberedMachines(10));
    // Positions count from zero, so this is the fifth row, M0005.
    ds->moveTo(4);
    {
        // The inner scope ends the report and its data source before the check, so what counts is
        // the row the caller finds once printing is over and done with.
        reporting::DatasetReportData data(*ds);
        reporting::Report report(machineList());
        report.setData(&data);
        pdf(report);
    }
    EXPECT_EQ(ds->field(u"EvidCislo"_s).asString(), u"M0005"_s);
}

TEST_F(EngineTest, NestedGroupsWithSumsAndPageNumbersPerGroup)
{
    std::vector<MachineRow> rows;
    // The line goes into the machine column, which the inner group reads. The sums are 30 for L1,
    // 30 for L2 and 3 x 2.5 = 7.5 for L9.
    for (int i = 0; i < 60; ++i) // S1: 60 machines over two lines, 1 hour each
        rows.push_back({u"S1"_s, i < 30 ? u"L1"_s : u"L2"_s, u"A%1"_s.arg(i), 1});
    for (int i = 0; i < 3; ++i)
        rows.push_back({u"S2"_s, u"L9"_s, u"B%1"_s.arg(i), 2.5});
    const auto ds = machines(rows);
    reporting::DatasetReportData data(*ds);

    ReportLayout layout = machineList();
    layout.detail.elements = {field(u"Nazev"_s, 10)};
    reporting::ReportGroup centre;
    centre.name = u"grpStredisko"_s;
    centre.field = u"Stredisko"_s;
    // The two flags work together: each centre opens a page, and the numbering starts from 1 on
    // it, with a total that counts the pages of that centre alone.
    centre.newPage = true;
    centre.restartPageNumbers = true;
    centre.header.name = u"hdrStredisko"_s;
    centre.header.height = 6;
    centre.header.elements = {label(u"lblSt"_s, u"Středisko:"_s, 0, 25), field(u"Stredisko"_s, 25)};
    centre.footer.name = u"ftrStredisko"_s;
    centre.footer.height = 6;
    centre.footer.elements = {
        label(u"lblSumSt"_s, u"Celkem středisko"_s, 0),
        aggregate(u"sumSt"_s, reporting::AggregateKind::Sum, u"Hodiny"_s, u"grpStredisko"_s, 40)};
    reporting::ReportGroup line;
    line.name = u"grpLinka"_s;
    // The inner group changes with EvidCislo, which holds L1, L2 and L9 in these rows.
    line.field = u"EvidCislo"_s;
    line.header.name = u"hdrLinka"_s;
    line.header.height = 6;
    line.header.elements = {label(u"lblLi"_s, u"Linka:"_s, 0, 25), field(u"EvidCislo"_s, 25)};
    line.footer.name = u"ftrLinka"_s;
    line.footer.height = 6;
    line.footer.elements = {
        label(u"lblSumLi"_s, u"Celkem linka"_s, 0),
        aggregate(u"sumLi"_s, reporting::AggregateKind::Sum, u"Hodiny"_s, u"grpLinka"_s, 40),
        aggregate(u"cntLi"_s, reporting::AggregateKind::Count, u"Hodiny"_s, u"grpLinka"_s, 90),
        aggregate(u"maxLi"_s, reporting::AggregateKind::Max, u"Hodiny"_s, u"grpLinka"_s, 130)};
    // The order sets the nesting, outer group first: a centre holds its lines, and a line's total
    // prints before that of its centre.
    layout.groups = {centre, line};
    layout.summary.name = u"Summary"_s;
    layout.summary.height = 6;
    layout.summary.elements = {
        label(u"lblSum"_s, u"Celkem"_s, 0),
        aggregate(u"sumAll"_s, reporting::AggregateKind::Sum, u"Hodiny"_s, {}, 40),
        aggregate(u"avgAll"_s, reporting::AggregateKind::Average, u"Hodiny"_s, {}, 90)};
    reporting::Report report(layout);
    report.setData(&data);
    // Footers see the last row of their group, the last group's too.
    report.events.beforeBand.insert(u"ftrStredisko"_s, [](reporting::BandPrint &band) {
        band.element(u"lblSumSt"_s).text = u"Celkem "_s + band.value(u"Stredisko"_s).toString();
    });

    const PdfText text(pdf(report));
    const QString all = text.words();
    // Sum, count and maximum of one line, 30 rows of 1 hour. The count prints as 30 and not 30,00,
    // although aggregate() gives it the format 0.00 like the others.
    EXPECT_TRUE(all.contains(u"Celkem linka 30,00 30 1,00"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"Celkem S1 60,00"_s));
    EXPECT_TRUE(all.contains(u"Celkem linka 7,50 3 2,50"_s));
    EXPECT_TRUE(all.contains(u"Celkem S2 7,50"_s));
    // The average is over rows, not over groups: 60 + 7.5 = 67.5 hours by 63 machines gives 1,07.
    EXPECT_TRUE(all.contains(u"Celkem 67,50 1,07"_s));
    // S2 starts a page of its own whose numbers start again.
    const QString last = text.words(text.pages());
    EXPECT_TRUE(last.startsWith(u"Strana: 1 z 1"_s)) << last.toStdString();
    EXPECT_TRUE(last.contains(u"Středisko: S2"_s));
    EXPECT_FALSE(last.contains(u"S1"_s));
    // S1 takes every page but the last, so its total is one less than the number of pages in the
    // file.
    EXPECT_TRUE(text.words(1).contains(u"Strana: 1 z %1"_s.arg(text.pages() - 1)));
}

TEST_F(EngineTest, KeepTogetherMovesAGroupThatFitsOnANewPage)
{
    // 40 rows of S1, then a group of 20 rows: it does not fit under S1 and moves.
    std::vector<MachineRow> rows = numberedMachines(40, u"S1"_s);
    // The X keeps the second group apart: XM0001 is its first row and can't be found in a row of
    // S1.
    for (const MachineRow &r : numberedMachines(20, u"S2"_s))
        rows.push_back({r.centre, u"X"_s + r.machine, r.name, r.hours});
    const auto ds = machines(rows);
    reporting::DatasetReportData data(*ds);
    ReportLayout layout = machineList();
    reporting::ReportGroup centre;
    centre.name = u"grp"_s;
    centre.field = u"Stredisko"_s;
    centre.header.name = u"hdr"_s;
    centre.header.height = 6;
    centre.header.elements = {field(u"Stredisko"_s, 0)};
    layout.groups = {centre};

    // Both runs need two pages for the 60 rows, and what differs is where the group of S2 starts.
    // Without the flag it begins on page 1 right under S1 and is split; with it, its first row is
    // already on page 2.
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        layout.groups[0].keepTogether = keep;
        reporting::Report report(layout);
        report.setData(&data);
        const PdfText text(pdf(report));
        ASSERT_EQ(text.pages(), 2);
        EXPECT_EQ(text.words(2).contains(u"XM0001"_s), keep);
        EXPECT_EQ(text.words(1).contains(u"XM0001"_s), !keep);
    }
}

TEST_F(EngineTest, SubreportPrintsTheLinkedRowsUnderEachMaster)
{
    const auto master =
        machines({{u"S1"_s, u"M1"_s, u"Lis"_s, 1}, {u"S1"_s, u"M2"_s, u"Pila"_s, 1}});
    // The detail rows are not sorted by machine. The link has to pick out M2's two rows around the
    // one of M1 and print them in the order of the source.
    const auto detail = machines({{u"x"_s, u"M2"_s, u"Pilový list"_s, 2},
                                  {u"x"_s, u"M1"_s, u"Beran"_s, 3},
                                  {u"x"_s, u"M2"_s, u"Motor pily"_s, 4}});
    reporting::DatasetReportData masterData(*master);
    reporting::DatasetReportData detailData(*detail);

    ReportLayout layout;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 6;
    layout.detail.elements = {field(u"EvidCislo"_s, 0, 20), field(u"Nazev"_s, 20)};
    auto sub = std::make_shared<ReportLayout>();
    sub->title.height = 5;
    sub->title.elements = {label(u"lblDily"_s, u"Díly:"_s, 10)};
    sub->detail.height = 5;
    sub->detail.elements = {field(u"Nazev"_s, 20)};
    sub->summary.height = 5;
    // These aggregates have no group, so they run over one printing of the sub-report and start
    // again for the next master: 1 part and 3,00 for M1, then 2 parts and 2 + 4 = 6,00 for M2.
    sub->summary.elements = {
        label(u"lblPocet"_s, u"Počet dílů"_s, 10),
        aggregate(u"cntDily"_s, reporting::AggregateKind::Count, {}, {}, 50),
        aggregate(u"sumDily"_s, reporting::AggregateKind::Sum, u"Hodiny"_s, {}, 80)};
    // Source name, the master's link fields, the detail's link fields, then the layout to print.
    // The name must be the one later passed to setSource.
    layout.detail.subreports = {std::make_shared<reporting::SubreportSpec>(
        reporting::SubreportSpec{u"Dily"_s, u"EvidCislo"_s, u"EvidCislo"_s, sub})};
    reporting::Report report(layout);
    report.setData(&masterData);
    report.setSource(u"Dily"_s, &detailData);

    const QString all = PdfText(pdf(report)).words();
    EXPECT_TRUE(all.contains(
        u"M1 Lis Díly: Beran Počet dílů 1 3,00 M2 Pila Díly: Pilový list Motor pily Počet dílů 2 6,00"_s))
        << all.toStdString();
}

// A sub-report over a source with a title and one field per row.
std::shared_ptr<reporting::SubreportSpec> subList(const QString &source, const QString &title,
                                                  const QString &link, bool printWhenEmpty = false)
{
    auto sub = std::make_shared<ReportLayout>();
    sub->title.height = 5;
    sub->title.elements = {label(u"lbl"_s + source, title, 10)};
    sub->detail.height = 5;
    sub->detail.elements = {field(u"Nazev"_s, 20)};
    // The same field name links both sides. With an empty link nothing is filtered and the whole
    // source prints.
    return std::make_shared<reporting::SubreportSpec>(
        reporting::SubreportSpec{source, link, link, sub, printWhenEmpty});
}

TEST_F(EngineTest, SubreportsPrintInTheirOrderOnDetailGroupFooterAndSummary)
{
    const auto master = machines({{u"S1"_s, u"M1"_s, u"Lis"_s, 1},
                                  {u"S1"_s, u"M2"_s, u"Pila"_s, 1},
                                  {u"S2"_s, u"M3"_s, u"Vrtačka"_s, 1}});
    const auto parts =
        machines({{u"x"_s, u"M2"_s, u"Pilový list"_s, 2}, {u"x"_s, u"M1"_s, u"Beran"_s, 3}});
    const auto people =
        machines({{u"x"_s, u"M1"_s, u"Novák"_s, 0}, {u"x"_s, u"M3"_s, u"Dvořák"_s, 0}});
    const auto centres =
        machines({{u"S1"_s, u"x"_s, u"Lisovna"_s, 0}, {u"S2"_s, u"x"_s, u"Vrtárna"_s, 0}});
    const auto all = machines({{u"x"_s, u"x"_s, u"Konec"_s, 0}});
    reporting::DatasetReportData masterData(*master);
    reporting::DatasetReportData partsData(*parts);
    reporting::DatasetReportData peopleData(*people);
    reporting::DatasetReportData centresData(*centres);
    reporting::DatasetReportData allData(*all);

    ReportLayout layout;
    layout.detail.height = 6;
    layout.detail.elements = {field(u"EvidCislo"_s, 0, 20)};
    // The order in this list is the order on the page: parts before people. M2 has no people and
    // M3 no parts, and those sub-reports leave out their title as well.
    layout.detail.subreports = {subList(u"Dily"_s, u"Díly:"_s, u"EvidCislo"_s),
                                subList(u"Lide"_s, u"Lidé:"_s, u"EvidCislo"_s)};
    reporting::ReportGroup centre;
    centre.name = u"Stredisko"_s;
    centre.field = u"Stredisko"_s;
    centre.footer.height = 5;
    centre.footer.elements = {label(u"lblKonecS"_s, u"Středisko"_s, 0)};
    // The footer of a group links by the centre of the group that just ended, so Lisovna prints
    // after S1's machines and Vrtárna after S2's.
    centre.footer.subreports = {subList(u"Strediska"_s, u"Dílna:"_s, u"Stredisko"_s)};
    layout.groups = {centre};
    layout.summary.height = 5;
    layout.summary.elements = {label(u"lblSouhrn"_s, u"Souhrn"_s, 0)};
    layout.summary.subreports = {subList(u"Vse"_s, u"Vše:"_s, {})};

    reporting::Report report(layout);
    report.setData(&masterData);
    report.setSource(u"Dily"_s, &partsData);
    report.setSource(u"Lide"_s, &peopleData);
    report.setSource(u"Strediska"_s, &centresData);
    report.setSource(u"Vse"_s, &allData);

    const QString text = PdfText(pdf(report)).words();
    // One unbroken text checks the whole order at once, and also that nothing else, such as the
    // title of an empty sub-report, prints in between.
    EXPECT_TRUE(
        text.contains(u"M1 Díly: Beran Lidé: Novák M2 Díly: Pilový list Středisko Dílna: "
                      "Lisovna M3 Lidé: Dvořák Středisko Dílna: Vrtárna Souhrn Vše: Konec"_s))
        << text.toStdString();
}

TEST_F(EngineTest, AnEmptySubreportPrintsItsTitleOnlyWhenAsked)
{
    const auto master = machines({{u"S1"_s, u"M1"_s, u"Lis"_s, 1}});
    const auto none = machines({});
    reporting::DatasetReportData masterData(*master);
    reporting::DatasetReportData noneData(*none);
    for (const bool printWhenEmpty : {false, true}) {
        SCOPED_TRACE(printWhenEmpty);
        ReportLayout layout;
        layout.title.height = 5;
        layout.title.elements = {field(u"EvidCislo"_s, 0, 20)};
        // A title band can carry a sub-report too. It is linked through the first record, M1, for
        // which the source has no rows.
        layout.title.subreports = {
            subList(u"Lide"_s, u"Práci provádí :"_s, u"EvidCislo"_s, printWhenEmpty)};
        reporting::Report report(layout);
        report.setData(&masterData);
        report.setSource(u"Lide"_s, &noneData);
        const QString text = PdfText(pdf(report)).words();
        EXPECT_EQ(text.contains(u"M1 Práci provádí :"_s), printWhenEmpty) << text.toStdString();
        // The band that holds the sub-report prints in both cases; the flag decides about the
        // sub-report alone.
        EXPECT_TRUE(text.contains(u"M1"_s));
    }
}

TEST_F(EngineTest, ABandThatDoesNotFitUnderTheTitleGoesToTheNextPage)
{
    // A form: its first page is the title, its second the detail band.
    const auto master = machines({{u"S1"_s, u"M1"_s, u"Lis"_s, 1}});
    reporting::DatasetReportData data(*master);
    ReportLayout layout;
    // The title leaves 20 of the page's height free. The detail band of 100 can't fit there, and
    // it must move as a whole instead of being cut.
    layout.title.height = layout.page.printableHeight() - 20;
    layout.title.elements = {label(u"lblStrana1"_s, u"První strana"_s, 0)};
    layout.detail.height = 100;
    layout.detail.elements = {label(u"lblStrana2"_s, u"Druhá strana"_s, 0),
                              field(u"EvidCislo"_s, 50, 20)};
    reporting::Report report(layout);
    report.setData(&data);
    const PdfText text(pdf(report));
    ASSERT_EQ(text.pages(), 2);
    EXPECT_TRUE(text.words(1).contains(u"První strana"_s));
    EXPECT_TRUE(text.words(2).contains(u"Druhá strana M1"_s)) << text.words(2).toStdString();
}

TEST_F(EngineTest, CallbacksChangeVisibilityTextAndGrowMemos)
{
    const auto ds = machines(numberedMachines(3));
    reporting::DatasetReportData data(*ds);
    ReportLayout layout;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 5;
    layout.detail.elements = {field(u"EvidCislo"_s, 0, 20), label(u"lblSkryt"_s, u"SKRYTO"_s, 30),
                              label(u"lblVar"_s, {}, 80)};
    ReportElement memo;
    memo.kind = ElementKind::Memo;
    memo.name = u"memo"_s;
    // The memo begins at 5, where the band's own height ends, so the band has to grow even for one
    // line of it.
    memo.rect = QRectF(0, 5, 60, 5);
    memo.alignment = Qt::AlignLeft | Qt::AlignTop;
    layout.detail.elements.push_back(memo);

    reporting::Report report(layout);
    report.setData(&data);
    // Runs before each printing of the band of this name. The visibility is set for every row, to
    // true or to false, so M0001 and M0003 hide the label and the word is found once.
    report.events.beforeBand.insert(u"Detail"_s, [](reporting::BandPrint &band) {
        band.element(u"lblSkryt"_s).visible = band.value(u"EvidCislo"_s).toString() == u"M0002"_s;
    });
    report.events.beforeElement.insert(
        u"lblVar"_s, [](reporting::BandPrint &band, reporting::ElementPrint &e) {
            e.text = u"Var-"_s + band.value(u"EvidCislo"_s).toString();
            e.color = Qt::red;
        });
    // Forty words are far too long for one line of a memo 60 wide, so the text must wrap and the
    // band must grow with it.
    const QString longText = QStringList(40, u"slovo"_s).join(u' ');
    report.events.beforeElement.insert(
        u"memo"_s, [&](reporting::BandPrint &band, reporting::ElementPrint &e) {
            e.text = band.value(u"EvidCislo"_s).toString() == u"M0001"_s ? longText : u"krátký"_s;
        });

    const QString all = PdfText(pdf(report)).words();
    EXPECT_EQ(all.count(u"SKRYTO"_s), 1);
    EXPECT_TRUE(all.contains(u"M0002 SKRYTO Var-M0002"_s)) << all.toStdString();
    EXPECT_EQ(all.count(u"slovo"_s), 40); // the whole memo prints
    // The grown memo pushes the next row below its last line.
    const QString layoutText = PdfText(pdf(report)).text();
    const qsizetype lastWord = layoutText.lastIndexOf(u"slovo"_s);
    EXPECT_LT(lastWord, layoutText.indexOf(u"M0002"_s));
}

// A drawing an element is given as its band prints is drawn on the page, in
// its element's place and proportions: as paths and text, not as a picture of
// pixels (a report of a thousand charts would otherwise carry them all).
TEST_F(EngineTest, ADrawingPrintsOnThePageAsPathsAndText)
{
    const auto ds = machines(numberedMachines(2));
    reporting::DatasetReportData data(*ds);
    ReportLayout layout;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 30;
    ReportElement picture;
    picture.kind = ElementKind::Image;
    picture.name = u"imgChart"_s;
    picture.rect = QRectF(0, 0, 120, 30);
    layout.detail.elements = {picture};

    reporting::Report report(layout);
    report.setData(&data);
    report.events.beforeElement.insert(
        u"imgChart"_s, [](reporting::BandPrint &band, reporting::ElementPrint &e) {
            const QString text = u"Graf-"_s + band.value(u"EvidCislo"_s).toString();
            // The element's value is the drawing itself, not a finished image. The text is
            // captured by value because the drawing keeps the function and can be painted after
            // this callback has returned.
            e.value = QVariant::fromValue(
                reporting::Drawing(QSizeF(40, 20), 10, [text](QPainter &p, const QSizeF &size) {
                    p.fillRect(QRectF(QPointF(0, 0), size), Qt::red);
                    QFont font(u"DejaVu Sans"_s);
                    font.setPixelSize(40);
                    p.setFont(font);
                    p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, text);
                }));
        });
    const QString file = pdf(report);
    const QString all = PdfText(file).words();
    EXPECT_TRUE(all.contains(u"Graf-M0001"_s) && all.contains(u"Graf-M0002"_s))
        << all.toStdString();
    // pdfimages lists the pictures in the file under a heading of two lines, the column names and
    // a rule. Two lines therefore mean that there are no pictures.
    const QStringList pictures =
        QString::fromUtf8(reportingtest::outputOf(u"pdfimages"_s, {u"-list"_s, file}))
            .split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(pictures.size(), 2) << "the list's heading only: "
                                  << pictures.join(u'\n').toStdString();

    // Drawn as large as the place allows in its own proportions: 40 x 20 mm
    // in a place 120 x 30 mm wide is 60 x 30 mm from the place's left.
    QImage page(1200, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The scale is the smaller of 1200 / 40 = 30 and 300 / 20 = 15, so the drawing covers 600 x
    // 300 pixels from the left edge. Red at x = 595 and white at x = 605 find that border, and y =
    // 295 shows that the full height is used.
    reporting::Drawing(QSizeF(40, 20), 10, [](QPainter &p, const QSizeF &size) {
        p.fillRect(QRectF(QPointF(0, 0), size), Qt::red);
    }).paint(painter, QRectF(0, 0, 1200, 300));
    painter.end();
    EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(595, 295), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(605, 5), QColor(Qt::white));
}

// A rich text (as the documents' editors store it) prints as its text, grown
// to the lines it needs, never as its markup.
TEST_F(EngineTest, AMemoOfRichTextPrintsItsTextNotItsMarkup)
{
    const auto ds = machines(numberedMachines(2));
    reporting::DatasetReportData data(*ds);
    ReportLayout layout;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 5;
    // The number stands to the right of the memo, which ends at 60, so its text can't mix with the
    // memo's words.
    layout.detail.elements = {field(u"EvidCislo"_s, 70, 20)};
    ReportElement memo;
    memo.kind = ElementKind::Memo;
    memo.name = u"memo"_s;
    memo.rect = QRectF(0, 0, 60, 5);
    memo.alignment = Qt::AlignLeft | Qt::AlignTop;
    layout.detail.elements.push_back(memo);
    reporting::Report report(layout);
    report.setData(&data);
    QTextDocument stored;
    // The first paragraph changes from bold to plain within one line, which must still read as two
    // ordinary words. The second is long enough to need several lines.
    stored.setHtml(u"<p><b>Dodejte</b> rychle</p><p>"_s + QStringList(30, u"slovo"_s).join(u' ')
                   + u"</p>"_s);
    report.events.beforeElement.insert(u"memo"_s,
                                       [&](reporting::BandPrint &band, reporting::ElementPrint &e) {
                                           // Just the first row gets the rich text. toHtml()
                                           // returns a complete document with its DOCTYPE and
                                           // styles, so markup printed as text would be easy to
                                           // find.
                                           if (band.value(u"EvidCislo"_s).toString() == u"M0001"_s)
                                               e.text = stored.toHtml();
                                       });
    const PdfText text(pdf(report));
    const QString all = text.words();
    EXPECT_TRUE(all.contains(u"Dodejte rychle"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"DOCTYPE"_s) || all.contains(u"<p"_s)) << all.toStdString();
    EXPECT_EQ(all.count(u"slovo"_s), 30);
    const QString layoutText = text.text();
    EXPECT_LT(layoutText.lastIndexOf(u"slovo"_s), layoutText.indexOf(u"M0002"_s))
        << "the grown memo pushes the next row down";
}

TEST_F(EngineTest, EmptyDataPrintsTheFrameOnce)
{
    // Without a single row there is still one page, not an empty file, and its number and total
    // are both 1.
    const auto ds = machines({});
    reporting::DatasetReportData data(*ds);
    reporting::Report report(machineList());
    report.setData(&data);
    const PdfText text(pdf(report));
    EXPECT_EQ(text.pages(), 1);
    EXPECT_TRUE(text.words().contains(u"Strana: 1 z 1"_s));
}

TEST_F(EngineTest, PdfOutputKeepsTheFileItWroteAndTellsWhatItCouldNot)
{
    const auto ds = machines(numberedMachines(3));
    reporting::DatasetReportData data(*ds);
    reporting::Report report(machineList());
    report.setData(&data);
    core::ScriptedPrompt prompt;
    reporting::PrintState state;
    struct Case
    {
        const char *name;
        QString file;
        bool written;
    };
    const std::vector<Case> cases{
        {"a writable file", m_dir.filePath(u"Plan.pdf"_s), true},
        {"a folder that does not exist", m_dir.filePath(u"chybi/Plan.pdf"_s), false},
    };
    // Both cases share the state and the prompt, so these are cleared first; otherwise the file
    // kept by the first case would still be there in the second.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state.printFile.clear();
        prompt.clear();
        // The function stands in for the choice of the file's name. In the second case it names a
        // folder that was never made, so the write fails.
        reporting::PdfOutput(state, prompt, [&](const reporting::Report &) {
            return c.file;
        }).preview(report);
        // The path is kept just after a successful write, and the user is told something just
        // after a failed one; the two must not happen together.
        EXPECT_EQ(state.printFile, c.written ? c.file : QString());
        EXPECT_EQ(prompt.shown().isEmpty(), c.written);
        // For a file that does not exist PdfText gives 0 pages, which shows that nothing was left
        // behind.
        EXPECT_EQ(PdfText(c.file).pages(), c.written ? 1 : 0);
    }
}

TEST(LayoutJsonTest, StoredLayoutReadsBackUnchanged)
{
    ReportLayout withSub = machineList();
    auto sub = std::make_shared<ReportLayout>();
    sub->detail.height = 4;
    sub->detail.elements = {field(u"Nazev"_s, 3)};
    // Links of several fields are one string with semicolons, A;B against C;D, and must come back
    // as they were.
    withSub.detail.subreports = {std::make_shared<reporting::SubreportSpec>(
        reporting::SubreportSpec{u"Dily"_s, u"A;B"_s, u"C;D"_s, sub})};
    ReportLayout landscape = reporting::ListLayout::build(
        u"K"_s, u"Šířka"_s, {{u"A"_s, u"Á"_s, 50, {}}}, {QPageLayout::Landscape, true, true});
    // The flags are all set to true, and the title's font and background are changed too, because
    // a value that equals its default would compare equal even if it had never been stored.
    landscape.groups.push_back({u"g"_s, u"A"_s, true, true, true, {}, {}});
    landscape.title.elements[0].background = Qt::yellow;
    landscape.title.elements[0].font = {u"DejaVu Serif"_s, 11.5, true, true, true};

    for (const ReportLayout &layout : {machineList(), withSub, landscape}) {
        SCOPED_TRACE(layout.caption.toStdString());
        const auto read = reporting::LayoutJson::read(reporting::LayoutJson::write(layout));
        ASSERT_TRUE(read.has_value());
        // Reading creates new sub-report objects, so this equality holds for withSub just when
        // their contents are compared and not the shared pointers.
        EXPECT_TRUE(*read == layout);
    }
}

TEST(LayoutJsonTest, SeveralSubreportsOnAnyBandReadBack)
{
    ReportLayout layout = machineList();
    layout.title.subreports = {subList(u"Lide"_s, u"Lidé"_s, u"A"_s, true)};
    // The two sub-reports on one band differ in source and link, so a swapped order would show up.
    // The second has an empty link, which must survive as empty.
    layout.detail.subreports = {subList(u"Dily"_s, u"Díly"_s, u"A;B"_s),
                                subList(u"Lide"_s, u"Lidé"_s, {})};
    layout.summary.subreports = {subList(u"Vse"_s, u"Vše"_s, {}, true)};
    const auto read = reporting::LayoutJson::read(reporting::LayoutJson::write(layout));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == layout);
    // Stops before the indexing below if one of the two was lost.
    ASSERT_EQ(read->detail.subreports.size(), 2u);
    EXPECT_EQ(read->detail.subreports[1]->source, u"Lide"_s);
    EXPECT_TRUE(read->summary.subreports[0]->printWhenEmpty);
}

TEST(LayoutJsonTest, ALayoutStoredWithOneSubreportOnItsDetailLoadsAsBefore)
{
    // As layouts were stored while a band held at most one sub-report.
    const QByteArray stored = R"({"format":"velmaris-report","version":1,"name":"K","caption":"C",
        "orientation":"portrait","margins":[5,6,7,8],
        "title":{"name":"","height":0,"elements":[]},
        "pageHeader":{"name":"","height":0,"elements":[]},"groups":[],
        "detail":{"name":"Detail","height":6,"elements":[{"kind":"field","rect":[0,0,20,5],
            "field":"EvidCislo"}],
          "subreport":{"source":"Dily","masterFields":"EvidCislo","detailFields":"EvidCislo",
            "layout":{"format":"velmaris-report","version":1,"name":"","caption":"",
              "orientation":"portrait","title":{"name":"","height":0,"elements":[]},
              "pageHeader":{"name":"","height":0,"elements":[]},"groups":[],
              "detail":{"name":"","height":5,"elements":[{"kind":"field","rect":[20,0,40,5],
                "field":"Nazev"}]},
              "summary":{"name":"","height":0,"elements":[]},
              "pageFooter":{"name":"","height":0,"elements":[]}}}},
        "summary":{"name":"","height":0,"elements":[]},
        "pageFooter":{"name":"","height":0,"elements":[]}})";
    // The stored text has a single object under subreport where the detail band now holds a list;
    // reading must turn it into a list of one. Its inner layout has no margins, and it must load
    // without them.
    const auto read = reporting::LayoutJson::read(stored);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->detail.subreports.size(), 1u);
    const reporting::SubreportSpec &sub = *read->detail.subreports[0];
    EXPECT_EQ(sub.source, u"Dily"_s);
    EXPECT_EQ(sub.masterFields, u"EvidCislo"_s);
    // The stored text does not mention this flag, so an older layout keeps leaving its empty
    // sub-report out.
    EXPECT_FALSE(sub.printWhenEmpty);
    ASSERT_TRUE(sub.layout);
    ASSERT_EQ(sub.layout->detail.elements.size(), 1u);
    EXPECT_EQ(sub.layout->detail.elements[0].field, u"Nazev"_s);
    // The margins are stored as four numbers, 5, 6, 7, 8, and the second one is the top.
    EXPECT_EQ(read->page.marginTop, 6);
    EXPECT_TRUE(read->title.subreports.empty());
}

TEST(LayoutJsonTest, BytesThatAreNoLayoutAreRefused)
{
    // Three ways to fail: bytes that are not JSON, valid JSON that is not a layout, and nothing at
    // all. In each case no layout comes back and the error says something.
    for (const QByteArray &bytes :
         {QByteArray("TPF0 binary"), QByteArray("{\"a\":1}"), QByteArray()}) {
        // Declared inside the loop, so the message of one case can't satisfy the check of the
        // next.
        QString error;
        EXPECT_FALSE(reporting::LayoutJson::read(bytes, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
