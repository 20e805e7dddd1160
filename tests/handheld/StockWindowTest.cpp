/*
 * Walks the stock screens of the main window from login to the stored result: receipts, issues,
 * stock takings and the material card. Each test prepares rows in the database, opens a window on
 * fresh device settings and reaches a page by its tile and buttons. It then checks the page and,
 * where something is booked or synchronised, the database behind it. Answers to questions are
 * queued in the prompt before the click that asks them. Steps within a test build on each other,
 * since pages and their models live on between visits.
 */
#include "HeardOutput.h"
#include "StockFixture.h"
#include "WindowLogin.h"

#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/TfrmMain.h"
#include "handheld/stock/forms/InventuraPage.h"
#include "handheld/stock/forms/MaterialCardPage.h"
#include "handheld/stock/forms/MaterialPage.h"
#include "handheld/stock/forms/SklDokPage.h"
#include "handheld/stock/forms/SkladPage.h"
#include "handheld/stock/forms/StockScreens.h"
#include "handheld/stock/forms/StorePickerPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using core::services::Money;
using handheld::shell::MenuLayout;

namespace {

// The grid's column under the header text, -1 when none.
int columnOf(const QAbstractItemModel *model, const QString &header)
{
    // Columns are found by the text the user sees, so the tests do not depend on their order.
    for (int i = 0; i < model->columnCount(); ++i) {
        if (model->headerData(i, Qt::Horizontal).toString() == header)
            return i;
    }
    return -1;
}

class StockWindowTest : public handheldtest::StockFixture
{
protected:
    // The store's locations "Regál " + code.
    void addLocations(const QString &store, const QStringList &codes)
    {
        // Must run before the page that lists locations is opened in the test, as the pages read
        // them from the database.
        for (const QString &code : codes)
            db().exec(u"INSERT INTO CisSklUmist (Sklad, Kod, Nazev) VALUES (?, ?, ?)"_s,
                      {store, code, QString(u"Regál "_s + code)});
    }

