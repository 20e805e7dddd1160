/*
 * Checks the daily tool shop reports of TDMdiag, where DenVykH holds the report header and DenVykR
 * its rows. Appending a row numbers it and presets its end day, assigning a tool number looks up
 * the other one, and assigning times works out the duration. Posting or deleting a row then brings
 * the report total up to date. The tests drive these steps through the datasets and read the total
 * from the header's calculated field.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Dataset;

namespace {

// Midnight of the report day; an end on the following day is written as this value plus one day.
const QDateTime reportDay(QDate(2024, 3, 26), QTime(0, 0));

class ToolShopReportRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"DenVykH"_s, u"DenVykR"_s, u"NapojDenVyk"_s, u"Plan"_s,
                      u"Pracovnici"_s});
        // The tool has two numbers, F-1 and OLD-1, so that the lookup between them can be checked.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"F-1"_s},
                   {u"Nazev"_s, u"Forma"_s},
                   {u"JineEvidCislo"_s, u"OLD-1"_s}});
        // The report on which the header stands: worker 7, this day, shift R. Rows appended
        // through fftDenVykR belong to it without naming it.
        insertRow(u"DenVykH"_s,
                  {{u"OsobniCislo"_s, 7}, {u"Datum"_s, reportDay}, {u"Smena"_s, u"R"_s}});
        modules->create<TDM>();
        diag = &modules->create<TDMdiag>();
        diag->fftDenVykH.open();
        diag->fftDenVykR.open();
    }

    // A row of the open report on tool F-1 from start to end.
    void writeRow(QTime start, QTime end, const QDateTime &endDay = reportDay)
    {
        // DobaPrace is never assigned here; it has to come from the start, the end and the end
        // day.
        auto &rows = diag->fftDenVykR;
        rows.append();
        rows[u"EvidCislo"_s] = u"F-1"_s;
        rows[u"CasStart"_s] = start;
        rows[u"CasKon"_s] = end;
        rows[u"DatKon"_s] = endDay;
        rows.post();
    }

    // Shows the total of the report whose row was stored or deleted last, which need not be the
    // report the header stands on.
    QTime total() { return diag->fftDenVykH[u"SumDobaPraceCalc"_s].asTime(); }

    TDMdiag *diag = nullptr;
};

TEST_P(ToolShopReportRulesTest, RowsAreNumberedEndOnTheReportDayAndTakeTheToolsOtherNumber)
{
    auto &rows = diag->fftDenVykR;
    for (int expected : {1, 2}) {
        rows.append();
        // The number is given at the append, not at the post, and goes on from the rows already in
        // the report: 1, then 2.
        EXPECT_EQ(rows[u"PorVyk"_s].asInt(), expected);
        EXPECT_EQ(rows[u"DatKon"_s].asDateTime(), reportDay);
        rows[u"EvidCislo"_s] = u"F-1"_s;
        rows.post();
    }
    // Only EvidCislo was assigned, so OLD-1 in both stored rows comes from the lookup.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DenVykR WHERE JineEvCis = 'OLD-1'"_s).toInt(), 2);
}

TEST_P(ToolShopReportRulesTest, AnUnknownToolNumberCancelsTheWholeRow)
{
    struct Case
    {
        QString field;
        QString value;
        QString message;
    };
    const Case cases[] = {
        {u"EvidCislo"_s, u"F-9"_s, u"Kód nástroje není v číselníku."_s},
        {u"JineEvCis"_s, u"OLD-9"_s, u"Jiný kód nástroje není v číselníku."_s},
    };
    auto &rows = diag->fftDenVykR;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        prompt.clear();
        rows.append();
        // A field filled in beforehand shows that the refusal drops the entire row and not just
        // the bad number.
        rows[u"Popis"_s] = u"oprava"_s;
        EXPECT_THROW(rows[c.field] = c.value, core::data::Abort);
        EXPECT_EQ(rows.state(), Dataset::State::Browse);
        EXPECT_EQ(prompt.texts(), QStringList{c.message});
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DenVykR"_s).toInt(), 0);
}

TEST_P(ToolShopReportRulesTest, WorkingTimeOnOneDayAndAcrossMidnight)
{
    struct Case
    {
        const char *what;
        QTime start;
        QTime end;
        QDateTime endDay;
        QVariant before;
        QVariant expected;
    };
    // Over midnight the end day counts: 22:00 to 02:00 on the next day is 2 + 2 = 4 hours.
    const Case cases[] = {
        {"one day", QTime(6, 0), QTime(9, 30), reportDay, QVariant(), QTime(3, 30)},
        {"over midnight", QTime(22, 0), QTime(2, 0), reportDay.addDays(1), QVariant(), QTime(4, 0)},
        // An end before the start on the same day gives no time: the row keeps its own.
        {"end before start, same day", QTime(22, 0), QTime(2, 0), reportDay, QTime(1, 0),
         QTime(1, 0)},
    };
    auto &rows = diag->fftDenVykR;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rows.append();
        // The earlier duration goes in first, since the assignments after it may work out a new
        // one; in the last case it has to survive them.
        rows[u"DobaPrace"_s] = c.before;
        rows[u"DatKon"_s] = c.endDay;
        rows[u"CasStart"_s] = c.start;
        rows[u"CasKon"_s] = c.end;
        EXPECT_EQ(rows[u"DobaPrace"_s].value(), c.expected);
        rows.cancel();
    }
}

TEST_P(ToolShopReportRulesTest, WorkOfADayOrLongerIsRefusedAndTheRowStaysInEdit)
{
    auto &rows = diag->fftDenVykR;
    rows.append();
    rows[u"EvidCislo"_s] = u"F-1"_s;
    rows[u"CasStart"_s] = QTime(8, 0);
    rows[u"CasKon"_s] = QTime(9, 0);
    EXPECT_EQ(rows[u"DobaPrace"_s].asTime(), QTime(1, 0));
    // Now the work lasts from 8:00 to 9:00 on the next day, 25 hours. The duration keeps its
    // earlier 1:00 and only the post refuses the row.
    rows[u"DatKon"_s] = reportDay.addDays(1);
    EXPECT_EQ(rows[u"DobaPrace"_s].asTime(), QTime(1, 0));
    EXPECT_THROW(rows.post(), core::data::Abort);
    EXPECT_EQ(rows.state(), Dataset::State::Insert);
    EXPECT_EQ(prompt.lastText(), u"Doba práce musí být kratší než 24 hodin."_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DenVykR"_s).toInt(), 0);
    // Corrected, it is stored.
    rows[u"CasKon"_s] = QTime(7, 0);
    // With the end at 7:00 on the next day the work takes 23 hours, just inside the limit, and the
    // same pending row is posted.
    rows.post();
    EXPECT_EQ(total(), QTime(23, 0));
}

TEST_P(ToolShopReportRulesTest, TheReportTotalFollowsPostsAndDeletes)
{
    auto &rows = diag->fftDenVykR;
    writeRow(QTime(6, 0), QTime(8, 0));
    EXPECT_EQ(total(), QTime(2, 0));
    // 22:00 to 1:30 on the next day adds 3:30 to the 2:00 already there.
    writeRow(QTime(22, 0), QTime(1, 30), reportDay.addDays(1));
    EXPECT_EQ(total(), QTime(5, 30));
    rows.first();
    // The first row is the one of 2:00, so 3:30 remains. Once the last row is gone the total is
    // 0:00, not an empty time.
    rows.remove();
    EXPECT_EQ(total(), QTime(3, 30));
    rows.first();
    rows.remove();
    EXPECT_EQ(total(), QTime(0, 0));
}

TEST_P(ToolShopReportRulesTest, ARowStoredThroughTheWholeTableSumsItsOwnReport)
{
    writeRow(QTime(6, 0), QTime(8, 0));
    // Another worker's report, written while the header stands on the first.
    auto &all = diag->fftDenVykRAll;
    all.open();
    all.append();
    // This dataset is not tied to the header, so worker, day and shift have to be assigned by
    // hand.
    all[u"OsobniCislo"_s] = 8;
    all[u"Datum"_s] = reportDay;
    all[u"Smena"_s] = u"R"_s;
    all[u"EvidCislo"_s] = u"F-1"_s;
    all[u"DatKon"_s] = reportDay;
    all[u"CasStart"_s] = QTime(10, 0);
    all[u"CasKon"_s] = QTime(10, 45);
    all.post();
    // Numbering starts again for the other report: its first row gets 1, although worker 7 already
    // has a row 1.
    EXPECT_EQ(scalar(u"SELECT PorVyk FROM DenVykR WHERE OsobniCislo = 8"_s).toInt(), 1);
    EXPECT_EQ(total(), QTime(0, 45));
    // Back on the first report's rows, its own total again.
    diag->fftDenVykR.first();
    diag->fftDenVykR.edit();
    // Lengthens the first row to 6:00 to 9:00, so the total must be 3:00 with nothing of worker
    // 8's 0:45 in it.
    diag->fftDenVykR[u"CasKon"_s] = QTime(9, 0);
    diag->fftDenVykR.post();
    EXPECT_EQ(total(), QTime(3, 0));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ToolShopReportRulesTest);
