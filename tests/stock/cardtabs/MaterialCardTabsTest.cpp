/*
 * Drives the material card through the program's menu and checks both what it shows and what ends
 * up in the tables. Each test fills the database first, opens the card from the menu entry CisMat1
 * and makes its checks in a callback while the card is open. Questions and dialogs are modal, so
 * their answers and handlers are registered before the action that raises them. Where an action
 * writes data, the stored rows are read back by SQL or counted, so an edit left pending in a
 * screen's dataset would not pass.
 */
#include "../StockRows.h"
#include "ScreenFixture.h"

#include "core/data/Abort.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "shell/forms/TfrmMain.h"
#include "stock/cardtabs/forms/MaterialEnquiriesTab.h"
#include "stock/cardtabs/forms/MaterialHistoryTab.h"
#include "stock/cardtabs/forms/MaterialMachinesTab.h"
#include "purchasing/forms/MaterialOrdersTab.h"
#include "stock/forms/MaterialStoresPanel.h"
#include "stock/forms/TfrmCisMat.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/kit/RegisterFilter.h"
#include "machines/forms/TfrmVyberNastroj.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTreeView>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

// The card of the screens' database with the material "A" and its orders.
class MaterialCardTabsTest : public apptest::ScreenTest
{
protected:
    // A skip or a fatal failure inside the base SetUp leaves only that function, so the state is
    // tested again here; otherwise the inserts would run without the screen and database they
    // need.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"MatCis"_s, stocktest::materialRow(u"A"_s, u"Díl A"_s, 1, 10));
        // An order points at this phase by its code "S". The orders tab is expected to treat such
        // an order as cancelled although its JeStorno flag is false.
        insertRow(u"FazeReseniObj"_s, {{u"FazeRes"_s, u"S"_s}, {u"NazevFazeRes"_s, u"Storno"_s}});
    }

    // Writes a header for partner 1 and one line of 10 pieces of "A". An empty phase is stored as
    // NULL and not as an empty code. The series number is taken as given, which lets a test use
    // one the user has no right to.
    void order(int number, int series, bool cancelled, bool rejected, const QString &phase = {})
    {
        insertRow(u"ObjH"_s,
                  {{u"CisObj"_s, number},
                   {u"Partner"_s, 1},
                   {u"IDradyObj"_s, series},
                   {u"JeStorno"_s, cancelled},
                   {u"JeZamitnuto"_s, rejected},
                   {u"FazeReseniObj"_s, phase.isEmpty() ? QVariant() : phase}});
        insertRow(
            u"ObjR"_s,
            {{u"CisObj"_s, number}, {u"Por"_s, 1}, {u"KodMat"_s, u"A"_s}, {u"Mnozstvi"_s, 10.0}});
    }

    // Runs check on the card's tab of that name, opened from the main menu.
    template<typename Tab>
    void onTab(const QString &tabName, std::function<void(stock::TfrmCisMat &, Tab &)> check)
    {
        // The tab object is made when the tab is first shown, so showTab has to come before
        // findChild. The ASSERT leaves just this callback: statements after onTab in the test
        // still run when the tab is not found.
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            // A cast to a reference throws std::bad_cast when the menu opened another kind of
            // window, so the test fails here instead of going on with the wrong widget.
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            card.showTab(tabName);
            Tab *tab = card.findChild<Tab *>();
            ASSERT_TRUE(tab);
            check(card, *tab);
        });
    }
};

// The state is stored with the order's header, while the tab lists lines, so each line has to show
// what its header says. Every order has one line, which gives one row to check per case.
TEST_P(MaterialCardTabsTest, OrderLinesShowTheirOrdersStateRejectedRedCancelledStruckOut)
{
    const int series = addOrderSeries(u"Nákup"_s);
    struct Case
    {
        int order;
        bool cancelled, rejected;
        QString phase;
        bool red, struck;
    };
    // Red follows from a rejection or a cancellation, the strike-out from a cancellation alone.
    // Order 81 is rejected only, so it is red and not struck; 83 is both and is struck; 84 has
    // both flags false and gets both marks through its phase.
    const Case cases[] = {
        {80, false, false, {}, false, false},   {81, false, true, {}, true, false},
        {82, true, false, {}, true, true},      {83, true, true, {}, true, true},
        {84, false, false, u"S"_s, true, true}, // a phase named "Storno"
    };
    for (const Case &c : cases)
        order(c.order, series, c.cancelled, c.rejected, c.phase);
    onTab<stock::cardtabs::MaterialOrdersTab>(
        stock::TfrmCisMat::ordersTab, [&](stock::TfrmCisMat &, auto &tab) {
            core::data::TableDataset &lines = tab.lines();
            ASSERT_EQ(lines.recordCount(), 5);
            // Record numbers count from zero, so the last of five lines is recNo 4; a dataset
            // already past its end is accepted too.
            EXPECT_TRUE(lines.eof() || lines.recNo() == 4) << "stands on the last line";
            for (const Case &c : cases) {
                SCOPED_TRACE(c.order);
                // The locate moves the dataset to the order's line, and its recNo then serves as
                // the row in the grid's model. Without the move each pass would look at the same
                // cell.
                ASSERT_TRUE(lines.locate(u"CisObj"_s, {c.order}));
                const QModelIndex cell = tab.grid()->model()->index(lines.recNo(), 0);
                // A cell without a background yields an invalid QColor, which is not equal to red,
                // so the uncoloured case needs no branch of its own.
                EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::red), c.red);
                EXPECT_EQ(cell.data(Qt::FontRole).value<QFont>().strikeOut(), c.struck);
                // The inserted line carries no series; the value has to come from the order's
                // header.
                EXPECT_EQ(lines[u"IDradyObjCalc"_s].value().toInt(), series);
            }
        });
}