    handheldtest::HeardOutput output;
};

// One session from the first receipt to the material list. The booked 2 pieces of M1, the second
// receipt left open and the model pointer are all used by later steps, so the order of the blocks
// matters.
TEST_P(StockWindowTest, AReceiptIsBookedFromTheStockTile)
{
    writeDeviceSettings();
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    ASSERT_EQ(window.activePage(), window.menuPage());

    auto &stock = *window.stockScreens();
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Sklad), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), stock.skladPage());

    // Novak's receipt store S1 is preset: straight to the document.
    QTest::mouseClick(stock.skladPage()->btnPrijemka(), Qt::LeftButton);
    auto *document = stock.sklDokPage();
    ASSERT_EQ(window.activePage(), document) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(document->caption()->text(), u"Příjemka"_s);
    EXPECT_EQ(document->eSklad()->text(), u"S1"_s);
    EXPECT_TRUE(document->eVS()->isVisibleTo(document));
    EXPECT_FALSE(document->eSkladKam()->isVisibleTo(document));

    // Rows are entered under a movement kind; then "+" picks a material from the list.
    EXPECT_EQ(document->eDruhPohybu()->currentIndex(), -1);
    EXPECT_FALSE(document->Button11()->isEnabled());
    EXPECT_FALSE(document->GridSklDokR()->isEnabled());
    // PR is the one receipt kind in the seed, so index 0 is it; the stored document is checked for
    // it below.
    document->eDruhPohybu()->setCurrentIndex(0);
    ASSERT_TRUE(document->Button11()->isEnabled());
    QTest::mouseClick(document->Button11(), Qt::LeftButton);
    auto *materials = stock.materialPage();
    ASSERT_EQ(window.activePage(), materials);
    // Row 0 is M1 and row 1 is M2; the later picks rely on this order.
    materials->GridMaterial()->setCurrentCell(0, 0);
    QTest::mouseClick(materials->btnVyberMat(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), document);

    // Kept for the whole test: the page uses the same model for the next receipt too.
    auto *model = document->GridSklDokR()->model();
    ASSERT_EQ(model->rowCount(), 1);
    const auto column = [model](const QString &name) { return columnOf(model, name); };
    EXPECT_EQ(model->index(0, column(u"Kód"_s)).data().toString(), u"M1"_s);
    ASSERT_TRUE(model->setData(model->index(0, column(u"Množství"_s)), 2.0));
    ASSERT_TRUE(model->setData(model->index(0, column(u"Cena/MJ"_s)), u"7.25"_s));
    // Values set straight on the model pass by the view, which would submit them when an editor
    // closes, so the test does it.
    model->submit();

    // Queued first, because the click asks, books and reports before it returns.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(document->btnUlozSklDok(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Příjemka v QVX byla v pořádku vystavena."_s)
        << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(window.activePage(), stock.skladPage());
    // 2 pieces at 7.25 are worth 14.5, starting from no stock at all.
    EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 2);
    EXPECT_EQ(Money::fromSqlValue(value(u"SELECT PrijemKc FROM SkladStav WHERE KodMat = 'M1'"_s)),
              Money::fromString(u"14.5"));
    // 500 is the next document number from the seed, so this is the first document booked.
    EXPECT_EQ(value(u"SELECT DrP FROM SklDokH WHERE CDokl = 500"_s).toString(), u"PR"_s);

    // The next receipt starts empty and takes rows again.
    QTest::mouseClick(stock.skladPage()->btnPrijemka(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), document);
    EXPECT_EQ(model->rowCount(), 0);
    // "-" on an empty document asks nothing.
    document->eDruhPohybu()->setCurrentIndex(0);
    // Emptied so that a question asked by the next click would be the only text in it.
    prompt.clear();
    QTest::mouseClick(document->Button10(), Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().isEmpty());
    QTest::mouseClick(document->Button11(), Qt::LeftButton);
    // The card of M1 shows what the receipt put into S1; back returns to the list.
    materials->GridMaterial()->setCurrentCell(0, 0);
    QTest::mouseClick(materials->btnKartaMat(), Qt::LeftButton);
    auto *card = stock.materialCardPage();
    ASSERT_EQ(window.activePage(), card);
    EXPECT_TRUE(card->title()->text().startsWith(u"M1\nLožisko"_s));
    // One row only: M1 has been received into S1 and has never been in S2.
    ASSERT_EQ(card->GridSkladStav()->rowCount(), 1);
    EXPECT_EQ(card->GridSkladStav()->item(0, 0)->text(), u"S1"_s);
    EXPECT_EQ(card->GridSkladStav()->item(0, 1)->text(), u"2"_s);
    // Escape stands for the device's back key and goes to the window, which decides what page
    // comes next.
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_EQ(window.activePage(), materials);
    materials->GridMaterial()->setCurrentCell(1, 0);
    QTest::mouseClick(materials->btnVyberMat(), Qt::LeftButton);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, column(u"Kód"_s)).data().toString(), u"M2"_s);
    // Left under way, the document comes back with the movement kinds the
    // office added meanwhile, the rows and the chosen kind kept.
    document->eDruhPohybu()->setCurrentIndex(0);
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_EQ(window.activePage(), stock.skladPage());
    // Written behind the window's back while the document is closed, so it can show up only if the
    // kinds are read again on opening.
    db().exec(u"INSERT INTO DruhyPoh (Zn, DrP, NazevDrP) VALUES ('P', 'PN', 'Nákup')"_s);
    QTest::mouseClick(stock.skladPage()->btnPrijemka(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), document);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_GE(document->eDruhPohybu()->findText(u"[PN] Nákup"_s), 0);
    // Compared by text and not by index, as the added kind may move PR to another place in the
    // list.
    EXPECT_EQ(document->eDruhPohybu()->currentText(), u"[PR] Příjem"_s);
    // "-" asks, then drops the row.
    document->GridSklDokR()->selectRow(0);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(document->Button10(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Opravdu vymazat?"_s);
    EXPECT_EQ(model->rowCount(), 0);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), stock.skladPage());

    // The back key leads to the menu.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.activePage(), window.menuPage());

    // The material tile: the list's caption counts the active materials
    // each time it opens.
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Material), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), materials);
    EXPECT_EQ(materials->caption()->text(), u"MATERIÁL [2]"_s);
    // Opened from the menu, the list has nobody to hand a material to, so the choose button used
    // for the document is hidden.
    EXPECT_FALSE(materials->btnVyberMat()->isVisibleTo(materials));
    // M3 is active and M4 is not, so the caption goes from 2 to 3 and not to 4.
    db().exec(u"INSERT INTO MatCis (KodMat, NazevMat, Jednotka, Mnozstvi, JeNeaktivni) "
              "VALUES ('M3', 'Řemen', 'ks', 0, ?), ('M4', 'Stará', 'ks', 0, ?)"_s,
              {false, true});
    // From the material list this button leads back to the menu, from where the tile opens the
    // list afresh.
    QTest::mouseClick(window.OverFlowButton(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), window.menuPage());
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Material), Qt::LeftButton);
    EXPECT_EQ(materials->caption()->text(), u"MATERIÁL [3]"_s);
}

