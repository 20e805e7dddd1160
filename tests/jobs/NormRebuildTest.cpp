#include "JobsFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "jobs/norms/NormRebuild.h"

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Finished jobs of the drawing K (two, no norm K yet), a repair, an open job,
// a finished job of no pieces and the norm RAM that no finished job uses.
class NormRebuildTest : public modulestest::JobsTest
{
protected:
    void SetUp() override
    {
        JobsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addFinished(u"K"_s, u"Kolo"_s, 2.0, 10.0,
                    {.rowPieces = 4.0, .operation = 6.0, .steel = 3.0});
        addFinished(u"K"_s, u"Kolo B"_s, 4.0, 30.0,
                    {.rowPieces = 8.0, .operation = 20.0, .steel = 5.0});
        addFinished(u"oprava"_s, u"Oprava lisu"_s, 1.0, 4.0, {});
        m_open = addFinished(u"Z"_s, u"Rozpracovaná"_s, 1.0, 2.0, {});
        db().exec(u"UPDATE ZakH SET JeKon = ? WHERE CisZak = ?"_s, {false, m_open});
        m_noPieces = addFinished(u"N"_s, u"Bez kusů"_s, 0.0, 3.0, {});
        insertRow(u"TypyZak"_s,
                  {{u"TypZak"_s, u"RAM"_s},
                   {u"NazevTypZak"_s, u"Rám"_s},
                   {u"PrumHodinKs"_s, 2.0},
                   {u"PocetKs"_s, 1.0}});
        zak->fftZakH.isActive() ? zak->fftZakH.refresh() : zak->fftZakH.open();
    }

    struct Row
    {
        double rowPieces = 1.0;
        double operation = 0.0;
        double steel = 0.0;
    };
    // A finished job of drawing with one row (drawing/1) of one SVA
    // operation and the material PLECH; its number.
    int addFinished(const QString &drawing, const QString &name, double pieces, double hours,
                    const Row &row)
    {
        insertRow(u"ZakH"_s,
                  {{u"IDradyZak"_s, 1},
                   {u"PCisZak"_s, QString(u"P-"_s + name)},
                   {u"NazevZak"_s, name},
                   {u"CisVykres"_s, drawing},
                   {u"PocetKs"_s, pieces},
                   {u"RealHodinSum"_s, hours},
                   {u"JeKon"_s, true},
                   {u"AktTermin"_s, today}});
        const int number = db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
        const QString rowDrawing = drawing + u"/1"_s;
        insertRow(u"ZakR"_s,
                  {{u"CisZak"_s, number},
                   {u"Por"_s, 1},
                   {u"CisVykres"_s, rowDrawing},
                   {u"PocetKs"_s, row.rowPieces},
                   {u"RealHodin"_s, hours}});
        insertRow(u"ZakOp"_s,
                  {{u"CisZak"_s, number},
                   {u"CisVykres"_s, rowDrawing},
                   {u"Por"_s, 1},
                   {u"TypOp"_s, u"SVA"_s},
                   {u"RealHodin"_s, row.operation}});
        insertRow(u"ZakMat"_s,
                  {{u"CisZak"_s, number},
                   {u"CisVykres"_s, rowDrawing},
                   {u"KodMat"_s, u"PLECH"_s},
                   {u"Mnozstvi"_s, row.steel}});
        return number;
    }
    double normValue(const QString &table, const QString &field, const QString &norm)
    {
        return stored(table, field, u"TypZak = ?"_s, {norm}).toDouble();
    }
    bool run() { return jobs::NormRebuild(*zak, prompt).run({}); }

    int m_open = 0;
    int m_noPieces = 0;
};

// The first job of K makes the norm, the second takes it; then the norm holds
// the averages of both (per piece of each job where the rule says so).
TEST_P(NormRebuildTest, FinishedJobsMakeTheirNormAndTheNormTakesTheirAverages)
{
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(run()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(count(u"ZakH"_s, u"TypZak = 'K'"_s), 2);

    struct Case
    {
        const char *table;
        const char *field;
        double value;
    };
    for (const Case &c : {
             Case{"TypyZak", "PrumHodinKs", (10.0 / 2 + 30.0 / 4) / 2},
             Case{"TypyZak", "PlanHodinSum", 20.0},
             Case{"TypyZak", "PocetKs", 3.0},
             Case{"TypyZakR", "PlanHodin", 20.0},
             Case{"TypyZakR", "PocetKs", 6.0}, // pieces a job, not a piece
             Case{"TypyZakOp", "PlanHodin", (6.0 / 2 + 20.0 / 4) / 2},
             Case{"TypyZakMat", "Mnozstvi", 4.0},
         }) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        EXPECT_DOUBLE_EQ(
            normValue(QString::fromLatin1(c.table), QString::fromLatin1(c.field), u"K"_s), c.value);
    }
    EXPECT_EQ(stored(u"TypyZak"_s, u"NazevTypZak"_s, u"TypZak = 'K'"_s, {}).toString(), u"Kolo"_s);
    EXPECT_EQ(stored(u"TypyZakR"_s, u"CisVykres"_s, u"TypZak = 'K'"_s, {}).toString(), u"K/1"_s);
    EXPECT_EQ(count(u"TypyZakOp"_s, u"TypZak = 'K'"_s), 1);

    // Repairs, open jobs and jobs of no pieces make none; the norm without
    // finished jobs keeps its values.
    EXPECT_EQ(count(u"TypyZak"_s), 2);
    EXPECT_TRUE(stored(u"ZakH"_s, u"TypZak"_s, u"CisVykres = 'oprava'"_s, {}).toString().isEmpty());
    EXPECT_TRUE(stored(u"ZakH"_s, u"TypZak"_s, u"CisZak = ?"_s, {m_open}).toString().isEmpty());
    EXPECT_TRUE(stored(u"ZakH"_s, u"TypZak"_s, u"CisZak = ?"_s, {m_noPieces}).toString().isEmpty());
    EXPECT_DOUBLE_EQ(normValue(u"TypyZak"_s, u"PrumHodinKs"_s, u"RAM"_s), 2.0);
    const QStringList texts = prompt.texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts.at(texts.size() - 2).endsWith(u"P-Bez kusů"_s))
        << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.last(), u"OK!"_s);

    // A second run changes no average and makes no second norm.
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(run());
    EXPECT_EQ(count(u"TypyZak"_s), 2);
    EXPECT_DOUBLE_EQ(normValue(u"TypyZakOp"_s, u"PlanHodin"_s, u"K"_s), 4.0);
}

TEST_P(NormRebuildTest, NoWritesNothing)
{
    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(run());
    EXPECT_EQ(count(u"TypyZak"_s), 1);
    EXPECT_EQ(count(u"ZakH"_s, u"TypZak IS NOT NULL AND TypZak <> ''"_s), 0);
}

// Only the listed jobs are taken as norms; the averages then reach every
// norm's finished jobs.
TEST_P(NormRebuildTest, OnlyTheListedJobsMakeNorms)
{
    core::data::TableDataset &jobs = zak->fftZakH;
    jobs.setFilterText(u"[CisVykres] = 'N'"_s);
    jobs.setFiltered(true);
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(run());
    EXPECT_EQ(count(u"TypyZak"_s), 1) << "no job of K was listed";
    EXPECT_EQ(count(u"ZakH"_s, u"TypZak = 'K'"_s), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(NormRebuildTest);

} // namespace