// The card opens on its list without making the tabs nobody looked at; a
// tab chosen on the tab bar is made then and shows the material's rows.
TEST_P(MaterialCardTabsTest, TheTabsAreMadeWhenTheUserFirstChoosesThem)
{
    order(80, addOrderSeries(u"Nákup"_s), false, false, {});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        // findChild searches the whole widget tree, hidden widgets included, so a null result
        // means that the tab does not exist yet and not merely that it is out of view.
        EXPECT_FALSE(card.findChild<stock::cardtabs::MaterialOrdersTab *>());
        EXPECT_FALSE(card.findChild<stock::cardtabs::MaterialEnquiriesTab *>());
        EXPECT_FALSE(card.findChild<stock::cardtabs::MaterialMachinesTab *>());
        EXPECT_FALSE(card.findChild<stock::cardtabs::MaterialHistoryTab *>());
        // Searches by object name from the last tab down. The index is tested first because
        // widget(-1) returns null and must not be dereferenced; if no tab has the name, the loop
        // ends at -1 and the ASSERT below stops the check.
        int index = card.tabs()->count() - 1;
        while (index >= 0
               && card.tabs()->widget(index)->objectName() != stock::TfrmCisMat::ordersTab)
            --index;
        ASSERT_GE(index, 0);
        // Switches the tab widget itself instead of calling showTab, so the tab must be created in
        // response to the change of the current index.
        card.tabs()->setCurrentIndex(index);
        auto *orders = card.findChild<stock::cardtabs::MaterialOrdersTab *>();
        ASSERT_TRUE(orders);
        EXPECT_TRUE(orders->isVisible());
        EXPECT_EQ(orders->lines().recordCount(), 1);
        // Making one tab must not make its neighbours as well.
        EXPECT_FALSE(card.findChild<stock::cardtabs::MaterialHistoryTab *>());
    });
}

// The user starts without a UisRadyObj row for series 77, so the first attempt ends in the
// message. The row is added while the tab stays open and the second attempt must succeed, which
// requires the right to be looked up at each attempt and not remembered.
TEST_P(MaterialCardTabsTest, AnOrderOpensOnlyForAUserWithARowInItsSeries)
{
    order(80, 77, false, false);
    onTab<stock::cardtabs::MaterialOrdersTab>(
        stock::TfrmCisMat::ordersTab, [&](stock::TfrmCisMat &card, auto &tab) {
            // Emitting the grid's signal by hand also covers its connection to the opening of an
            // order; the second attempt below calls the tab's method directly.
            Q_EMIT tab.grid()->rowDoubleClicked(0);
            EXPECT_EQ(prompt.lastText(), u"Nemáte právo na danou řadu objednávek!"_s);
            // The message alone would not prove a refusal, so the register must not have been
            // opened either.
            EXPECT_FALSE(window->windowHost().openRegister(u"TfrmObjednavky"_s));
            insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 77}, {u"Uzivatel"_s, 1}});
            tab.openOrder();
            QWidget *orders = window->windowHost().openRegister(u"TfrmObjednavky"_s);
            ASSERT_TRUE(orders);
            EXPECT_TRUE(orders->isVisible());
            EXPECT_EQ(module<core::modules::TDMobj>().fftObjH.recordCount(), 1);
            // Closing the orders window must leave the card it was opened from on the screen.
            orders->close();
            EXPECT_TRUE(card.isVisible());
        });
}

// Enquiry 6 has the higher number and no line for "A". It is there so that opening the newest
// enquiry can be told from opening the line's own one, number 5.
TEST_P(MaterialCardTabsTest, EnquiryLinesShowWhetherTheirEnquiryIsClosedAndOpenIt)
{
    insertRow(u"PoptH"_s, {{u"CisPopt"_s, 5}, {u"Partner"_s, 1}, {u"JeKon"_s, true}});
    insertRow(u"PoptH"_s, {{u"CisPopt"_s, 6}, {u"Partner"_s, 1}, {u"JeKon"_s, false}});
    insertRow(u"PoptR"_s,
              {{u"CisPopt"_s, 5}, {u"Por"_s, 1}, {u"KodMat"_s, u"A"_s}, {u"Mnozstvi"_s, 3.0}});
    onTab<stock::cardtabs::MaterialEnquiriesTab>(
        stock::TfrmCisMat::enquiriesTab, [&](stock::TfrmCisMat &, auto &tab) {
            ASSERT_EQ(tab.lines().recordCount(), 1);
            // JeKon is stored in the header of enquiry 5 and the inserted line has no such value,
            // so the calculated field has to fetch it through CisPopt.
            EXPECT_TRUE(tab.lines()[u"JeKonCalc"_s].asBool());
            // A double click opens the enquiries register on the line's own
            // enquiry, not the newest one.
            Q_EMIT tab.grid()->rowDoubleClicked(0);
            QWidget *enquiries = window->windowHost().openRegister(u"TfrmPoptavky"_s);
            ASSERT_TRUE(enquiries);
            EXPECT_TRUE(enquiries->isVisible());
            EXPECT_EQ(module<core::modules::TDMobj>().fftPoptH[u"CisPopt"_s].asInt(), 5);
            enquiries->close();
        });
}