TEST_P(StockWindowTest, AnIssueTakesItsMachineFromTheListAndItsLocationsFromItsStore)
{
    // R2 goes in before R1, so a list in code order cannot come from the order of inserting. X1
    // belongs to the other store and must not be offered.
    for (const auto &[store, code] : QList<std::pair<QString, QString>>{
             {u"S1"_s, u"R2"_s}, {u"S1"_s, u"R1"_s}, {u"S2"_s, u"X1"_s}})
        db().exec(u"INSERT INTO CisSklUmist (Sklad, Kod, Nazev) VALUES (?, ?, ?)"_s,
                  {store, code, QString(u"Regál "_s + code)});
    writeDeviceSettings();
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    auto &stock = *window.stockScreens();
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Sklad), Qt::LeftButton);
    QTest::mouseClick(stock.skladPage()->btnVydejka(), Qt::LeftButton);
    // An issue has no preset store here, unlike the receipt, so the picker comes up; its row 0 is
    // S1.
    stock.picker()->GridCisSklad()->setCurrentRow(0);
    // click() needs no position on the screen, while a simulated mouse click needs the panel laid
    // out.
    stock.picker()->btnVyberSklad()->click();
    auto *document = stock.sklDokPage();
    ASSERT_EQ(window.activePage(), document) << prompt.texts().join(u'\n').toStdString();
    ASSERT_EQ(document->eSklad()->text(), u"S1"_s);

    // The machine field opens the machine list; its pick comes back.
    QTest::mouseClick(document->eEvidCisloSklDok(), Qt::LeftButton);
    auto &machines = *window.machineScreen();
    ASSERT_EQ(window.activePage(), machines.page());
    // The machine comes from the data of the base fixture; the stock seed adds none.
    ASSERT_TRUE(machines.NajdiStrojVSeznamu(u"A2"_s));
    QTest::mouseClick(machines.page()->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), document);
    EXPECT_EQ(document->eEvidCisloSklDok()->text(), u"A2"_s);

    // VY is the only issue kind in the seed, so index 0 is enough.
    document->eDruhPohybu()->setCurrentIndex(0);
    QTest::mouseClick(document->Button11(), Qt::LeftButton);
    stock.materialPage()->GridMaterial()->setCurrentCell(0, 0);
    QTest::mouseClick(stock.materialPage()->btnVyberMat(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), document);
    QTableView *grid = document->GridSklDokR();
    auto *model = grid->model();
    ASSERT_EQ(model->rowCount(), 1);
    const auto column = [model](const QString &name) { return columnOf(model, name); };
    // An issue's unit price is not typed.
    const QModelIndex price = model->index(0, column(u"Cena/MJ"_s));
    // The delegate is asked directly: a null editor is how it keeps a cell from being typed into.
    EXPECT_EQ(
        grid->itemDelegateForColumn(price.column())->createEditor(grid->viewport(), {}, price),
        nullptr);
    // The location is one of the issuing store's, in code order.
    const QModelIndex location = model->index(0, column(u"Umístění"_s));
    // The editor is a child of the viewport but owned here. Declared after the window, it is
    // destroyed first and takes itself off its parent, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(grid->itemDelegateForColumn(location.column())
                                        ->createEditor(grid->viewport(), {}, location));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    ASSERT_NE(combo, nullptr);
    // Two locations of S1 and one entry ahead of them, which is why R1 stands at index 1.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), u"R1"_s);
    EXPECT_EQ(combo->itemText(2), u"R2"_s);
    combo->setCurrentIndex(2);
    // Done by hand, as no view opened this editor; the code reaches the model, not the "Regál"
    // name shown to users.
    grid->itemDelegateForColumn(location.column())->setModelData(combo, model, location);
    EXPECT_EQ(location.data().toString(), u"R2"_s);
}

