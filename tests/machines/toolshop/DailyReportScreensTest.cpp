/*
 * Takes a worker's daily report from the main menu through entry, linking to a plan item, fixing,
 * correcting and printing, and checks both what the forms show and what the tables hold
 * afterwards. The tests start from one tool, one worker and one plan item stored by the fixture.
 * They type by writing to the TDMdiag datasets that the open form displays, so a value posted
 * there must turn up in the form's widgets. A click runs through its dialogs and questions before
 * it returns, so handlers and answers are queued ahead of the click that needs them.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "machines/toolshop/forms/ReportHeaderPanel.h"
#include "machines/toolshop/forms/ReportRowsPanel.h"
#include "machines/toolshop/forms/TfrmDenVyk.h"
#include "machines/toolshop/forms/TfrmDenVykPrehled.h"
#include "machines/toolshop/forms/TfrmEvidDenVykR.h"
#include "machines/toolshop/forms/TfrmPriradDenVyk.h"
#include "machines/toolshop/forms/TfrmZplanDoDenVyk.h"
#include "shell/forms/TfrmMain.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace machines::toolshop::forms;
using Answer = core::Prompt::Answer;

namespace {

class DailyReportScreensTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip raised in the base set-up only returns from that function, so it has to be asked
        // for here; otherwise the inserts below would run in a test that is being skipped.
        if (IsSkipped())
            return;
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"F-1"_s}, {u"Nazev"_s, u"Forma"_s}, {u"JeNastroj"_s, true}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"NAS"_s},
                   {u"JeNeaktivni"_s, false}});
        // The one plan item of F-1. The fixing tests press OK in the linking dialog without
        // choosing anything, which works because there is a single item to link; its kind OPR is
        // what they later find in the report row's IDprof.
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"F-1"_s},
                   {u"Nazev"_s, u"Forma"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"PC"_s, 1},
                   {u"DatumP"_s, QDateTime(QDate(2025, 1, 10), QTime(0, 0))},
                   {u"JeVynech"_s, false}});
    }

    core::modules::TDMdiag &diag() { return module<core::modules::TDMdiag>(); }

    // "Pořízení": the worker picked, then check on the entry form.
    void enterReport(std::function<void(TfrmDenVyk &)> check)
    {
        // The handler for the entry form is set while the picker is still open, because accepting
        // the picker is what brings the entry form up. By the time openFromMenu returns, the check
        // has run and both dialogs are done with.
        openFromMenu(u"Porizeni"_s, [check](QWidget &picker) {
            whenModalShows([check](QWidget &shown) {
                auto *entry = qobject_cast<TfrmDenVyk *>(&shown);
                ASSERT_TRUE(entry);
                check(*entry);
            });
            qobject_cast<QDialog *>(&picker)->accept();
        });
    }

    QVariant value(const QString &sql) { return context->connection.scalar(sql); }

    // The entry started and a row on F-1 from 6:00 to end stored.
    void startWithRow(TfrmDenVyk &entry, QTime end)
    {
        // The start comes first because the rows cannot be entered before it: the grid stays
        // disabled until the button is clicked. The row begins at 6:00, so an end of 8:00 makes
        // two hours and 10:00 makes four.
        entry.startButton()->click();
        core::data::TableDataset &rows = diag().fftDenVykR;
        rows.append();
        rows[u"EvidCislo"_s] = u"F-1"_s;
        rows[u"CasStart"_s] = QTime(6, 0);
        rows[u"CasKon"_s] = end;
        rows.post();
    }

    // "Fixovat", the linking left with OK and the question answered.
    void fix(TfrmDenVyk &entry, Answer answer)
    {
        // The dialog handler and the answer are both queued before the click, since the linking
        // and the question happen inside it. With Yes the entry form closes; with No it stays open
        // and the links made by OK are taken back.
        whenModalShows(
            [](QWidget &shown) { qobject_cast<TfrmPriradDenVyk *>(&shown)->okButton()->click(); });
        prompt.queueAnswer(answer);
        entry.fixButton()->click();
    }
};

TEST_P(DailyReportScreensTest, AReportIsEnteredFixedOntoThePlanAndRefusedASecondTime)
{
    enterReport([this](TfrmDenVyk &entry) {
        core::data::TableDataset &header = diag().fftDenVykH;
        // Friday 3 January: the Thursday before, the morning shift.
        EXPECT_EQ(header[u"Datum"_s].asDateTime().date(), QDate(2025, 1, 2));
        EXPECT_EQ(header[u"Smena"_s].asString(), u"R"_s);
        EXPECT_EQ(entry.header()->shiftLabel()->text(), u"ranní"_s);
        EXPECT_FALSE(entry.rows()->grid()->isEnabled());
        entry.startButton()->click();
        EXPECT_TRUE(entry.rows()->grid()->isEnabled());
        core::data::TableDataset &rows = diag().fftDenVykR;
        rows.append();
        rows[u"EvidCislo"_s] = u"F-1"_s;
        rows[u"CasStart"_s] = QTime(6, 0);
        rows[u"CasKon"_s] = QTime(15, 0);
        rows.post();
        EXPECT_EQ(entry.header()->totalBox()->text(), u"9:00"_s);
        // Enter moves on to the next cell.
        ui::forms::DatasetGrid *grid = entry.rows()->grid();
        grid->setCurrentIndex(grid->model()->index(0, grid->columnOf(u"EvidCislo"_s)));
        const int before = grid->currentIndex().column();
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_NE(grid->currentIndex().column(), before);
        EXPECT_FALSE(entry.header()->totalBox()->styleSheet().isEmpty()) << "red above 8:00";
        // From 6:00 to 14:00 is exactly 8:00, and the total loses its style again. The limit
        // itself therefore still counts as a normal shift, and a total has to exceed it to be
        // marked.
        rows.edit();
        rows[u"CasKon"_s] = QTime(14, 0);
        rows.post();
        EXPECT_TRUE(entry.header()->totalBox()->styleSheet().isEmpty()) << "8:00 is a shift";
        // The linking links the tool's one plan item itself; then the fixing is confirmed.
        whenModalShows([](QWidget &shown) {
            auto *linking = qobject_cast<TfrmPriradDenVyk *>(&shown);
            ASSERT_TRUE(linking);
            linking->okButton()->click();
        });
        prompt.queueAnswer(Answer::Yes);
        entry.fixButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Pracovní výkaz úspěšně zafixován."_s);
        EXPECT_FALSE(entry.isVisible());
    });
    // Charged are the eight hours of the corrected row, 6:00 to 14:00, not the nine it had when
    // first posted. The IDprof of the report row is filled from the linked plan item.
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Hodiny FROM PlanPrac WHERE IDstroje = 'F-1' AND OsobniCislo = 7"_s)
            .toDouble(),
        8.0);
    EXPECT_EQ(value(u"SELECT IDprof FROM DenVykR"_s).toString(), u"OPR"_s);

    // The same worker, day and shift again.
    enterReport([this](TfrmDenVyk &entry) {
        // The second report is refused at the start, before a row can be entered, and the form
        // closes by itself. The header count of one below shows that the attempt left nothing
        // behind.
        entry.startButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Výkaz již existuje!"_s);
        EXPECT_FALSE(entry.isVisible());
    });
    EXPECT_EQ(count(u"DenVykH"_s), 1);
}

TEST_P(DailyReportScreensTest, DecliningTheFixingKeepsTheRowsAndDropsTheLinks)
{
    enterReport([this](TfrmDenVyk &entry) {
        startWithRow(entry, QTime(8, 0));
        fix(entry, Answer::No);
        // No undoes just the linking: the report row stays stored and the form stays open for more
        // work. Cancelling afterwards, confirmed with Yes, is what deletes the row together with
        // its header.
        EXPECT_TRUE(entry.isVisible());
        EXPECT_EQ(count(u"NapojDenVyk"_s), 0);
        EXPECT_EQ(count(u"DenVykR"_s), 1);
        prompt.queueAnswer(Answer::Yes);
        entry.cancelButton()->click();
        EXPECT_FALSE(entry.isVisible());
    });
    EXPECT_EQ(count(u"DenVykR"_s), 0);
    EXPECT_EQ(count(u"DenVykH"_s), 0);
    EXPECT_EQ(count(u"PlanPrac"_s), 0);
}

TEST_P(DailyReportScreensTest, TheEntryOpensAgainWithTheSizeItWasLeftWith)
{
    const QSize left(720, 520);
    enterReport([&](TfrmDenVyk &entry) {
        entry.resize(left);
        // Cancelling asks even though the entry was never started, so the answer is needed here.
        // Closing this way also has to store the size, which the second opening reads back.
        prompt.queueAnswer(Answer::Yes);
        entry.cancelButton()->click();
        EXPECT_FALSE(entry.isVisible());
    });
    EXPECT_TRUE(registry->contains(u"TfrmDenVyk/Geometry"_s));
    enterReport([&](TfrmDenVyk &entry) { EXPECT_EQ(entry.size(), left); });
}

TEST_P(DailyReportScreensTest, TheOverviewCarriesACorrectedDurationAndTheRowsShowBehindTheWorker)
{
    enterReport([this](TfrmDenVyk &entry) {
        startWithRow(entry, QTime(10, 0));
        fix(entry, Answer::Yes);
    });
    openFromMenu(u"ehled1"_s, [this](QWidget &shown) {
        auto *overview = qobject_cast<TfrmDenVykPrehled *>(&shown);
        ASSERT_TRUE(overview);
        core::data::TableDataset &rows = diag().fftDenVykR;
        overview->printButton()->click();
        const QString printed = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(printed.contains(u"Pracovní výkaz"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"Jan Novák"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"4:00"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"No"_s)) << printed.toStdString();
        // The report has already been fixed with four hours, 6:00 to 10:00. Moving the end to
        // 12:00 and fixing again from the overview must replace the charged hours: six are
        // expected below, while adding to the old ones would give ten.
        rows.first();
        rows.edit();
        rows[u"CasKon"_s] = QTime(12, 0);
        rows.post();
        whenModalShows([](QWidget &linking) {
            qobject_cast<TfrmPriradDenVyk *>(&linking)->okButton()->click();
        });
        overview->fixButton()->click();
        EXPECT_FALSE(overview->isVisible());
    });
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Hodiny FROM PlanPrac WHERE IDstroje = 'F-1' AND OsobniCislo = 7"_s)
            .toDouble(),
        6.0);

    // The planned worker's rows, as the plan tab's button opens them.
    core::modules::TDM &dm = module<core::modules::TDM>();
    // Without a master the dataset lists the planned workers of the whole plan instead of those of
    // one plan item, so the row charged above is found whatever item is current.
    dm.fftPlanPracForm.setMaster(nullptr, {});
    dm.fftPlanPracForm.open();
    ASSERT_FALSE(dm.fftPlanPracForm.isEmpty());
    whenModalShows([](QWidget &shown) {
        auto *charged = qobject_cast<TfrmZplanDoDenVyk *>(&shown);
        ASSERT_TRUE(charged);
        EXPECT_EQ(charged->rows().recordCount(), 1);
        EXPECT_EQ(charged->rows()[u"NazevLookUp"_s].asString(), u"Forma"_s);
    });
    window->shell().screens.open(u"TfrmZplanDoDenVyk"_s, u"plan"_s);

    // A performed worker row of another worker on the same item, profession and kind.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"F-1"_s},
               {u"IDprof"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"NAS"_s},
               {u"OsobniCislo"_s, 9}});
    core::data::TableDataset &performed = module<core::modules::TDM2>().fftUdrzbyPrac;
    performed.setMaster(nullptr, {});
    performed.open();
    whenModalShows([](QWidget &shown) {
        auto *charged = qobject_cast<TfrmZplanDoDenVyk *>(&shown);
        ASSERT_TRUE(charged);
        // The row found was written by worker 7 while the performed row belongs to worker 9, so
        // the worker's number takes no part in the match.
        EXPECT_EQ(charged->rows().recordCount(), 1);
    });
    window->shell().screens.open(u"TfrmZplanDoDenVyk"_s, u"record"_s);
}

TEST_P(DailyReportScreensTest, TheRowRegisterListsTheRowsNeverCharged)
{
    insertRow(u"DenVykH"_s,
              {{u"OsobniCislo"_s, 7},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
               {u"Smena"_s, u"R"_s}});
    // Row 1 has its IDprof filled and counts as charged; row 2 leaves it null and is the one the
    // quick filter must keep. The lengths of 7:30 and 8:00 are chosen for the sum in the printout.
    for (const auto &[row, profession] : {std::pair{1, QVariant(u"OPR"_s)}, {2, QVariant()}})
        insertRow(u"DenVykR"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
                   {u"Smena"_s, u"R"_s},
                   {u"PorVyk"_s, row},
                   {u"EvidCislo"_s, u"F-1"_s},
                   {u"DobaPrace"_s, row == 1 ? QTime(7, 30) : QTime(8, 0)},
                   {u"IDprof"_s, profession}});
    openFromMenu(u"Evidencedkpracvkaz1"_s, [this](QWidget &shown) {
        auto *rows = qobject_cast<TfrmEvidDenVykR *>(&shown);
        ASSERT_TRUE(rows);
        core::data::TableDataset &all = diag().fftDenVykRAll;
        EXPECT_EQ(all.recordCount(), 2);
        // The printout sums the hours beyond a day's wrap: 7:30 + 8:00.
        rows->printRows();
        const QString printed = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(printed.contains(u"Řádky pracovních výkazů"_s)) << printed.toStdString();
        // The sum of 15:30 is printed as decimal hours, so the half hour appears as .50.
        EXPECT_TRUE(printed.contains(u"15.50"_s)) << printed.toStdString();
        EXPECT_FALSE(printed.contains(u"Filtr :"_s)) << "no filter, no filter line";
        auto *quick = rows->findChild<QAction *>(u"nepiazendkyvkazu1"_s);
        ASSERT_TRUE(quick);
        quick->trigger();
        EXPECT_EQ(all.recordCount(), 1);
        EXPECT_EQ(all[u"PorVyk"_s].asInt(), 2);
    });
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DailyReportScreensTest);
