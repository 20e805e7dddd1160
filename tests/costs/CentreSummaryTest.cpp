/*
 * Builds roll-up runs by hand, without a database, and checks what the summary makes of them: its
 * key, columns and caption, and the rows it writes into an in-memory dataset. The fields are
 * declared on the dataset before the summary fills it from the run and a map of centre numbers.
 * The tests then move the dataset's cursor to a centre's row and read the fields there, so what
 * they read depends on where the last walk stopped.
 */
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "costs/centres/CentreSummary.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

using core::services::Money;
using costs::centres::CentreSummary;
using costs::centres::CentreTotals;
using costs::centres::RollUpRequest;
using costs::centres::RollUpRun;
using Measure = RollUpRequest::Measure;

QStringList fieldsOf(const CentreSummary &summary)
{
    QStringList fields;
    for (const CentreSummary::Column &column : summary.columns())
        fields << column.field;
    return fields;
}

TEST(CentreSummary, ColumnsCaptionAndReportOfEachMeasure)
{
    const struct
    {
        const char *name;
        Measure measure;
        bool wholeHistory, totalled;
        QString key;
        QStringList fields;
        bool over;
        // Compared even where over() is null: the timeliness case expects {4, 8} with no over, so
        // the pair alone doesn't tell whether there is one.
        std::pair<std::size_t, std::size_t> overColumns;
        QString captionEnd;
    } cases[] = {
        {"costs over a period",
         Measure::Costs,
         false,
         true,
         u"rNSsumN"_s,
         {u"Interni"_s, u"Externi"_s, u"Materialove"_s, u"Prostoje"_s, u"Celkem"_s},
         true,
         {4, 8},
         u"od : 1.3.2026 do : 31.3.2026"_s},
        {"times over the whole history",
         Measure::Times,
         true,
         true,
         u"rNSsumC"_s,
         {u"Radek1"_s, u"PlanUdr"_s, u"PlanOpr"_s, u"PlanCelkem"_s, u"PlanProstoj"_s},
         true,
         {5, 7},
         u"sumární časy"_s},
        // Nothing totalled: the stored totals of the last run, with no period.
        {"timeliness that totalled nothing",
         Measure::Timeliness,
         false,
         false,
         u"rNSsumU"_s,
         {u"Radek1"_s, u"Pocet1"_s, u"Pocet2"_s, u"Pocet3"_s, u"Pocet0"_s},
         false,
         {4, 8},
         u"prev.údržby"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RollUpRun run;
        // The same March dates go into the three cases, so a caption that ends without a period
        // shows that the dates are left out for the whole history and for a run that totalled
        // nothing.
        run.request = {c.measure, c.wholeHistory, QDate(2026, 3, 1), QDate(2026, 3, 31)};
        run.totalled = c.totalled;
        const CentreSummary summary(run);
        EXPECT_EQ(summary.key(), c.key);
        EXPECT_EQ(fieldsOf(summary), c.fields);
        EXPECT_EQ(summary.over() != nullptr, c.over);
        EXPECT_EQ(summary.overColumns(), c.overColumns);
        EXPECT_TRUE(summary.caption().endsWith(c.captionEnd)) << summary.caption().toStdString();
    }
}

// AB and AA on the first level, B under AB, and a code no centre has.
RollUpRun runOf(Measure measure)
{
    RollUpRun run;
    run.request.measure = measure;
    run.totalled = true;
    // The level is left unset here, and the row must then have a null Level.
    CentreTotals unassigned{.code = u"ZZ"_s, .unassigned = true};
    CentreTotals b{.code = u"B"_s, .name = u"Linka"_s, .level = 2};
    CentreTotals ab{.code = u"AB"_s, .name = u"Dílna"_s, .level = 1};
    CentreTotals aa{.code = u"AA"_s, .name = u"Sklad"_s, .level = 1};
    // Only AB gets rolled-up figures; AA keeps the defaults and stands for a centre with nothing
    // booked. The costs add up to 1 + 2 + 3 + 4 = 10, the expected Celkem.
    ab.rolledCosts = {Money::fromWhole(1), Money::fromWhole(2), Money::fromWhole(3),
                      Money::fromWhole(4)};
    // Real hours come first, then planned, each as maintenance, repair, downtime: RealCelkem is 1
    // + 2 = 3 and PlanCelkem 4 + 5 = 9.
    ab.rolledTimes = {1, 2, 3, 4, 5, 6};
    // The first count is the total the shares are taken from: 2 of 4 gives 50 % and 1 of 4 gives
    // 25 %.
    ab.rolledCounts = {4, 1, 2, 1};
    // Listed in the reverse of the expected order, so the sorted rows can't come from the input
    // order.
    run.centres = {unassigned, b, ab, aa};
    return run;
}

// A centre's own number, then its parent's: B is 3 under AB's 2, and 0 means no parent. ZZ is left
// out, which is why its Blok_ID must come back null.
const CentreSummary::Numbers numbers{{u"AA"_s, {1, 0}}, {u"AB"_s, {2, 0}}, {u"B"_s, {3, 2}}};

QStringList codes(core::data::MemDataset &rows)
{
    QStringList listed;
    for (rows.first(); !rows.eof(); rows.next())
        listed << rows[u"Kod"_s].asString();
    return listed;
}

// Leaves the cursor on the row found, which is what the callers read next; on false it stands past
// the last row, so they assert the result before reading.
bool locate(core::data::MemDataset &rows, const QString &code)
{
    for (rows.first(); !rows.eof(); rows.next())
        if (rows[u"Kod"_s].asString() == code)
            return true;
    return false;
}

TEST(CentreSummary, LinesByDepthThenCodeWithTheUnassignedLast)
{
    const RollUpRun run = runOf(Measure::Costs);
    const CentreSummary summary(run);
    core::data::MemDataset rows;
    summary.declareFields(rows);
    summary.fill(rows, numbers);
    EXPECT_EQ(codes(rows), (QStringList{u"AA"_s, u"AB"_s, u"B"_s, u"ZZ"_s}));
    ASSERT_TRUE(locate(rows, u"B"_s));
    EXPECT_EQ(rows[u"Blok_ID"_s].asInt(), 3);
    EXPECT_EQ(rows[u"BlokParent_ID"_s].asInt(), 2);
    EXPECT_EQ(rows[u"Level"_s].asInt(), 2);
    // A code no centre has: no number, no level, named so.
    ASSERT_TRUE(locate(rows, u"ZZ"_s));
    EXPECT_TRUE(rows[u"Blok_ID"_s].isNull());
    EXPECT_TRUE(rows[u"Level"_s].isNull());
    EXPECT_EQ(rows[u"Nazev"_s].asString(), u"nepřiřazeno"_s);
}

TEST(CentreSummary, FiguresOfEachMeasure)
{
    // With a total of 0 the share must print as zero, not as the result of a division by zero.
    const QString none = QLocale().toString(0.0, 'f', 2) + u" %"_s;
    const struct
    {
        Measure measure;
        QString field;
        QVariant dilna; // AB's figure
        QVariant sklad; // AA's, with nothing rolled up
    } cases[] = {
        {Measure::Costs, u"Interni"_s, 1.0, 0.0},
        {Measure::Costs, u"Celkem"_s, 10.0, 0.0},
        {Measure::Times, u"Radek1"_s, u"Plán :"_s, u"Plán :"_s},
        {Measure::Times, u"PlanUdr"_s, 4.0, 0.0},
        // The downtime stays out of the totals.
        {Measure::Times, u"PlanCelkem"_s, 9.0, 0.0},
        {Measure::Times, u"RealCelkem"_s, 3.0, 0.0},
        {Measure::Times, u"RealProstoj"_s, 3.0, 0.0},
        {Measure::Timeliness, u"Pocet0"_s, 4, 0},
        {Measure::Timeliness, u"Pocet2"_s, 2, 0},
        {Measure::Timeliness, u"Podil2"_s, QString(QLocale().toString(50.0, 'f', 2) + u" %"_s),
         none},
        {Measure::Timeliness, u"Podil3"_s, QString(QLocale().toString(25.0, 'f', 2) + u" %"_s),
         none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        const RollUpRun run = runOf(c.measure);
        const CentreSummary summary(run);
        core::data::MemDataset rows;
        summary.declareFields(rows);
        summary.fill(rows, numbers);
        for (const auto &[code, expected] : {std::pair{u"AB"_s, c.dilna}, {u"AA"_s, c.sklad}}) {
            SCOPED_TRACE(code.toStdString());
            ASSERT_TRUE(locate(rows, code));
            const core::data::Field &field = rows[c.field];
            // The type of the expected value picks the comparison: texts must match exactly, while
            // amounts, hours and counts are read as floating point.
            if (expected.typeId() == QMetaType::QString)
                EXPECT_EQ(field.asString(), expected.toString());
            else
                EXPECT_DOUBLE_EQ(field.asFloat(), expected.toDouble());
        }
    }
}

} // namespace
