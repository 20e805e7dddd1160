/*
 * Checks the figures that the history tab of the material card calculates from stored periods,
 * document lines and receipt batches, together with its search and a repair offered to one
 * installation. A test sets the parameters, inserts rows and opens a page of the tab by its index:
 * 0 for the periods, 3 for the lines and 5 for the batches. The expected values are small enough
 * to be worked out by hand from the inserted rows. The parameters have to be written first,
 * because doing so replaces the whole Param row.
 */
#include "../StockRows.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/services/Money.h"
#include "stock/cardtabs/BatchNumberRepair.h"
#include "stock/cardtabs/MaterialHistory.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "stock/cardtabs/forms/MaterialHistoryTab.h"
#include "stock/forms/TfrmCisMat.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QAction>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

// Turns an amount into the integer that Money stores in SQL, so fractions such as 10.5 can be
// written in the tests as they are read.
qint64 units(double value)
{
    return Money::fromDouble(value).toSqlValue().toLongLong();
}

// Material "A" (12 in store "01") with its history, seen on the card's tab.
class MaterialHistoryTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The material and its single store row both hold 12, so the total and the store agree and
        // the calculated stocks below have one starting point.
        insertRow(u"MatCis"_s, stocktest::materialRow(u"A"_s, u"Díl A"_s, 12, 10));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"A"_s, u"01"_s, 12, 10));
    }

    // Leaves exactly one Param row with just these two columns given. Other settings do not
    // survive it, so a test that needs one, such as AdrKod, must set it after this call.
    void param(bool fifo, bool closing)
    {
        db().exec(u"DELETE FROM Param"_s);
        insertRow(u"Param"_s, {{u"JeFIFO"_s, fifo}, {u"JeUzaverka"_s, closing}});
    }

    // Runs check on the history tab of the card opened from the menu, on a page.
    void onPage(int page, std::function<void(stock::cardtabs::MaterialHistory &)> check)
    {
        // The history tab is made when it is first shown, so showTab precedes the access to its
        // pages; the page is chosen before the check because the check reads that page's data.
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            card.showTab(stock::TfrmCisMat::historyTab);
            card.history()->pages()->setCurrentIndex(page);
            check(card.history()->history());
        });
    }
};

TEST_P(MaterialHistoryTest, PeriodStatesCloseTheirQuantityAndValue)
{
    // Closing 10 + 5 - 0 - 15 + 0 = 0: its value is 0 whatever the money says.
    insertRow(u"SkladSmStavUco"_s,
              {{u"UcO"_s, u"202401"_s},
               {u"KodMat"_s, u"A"_s},
               {u"PocStav"_s, 10.0},
               {u"PocStavKc"_s, units(100)},
               {u"Prijem"_s, 5.0},
               {u"PrijemKc"_s, units(55)},
               {u"Vydej"_s, 15.0},
               {u"PrumCena"_s, units(10)},
               {u"VydejKcFIFO"_s, units(150)}});
    // February opens with no stock and no opening value, so its closing quantity is 0 + 4 - 1 = 3
    // and its value comes from this month's movements alone.
    insertRow(u"SkladSmStavUco"_s,
              {{u"UcO"_s, u"202402"_s},
               {u"KodMat"_s, u"A"_s},
               {u"PocStav"_s, 0.0},
               {u"Prijem"_s, 4.0},
               {u"PrijemKc"_s, units(44)},
               {u"Vydej"_s, 1.0},
               {u"PrumCena"_s, units(11)},
               {u"VydejKcFIFO"_s, units(10)}});
    insertRow(u"SkladStavUco"_s,
              {{u"UcO"_s, u"202402"_s},
               {u"KodMat"_s, u"A"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"PocStav"_s, 2.0},
               {u"PocStavKc"_s, units(20)},
               {u"PrevodPrij"_s, 1.0},
               {u"PrevodPrijKcFIFO"_s, units(12)},
               {u"Vydej"_s, 1.0},
               {u"VydejKcFIFO"_s, units(9)},
               {u"PrumCena"_s, units(10.5)}});
    struct Case
    {
        bool fifo, closing;
        double februaryValue, storeValue;
    };
    // With average prices the closing value is the closing quantity times PrumCena: 3 x 11 = 33
    // for the company and 2 x 10.5 = 21 for the store. With FIFO it is the opening value plus
    // receipts less issues: 0 + 44 - 10 = 34 and 20 + 12 - 9 = 23.
    for (const Case &c : {Case{false, false, 33, 21}, Case{true, true, 34, 23}}) {
        SCOPED_TRACE(c.fifo ? "FIFO, closing" : "average prices");
        param(c.fifo, c.closing);
        onPage(0, [&](stock::cardtabs::MaterialHistory &history) {
            core::data::TableDataset &company = history.companyPeriods();
            ASSERT_EQ(company.recordCount(), 2);
            company.first();
            EXPECT_DOUBLE_EQ(company[u"KonStavCalc"_s].asFloat(), 0);
            // January would come to 100 + 55 - 150 = 5 in money, but its quantity closes at 0 and
            // the value has to follow it.
            EXPECT_EQ(company[u"KonStavKcCalc"_s].asMoney(), Money());
            // The opening price is the opening value divided by the opening quantity, 100 / 10 =
            // 10. In February that quantity is 0, so the field must stay null instead of dividing.
            EXPECT_EQ(company[u"PocCenaCalc"_s].asMoney(), Money::fromWhole(10));
            EXPECT_EQ(company[u"NazevMatCalc"_s].asString(), c.closing ? QString() : u"Díl A"_s);
            company.next();
            EXPECT_DOUBLE_EQ(company[u"KonStavCalc"_s].asFloat(), 3);
            EXPECT_EQ(company[u"KonStavKcCalc"_s].asMoney(),
                      Money::fromWhole(qint64(c.februaryValue)));
            EXPECT_TRUE(company[u"PocCenaCalc"_s].isNull()) << "no opening price without stock";
            core::data::TableDataset &store = history.storePeriods();
            ASSERT_EQ(store.recordCount(), 1);
            EXPECT_DOUBLE_EQ(store[u"KonStavCalc"_s].asFloat(), 2);
            EXPECT_EQ(store[u"KonStavKcCalc"_s].asMoney(), Money::fromWhole(qint64(c.storeValue)));
        });
    }
}