TEST_P(StockWindowTest, AStockTakingUnderWayResumesWithoutTheStoreChoiceAlsoOffline)
{
    addLocations(u"S2"_s, {u"R1"_s, u"R2"_s});
    writeDeviceSettings();
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    auto &stock = *window.stockScreens();
    // Put straight into the device's counts, so a stock taking is already under way before its
    // page is first opened.
    stock.counts().countPiece(u"S2"_s, u"M1"_s, u"R2"_s, u"Novak"_s, QDateTime::currentDateTime(),
                              prompt);
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Sklad), Qt::LeftButton);
    // Online must come first: the service is disconnected in the second round and stays so.
    for (const bool online : {true, false}) {
        // Names the round in a failure message, since both run the same checks.
        SCOPED_TRACE(online);
        if (!online) {
            shell.database().disconnectService();
            // Leaves the page opened in the first round, so the button below opens it again
            // without the service.
            QTest::keyClick(&window, Qt::Key_Escape);
            ASSERT_EQ(window.activePage(), stock.skladPage());
        }
        QTest::mouseClick(stock.skladPage()->btnInventura(), Qt::LeftButton);
        ASSERT_EQ(window.activePage(), stock.inventuraPage())
            << prompt.texts().join(u'\n').toStdString();
        // The store is known from the count under way, so nothing is left to ask.
        EXPECT_FALSE(stock.picker()->isVisibleTo(&window));
        EXPECT_EQ(stock.inventuraPage()->eInvSklad()->text(), u"S2"_s);
        // Online the location list is the store's, on the count's location.
        if (online)
            EXPECT_EQ(stock.inventuraPage()->eInvUmisteni()->currentText(), u"[R2] Regál R2"_s);
    }
}

TEST_P(StockWindowTest, CountsAreTakenAndSynchronisedFromTheStockTile)
{
    // Stock taking 4 is open in the office and holds a line for M1 in S2 with nothing counted;
    // synchronising has to fill that line.
    db().exec(u"INSERT INTO InvHl (PorInv) VALUES (4)"_s);
    db().exec(u"INSERT INTO InvRd (PorInv, Sklad, KodMat, InvStav) VALUES (4, 'S2', 'M1', 0)"_s);
    writeDeviceSettings();
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    auto &stock = *window.stockScreens();
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Sklad), Qt::LeftButton);

    // Two stores: the picker asks which one is counted.
    QTest::mouseClick(stock.skladPage()->btnInventura(), Qt::LeftButton);
    ASSERT_EQ(window.activePage(), stock.picker()) << prompt.texts().join(u'\n').toStdString();
    // Row 1 is S2, the store of the prepared line; a count in S1 would not match it.
    stock.picker()->GridCisSklad()->setCurrentRow(1);
    stock.picker()->btnVyberSklad()->click(); // before the event loop has laid the panel out
    auto *counting = stock.inventuraPage();
    ASSERT_EQ(window.activePage(), counting) << prompt.texts().join(u"\n"_s).toStdString();
    EXPECT_EQ(counting->eInvSklad()->text(), u"S2"_s);

    // The same material is picked twice, and each pick counts one piece, so the grid ends with one
    // row of 2 instead of two rows.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(counting->Button7(), Qt::LeftButton);
        ASSERT_EQ(window.activePage(), stock.materialPage());
        stock.materialPage()->GridMaterial()->setCurrentCell(0, 0);
        QTest::mouseClick(stock.materialPage()->btnVyberMat(), Qt::LeftButton);
        ASSERT_EQ(window.activePage(), counting);
    }
    ASSERT_EQ(counting->GridInventura()->rowCount(), 1);
    EXPECT_EQ(counting->GridInventura()->item(0, 1)->text(), u"2"_s);
    EXPECT_EQ(counting->GridInventura()->item(0, 4)->text(), u"Ložisko"_s);

    // The answer has to be waiting when the button asks whether to synchronise.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(counting->btnUlozInventuru(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), u"Inventura v pořádku synchronizována."_s);
    // The count has replaced the 0 of the prepared line.
    EXPECT_EQ(value(u"SELECT InvStav FROM InvRd WHERE PorInv = 4"_s).toDouble(), 2);
    // Once handed over, the counts are gone from the grid, so they are not sent a second time.
    EXPECT_EQ(counting->GridInventura()->rowCount(), 0);
}