// The order asks for 10 pieces and a receipt line booked against it brought 4, so a finished run
// leaves 10 - 4 = 6. The action is run three times: refused, interrupted and completed, and the
// first two must leave the stored value alone.
TEST_P(MaterialCardTabsTest, TheOrderedQuantityRunsFromTheListAfterTheServiceQuestion)
{
    // Starting at 10 lets the checks tell an untouched or rolled back value from the 6 of a
    // finished run.
    db().exec(u"UPDATE MatCis SET ObjMnoz = 10 WHERE KodMat = 'A'"_s);
    order(80, 1, false, false);
    insertRow(u"SklDokR"_s,
              {{u"CDokl"_s, 900},
               {u"Zn"_s, u"P"_s},
               {u"Sklad"_s, u"01"_s},
               {u"KodPol"_s, u"A"_s},
               {u"Prijem"_s, 4.0},
               {u"CisObj"_s, 80}});
    // Reads the table itself, so a value merely pending in the card's dataset does not count.
    const auto ordered = [&] {
        return db().scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'A'"_s).toDouble();
    };
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        QAction *action = nullptr;
        for (QAction *item : card.list()->popupMenu()->actions())
            if (item->objectName() == u"Naplnniobjedmnostv1"_s)
                action = item;
        ASSERT_TRUE(action) << "in the list's popup";
        ASSERT_TRUE(action->isEnabled()) << "the administrator may run it";
        // The answer is queued first because trigger() returns only after the question has been
        // asked and answered.
        prompt.queueAnswer(Prompt::Answer::No);
        action->trigger();
        EXPECT_DOUBLE_EQ(ordered(), 10) << "No changes nothing";
        prompt.queueAnswer(Prompt::Answer::Yes);
        // The key is posted and not sent, so it waits in the event queue until the run processes
        // events and therefore arrives in the middle of it. It has to be posted before trigger(),
        // which comes back when the run is over. The queue takes ownership of the event.
        QCoreApplication::postEvent(&card, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        action->trigger();
        EXPECT_DOUBLE_EQ(ordered(), 10) << "Esc rolls the run back";
        EXPECT_TRUE(card.isVisible()) << "the card does not take the Esc";
        prompt.queueAnswer(Prompt::Answer::Yes);
        action->trigger();
        EXPECT_DOUBLE_EQ(ordered(), 6);
        // Without the program's log window the findings come as a message.
        EXPECT_TRUE(prompt.lastText().startsWith(u"U položky A"_s))
            << prompt.lastText().toStdString();
        // The table already holds 6 here; this checks that the open list does not go on showing
        // the 10 it loaded.
        EXPECT_DOUBLE_EQ(card.list()->dataset().field(u"ObjMnoz"_s).asFloat(), 6)
            << "the list reads it again";
    });
}