TEST_P(MaterialHistoryTest, DocumentLinesShowThePresentStockAfterThemAndTheirValues)
{
    param(false, false);
    for (const auto &[document, zn, quantity] :
         {std::tuple{1, u"P"_s, 5.0}, std::tuple{2, u"V"_s, 2.0}})
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, zn},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, u"A"_s},
                   {u"Prijem"_s, zn == u"P"_s ? quantity : 0.0},
                   {u"Vydej"_s, zn == u"V"_s ? quantity : 0.0},
                   {u"FakCena"_s, units(3)},
                   {u"CenaMJ"_s, units(4)}});
    onPage(3, [&](stock::cardtabs::MaterialHistory &history) {
        core::data::TableDataset &lines = history.lines();
        ASSERT_TRUE(lines.isActive());
        ASSERT_EQ(lines.recordCount(), 2);
        EXPECT_EQ(lines[u"CDokl"_s].asInt(), 2) << "stands on the last line";
        // The figure starts from the present 12 and applies only the line's own movement: 12 - 2 =
        // 10 here and 12 + 5 = 17 on the receipt. It is not a balance running from line to line.
        EXPECT_DOUBLE_EQ(lines[u"StavPoCalc"_s].asFloat(), 10);
        // The issue value is quantity times CenaMJ, 2 x 4 = 8; the receipt below is valued by
        // FakCena, 5 x 3 = 15.
        EXPECT_EQ(lines[u"SumaCenaMJ"_s].asMoney(), Money::fromWhole(8));
        lines.first();
        EXPECT_DOUBLE_EQ(lines[u"StavPoCalc"_s].asFloat(), 17);
        EXPECT_TRUE(lines[u"SumaCenaMJ"_s].isNull()) << "a receipt has no issue value";
        EXPECT_EQ(lines[u"SumaFakCena"_s].asMoney(), Money::fromWhole(15));
        EXPECT_EQ(lines[u"NazevMatLookUp"_s].asString(), u"Díl A"_s);
    });
}

