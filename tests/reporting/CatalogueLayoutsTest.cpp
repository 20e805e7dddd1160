/*
 * Prints the catalogue's statistics and failure sheets from small in-memory datasets and compares
 * the words read back from the PDF with sums worked out by hand. The fixture's report() puts a
 * report together in a fixed order, frame, bands, then rules, and a test gives it data before
 * words() writes and reads it. The rules are callbacks on the finished report, which lets the last
 * test call them directly, without printing. Row order matters: the helpers keep the rows as
 * listed, and the groups follow from that order.
 */
#include "PdfText.h"

#include "core/data/MemDataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/layouts/CatalogueLayouts.h"
#include "reporting/layouts/EwoSheetLayouts.h"

#include <QImage>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::data::MemDataset;
using core::schema::FieldType;
using reporting::CatalogueLayouts;
using reportingtest::PdfText;

namespace {

// One row for records(). An empty type stands for a record without a code; it is tested by its
// first character, so it must not be null.
struct Record
{
    const char *type;
    const char *machine;
    double downtime;
    double cost;
};

// Records sorted as the printing command sorts them.
std::unique_ptr<MemDataset> records(const std::vector<Record> &rows)
{
    auto ds = std::make_unique<MemDataset>(u"Udrzby"_s);
    ds->declareField(u"TypOpr1"_s, FieldType::String, 10);
    ds->declareField(u"NazevOpr1LookUp"_s, FieldType::String, 40);
    ds->declareField(u"EvidCisloStroje"_s, FieldType::String, 15);
    ds->declareField(u"NazevStroje"_s, FieldType::String, 40);
    ds->declareField(u"Prostoj"_s, FieldType::Float);
    ds->declareField(u"CelkNakladyCalc"_s, FieldType::Float);
    ds->open();
    // The rows are stored in the order given, so a caller lists them sorted by the field its
    // report groups on. A row with an empty type also gets a null name, while its machine,
    // downtime and cost stay filled, so a report that wrongly counted it would show it in its
    // totals.
    for (const Record &r : rows) {
        ds->append();
        (*ds)[u"TypOpr1"_s] = QString::fromUtf8(r.type);
        (*ds)[u"NazevOpr1LookUp"_s] =
            *r.type ? u"Oprava "_s + QString::fromUtf8(r.type) : QString();
        (*ds)[u"EvidCisloStroje"_s] = QString::fromUtf8(r.machine);
        (*ds)[u"NazevStroje"_s] = u"Stroj "_s + QString::fromUtf8(r.machine);
        (*ds)[u"Prostoj"_s] = r.downtime;
        (*ds)[u"CelkNakladyCalc"_s] = r.cost;
        ds->post();
    }
    return ds;
}

class CatalogueLayoutsTest : public ::testing::Test
{
protected:
    // Builds a report the way the tests need it: the frame first, then the bands of the named
    // report, then its rules. The rules come last because they attach to the Report, which takes
    // the finished layout over by move; after that the local layout must not be used.
    std::unique_ptr<reporting::Report> report(const QString &name)
    {
        reporting::ReportLayout layout;
        layout.name = name;
        layout.caption = u"Statistika"_s;
        reporting::ListLayout::Options options;
        if (name == u"rKPI")
            options.orientation = QPageLayout::Landscape; // as the report form has it
        reporting::ListLayout::addFrame(layout, options);
        EXPECT_TRUE(CatalogueLayouts::addBands(name, layout));
        auto printed = std::make_unique<reporting::Report>(std::move(layout));
        CatalogueLayouts::attachRules(name, *printed);
        return printed;
    }