// Both materials get one part on machine "M1", so a recount of the whole catalogue would set
// PocStroj to 1 for both. With the list filtered to "A", the 0 left at "B" shows which rows were
// worked on.
TEST_P(MaterialCardTabsTest, TheMachinesRecountChangesOnlyTheMaterialsTheListShows)
{
    insertRow(u"MatCis"_s, stocktest::materialRow(u"B"_s, u"Díl B"_s, 1, 10));
    for (const QString &material : {u"A"_s, u"B"_s})
        insertRow(u"Soucasti"_s,
                  {{u"EvidCislo"_s, material},
                   {u"EvidCisloStroje"_s, u"M1"_s},
                   {u"Nazev"_s, material},
                   {u"JeKriticky"_s, true}});
    const auto machines = [&](const QString &material) {
        return db().scalar(u"SELECT PocStroj FROM MatCis WHERE KodMat = ?"_s, {material}).toInt();
    };
    onTab<stock::cardtabs::MaterialMachinesTab>(
        stock::TfrmCisMat::machinesTab, [&](stock::TfrmCisMat &card, auto &tab) {
            // The filter belongs to the card's list while the button sits on the machines tab, so
            // the recount has to follow the filter although another tab is in view.
            card.filter()->applyText(u"KodMat = 'A'"_s);
            // The type of tab is deduced by the generic lambda, so findChild is a dependent name
            // and does not parse as a template call without the keyword.
            auto *recount = tab.template findChild<QPushButton *>(u"btnPrepocet"_s);
            ASSERT_TRUE(recount && recount->isEnabled());
            prompt.queueAnswer(Prompt::Answer::No);
            recount->click();
            EXPECT_EQ(prompt.lastText(),
                      u"Chcete opravdu spustit přepočet pro všechny karty materiálu?"_s);
            EXPECT_EQ(machines(u"A"_s), 0) << "No changes nothing";
            // Esc pressed while it runs (seen when the run next lets events through).
            prompt.queueAnswer(Prompt::Answer::Yes);
            QCoreApplication::postEvent(&tab, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
            recount->click();
            EXPECT_EQ(machines(u"A"_s), 0) << "Esc rolls the recount back";
            // An interrupted recount must end without the message that the completed one gives
            // below.
            EXPECT_NE(prompt.lastText(), u"OK"_s);
            prompt.queueAnswer(Prompt::Answer::Yes);
            recount->click();
            EXPECT_EQ(machines(u"A"_s), 1);
            EXPECT_EQ(prompt.lastText(), u"OK"_s);
            EXPECT_EQ(machines(u"B"_s), 0) << "hidden by the list's filter";
        });
}

// With no rows on the tab and no ticks in the picker, the machine the picker stands on is the one
// taken, here "M2" and not the first in the table.
TEST_P(MaterialCardTabsTest, OneMachineChosenWithoutTicksBecomesTheFirstRow)
{
    for (const QString &number : {u"M1"_s, u"M2"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number}, {u"Nazev"_s, QString(u"Stroj "_s + number)}});
    onTab<stock::cardtabs::MaterialMachinesTab>(
        stock::TfrmCisMat::machinesTab, [&](stock::TfrmCisMat &, auto &tab) {
            ASSERT_TRUE(tab.parts().isActive());
            EXPECT_EQ(tab.parts().recordCount(), 0);
            // The picker runs its own event loop inside chooseMachines, so the handler must be
            // registered before that call.
            whenModalShows([](QWidget &shown) {
                auto *picker = qobject_cast<machines::TfrmVyberNastroj *>(&shown);
                ASSERT_TRUE(picker);
                picker->positionOn(u"M2"_s);
                picker->accept();
            });
            tab.chooseMachines();
            ASSERT_EQ(tab.parts().recordCount(), 1);
            EXPECT_EQ(tab.parts()[u"EvidCisloStroje"_s].asString(), u"M2"_s);
            // The part takes the name of the material, while the machine's own name is shown
            // through the lookup field beside it.
            EXPECT_EQ(tab.parts()[u"Nazev"_s].asString(), u"Díl A"_s);
            EXPECT_EQ(tab.parts()[u"NazevLookUp"_s].asString(), u"Stroj M2"_s);
        });
    // Counts the stored rows: the new part was written to the table, and no blank second row was
    // left next to it.
    EXPECT_EQ(count(u"Soucasti"_s), 1);
}