TEST_P(MaterialHistoryTest, TheLinesPageFindsALineAndAsksAgainUntilTheUserGoesBack)
{
    param(false, false);
    for (const int document : {1, 2})
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, u"P"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, u"A"_s},
                   {u"Prijem"_s, 1.0}});
    onPage(3, [&](stock::cardtabs::MaterialHistory &history) {
        core::data::TableDataset &lines = history.lines();
        // The search looks for document 1, so it matters that the page starts on 2; otherwise a
        // search that did nothing would pass.
        ASSERT_EQ(lines[u"CDokl"_s].asInt(), 2);
        QPushButton *find = nullptr;
        // The button is looked for in all top-level windows because the callback gets the history
        // object and not the widget that holds it.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *button = window->findChild<QPushButton *>(u"btnNajitSklDokR"_s))
                find = button;
        ASSERT_TRUE(find);
        int asked = 0;
        // Needs a named std::function, since the handler registers itself again and a lambda held
        // by auto could not refer to itself in its own initializer.
        const std::function<void(QWidget &)> answer = [&](QWidget &dialog) {
            ++asked;
            if (asked > 1) {
                static_cast<QDialog &>(dialog).reject();
                return;
            }
            // Picks the box by its item data: findData gives -1 for boxes that do not offer the
            // CDokl field, and these are left as they are.
            for (QComboBox *box : dialog.findChildren<QComboBox *>())
                if (const int at = box->findData(u"CDokl"_s); at >= 0)
                    box->setCurrentIndex(at);
            dialog.findChild<QLineEdit *>()->setText(u"1"_s);
            // Registered before accept(), because accepting starts the search and the dialog then
            // comes back. The second showing is rejected, which ends the loop of questions.
            whenModalShows(answer);
            static_cast<QDialog &>(dialog).accept();
        };
        whenModalShows(answer);
        find->click();
        EXPECT_EQ(asked, 2) << "the dialog opens again after the search";
        EXPECT_EQ(lines[u"CDokl"_s].asInt(), 1);
    });
}