// The count, location and note of a count are typed over in the grid and
// stored on the device; a count that is no number is refused and shown as
// it was.
TEST_P(StockWindowTest, ACountIsTypedOverInTheStockTakingGrid)
{
    addLocations(u"S2"_s, {u"R1"_s, u"R2"_s});
    writeDeviceSettings();
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    auto &stock = *window.stockScreens();
    // An old time and another user's name on the count, so that the edit below visibly replaces
    // both.
    const QDateTime counted(QDate(2024, 3, 4), QTime(10, 30));
    stock.counts().countPiece(u"S2"_s, u"M1"_s, u"R2"_s, u"Svoboda"_s, counted, prompt);
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Sklad), Qt::LeftButton);
    QTest::mouseClick(stock.skladPage()->btnInventura(), Qt::LeftButton);
    auto *counting = stock.inventuraPage();
    ASSERT_EQ(window.activePage(), counting) << prompt.texts().join(u'\n').toStdString();
    QTableWidget *grid = counting->GridInventura();
    ASSERT_EQ(grid->rowCount(), 1);
    // Reads the counts again on each call; a copy taken once would not show the later edits.
    const auto stored = [&] { return stock.counts().rows().first(); };

    // Leaves the columns 1, 3 and 5 for editing: the count, the location and the note.
    for (const int column : {0, 2, 4, 6, 7, 8})
        EXPECT_FALSE(grid->item(0, column)->flags() & Qt::ItemIsEditable) << column;
    // Setting the item's text raises the same change signal as typing. The events are then
    // processed, so that work the page puts off to the event loop is done before the checks.
    grid->item(0, 1)->setText(u"4"_s);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(stored().invStav, 4);
    EXPECT_EQ(stored().zmenaKdo, u"Novak"_s);
    // Both marks of the change move with the count: the name to the user logged in, the time away
    // from the one set above.
    EXPECT_NE(stored().zmenaKdy, counted);
    EXPECT_EQ(grid->item(0, 7)->text(), u"Novak"_s);

    // Cleared so that the message read below belongs to this entry.
    prompt.clear();
    grid->item(0, 1)->setText(u"x"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.lastText(), u"'x' není platné číslo."_s);
    // The refused text must neither reach the stored count nor stay in the grid; both are back at
    // 4.
    EXPECT_DOUBLE_EQ(stored().invStav, 4);
    EXPECT_EQ(grid->item(0, 1)->text(), u"4"_s);

    // The location is one of the counted store's.
    const QModelIndex location = grid->model()->index(0, 3);
    QAbstractItemDelegate *delegate = grid->itemDelegateForColumn(3);
    // Created without the view, as in the issue test, and owned here; it goes before the window
    // does.
    std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), {}, location));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), u"R1"_s);
    // The count stands at R2, so choosing R1 is a real change that has to be stored.
    combo->setCurrentIndex(1);
    delegate->setModelData(combo, grid->model(), location);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored().umisteni, u"R1"_s);

    grid->item(0, 5)->setText(u"vadné"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored().pozn, u"vadné"_s);
}