// The tab's button opens the machine picker by name with ticks and without
// "Kopie": the ticked machines are added; under a lit filter the user adds
// all of the filter's machines or only the current one into the row.
TEST_P(MaterialCardTabsTest, TheButtonsPickerAddsTheTickedOrTheFiltersMachines)
{
    struct Case
    {
        const char *what;
        bool filter; // the input filter "Hala" (M1, M2) lit
        QStringList ticked;
        QString standOn;
        // Left empty where no question is expected; then no answer is queued and the question's
        // text is not checked.
        std::optional<Prompt::Answer> all;
        QStringList added;
    };
    // In the first case the picker stands on "M2" with "M3" and "M1" ticked, and the ticks decide,
    // so "M2" is not added. In the other two nothing is ticked and the filter lets "M1" and "M2"
    // through: Yes adds both, No adds the one the picker stands on.
    const Case cases[] = {
        {"ticked rows", false, {u"M3"_s, u"M1"_s}, u"M2"_s, {}, {u"M1"_s, u"M3"_s}},
        {"the filter's machines", true, {}, u"M1"_s, Prompt::Answer::Yes, {u"M1"_s, u"M2"_s}},
        {"only the current one", true, {}, u"M2"_s, Prompt::Answer::No, {u"M2"_s}},
    };
    for (const QString &number : {u"M1"_s, u"M2"_s, u"M3"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, QString(u"Stroj "_s + number)},
                   {u"Umisteni"_s, number == u"M3"_s ? u"Sklad"_s : u"Hala"_s}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied for each case. Otherwise the "M3" added by the first case would
        // still be listed in the second, and the filter of the second would stay in force.
        db().exec(u"DELETE FROM Soucasti"_s);
        db().exec(u"DELETE FROM UISFiltr"_s);
        if (c.filter)
            insertRow(u"UISFiltr"_s,
                      {{u"User"_s, 1},
                       {u"File"_s, u"Stroje"_s},
                       {u"JeVstupni"_s, true},
                       {u"Filter"_s, u"[Umisteni] = 'Hala'"_s}});
        // Drops the texts of the previous case, so that the search for the question further down
        // can be satisfied by this case alone.
        prompt.clear();
        if (c.all)
            prompt.queueAnswer(*c.all);
        onTab<stock::cardtabs::MaterialMachinesTab>(
            stock::TfrmCisMat::machinesTab, [&](stock::TfrmCisMat &, auto &tab) {
                auto *choose = tab.template findChild<QPushButton *>(u"btnVyberStroje"_s);
                ASSERT_TRUE(choose && choose->isEnabled());
                // Set inside the handler. If the picker never opened, the checks in there would be
                // skipped without a failure, and this flag turns that into one.
                bool shown = false;
                whenModalShows([&](QWidget &modal) {
                    auto *picker = qobject_cast<machines::TfrmVyberNastroj *>(&modal);
                    ASSERT_TRUE(picker);
                    shown = true;
                    EXPECT_EQ(picker->windowTitle(), u"Výběr stroje"_s);
                    // isHidden() tells that the button itself was hidden, while isVisible() is
                    // also false for a button whose window is not shown yet.
                    EXPECT_TRUE(picker->copyButton()->isHidden());
                    EXPECT_EQ(picker->filterLit(), c.filter);
                    core::data::Dataset &rows = picker->grid()->dataset();
                    for (const QString &number : c.ticked) {
                        // ToggleRowSelection takes no row and works on the current one, so the
                        // picker has to be moved to the machine first.
                        ASSERT_TRUE(rows.locate(u"EvidCislo"_s, {number}));
                        picker->grid()->ToggleRowSelection();
                    }
                    // Comes after the ticking, because each locate above moves the picker and
                    // would leave it on the last ticked row.
                    picker->positionOn(c.standOn);
                    picker->accept();
                });
                choose->click();
                EXPECT_TRUE(shown);
                QStringList listed;
                core::data::TableDataset &parts = tab.parts();
                for (parts.first(); !parts.eof(); parts.next())
                    listed << parts[u"EvidCisloStroje"_s].asString();
                // The order of the rows is not part of the test: ticking "M3" and then "M1" is
                // compared with the sorted list "M1", "M3".
                listed.sort();
                EXPECT_EQ(listed, c.added);
            });
        if (c.all)
            EXPECT_TRUE(prompt.texts().contains(u"Přiřadit všechny stroje ve filtru? Celkem 2"_s))
                << prompt.texts().join(u" | "_s).toStdString();
        // The same machines are read again from the table, since the tab could list rows that were
        // never stored.
        QStringList stored;
        QSqlQuery rows = db().exec(
            u"SELECT EvidCisloStroje FROM Soucasti WHERE EvidCislo = 'A' ORDER BY EvidCisloStroje"_s);
        while (rows.next())
            stored << rows.value(0).toString();
        EXPECT_EQ(stored, c.added);
    }
}

// Nodes selected on the picker's tree page are each added as a machine of the
// material; the row the card stood on keeps its machine.
TEST_P(MaterialCardTabsTest, MachinesSelectedOnThePickersTreeAreEachAdded)
{
    db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {false});
    for (const QString &number : {u"M1"_s, u"M2"_s, u"M3"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number}, {u"Nazev"_s, QString(u"Stroj "_s + number)}});
    // The tab thus starts on a row that already has a machine. The new ones must be added beside
    // it and not written over "M1".
    insertRow(u"Soucasti"_s,
              {{u"EvidCislo"_s, u"A"_s}, {u"EvidCisloStroje"_s, u"M1"_s}, {u"Nazev"_s, u"A"_s}});
    onTab<stock::cardtabs::MaterialMachinesTab>(
        stock::TfrmCisMat::machinesTab, [&](stock::TfrmCisMat &, auto &tab) {
            ASSERT_EQ(tab.parts().recordCount(), 1);
            QStringList selected;
            whenModalShows([&](QWidget &shown) {
                auto *picker = qobject_cast<machines::TfrmVyberNastroj *>(&shown);
                ASSERT_TRUE(picker);
                picker->tabs()->setCurrentIndex(1);
                auto *tree = picker->findChild<QTreeView *>(u"cxDBTreeList1"_s);
                ASSERT_TRUE(tree);
                const QAbstractItemModel *model = tree->model();
                // rowCount() without a parent counts the top-level nodes, so the machines are
                // looked for there. "M1" is passed over because the material already has it.
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QString number = model->data(model->index(row, 0)).toString();
                    if (number == u"M1"_s)
                        continue;
                    // Select adds to the selection, so the nodes chosen in earlier passes stay
                    // selected; Rows extends it over all columns of the node.
                    tree->selectionModel()->select(model->index(row, 0),
                                                   QItemSelectionModel::Select
                                                       | QItemSelectionModel::Rows);
                    selected << number;
                }
                picker->accept();
            });
            tab.chooseMachines();
            // Guards the test itself: with an empty tree nothing would be selected and the counts
            // below would say nothing about the picker.
            EXPECT_EQ(selected, (QStringList{u"M2"_s, u"M3"_s}));
            EXPECT_EQ(tab.parts().recordCount(), 3);
        });
    QStringList machines;
    QSqlQuery rows = db().exec(
        u"SELECT EvidCisloStroje FROM Soucasti WHERE EvidCislo = 'A' ORDER BY EvidCisloStroje"_s);
    while (rows.next())
        machines << rows.value(0).toString();
    EXPECT_EQ(machines, (QStringList{u"M1"_s, u"M2"_s, u"M3"_s}));
}