    // Prints to a new file on every call, r1.pdf, r2.pdf and so on, so a second print in the same
    // test can't be answered by the file of the first. The folder goes away with the fixture.
    QString words(const reporting::Report &printed)
    {
        const QString file = m_dir.filePath(u"r%1.pdf"_s.arg(++m_files));
        QString error;
        EXPECT_TRUE(printed.writePdf(file, &error)) << error.toStdString();
        return PdfText(file).words();
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST(CatalogueLayoutNames, KnowTheRepairTypeReports)
{
    // The number comes back just for names that are reports: rTypOpr3Stroj gives 3, but
    // rTypOpr4Stroj gives 0 although a digit could be read from it. 0 thus means that the name is
    // no repair-type report.
    EXPECT_EQ(CatalogueLayouts::repairType(u"rTypOpr6"_s), 6);
    EXPECT_EQ(CatalogueLayouts::repairType(u"rTypOpr3Stroj"_s), 3);
    EXPECT_EQ(CatalogueLayouts::repairType(u"rTypOpr4Stroj"_s), 0);
    EXPECT_EQ(CatalogueLayouts::repairType(u"rKPI"_s), 0);
    EXPECT_TRUE(CatalogueLayouts::perMachine(u"rTypOpr2Stroj"_s));
    EXPECT_FALSE(CatalogueLayouts::perMachine(u"rTypOpr2"_s));
}

TEST_F(CatalogueLayoutsTest, PerTypeLeavesOutEmptyCodesAndTotalsThePrintedGroups)
{
    // Code A has M1 twice, 1 + 2 = 3 and 10 + 20 = 30, and M2 once with 4 and 40, so its total is
    // 3 records, 7 and 70. B adds 1 record, 8 and 80, which makes 4, 15 and 150 in the summary.
    // The two rows without a code would add 110 and 1100 if they were counted.
    const auto rows = records({{"", "M1", 50, 500},
                               {"", "M2", 60, 600},
                               {"A", "M1", 1, 10},
                               {"A", "M1", 2, 20},
                               {"A", "M2", 4, 40},
                               {"B", "M2", 8, 80}});
    reporting::DatasetReportData data(*rows);
    auto printed = report(u"rTypOpr1"_s);
    printed->setData(&data);
    // The same report prints twice, because its totals must start from zero with each print. Sums
    // carried over from the first pass would double the summary to 8 30,00 300,00.
    for (int pass = 0; pass < 2; ++pass) {
        const QString text = words(*printed);
        EXPECT_TRUE(text.contains(u"A Oprava A"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"M1 Stroj M1 2 3,00 30,00"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"CELKEM TYP1= A 3 7,00 70,00"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"CELKEM TYP1= B 1 8,00 80,00"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Celkem s nenulovým OprTyp1 4 15,00 150,00"_s))
            << text.toStdString();
        // No expected number has these digits in a row, since 150,00 is broken by its comma, so a
        // match can come just from a row without a code.
        EXPECT_FALSE(text.contains(u"500"_s)) << "an empty code prints nothing";
    }
}

TEST_F(CatalogueLayoutsTest, PerTypeWithoutCodesPrintsAZeroSummary)
{
    // The single record has no code, so no group prints at all. The summary must still appear,
    // with zeros rather than with the 50 and 500 of the record left out.
    const auto rows = records({{"", "M1", 50, 500}});
    reporting::DatasetReportData data(*rows);
    auto printed = report(u"rTypOpr1"_s);
    printed->setData(&data);
    const QString text = words(*printed);
    EXPECT_TRUE(text.contains(u"Celkem s nenulovým OprTyp1 0 0,00 0,00"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"CELKEM TYP1="_s));
}

TEST_F(CatalogueLayoutsTest, PerMachineShowsAndCountsEmptyLines)
{
    // Here the record without a code does count, unlike in the report per type: 50 + 1 + 8 = 59
    // and 500 + 10 + 80 = 590 over 3 records. It prints under the word Empty in place of a code.
    const auto rows = records({{"", "M1", 50, 500}, {"A", "M1", 1, 10}, {"B", "M2", 8, 80}});
    reporting::DatasetReportData data(*rows);
    auto printed = report(u"rTypOpr1Stroj"_s);
    printed->setData(&data);
    const QString text = words(*printed);
    EXPECT_TRUE(text.contains(u"Empty 1 50,00 500,00"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"A Oprava A 1 1,00 10,00"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"Empty"_s), 1) << "only the line without a code";
    EXPECT_TRUE(text.contains(u"Celkem 3 59,00 590,00"_s)) << text.toStdString();
}

TEST_F(CatalogueLayoutsTest, PlanningAccuracyPrintsTheRatioOnlyOverPlannedMinutes)
{
    auto ds = std::make_unique<MemDataset>(u"Udrzby"_s);
    ds->declareField(u"DruhUdrzby"_s, FieldType::String, 15);
    ds->declareField(u"TypUdr"_s, FieldType::String, 15);
    ds->declareField(u"TrvaniMin"_s, FieldType::Integer);
    ds->declareField(u"TrvaniMinPlan"_s, FieldType::Integer);
    ds->open();
    // K1 has two records: real 30 + 60 = 90, on average 45, planned 40 + 40 = 80, so the ratio is
    // 90 / 80 = 112,50 %. K2 has nothing planned, which leaves no divisor for a ratio.
    for (const auto &[kind, real, planned] :
         {std::tuple{"K1", 30, 40}, std::tuple{"K1", 60, 40}, std::tuple{"K2", 45, 0}}) {
        ds->append();
        (*ds)[u"DruhUdrzby"_s] = QString::fromLatin1(kind);
        (*ds)[u"TypUdr"_s] = u"Preventivní"_s;
        (*ds)[u"TrvaniMin"_s] = real;
        (*ds)[u"TrvaniMinPlan"_s] = planned;
        ds->post();
    }
    reporting::DatasetReportData data(*ds);
    auto printed = report(u"rKPI"_s);
    printed->setData(&data);
    const QString text = words(*printed);
    EXPECT_TRUE(text.contains(u"K1 Preventivní 45,00 90,00 80,00 112,50 %"_s))
        << text.toStdString();
    // The text runs on to the next word on purpose: Celkem right after 0,00 shows that no
    // percentage was printed for K2.
    EXPECT_TRUE(text.contains(u"K2 Preventivní 45,00 45,00 0,00 Celkem"_s)) << text.toStdString();
    // The overall ratio keeps the unplanned minutes in its real time: (90 + 45) / 80 = 168,75 %.
    EXPECT_TRUE(text.contains(u"135,00 80,00 168,75 %"_s)) << text.toStdString();
}

// One failure sheet for sheets(). The type is free text and need not match a box of the form.
struct Sheet
{
    int report;
    const char *machine;
    const char *type;
};

std::unique_ptr<MemDataset> sheets(const std::vector<Sheet> &rows)
{
    auto ds = std::make_unique<MemDataset>(u"EWO"_s);
    ds->declareField(u"PorHlas"_s, FieldType::Integer);
    ds->declareField(u"EvidCisloStroje"_s, FieldType::String, 15);
    ds->declareField(u"TypPoruchy"_s, FieldType::String, 20);
    ds->declareField(u"PopisPoruchy"_s, FieldType::Memo);
    ds->declareField(u"OpaPro1"_s, FieldType::String, 80);
    ds->declareField(u"OpaProKdo1"_s, FieldType::String, 30);
    ds->declareField(u"OK1"_s, FieldType::Boolean);
    ds->declareField(u"Proveril"_s, FieldType::String, 30);
    ds->open();
    // Just the report number, the machine and the failure type differ from row to row. The other
    // texts are the same on each sheet, so one list of phrases can be checked on every page.
    for (const Sheet &r : rows) {
        ds->append();
        (*ds)[u"PorHlas"_s] = r.report;
        (*ds)[u"EvidCisloStroje"_s] = QString::fromUtf8(r.machine);
        (*ds)[u"TypPoruchy"_s] = QString::fromUtf8(r.type);
        (*ds)[u"PopisPoruchy"_s] = u"Únik oleje"_s;
        (*ds)[u"OpaPro1"_s] = u"Vyměnit těsnění"_s;
        (*ds)[u"OpaProKdo1"_s] = u"Novák"_s;
        (*ds)[u"OK1"_s] = true;
        (*ds)[u"Proveril"_s] = u"Dvořák"_s;
        ds->post();
    }
    return ds;
}

TEST(EwoSheetTypes, TickOnlyTheExactFailureType)
{
    // The text must match in letter case, accents and spaces; lower case, a missing accent or a
    // leading space gives an empty name, and so no box to tick. The box is the name of the element
    // in the sheet's layout.
    const struct
    {
        QString type;
        QString box;
    } cases[] = {
        {u"ELEKTRICKÁ"_s, u"pplELEK"_s},
        {u"MECHANICKÁ"_s, u"pplMECH"_s},
        {u"HYDRAULICKÁ"_s, u"pplHYDR"_s},
        {u"PNEUMATICKÁ"_s, u"pplPNEU"_s},
        {u"SOFTWAROVÁ"_s, u"pplSOFT"_s},
        {u"elektrická"_s, {}},
        {u"ELEKTRICKA"_s, {}},
        {u" ELEKTRICKÁ"_s, {}},
        {QString(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reporting::EwoSheetLayouts::failureTypeBox(c.type), c.box)
            << c.type.toStdString();
}

TEST_F(CatalogueLayoutsTest, EwoSheetsPrintOneSheetAPageWithTheirSections)
{
    // The second type fits no box; its sheet must print all the same.
    const auto rows = sheets({{11, "L1", "MECHANICKÁ"}, {12, "L2", "jiná"}});
    for (const QString name : {u"rEWO"_s, u"rEWO_Solvane"_s}) {
        SCOPED_TRACE(name.toStdString());
        auto printed = report(name);
        reporting::DatasetReportData data(*rows);
        printed->setData(&data);
        const QString file = m_dir.filePath(name + u".pdf"_s);
        ASSERT_TRUE(printed->writePdf(file));
        const PdfText pdf(file);
        // Stops here on a wrong page count, since the loop below asks for pages 1 and 2 by number.
        ASSERT_EQ(pdf.pages(), 2) << pdf.words().toStdString();
        for (int page = 1; page <= 2; ++page) {
            const QString text = pdf.words(page);
            EXPECT_TRUE(text.contains(page == 1 ? u"L1"_s : u"L2"_s)) << text.toStdString();
            // The last phrase ends at its colon: sheets() fills in no name for it, so just the
            // label is expected.
            for (const QString &phrase :
                 {u"Popis poruchy a zásahu"_s, u"Únik oleje"_s, u"Vyměnit těsnění"_s,
                  u"Prověřil / kdy: Dvořák"_s, u"Schválil / kdy:"_s})
                EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString() << "\n"
                                                   << text.toStdString();
        }
    }
}

TEST_F(CatalogueLayoutsTest, TheCustomerSheetTicksItsTypeAndShowsOnlyAReadableSketch)
{
    const auto rows = sheets({{11, "L1", "MECHANICKÁ"}});
    auto printed = report(u"rEWO_Solvane"_s);
    reporting::DatasetReportData data(*rows);
    // The band and the element prints below point into this layout, so the report must outlive
    // them.
    const reporting::ReportLayout &layout = printed->builtInLayout();
    reporting::PrintInfo info;
    // The rules read the record the dataset stands on. No print moves it here, so the test puts it
    // on the sheet's row before the band is made.
    rows->first();
    reporting::BandPrint band(layout.detail, &data, info);
    for (const QString box : {u"pplELEK"_s, u"pplMECH"_s, u"pplSOFT"_s}) {
        reporting::ElementPrint e;
        e.layout = layout.detail.element(box);
        ASSERT_NE(e.layout, nullptr);
        printed->events.beforeElement.value(box)(band, e);
        EXPECT_EQ(e.value.toBool(), box == u"pplMECH") << box.toStdString();
    }

    // The sketch: none, an unreadable file, a picture.
    auto documents = std::make_unique<MemDataset>(u"DokumentyHla"_s);
    documents->declareField(u"FilePath"_s, FieldType::String, 255);
    documents->open();
    reporting::DatasetReportData sketches(*documents);
    // Runs the rule of the sketch's element and tells whether a picture would appear. It takes
    // both a visible element and bytes that decode to an image, so a hidden element and unreadable
    // data both count as no sketch.
    const auto sketchShown = [&] {
        reporting::ElementPrint e;
        e.layout = layout.detail.element(u"Sken"_s);
        printed->events.beforeElement.value(u"Sken"_s)(band, e);
        return e.visible && !QImage::fromData(e.value.toByteArray()).isNull();
    };
    EXPECT_FALSE(sketchShown()) << "no source";
    printed->setSource(reporting::EwoSheetLayouts::sketchSource, &sketches);
    EXPECT_FALSE(sketchShown()) << "no document";
    const QString broken = m_dir.filePath(u"broken.png"_s);
    // Creates the file and closes it again when the temporary object ends, leaving zero bytes: a
    // path that exists but holds no picture.
    QFile(broken).open(QIODevice::WriteOnly);
    documents->append();
    (*documents)[u"FilePath"_s] = broken;
    documents->post();
    // Puts the source on the document just stored, because the rule is called outside a print and
    // reads the current row.
    sketches.first();
    EXPECT_FALSE(sketchShown()) << "unreadable";
    const QString picture = m_dir.filePath(u"sketch.png"_s);
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    // Changes the path in the same row, so the readable picture is the one difference from the
    // failed case before it.
    documents->edit();
    (*documents)[u"FilePath"_s] = picture;
    documents->post();
    sketches.first();
    EXPECT_TRUE(sketchShown());
    // A sheet whose sketch cannot be read still prints.
    printed->setData(&data);
    EXPECT_TRUE(printed->writePdf(m_dir.filePath(u"solvane.pdf"_s)));
}

} // namespace
