#include "JobsFixture.h"

#include "jobs/registers/DrawingComparison.h"

using namespace Qt::StringLiterals;
using jobs::DrawingComparison;

namespace {

class DrawingComparisonTest : public modulestest::JobsTest
{
protected:
    void operation(int job, int order, const QString &type, double hours)
    {
        insertRow(u"ZakOp"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, u"V7"_s},
                   {u"Por"_s, order},
                   {u"TypOp"_s, type},
                   {u"NazevOp"_s, QString(type + u" Op"_s)},
                   {u"RealHodin"_s, hours}});
    }
    void report(int job, int order, int worker, double hours, int day)
    {
        insertRow(u"ZakVyk"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, u"V7"_s},
                   {u"PorOp"_s, order},
                   {u"OsobniCislo"_s, worker},
                   {u"Hodin"_s, hours},
                   {u"Datum"_s, QDateTime(QDate(2024, 3, day), QTime(0, 0))}});
    }
    void row(int job, double pieces)
    {
        insertRow(
            u"ZakR"_s,
            {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"V7"_s}, {u"PocetKs"_s, pieces}});
    }
};

TEST_P(DrawingComparisonTest, TheJobsLineUpByTheFirstJobsOperations)
{
    row(1, 2);
    operation(1, 1, u"SVA"_s, 6);
    report(1, 1, 11, 4, 2);
    report(1, 1, 12, 2, 3);
    operation(1, 2, u"OBR"_s, 1);
    row(2, 4);
    operation(2, 1, u"SVA"_s, 8);
    report(2, 1, 12, 8, 5);
    operation(2, 2, u"FRE"_s, 3);
    row(3, 1);
    operation(3, 1, u"SVA"_s, 0);
    const std::optional<DrawingComparison::Result> result =
        DrawingComparison::compare(db(), u"V7"_s);
    ASSERT_TRUE(result);
    QStringList names;
    for (const DrawingComparison::Column &column : result->columns)
        names.append(column.name);
    EXPECT_EQ(names,
              (QStringList{u"CisZak"_s, u"PocetKsLookUp"_s, u"Hodiny_SVA"_s, u"OsobniCislo_SVA_1"_s,
                           u"Prumer_SVA_1"_s, u"OsobniCislo_SVA_2"_s, u"Prumer_SVA_2"_s,
                           u"Hodiny_OBR"_s}));
    EXPECT_EQ(result->columns[2].title, u"sva op"_s);
    ASSERT_EQ(result->rows.size(), 2u) << "a job of no real hours has no row";
    const DrawingComparison::Row &first = result->rows[0];
    EXPECT_DOUBLE_EQ(first.values.at(u"Hodiny_SVA"_s).toDouble(), 6);
    EXPECT_EQ(first.values.at(u"OsobniCislo_SVA_2"_s).toInt(), 12);
    EXPECT_DOUBLE_EQ(first.values.at(u"Prumer_SVA_1"_s).toDouble(), 2) << "4 hours on 2 pieces";
    const DrawingComparison::Row &second = result->rows[1];
    EXPECT_EQ(second.job, 2);
    EXPECT_DOUBLE_EQ(second.values.at(u"Prumer_SVA_1"_s).toDouble(), 2);
    EXPECT_FALSE(second.values.contains(u"Hodiny_FRE"_s)) << "no column of its own";
    EXPECT_FALSE(second.values.contains(u"Hodiny_OBR"_s));
    EXPECT_FALSE(DrawingComparison::compare(db(), u"NIC"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(DrawingComparisonTest);

} // namespace