// The receipt of 3 and the issue of 2 agree with the store's present 1, but their stock stamps
// start at 0. Followed in document order, the stock goes from 0 to 3 and from 3 to 1.
TEST_P(MaterialCardTabsTest, TheStampRepairRunsFromTheDocumentLinesPopup)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"A"_s, u"01"_s, 1, 10));
    // The mark decides the column: "P" puts the quantity into Prijem and "V" into Vydej, and the
    // other one stays 0.
    for (const auto &[document, zn, quantity] :
         {std::tuple{1, u"P"_s, 3.0}, std::tuple{2, u"V"_s, 2.0}})
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, zn},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, u"A"_s},
                   {u"Prijem"_s, zn == u"P"_s ? quantity : 0.0},
                   {u"Vydej"_s, zn == u"V"_s ? quantity : 0.0},
                   {u"StavPred"_s, 0.0},
                   {u"StavPo"_s, 0.0}});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        QAction *repair = nullptr;
        for (QAction *item : card.movements()->popupMenu()->actions())
            if (item->objectName() == u"PepoetStavPredStavPo1"_s)
                repair = item;
        ASSERT_TRUE(repair && repair->isEnabled());
        prompt.queueAnswer(Prompt::Answer::Yes);
        repair->trigger();
        EXPECT_EQ(prompt.lastText(), u"Změna u položky A"_s);
        // The second run works on the repaired lines and must find nothing to change, which also
        // shows that the first run stored its result.
        prompt.queueAnswer(Prompt::Answer::Yes);
        repair->trigger();
        EXPECT_EQ(prompt.lastText(), u"V pořádku."_s);
    });
    // The last line's stock after the issue is 3 - 2 = 1, equal to the store row's quantity.
    EXPECT_EQ(db().scalar(u"SELECT StavPo FROM SklDokR WHERE CDokl = 2"_s).toDouble(), 1);
}

TEST_P(MaterialCardTabsTest, ACopyOfANumberedMaterialKeepsItsOffersButNoStock)
{
    // The group's numbering has the text "G", the separator "-", four digits and 2 as the next
    // number, so the copy made below must get the code "G-0002".
    insertRow(u"CisSkupMat"_s,
              {{u"Skupina"_s, u"G"_s},
               {u"Nazev"_s, u"Ložiska"_s},
               {u"JeAutomatKod"_s, true},
               {u"VzorText1"_s, u"G"_s},
               {u"JeText2"_s, false},
               {u"PocetMistCisla"_s, 4},
               {u"Oddelovac1"_s, u"-"_s},
               {u"Oddelovac2"_s, u""_s},
               {u"Vzorec"_s, u"G-nnnn"_s},
               {u"DalsiIntCis"_s, 2}});
    // The source has values other than zero in the fields the copy must clear, such as quantity 8
    // and ordered 5; a copy that simply repeated the row would therefore fail. The 3.0 is what
    // comes back as MinLimit.
    QVariantMap source = stocktest::materialRow(u"G-0001"_s, u"Ložisko 6204"_s, 8, 10, 3.0);
    source.insert(u"ArtGrp"_s, u"G"_s);
    source.insert(u"Kategorie1"_s, u"K1"_s);
    source.insert(u"JeKriticky"_s, true);
    source.insert(u"ObjMnoz"_s, 5.0);
    source.insert(u"JinyKodMat"_s, u"B-6204"_s);
    insertRow(u"MatCis"_s, source);
    // Prices are written through Money because the column holds its SQL form and not a plain
    // number of crowns.
    for (const auto &[partner, price] : {std::pair{1, 10}, std::pair{2, 12}})
        insertRow(u"MatDod"_s,
                  {{u"KodMat"_s, u"G-0001"_s},
                   {u"Partner"_s, partner},
                   {u"NabCenaKc"_s, core::services::Money::fromWhole(price).toSqlValue()},
                   {u"ObjDobaDnu"_s, 7},
                   {u"PocPri"_s, 3}});
    // copyMaterial takes no code: it copies the row on which the shared catalogue dataset stands,
    // so the locate must come first.
    const auto copyOf = [&](const QString &code) {
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            card.showTab(stock::TfrmCisMat::listTab);
            ASSERT_TRUE(module<core::modules::TDM2>().fftMatCis.locate(u"KodMat"_s, {code}));
            card.copyMaterial();
        });
    };
    // "A" was not put into the numbered group, so the copy is refused with the message and the
    // catalogue still holds two materials.
    copyOf(u"A"_s);
    EXPECT_EQ(prompt.lastText(),
              u"Lze jen pro položky s automaticky vytvářeným kódem (vyplňte Skupinu!)"_s);
    EXPECT_EQ(count(u"MatCis"_s), 2);
    copyOf(u"G-0001"_s);
    EXPECT_EQ(prompt.lastText(), u"OK!"_s);
    QSqlQuery copy =
        db().exec(u"SELECT NazevMat, Mnozstvi, ObjMnoz, JinyKodMat, JeNeaktivni, "
                  "Kategorie1, JeKriticky, MinLimit FROM MatCis WHERE KodMat = 'G-0002'"_s);
    // The name, the category, the critical flag and the limit of 3 are carried over. The quantity,
    // the ordered quantity and the other code are not: 8 and 5 become 0, and "B-6204" becomes
    // empty.
    ASSERT_TRUE(copy.next());
    EXPECT_EQ(copy.value(0).toString(), u"Ložisko 6204"_s);
    EXPECT_EQ(copy.value(1).toDouble(), 0);
    EXPECT_EQ(copy.value(2).toDouble(), 0);
    EXPECT_TRUE(copy.value(3).toString().isEmpty());
    EXPECT_FALSE(copy.value(4).toBool());
    EXPECT_EQ(copy.value(5).toString(), u"K1"_s);
    EXPECT_TRUE(copy.value(6).toBool());
    EXPECT_EQ(copy.value(7).toDouble(), 3);
    QSqlQuery offers = db().exec(u"SELECT Partner, NabCenaKc, ObjDobaDnu, PocPri FROM MatDod "
                                 "WHERE KodMat = 'G-0002' ORDER BY Partner"_s);
    // Walks the same pairs as the insert above. The query sorts by partner, so each pass meets its
    // own offer; price and delivery days are kept, while the 3 in PocPri becomes NULL.
    for (const auto &[partner, price] : {std::pair{1, 10}, std::pair{2, 12}}) {
        ASSERT_TRUE(offers.next());
        EXPECT_EQ(offers.value(0).toInt(), partner);
        EXPECT_EQ(core::services::Money::fromSqlValue(offers.value(1)),
                  core::services::Money::fromWhole(price));
        EXPECT_EQ(offers.value(2).toInt(), 7);
        EXPECT_TRUE(offers.value(3).isNull()) << "no receipt statistics";
    }
    EXPECT_FALSE(offers.next());
}