TEST_P(MaterialHistoryTest, AReceiptBatchShowsWhatIsLeftOfIt)
{
    param(true, false);
    // Both batches received 10. The first is used up, 10 - 10 = 0, and is worth nothing; the
    // second has 10 - 4 = 6 left at 2.5 each, which makes 15.
    for (const auto &[batch, issued] : {std::pair{1, 10.0}, std::pair{2, 4.0}})
        insertRow(u"SklPrijPol"_s,
                  {{u"Uco"_s, u"202402"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodMat"_s, u"A"_s},
                   {u"PrijPC"_s, batch},
                   {u"CenaMJ"_s, units(2.5)},
                   {u"Prijato"_s, 10.0},
                   {u"PrijZprev"_s, 0.0},
                   {u"Vydano"_s, issued},
                   {u"Prevedeno"_s, 0.0}});
    onPage(5, [&](stock::cardtabs::MaterialHistory &history) {
        core::data::TableDataset &batches = history.batches();
        ASSERT_EQ(batches.recordCount(), 2);
        batches.first();
        EXPECT_DOUBLE_EQ(batches[u"Zbyva"_s].asFloat(), 0);
        EXPECT_EQ(batches[u"SumCenaZbyva"_s].asMoney(), Money());
        batches.next();
        EXPECT_DOUBLE_EQ(batches[u"Zbyva"_s].asFloat(), 6);
        EXPECT_EQ(batches[u"SumCenaZbyva"_s].asMoney(), Money::fromWhole(15));
    });
}

TEST_P(MaterialHistoryTest, TheInstallationsBatchRepairNumbersTheOnlyBatchAndItsLineTwo)
{
    param(true, false);
    // Must follow param(), which has just replaced the row that this statement updates.
    db().exec(u"UPDATE Param SET AdrKod = 'Q1'"_s);
    // The installation rules read the workstation's settings.
    data->modules.context().registry = registry.get();
    insertRow(u"MatCis"_s, stocktest::materialRow(u"B"_s, u"Díl B"_s, 1, 10));
    insertRow(u"SklDokR"_s,
              {{u"CDokl"_s, 700},
               {u"Zn"_s, u"P"_s},
               {u"Sklad"_s, u"01"_s},
               {u"Por"_s, 1},
               {u"KodPol"_s, u"A"_s},
               {u"PrijPC"_s, 1}});
    // The installation is compared without regard to case, so "q1" is repaired like "Q1". A last
    // batch number of 2 or a second batch stops the repair although the item is offered. With "B"
    // in the setting the item exists but is hidden, and for another installation it is not there
    // at all.
    const struct
    {
        const char *installation, *material;
        int lastBatch, batches;
        bool offered, repaired;
    } cases[] = {{"Q1", "A", 1, 1, true, true},   {"q1", "A", 1, 1, true, true},
                 {"Q1", "A", 2, 1, true, false},  {"Q1", "A", 1, 2, true, false},
                 {"Q1", "B", 1, 1, false, false}, {"OTHER", "A", 1, 1, false, false}};
    // Removes the settings even when an ASSERT leaves the test early, so they cannot reach a later
    // test.
    const auto guard = qScopeGuard([&] {
        for (const QString &key : {stock::cardtabs::BatchNumberRepair::installationSetting,
                                   stock::cardtabs::BatchNumberRepair::materialSetting,
                                   stock::cardtabs::BatchNumberRepair::documentSetting})
            context->registry.remove(key);
    });
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.installation) + " " + c.material);
        // The settings are written before the card is opened, since the popup of the opened card
        // already has to contain the item or lack it.
        context->registry.setValue(stock::cardtabs::BatchNumberRepair::installationSetting,
                                   QString::fromLatin1(c.installation));
        context->registry.setValue(stock::cardtabs::BatchNumberRepair::materialSetting,
                                   QString::fromLatin1(c.material));
        context->registry.setValue(stock::cardtabs::BatchNumberRepair::documentSetting, 700);
        // Puts back the starting numbers, because a repaired case leaves 2 in both places and the
        // next one would begin with it.
        db().exec(u"UPDATE MatCis SET PoslPrijPC = ? WHERE KodMat = 'A'"_s, {c.lastBatch});
        db().exec(u"UPDATE SklDokR SET PrijPC = 1"_s);
        db().exec(u"DELETE FROM SklPrijPol"_s);
        for (int batch = 1; batch <= c.batches; ++batch)
            insertRow(u"SklPrijPol"_s,
                      {{u"Uco"_s, u"202402"_s},
                       {u"Sklad"_s, u"01"_s},
                       {u"KodMat"_s, u"A"_s},
                       {u"PrijPC"_s, batch},
                       {u"Prijato"_s, 1.0}});
        // The prompt keeps the messages of earlier cases, so "OK" is looked for only among those
        // that come after this count.
        const qsizetype messages = prompt.texts().size();
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            card.showTab(stock::TfrmCisMat::historyTab);
            card.history()->pages()->setCurrentIndex(5);
            QMenu *popup = card.history()->grid(5)->popupMenu();
            QAction *repair = nullptr;
            for (QAction *item : popup->actions())
                if (item->objectName() == u"oprava1"_s)
                    repair = item;
            // The return leaves only the callback; the stored numbers are still checked below and
            // must be unchanged.
            if (QString::fromLatin1(c.installation).compare(u"Q1"_s, Qt::CaseInsensitive) != 0) {
                EXPECT_EQ(repair, nullptr) << "another installation has no such item";
                return;
            }
            ASSERT_NE(repair, nullptr);
            // The popup is never opened on the screen, so the signal that precedes its showing is
            // emitted by hand to bring the item's visibility up to date.
            Q_EMIT popup->aboutToShow();
            EXPECT_EQ(repair->isVisible(), c.material == std::string("A"));
            // Triggered for a hidden item as well: with "B" in the setting the numbers must stay
            // as they were.
            repair->trigger();
        });
        // Both conditions name one row, so the join gives a single record. After a repair the
        // material's last batch number and the document line's batch must both be 2, which keeps
        // the two in step.
        auto stored = db().exec(u"SELECT m.PoslPrijPC, r.PrijPC FROM MatCis m, SklDokR r "
                                "WHERE m.KodMat = 'A' AND r.CDokl = 700"_s);
        ASSERT_TRUE(stored.next());
        EXPECT_EQ(stored.value(0).toInt(), c.repaired ? 2 : c.lastBatch);
        EXPECT_EQ(stored.value(1).toInt(), c.repaired ? 2 : 1);
        EXPECT_EQ(prompt.texts().mid(messages).contains(u"OK"_s), c.repaired);
    }
}

// Without this the tests above would have no parameters to run with.
VELMARIS_INSTANTIATE_BACKENDS(MaterialHistoryTest);

} // namespace