// The card lists the movements of the store selected, standing on the
// newest; the service gives none of a store the user has no rights to.
TEST_P(StockWindowTest, TheMaterialCardShowsTheMovementsOfTheStoreSelected)
{
    // S3 gets no row in SkladRights, while the seed gives the user S1 and S2, so S3 is the store
    // he must not see.
    db().exec(u"INSERT INTO CisSklad (Cislo, Nazev) VALUES ('S3', 'Cizí')"_s);
    for (const QString &store : {u"S1"_s, u"S2"_s, u"S3"_s})
        db().exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi) VALUES ('M1', ?, 1)"_s,
                  {store});
    // One receipt line of M1; its quantity is stored as the stock after it as well.
    struct Movement
    {
        int cDokl;
        QString store;
        double prijem;
    };
    // In S1 document 7 is written before 3, so the expected 3, 7 shows that the list is sorted and
    // not in the order of inserting.
    for (const Movement &m : {Movement{7, u"S1"_s, 1}, Movement{3, u"S1"_s, 2},
                              Movement{5, u"S2"_s, 5}, Movement{9, u"S3"_s, 9}})
        db().exec(u"INSERT INTO SklDokR (Zn, DrP, CDokl, Sklad, KodPol, Prijem, Vydej, Prevod, "
                  "FakCena, StavPo, Por) VALUES ('P', 'PR', ?, ?, 'M1', ?, 0, 0, 0, ?, 1)"_s,
                  {m.cDokl, m.store, m.prijem, m.prijem});
    writeDeviceSettings();
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    handheld::shell::TfrmMain window(shell, prompt, output);
    window.show();
    handheldtest::logIn(window, u"Novak"_s, u"Heslo1"_s);
    auto &stock = *window.stockScreens();
    QTest::mouseClick(window.menuPage()->tile(MenuLayout::Material), Qt::LeftButton);
    auto *materials = stock.materialPage();
    ASSERT_EQ(window.activePage(), materials);
    materials->GridMaterial()->setCurrentCell(0, 0);
    QTest::mouseClick(materials->btnKartaMat(), Qt::LeftButton);
    auto *card = stock.materialCardPage();
    ASSERT_EQ(window.activePage(), card) << prompt.texts().join(u'\n').toStdString();
    // M1 has stock in three stores, but the row of S3 is held back.
    ASSERT_EQ(card->GridSkladStav()->rowCount(), 2) << "only the user's stores";

    QTableWidget *movements = card->GridSklDokRmat();
    // The document numbers in the order shown, read anew on each call, since the grid is refilled
    // for each store.
    const auto documents = [movements] {
        QStringList numbers;
        for (int row = 0; row < movements->rowCount(); ++row)
            numbers << movements->item(row, 1)->text();
        return numbers;
    };
    EXPECT_EQ(documents(), (QStringList{u"3"_s, u"7"_s}));
    // The newest is the last row, document 7, so the list stands at its end and not at its start.
    EXPECT_EQ(movements->currentRow(), 1) << "on the newest";
    // Moving to S2 is enough to load its movements; no button is pressed.
    card->GridSkladStav()->setCurrentCell(1, 0);
    EXPECT_EQ(documents(), QStringList{u"5"_s});
    EXPECT_EQ(movements->currentRow(), 0);

    // Asks the service for S3 directly, past the card that would never offer it, to show that the
    // rights are kept by the service and not only by the window.
    const handheld::remote::RemoteRows foreign =
        shell.database().query(u"tblSklDokRmat"_s, {{u"KodMat"_s, u"M1"_s}, {u"Sklad"_s, u"S3"_s}});
    EXPECT_EQ(foreign.count(), 0);
}

} // namespace

// Each test of the suite runs on the database backends, with a seeded database of its own from
// SetUp.
VELMARIS_INSTANTIATE_BACKENDS(StockWindowTest);