// Covers two ways to the same state: the flag set through the catalogue dataset, which asks and
// carries it on, and the check that repairs rows left behind when the flag got there otherwise.
TEST_P(MaterialCardTabsTest, MakingAMaterialInactiveCarriesTheFlagToItsRowsAfterTheQuestion)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"MatCis"_s, stocktest::materialRow(u"B"_s, u"Díl B"_s, 0, 10));
    for (const QString &material : {u"A"_s, u"B"_s}) {
        insertRow(
            u"Soucasti"_s,
            {{u"EvidCislo"_s, material}, {u"EvidCisloStroje"_s, u"M1"_s}, {u"Nazev"_s, material}});
        insertRow(u"SkladStav"_s, stocktest::stockRow(material, u"01"_s, 0, 10));
        insertRow(u"SkladStavUmist"_s,
                  {{u"KodMat"_s, material}, {u"CisSklad"_s, u"01"_s}, {u"Umisteni"_s, u"A1"_s}});
    }
    // Adds up the three dependent tables, so 3 means that the flag reached all of the material's
    // rows and 0 that it reached none. Soucasti keeps the material's code in EvidCislo, the other
    // two in KodMat. Table and column names are joined into the text because a placeholder can
    // stand only for a value.
    const auto inactiveRows = [&](const QString &material) {
        int rows = 0;
        for (const QString &table : {u"Soucasti"_s, u"SkladStav"_s, u"SkladStavUmist"_s})
            rows +=
                db().scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE JeNeaktivni = ? AND "_s
                                + (table == u"Soucasti"_s ? u"EvidCislo"_s : u"KodMat"_s)
                                + u" = ?"_s,
                            {true, material})
                    .toInt();
        return rows;
    };
    openFromMenu(u"CisMat1"_s, [&](QWidget &) {
        core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
        ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {u"B"_s}));
        catalogue.edit();
        prompt.queueAnswer(Prompt::Answer::No);
        // The assignment itself raises the question. No ends it with an Abort exception and the
        // field must keep its old value; cancel() then leaves the edit begun above.
        EXPECT_THROW(catalogue[u"JeNeaktivni"_s] = true, core::data::Abort);
        EXPECT_FALSE(catalogue[u"JeNeaktivni"_s].asBool());
        catalogue.cancel();
        EXPECT_EQ(inactiveRows(u"B"_s), 0) << "No changes nothing";
        // Finds the material again, so the second attempt does not depend on where cancel() left
        // the dataset.
        ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {u"B"_s}));
        catalogue.edit();
        prompt.queueAnswer(Prompt::Answer::Yes);
        catalogue[u"JeNeaktivni"_s] = true;
        catalogue.post();
    });
    EXPECT_EQ(inactiveRows(u"B"_s), 3);
    // "A" has the same kinds of rows in the same tables, so its 0 shows that the change stayed
    // with the edited material.
    EXPECT_EQ(inactiveRows(u"A"_s), 0);
    // The check finds the rows of an inactive material left active.
    db().exec(u"UPDATE MatCis SET JeNeaktivni = ? WHERE KodMat = 'A'"_s, {true});
    // The SQL update went past the catalogue dataset, so no question was asked and the three rows
    // of "A" still have the old flag.
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        prompt.queueAnswer(Prompt::Answer::Yes);
        card.checkInactive();
        // One text line for each corrected row. The rows of "B" are missing from it because their
        // flags already agree with their material.
        EXPECT_EQ(prompt.lastText(),
                  u"Soucasti změna JeNeaktivni - A [M1]\n"
                  "SkladStav změna JeNeaktivni - A [01]\n"
                  "SkladStavUmist změna JeNeaktivni - A [01]"_s);
        prompt.queueAnswer(Prompt::Answer::Yes);
        card.checkInactive();
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    });
    EXPECT_EQ(inactiveRows(u"A"_s), 3);
}

