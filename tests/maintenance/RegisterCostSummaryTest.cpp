#include "RegisterScreenTest.h"
#include "Screenshot.h"

#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/DesktopOpener.h"
#include "core/services/Money.h"
#include "maintenance/forms/CostSummaryPage.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/CostSummary.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using maintenance::CostSummaryPage;
using maintenance::TfrmUdrzby;
using maintenance::performed::CostSummary;

namespace {

// Reports success without starting a program, so an export can be checked by the paths it
// collects. URLs are accepted but not kept.
class OpenedFiles : public core::services::DesktopOpener
{
public:
    Result openFile(const QString &path) override
    {
        files << path;
        return Result::Opened;
    }
    bool openUrl(const QUrl &) override { return true; }
    QStringList files;
};

// The page "Náklady - sumáře" of "Provedené údržby" over records of the
// machines A and B.
class RegisterCostSummaryTest : public apptest::RegisterScreenTest
{
protected:
    void SetUp() override
    {
        RegisterScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[machine, name] :
             {std::pair{u"A"_s, u"Lis"_s}, std::pair{u"B"_s, u"Pila"_s}})
            insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, name}});
        // On 2 January machine A has 100+10+5+20 = 135 under K1 and 50 under K2. The time 18:00
        // tests whether the last day of a period counts to its end.
        record(u"A"_s, u"K1"_s, 1, u"Oprava"_s, {100, 10, 5, 20},
               QDateTime(QDate(2025, 1, 2), QTime(18, 0)));
        record(u"A"_s, u"K2"_s, 2, u"Prevence"_s, {50, 0, 0, 0},
               QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
        // All costs are zero, which gives a group that exists but has no base for shares.
        record(u"B"_s, u"K1"_s, 3, u"Oprava"_s, {0, 0, 0, 0},
               QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
        record(u"A"_s, u"K1"_s, 4, u"Oprava"_s, {1000, 0, 0, 0},
               QDateTime(QDate(2025, 1, 3), QTime(0, 0)));
        context->services.set<core::services::DesktopOpener>(&opener);
    }

    void TearDown() override
    {
        // The opener is a member of the fixture, so the services must drop the pointer before it
        // is destroyed. The context can be null when SetUp stopped early.
        if (context)
            context->services.set<core::services::DesktopOpener>(nullptr);
        ScreenTest::TearDown();
    }

    // The costs come in the order internal, external, material, downtime. NazevStroje gets the
    // machine's code, so a name such as "Lis" in the summary can only come from the table Stroje.
    void record(const QString &machine, const QString &kind, int number, const QString &type,
                std::array<double, 4> costs, const QDateTime &day)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, machine},
                   {u"DruhUdrzby"_s, kind},
                   {u"ProfPC"_s, number},
                   {u"TypUdr"_s, type},
                   {u"IntNaklady"_s, core::services::Money::fromDouble(costs[0]).toSqlValue()},
                   {u"ExtNaklady"_s, core::services::Money::fromDouble(costs[1]).toSqlValue()},
                   {u"MatNaklady"_s, core::services::Money::fromDouble(costs[2]).toSqlValue()},
                   {u"ProstojNaklady"_s, core::services::Money::fromDouble(costs[3]).toSqlValue()},
                   {u"SumaClovHod"_s, 0.025},
                   {u"Datum"_s, day}});
    }

    // Logs in first, so whatever the login should pick up must already be stored. The result is
    // null when the register or the page is missing.
    CostSummaryPage *openSummary()
    {
        logIn();
        TfrmUdrzby *r = openRegister();
        if (!r)
            return nullptr;
        r->showTab(u"TabSheet19"_s);
        QCoreApplication::processEvents();
        return r->findChild<CostSummaryPage *>();
    }

    static void choose(QComboBox *box, int index)
    {
        // Setting the index from code does not emit activated, which Qt sends only for a user's
        // choice, so the signal is emitted by hand.
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    // The summary's row of the groups, located.
    bool at(CostSummaryPage &page, const QVariantList &keys)
    {
        // Without an active summary the answer is false rather than a crash. On success the cursor
        // stays on the group found, and the tests read their totals from there.
        core::data::QueryDataset *rows = page.summary();
        if (!rows || !rows->isActive())
            return false;
        return rows->locate(keys.size() == 2 ? u"Klic1;Klic2"_s : u"Klic1"_s, keys);
    }

    OpenedFiles opener;
};

