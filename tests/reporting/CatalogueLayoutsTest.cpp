#include "PdfText.h"

#include "core/data/MemDataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/layouts/CatalogueLayouts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::data::MemDataset;
using core::schema::FieldType;
using reporting::CatalogueLayouts;
using reportingtest::PdfText;

namespace {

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
    EXPECT_EQ(CatalogueLayouts::repairType(u"rTypOpr6"_s), 6);
    EXPECT_EQ(CatalogueLayouts::repairType(u"rTypOpr3Stroj"_s), 3);
    EXPECT_EQ(CatalogueLayouts::repairType(u"rTypOpr4Stroj"_s), 0);
    EXPECT_EQ(CatalogueLayouts::repairType(u"rKPI"_s), 0);
    EXPECT_TRUE(CatalogueLayouts::perMachine(u"rTypOpr2Stroj"_s));
    EXPECT_FALSE(CatalogueLayouts::perMachine(u"rTypOpr2"_s));
}

TEST_F(CatalogueLayoutsTest, PerTypeLeavesOutEmptyCodesAndTotalsThePrintedGroups)
{
    const auto rows = records({{"", "M1", 50, 500},
                               {"", "M2", 60, 600},
                               {"A", "M1", 1, 10},
                               {"A", "M1", 2, 20},
                               {"A", "M2", 4, 40},
                               {"B", "M2", 8, 80}});
    reporting::DatasetReportData data(*rows);
    auto printed = report(u"rTypOpr1"_s);
    printed->setData(&data);
    for (int pass = 0; pass < 2; ++pass) {
        const QString text = words(*printed);
        EXPECT_TRUE(text.contains(u"A Oprava A"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"M1 Stroj M1 2 3,00 30,00"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"CELKEM TYP1= A 3 7,00 70,00"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"CELKEM TYP1= B 1 8,00 80,00"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Celkem s nenulovým OprTyp1 4 15,00 150,00"_s))
            << text.toStdString();
        EXPECT_FALSE(text.contains(u"500"_s)) << "an empty code prints nothing";
    }
}

TEST_F(CatalogueLayoutsTest, PerTypeWithoutCodesPrintsAZeroSummary)
{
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
    EXPECT_TRUE(text.contains(u"K2 Preventivní 45,00 45,00 0,00 Celkem"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"135,00 80,00 168,75 %"_s)) << text.toStdString();
}

} // namespace