TEST_P(MaterialCardTabsTest, TheNameCleaningRunsFromTheListAndCountsTheNames)
{
    // The name has a blank at both ends and a line break inside. The expected "DílA" shows that
    // the break is taken out with nothing put in its place.
    db().exec(u"UPDATE MatCis SET NazevMat = ? WHERE KodMat = 'A'"_s, {u" Díl\r\nA "_s});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        QAction *clean = nullptr;
        for (QAction *item : card.list()->popupMenu()->actions())
            if (item->objectName() == u"OdstranitWhiteSpaces1"_s)
                clean = item;
        ASSERT_TRUE(clean && clean->isVisible());
        // Esc pressed while it runs: nothing cleaned, nothing said.
        prompt.queueAnswer(Prompt::Answer::Yes);
        QCoreApplication::postEvent(&card, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        clean->trigger();
        EXPECT_NE(prompt.lastText(), u"Celkem opraveno položek : 1"_s);
        // The table must still hold the uncleaned name, line break included, after the interrupted
        // run.
        EXPECT_EQ(db().scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'A'"_s).toString(),
                  u" Díl\r\nA "_s);
        prompt.queueAnswer(Prompt::Answer::Yes);
        clean->trigger();
        EXPECT_EQ(prompt.lastText(), u"Celkem opraveno položek : 1"_s);
    });
    EXPECT_EQ(db().scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'A'"_s).toString(),
              u"DílA"_s);
}

TEST_P(MaterialCardTabsTest, OnlyAnEmptyStoreRowIsDeletedAfterTheQuestion)
{
    // Store "01" holds 0 and "02" holds -1, so the rule has to test for exactly zero: a test for
    // "not above zero" would let the negative row go as well.
    for (const auto &[store, quantity] : {std::pair{u"01"_s, 0.0}, std::pair{u"02"_s, -1.0}}) {
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, store}});
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"A"_s, store, quantity, 10));
    }
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        core::data::TableDataset &rows = module<core::modules::TDMsklad>().fftSkladStav;
        ASSERT_TRUE(rows.locate(u"CisSklad"_s, {u"02"_s}));
        // No answer is queued for this call, unlike the two below, and the row of "02" must
        // survive it.
        card.storesPanel()->deleteStoreRow();
        ASSERT_TRUE(rows.locate(u"CisSklad"_s, {u"01"_s}));
        prompt.queueAnswer(Prompt::Answer::No);
        card.storesPanel()->deleteStoreRow();
        EXPECT_EQ(count(u"SkladStav"_s), 2) << "No keeps the row";
        prompt.queueAnswer(Prompt::Answer::Yes);
        card.storesPanel()->deleteStoreRow();
    });
    // One row is left by now, so the scalar names the remaining store.
    EXPECT_EQ(db().scalar(u"SELECT CisSklad FROM SkladStav"_s).toString(), u"02"_s)
        << "a negative stock is not deleted";
}

TEST_P(MaterialCardTabsTest, LocationsShowTheStoreRowsStockByLocation)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"A"_s, u"01"_s, 3, 10));
    for (const QString &place : {u"R1"_s, u"R2"_s})
        insertRow(u"SkladStavUmist"_s,
                  {{u"KodMat"_s, u"A"_s},
                   {u"CisSklad"_s, u"01"_s},
                   {u"Umisteni"_s, place},
                   {u"Mnozstvi"_s, 1.5}});
    // Another material in the same store and place. If the list were narrowed by the store alone,
    // it would show three rows instead of two.
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"B"_s}, {u"CisSklad"_s, u"01"_s}, {u"Umisteni"_s, u"R1"_s}});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        core::data::TableDataset &levels = module<core::modules::TDMsklad>().nxSkladStavUmistAll;
        // -1 cannot be a record count, so it would show that the list never opened.
        int listed = -1;
        // The count is taken while the list is open, because its filter is gone once showLocations
        // returns.
        whenModalShows([&](QWidget &) { listed = levels.recordCount(); });
        card.storesPanel()->showLocations();
        EXPECT_EQ(listed, 2);
        EXPECT_FALSE(levels.isFiltered()) << "the filter goes when the list closes";
    });
}

// TEST_P only registers the test bodies; they run for the parameters supplied when the suite is
// instantiated.
VELMARIS_INSTANTIATE_BACKENDS(MaterialCardTabsTest);

} // namespace