TEST(CostSummaryRules, TheDerivedTotalsAndSharesOnlyOverABaseAboveZero)
{
    CostSummary::Sums sums;
    sums.internal = 100;
    sums.external = 10;
    sums.material = 5;
    sums.downtimeCosts = 20;
    sums.repairInternal = 50;
    sums.records = 4;
    sums.repairs = 1;
    sums.personHours = 0.025; // 1.5 minutes: to the even 2
    sums.plannedMinutes = 100;
    const CostSummary::Derived d = CostSummary::derive(sums);
    // Sum1 is 100+10+5+20 = 135; Sum2 leaves out the 20 of downtime and is 115.
    EXPECT_DOUBLE_EQ(d.sum1, 135);
    EXPECT_DOUBLE_EQ(d.sum2, 115);
    EXPECT_DOUBLE_EQ(d.repairSum1, 50);
    ASSERT_TRUE(d.shares[2]);
    // Repairs make up 50 of the 100 internal costs, hence 50 percent. Below, one repair among four
    // records gives 25.
    EXPECT_DOUBLE_EQ(*d.shares[2], 50);
    EXPECT_FALSE(d.shares[6]) << "no downtime: no share";
    EXPECT_DOUBLE_EQ(*d.shares[8], 25);
    EXPECT_EQ(d.personMinutes, 2);
    // 100 planned minutes are 1.666... hours, rounded to two places.
    EXPECT_DOUBLE_EQ(*d.plannedHours, 1.67);
    // Rounding halves upwards would give 3 here, while the 1.5 minutes above come to 2 either way;
    // this value tells the two rules apart.
    sums.personHours = 0.041666666666666664; // 2.5 minutes: to the even 2
    EXPECT_EQ(CostSummary::derive(sums).personMinutes, 2);
    EXPECT_TRUE(CostSummary::grouping({}).isEmpty());
    // The same grouping chosen on both levels yields its column once.
    EXPECT_EQ(CostSummary::grouping({1, 1}), QStringList{u"EvidCisloStroje"_s});
    EXPECT_EQ(CostSummary::grouping({1, 2}), (QStringList{u"EvidCisloStroje"_s, u"DruhUdrzby"_s}));
}

// Nothing is summed before a first grouping; by "Evid.č." then "Druh údržby"
// each group's Sum1 is I+E+M+P and a zero base leaves the shares empty; the
// period counts whole days.
TEST_P(RegisterCostSummaryTest, TheTwoLevelSummaryTotalsEachGroup)
{
    CostSummaryPage *page = openSummary();
    ASSERT_TRUE(page);
    page->dateFrom()->setDate(QDate(2025, 1, 2));
    EXPECT_FALSE(page->summary()) << "no grouping chosen yet";
    page->dateTo()->setDate(QDate(2025, 1, 2));
    EXPECT_FALSE(page->secondGrouping()->isEnabled());
    choose(page->firstGrouping(), 0);
    ASSERT_TRUE(page->summary());
    EXPECT_TRUE(page->secondGrouping()->isEnabled());
    // Machine B gets a row although its costs are all zero.
    EXPECT_EQ(page->summary()->recordCount(), 2);
    ASSERT_TRUE(at(*page, {u"A"_s}));
    // 135 and 50 make 185; the 1000 dated 3 January stays out.
    EXPECT_DOUBLE_EQ((*page->summary())[u"Sum1"_s].asFloat(), 185)
        << "the record late on the last day counts, the next day's does not";
    EXPECT_EQ((*page->summary())[u"Nazev"_s].asString(), u"Lis"_s);

    choose(page->secondGrouping(), 2);
    EXPECT_EQ(page->summary()->recordCount(), 3);
    // Choosing a grouping builds the summary anew, so the group has to be located again before its
    // fields are read.
    ASSERT_TRUE(at(*page, {u"A"_s, u"K1"_s}));
    EXPECT_DOUBLE_EQ((*page->summary())[u"Sum1"_s].asFloat(), 135);
    // The group's only record in the period is of type Oprava, so repairs are its whole cost.
    EXPECT_DOUBLE_EQ((*page->summary())[u"ProcOpr1"_s].asFloat(), 100);
    ASSERT_TRUE(at(*page, {u"B"_s, u"K1"_s}));
    EXPECT_DOUBLE_EQ((*page->summary())[u"Sum1"_s].asFloat(), 0);
    EXPECT_TRUE((*page->summary())[u"ProcOpr1"_s].isNull());
    // The repair is still counted in a group without costs; only the share is NULL.
    EXPECT_EQ((*page->summary())[u"Oprav"_s].asInt(), 1);
    // The name follows both groupings.
    ui::forms::DatasetGrid *grid = page->grid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->columns()[0].title, u"Evid.č."_s);
    EXPECT_EQ(grid->columns()[1].title, u"Druh údržby"_s);
    EXPECT_EQ(grid->columns()[2].fieldName, u"Nazev"_s);
    shelltest::saveScreenshot(*page->window(), u"register-cost-summary"_s);

    // Only one date: the whole register.
    page->dateTo()->setDate(page->dateTo()->minimumDate());
    EXPECT_EQ(page->selectionText(), u"Výběr :  vše"_s);
    ASSERT_TRUE(at(*page, {u"A"_s, u"K1"_s}));
    EXPECT_DOUBLE_EQ((*page->summary())[u"Sum1"_s].asFloat(), 1135);
}

// A user sees the totals of the records his rights let him see.
TEST_P(RegisterCostSummaryTest, TheSummaryKeepsTheUsersRights)
{
    // The switch and the filter carry the same user code. Without the filter two machines would be
    // listed, so a single row for B shows that it was applied.
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"StrojeRights"_s, true}});
    insertRow(u"UiStRightFiltry"_s,
              {{u"KODUIS"_s, 5}, {u"FiltrUdr"_s, u"[EvidCisloStroje] = 'B'"_s}});
    CostSummaryPage *page = openSummary();
    ASSERT_TRUE(page);
    choose(page->firstGrouping(), 0);
    ASSERT_TRUE(page->summary());
    EXPECT_EQ(page->summary()->recordCount(), 1);
    EXPECT_TRUE(at(*page, {u"B"_s}));
}

// With PrintToFilePath set the export writes "SumarUdr.XLSX" there without
// a dialog and opens it.
TEST_P(RegisterCostSummaryTest, TheExportGoesToThePrintFolderWithoutADialog)
{
    QTemporaryDir folder;
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"PrintToFilePath"_s, folder.path()}});
    CostSummaryPage *page = openSummary();
    ASSERT_TRUE(page);
    bool asked = false;
    // Stands in for the file dialog: it notes that it was asked and returns an empty name, so no
    // real dialog can block the test.
    page->setExportFileChooser([&asked] {
        asked = true;
        return QString();
    });
    page->LMDButton10Click();
    EXPECT_TRUE(opener.files.isEmpty()) << "nothing before a summary";
    choose(page->firstGrouping(), 1);
    auto *exportButton = page->findChild<QPushButton *>(u"LMDButton10"_s);
    ASSERT_TRUE(exportButton);
    QTest::mouseClick(exportButton, Qt::LeftButton);
    EXPECT_FALSE(asked);
    const QString file = folder.filePath(u"SumarUdr.XLSX"_s);
    EXPECT_TRUE(QFile::exists(file)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(opener.files, QStringList{file});
}

// Covers the page tests only; CostSummaryRules is a plain TEST and runs once, without a backend.
VELMARIS_INSTANTIATE_BACKENDS(RegisterCostSummaryTest);

} // namespace
