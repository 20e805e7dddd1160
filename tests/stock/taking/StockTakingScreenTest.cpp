/*
 * Drives the stock-taking form and the month-closing commands through the application's own menu,
 * then checks the prompts, grids, printed PDF text and database rows they leave behind. One
 * fixture seeds a small store with round numbers so that expected totals can be worked out by
 * hand; a second derives from it and adds accounting periods. The usual path is to queue the
 * answers to prompts, open the form from the menu, act on it inside a callback and query the
 * tables after the callback has run. Answers and handlers for modal windows must be in place
 * before the click that needs them, because the click itself runs the dialog.
 */
#include "ModalShown.h"
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/services/Money.h"
#include "shell/jobs/JobOwners.h"
#include "stock/forms/StockTakingScreens.h"
#include "stock/forms/TfrmInventura.h"
#include "stock/forms/TfrmToleranceFIFO.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmCisSklUmist.h"
#include "core/modules/TDM2.h"
#include "../StockRows.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"
#include "ui/grid/GridColumns.h"

#include <QAction>
#include <QColor>
#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QFont>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;

namespace {

// The stock menu's "Start inventury" with store 01 holding 30 of LOZ at 12
// and 5 of KLN at 4, the surplus and shortage kinds set, the program locked.
class StockTakingScreenTest : public apptest::ScreenTest
{
protected:
    // The seed gives a book value of 30 × 12 + 5 × 4 = 380, and several tests below derive their
    // expected sums from it. Changing a quantity or a price here means recomputing those sums.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // GTEST_SKIP returns just from the function that raised it, so a skip in the base SetUp
        // comes back here as if nothing had happened. Without this return the seeding would go on
        // although the base had given up.
        if (IsSkipped())
            return;
        db().exec(u"INSERT INTO Param (Nazev, CisSkladDokl, DrPprebytek, DrPmanko) "
                  "VALUES ('Závod', 100, 'P9', 'V9')"_s);
        // TfrmInventura is refused without the Inventura right, so both rights are granted here;
        // WithoutTheRightTheFormStaysShut takes the first one away again.
        db().exec(u"UPDATE Rights SET Inventura = ?, InventuraIni = ?"_s, {true, true});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        // Each material is written twice with the same figures, once to MatCis and once to
        // SkladStav for store 01, so that the catalogue and the store agree before a stock-taking
        // begins.
        for (const auto &[code, name, quantity, price] :
             {std::tuple{u"LOZ"_s, u"Ložisko"_s, 30.0, 12},
              std::tuple{u"KLN"_s, u"Klín"_s, 5.0, 4}}) {
            insertRow(u"MatCis"_s,
                      {{u"KodMat"_s, code},
                       {u"NazevMat"_s, name},
                       {u"Mnozstvi"_s, quantity},
                       {u"Cena"_s, Money::fromWhole(price).toSqlValue()}});
            insertRow(u"SkladStav"_s,
                      {{u"KodMat"_s, code},
                       {u"CisSklad"_s, u"01"_s},
                       {u"Mnozstvi"_s, quantity},
                       {u"Cena"_s, Money::fromWhole(price).toSqlValue()}});
        }
        // The codes of these two kinds must match the ones put into Param above: P9 for receipts
        // (Zn P) and V9 for issues (Zn V). The tests later look for the booked surplus and
        // shortage under exactly these pairs.
        insertRow(u"DruhyPoh"_s,
                  {{u"Zn"_s, u"P"_s}, {u"DrP"_s, u"P9"_s}, {u"NazevDrP"_s, u"Přebytek"_s}});
        insertRow(u"DruhyPoh"_s,
                  {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V9"_s}, {u"NazevDrP"_s, u"Manko"_s}});
        insertRow(u"ZamekG"_s, {{u"KdoZamkKod"_s, 1}});
    }

    // The form shown, with its stock-taking started.
    stock::TfrmInventura &started(QWidget &shown)
    {
        // Casting to a reference throws std::bad_cast if the menu opened some other form, so a
        // wrong screen fails the test at once instead of being used as a TfrmInventura.
        auto &form = dynamic_cast<stock::TfrmInventura &>(shown);
        // Two answers are queued before the click because START asks its questions while click()
        // is still running. In ClosingMenuTest one answer is enough, so that fixture's test clicks
        // the button itself instead of calling this helper.
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.button(u"btnStart"_s)->click();
        return form;
    }

    // Finds the menu item by its exact caption and triggers the first match. Captions such as
    // "Editace vlastní šablony" occur several times in the print menu, so this helper can reach
    // just the first of them. ASSERT_TRUE and FAIL return from this function alone: the test is
    // marked as failed, but the caller carries on with its next line.
    static void trigger(stock::TfrmInventura &form, const QString &button, const QString &item)
    {
        QMenu *menu = form.button(button)->menu();
        ASSERT_TRUE(menu) << button.toStdString();
        for (QAction *action : menu->actions()) {
            if (action->text() == item) {
                action->trigger();
                return;
            }
        }
        FAIL() << "no item " << item.toStdString();
    }
};

TEST_P(StockTakingScreenTest, AUserStartsCountsAndEndsAStockTaking)
{
    // The callback works on the open form; checks on the database stand after the call, when the
    // form has done its work. An ASSERT inside the callback ends the callback, not the whole test,
    // so the checks below still run.
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmInventura &>(shown);
        EXPECT_EQ(form.windowTitle(), u"Inventura"_s);
        EXPECT_FALSE(form.button(u"btnStart"_s)->isHidden());
        EXPECT_TRUE(form.button(u"btnKonec"_s)->isHidden());
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.button(u"btnStart"_s)->click();
        EXPECT_TRUE(prompt.texts().contains(u"Inventura odstartována!"_s))
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(form.button(u"btnStart"_s)->isHidden());
        EXPECT_FALSE(form.button(u"btnKonec"_s)->isHidden());
        // START creates one row for each of the two seeded stocks, LOZ and KLN in store 01.
        EXPECT_EQ(form.rowsGrid()->model()->rowCount(), 2);

        // The user counts 27 of LOZ in the grid's row: a shortage of 3.
        core::data::TableDataset &rows = form.rows();
        // locate() makes the LOZ row current, and the edit, the assignment and the post all act on
        // the current row. If the row were not found, the count would go to whichever row happened
        // to be current, hence the ASSERT.
        ASSERT_TRUE(rows.locate(u"KodMat"_s, {u"LOZ"_s}));
        rows.edit();
        rows[u"InvStav"_s].setValue(27.0);
        rows.post();

        // Clearing drops the texts collected during START, so the check below can be met just by a
        // message from the end of the stock-taking.
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::Yes);
        trigger(form, u"btnKonec"_s,
                u"ukončení inventury s vystavením dokladů (přebytky a manka)"_s);
        EXPECT_TRUE(prompt.texts().contains(u"Inventura ukončena!"_s))
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_FALSE(form.button(u"btnStart"_s)->isHidden());
        // The ended stock-taking's rows are read-only.
        EXPECT_TRUE(form.rows().isReadOnly());
    });
    // The shortage of 30 - 27 = 3 must appear as one issue document of kind V9 with 3 in Vydej,
    // and the store's stock must drop from 30 to the counted 27.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokH WHERE Zn = 'V' AND DrP = 'V9'"_s).toInt(),
              1);
    EXPECT_EQ(db().scalar(u"SELECT Vydej FROM SklDokR WHERE KodPol = 'LOZ'"_s).toDouble(), 3);
    EXPECT_EQ(db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(), 27);
    EXPECT_EQ(db().scalar(u"SELECT ZmenaKdo FROM InvRd WHERE KodMat = 'LOZ'"_s).toString(),
              u"MASTER"_s);
    // The counted value is 27 × 12 + 5 × 4 = 324 + 20 = 344. KLN was not counted by hand, yet it
    // enters the sum with its book quantity of 5.
    EXPECT_EQ(Money::fromSqlValue(db().scalar(u"SELECT InvStavKc FROM InvHl"_s)),
              Money::fromWhole(344));
}

// The surplus a stock-taking books is a receipt without an accounting
// document, a supplier or cost centres, even where the installation wants
// them on every other receipt: the stock-taking's own documents are exempt.
TEST_P(StockTakingScreenTest, TheSurplusReceiptNeedsNoHeadTheInstallationWantsOnReceipts)
{
    // The installation's code, as its data holds it, and the workstation's
    // switch naming it.
    db().exec(u"UPDATE Param SET AdrKod = '000512'"_s);
    // The registry value has to equal AdrKod set just above; it is this match that makes the
    // installation one that wants the head fields on receipts. With different codes the test would
    // pass without exercising the exemption.
    registry->setValue(u"Stock/ReceiptRequiredHeadInstallation"_s, u"000512"_s);
    // The modules' context receives a bare pointer while the fixture's registry member keeps the
    // object, so the pointer is put back to null below, once the form has finished with it.
    context->modules->context().registry = registry.get(); // as the login sets it
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        // The user counts 33 of LOZ at 12: a surplus of 3.
        core::data::TableDataset &rows = form.rows();
        ASSERT_TRUE(rows.locate(u"KodMat"_s, {u"LOZ"_s}));
        rows.edit();
        rows[u"InvStav"_s].setValue(33.0);
        rows[u"InvCena"_s].setValue(Money::fromWhole(12));
        rows.post();
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::Yes);
        trigger(form, u"btnKonec"_s,
                u"ukončení inventury s vystavením dokladů (přebytky a manka)"_s);
        EXPECT_TRUE(prompt.texts().contains(u"Inventura ukončena!"_s))
            << prompt.texts().join(u" | "_s).toStdString();
    });
    context->modules->context().registry = nullptr;
    // COALESCE lets UcDokl be either NULL or an empty string, while Partner must be NULL. The
    // count of 1 shows both that the surplus was booked and that its head stayed empty.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokH WHERE Zn = 'P' AND DrP = 'P9' AND "
                          "COALESCE(UcDokl, '') = '' AND Partner IS NULL"_s)
                  .toInt(),
              1);
    // The surplus is 33 - 30 = 3, received in Prijem, and the stock rises to the counted 33.
    EXPECT_EQ(db().scalar(u"SELECT Prijem FROM SklDokR WHERE KodPol = 'LOZ'"_s).toDouble(), 3);
    EXPECT_EQ(db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(), 33);
}

// A title click sorts the rows by the column's index (a second one turns it
// round) and points the locate edit at the column; the end puts the rows
// back in store order.
TEST_P(StockTakingScreenTest, TitleClicksSortTheRowsAndTheEndPutsThemBackByStore)
{
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        ui::forms::DatasetGrid &grid = *form.rowsGrid();
        // Translates a field name into its index in grid.columns(), the number that titleClicked
        // carries. Going by name keeps the test independent of the order of the columns.
        const auto position = [&grid](const QString &field) {
            for (int i = 0; i < grid.columns().count(); ++i)
                if (grid.columns()[i].fieldName == field)
                    return i;
            return -1;
        };
        core::data::TableDataset &rows = form.rows();
        // Reading the first code also moves the dataset's cursor to the first row, so each call
        // changes the current row as a side effect.
        const auto firstCode = [&rows] {
            rows.first();
            return rows[u"KodMat"_s].asString();
        };
        // The entries form a sequence and cannot be reordered: the second click on KodMat turns
        // round the order set by the first. UcStav has no index of its own, so a click on it
        // leaves byNazevMat in force and puts no mark on its column. KLN comes first both by code
        // and by name (Klín before Ložisko), and LOZ comes first just in the descending order.
        const struct
        {
            QString field;
            QString index;
            QString first;
            ui::grid::SortType mark;
        } clicks[] = {{u"KodMat"_s, u"byKodMat"_s, u"KLN"_s, ui::grid::SortType::Ascending},
                      {u"KodMat"_s, u"byKodMatDes"_s, u"LOZ"_s, ui::grid::SortType::Descending},
                      {u"NazevMat"_s, u"byNazevMat"_s, u"KLN"_s, ui::grid::SortType::Ascending},
                      {u"UcStav"_s, u"byNazevMat"_s, u"KLN"_s, ui::grid::SortType::None}};
        for (const auto &click : clicks) {
            SCOPED_TRACE(click.index.toStdString());
            Q_EMIT grid.titleClicked(position(click.field));
            EXPECT_EQ(rows.indexName(), click.index);
            EXPECT_EQ(firstCode(), click.first);
            EXPECT_EQ(grid.columns()[position(click.field)].sortType, click.mark);
        }
        // The locate edit searches the last stored column clicked.
        EXPECT_EQ(form.locateEdit()->DataField(), u"UcStav"_s);
        // The locate edit still points at UcStav after the loop, so KodMat has to be clicked again
        // before a code can be typed. The last firstCode() call put the cursor on KLN; the
        // lower-case "lo" must bring it to LOZ, so the search ignores case.
        Q_EMIT grid.titleClicked(position(u"KodMat"_s));
        QTest::keyClicks(form.locateEdit(), u"lo"_s);
        EXPECT_EQ(rows[u"KodMat"_s].asString(), u"LOZ"_s);

        prompt.queueAnswer(Prompt::Answer::Yes);
        trigger(form, u"btnKonec"_s, u"ukončení inventury bez vystavení dokladů"_s);
        // Ending the stock-taking resets the index and the title marks together: the mark goes
        // back to Sklad, and KodMat, the last title clicked, loses its own.
        EXPECT_EQ(form.rows().indexName(), u"byDefault"_s);
        EXPECT_EQ(grid.columns()[position(u"Sklad"_s)].sortType, ui::grid::SortType::Ascending);
        EXPECT_EQ(grid.columns()[position(u"KodMat"_s)].sortType, ui::grid::SortType::None);
    });
}

// The filter lamp filters the rows through the filter dialog; the lit lamp
// drops the filter again.
TEST_P(StockTakingScreenTest, TheFilterLampFiltersTheRowsAndDropsTheFilter)
{
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        bool filled = false;
        // The handler is registered before the lamp is clicked, since the click opens the dialog
        // and does not come back until the dialog is closed. The filled flag then proves that the
        // dialog really appeared; without it a lamp that did nothing would be harder to tell from
        // a filter that failed.
        apptest::whenShown<ui::forms::TFilterDlg>([&](ui::forms::TFilterDlg &dialog) {
            dialog.fieldChoice()->setCurrentText(u"Kód materiálu"_s);
            dialog.operatorChoice()->setCurrentIndex(0);
            dialog.valueEdit()->setText(u"LOZ"_s);
            // The condition must be added to the filter before it is applied; the boxes alone hold
            // just a draft of it.
            dialog.addButton()->click();
            filled = true;
            dialog.applyButton()->click();
        });
        form.rowsFilter()->lamp()->click();
        EXPECT_TRUE(filled);
        EXPECT_TRUE(form.rowsFilter()->lit());
        EXPECT_EQ(form.rows().recordCount(), 1);
        EXPECT_EQ(form.rows()[u"KodMat"_s].asString(), u"LOZ"_s);
        // A click on the lit lamp needs no dialog and no handler: it drops the filter, and the row
        // count goes from 1 back to 2.
        form.rowsFilter()->lamp()->click();
        EXPECT_FALSE(form.rowsFilter()->lit());
        EXPECT_EQ(form.rows().recordCount(), 2);
    });
}

TEST_P(StockTakingScreenTest, WithoutTheRightTheFormStaysShut)
{
    // The right is withdrawn after SetUp and without another login, so the refusal has to come
    // from a check made when the command is triggered. The menu action itself remains present.
    db().exec(u"UPDATE Rights SET Inventura = ?"_s, {false});
    QAction *action = window->menuAction(u"Startinventury1"_s);
    ASSERT_TRUE(action);
    // The action is triggered directly and not through openRegisterFromMenu, because no form is
    // expected to appear. The message is compared whole, including its line break written as \n\r.
    action->trigger();
    EXPECT_TRUE(prompt.texts().contains(
        u"Nemáte přiděleno právo : Inventura\n\rPožádejte správce programu o přidělení práva."_s))
        << prompt.texts().join(u" | "_s).toStdString();
}

// The result print of an ended stock-taking says whether its period's
// valuation is final.
TEST_P(StockTakingScreenTest, TheResultPrintTellsTheClosingState)
{
    // The period switch and the current period are set before the form opens. The InvHl row is
    // inserted already ended, with DatumKonce filled, so the test can print a result without
    // running START and the end first.
    db().exec(u"UPDATE Param SET JeUcoSkl = ?, AktUcoSkl = '202412'"_s, {true});
    insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202412"_s}});
    insertRow(u"InvHl"_s,
              {{u"DatumInv"_s, QDateTime(QDate(2024, 12, 20), QTime(8, 0))},
               {u"DatumKonce"_s, QDateTime(QDate(2024, 12, 21), QTime(8, 0))},
               {u"Uco"_s, u"202412"_s},
               {u"PrebytekKcUcUz"_s, Money::fromWhole(50).toSqlValue()},
               {u"MankoKcUcUz"_s, Money::fromWhole(20).toSqlValue()}});
    // The same stock-taking of period 202412 is printed twice. While AktUcoSkl is still 202412 its
    // period counts as open; once AktUcoSkl has moved on to 202501 it counts as closed.
    for (const auto &[current, state] :
         {std::pair{u"202412"_s, u"[otevřeno]"_s}, std::pair{u"202501"_s, u"[uzavřeno]"_s}}) {
        SCOPED_TRACE(state.toStdString());
        db().exec(u"UPDATE Param SET AktUcoSkl = ?"_s, {current});
        openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmInventura &>(shown);
            trigger(form, u"btnTisk"_s, u"Výsledek inventury po přepočtu v úč.uzávěrce"_s);
        });
        const reportingtest::PdfText pdf(printFile);
        EXPECT_TRUE(pdf.words().contains(state)) << pdf.words().toStdString();
        // The difference is the surplus less the shortage, 50 - 20 = 30, and does not depend on
        // the state of the period.
        EXPECT_TRUE(pdf.words().contains(u"Rozdíl : 30"_s)) << pdf.words().toStdString();
    }
}

// The row grid's location cell is a box of the row's store's locations.
TEST_P(StockTakingScreenTest, TheLocationCellOffersTheRowsStoresLocations)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    // C3 belongs to store 02 and is there to be left out: the box for a row of store 01 must offer
    // A1 and B2 and nothing from the other store.
    for (const auto &[store, code, name] :
         {std::tuple{u"01"_s, u"A1"_s, u"Regál A"_s}, std::tuple{u"01"_s, u"B2"_s, u"Regál B"_s},
          std::tuple{u"02"_s, u"C3"_s, u"Dílna C"_s}})
        insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, store}, {u"Kod"_s, code}, {u"Nazev"_s, name}});
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        core::data::TableDataset &rows = form.rows();
        ASSERT_TRUE(rows.locate(u"Sklad;KodMat"_s, {u"01"_s, u"LOZ"_s}));
        ui::forms::DatasetGrid &grid = *form.rowsGrid();
        const int column = grid.columnOf(u"Umisteni"_s);
        // recNo() counts from one and model rows from zero, hence the subtraction: record 1 is
        // model row 0.
        const QModelIndex cell = grid.model()->index(rows.recNo() - 1, column);
        QAbstractItemDelegate *delegate = grid.itemDelegateForColumn(column);
        ASSERT_TRUE(delegate);
        // The delegate is called by hand in the order a view would use: create the editor, load it
        // from the cell, then write it back. Since the view did not open this editor, the test
        // owns it and deletes it itself.
        QWidget *editor = delegate->createEditor(grid.viewport(), {}, cell);
        auto *box = qobject_cast<QComboBox *>(editor);
        ASSERT_TRUE(box);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // The list starts with a blank entry, which allows a row without a location, followed by
        // the entries written as code;name.
        EXPECT_EQ(items, (QStringList{QString(), u"A1;Regál A"_s, u"B2;Regál B"_s}));
        delegate->setEditorData(box, cell);
        // Index 2 is "B2;Regál B", because index 0 is the blank entry. Just the part before the
        // semicolon, B2, ends up in the row's field.
        box->setCurrentIndex(2);
        delegate->setModelData(box, grid.model(), cell);
        delete editor;
        EXPECT_EQ(rows[u"Umisteni"_s].asString(), u"B2"_s);
    });
}

TEST_P(StockTakingScreenTest, ALetterTypedOnTheLocationCellChoosesTheLocationInTheBox)
{
    for (const auto &[code, name] :
         {std::pair{u"A1"_s, u"Regál A"_s}, std::pair{u"B2"_s, u"Regál B"_s}})
        insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, code}, {u"Nazev"_s, name}});
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        core::data::TableDataset &rows = form.rows();
        ASSERT_TRUE(rows.locate(u"Sklad;KodMat"_s, {u"01"_s, u"LOZ"_s}));
        ui::forms::DatasetGrid &grid = *form.rowsGrid();
        grid.setFocus();
        // The location cell has to be current, in a focused grid, before the key is sent, because
        // the grid passes a typed key to its current cell.
        grid.setCurrentIndex(grid.model()->index(rows.recNo() - 1, grid.columnOf(u"Umisteni"_s)));
        // This one key does two things: it opens the box and also chooses the entry starting with
        // B. A box that merely opened would still show another entry, and the check of
        // currentText() below would catch it.
        QTest::keyClick(&grid, Qt::Key_B);
        auto *box = grid.viewport()->findChild<QComboBox *>();
        ASSERT_TRUE(box) << "the typed key opens the box";
        EXPECT_EQ(box->currentText(), u"B2;Regál B"_s);
        QTest::keyClick(box, Qt::Key_Return);
        // The delegate commits what the box shows once the key is handled.
        QCoreApplication::processEvents();
        EXPECT_EQ(rows[u"Umisteni"_s].asString(), u"B2"_s);
    });
}

// Where stock is kept per location, a location row's location is picked from
// its store's locations and posted at once.
TEST_P(StockTakingScreenTest, ALocationRowPicksItsLocationFromItsStore)
{
    db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {true});
    // The stock per location must exist before START, which builds the location rows from it. Here
    // LOZ lies at A1, so the later B2 can come just from the picker.
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"Umisteni"_s, u"A1"_s},
               {u"Mnozstvi"_s, 20.0}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    for (const auto &[store, code] :
         {std::pair{u"01"_s, u"A1"_s}, std::pair{u"01"_s, u"B2"_s}, std::pair{u"02"_s, u"C3"_s}})
        insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, store}, {u"Kod"_s, code}});
    QStringList offered;
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        core::data::TableDataset &rows = form.rows();
        ASSERT_TRUE(rows.locate(u"Sklad;KodMat"_s, {u"01"_s, u"LOZ"_s}));
        // Walks through everything the picker offers before choosing, so the store restriction can
        // be checked afterwards. The walk leaves the cursor past the last location, and
        // positionOn() has to follow it for OK to return B2.
        apptest::whenShown<stock::TfrmCisSklUmist>([&offered](stock::TfrmCisSklUmist &picker) {
            core::data::Dataset &locations = picker.dataset();
            for (locations.first(); !locations.eof(); locations.next())
                offered << locations[u"Kod"_s].asString();
            picker.positionOn(u"B2"_s);
            picker.okButton()->click();
        });
        ui::forms::DatasetGrid &grid = *form.rowsGrid();
        // Emitting the grid's signal stands in for a click on the cell's button, and the picker
        // opens and closes within this statement.
        Q_EMIT grid.editButtonClicked(grid.columnOf(u"Umisteni"_s));
        EXPECT_FALSE(rows.isEditing()) << "posted";
    });
    // C3 of store 02 must be missing from the list. The chosen location is read from InvRdUmist,
    // the table of rows per location, and not from InvRd.
    EXPECT_EQ(offered, (QStringList{u"A1"_s, u"B2"_s}));
    EXPECT_EQ(db().scalar(u"SELECT Umisteni FROM InvRdUmist WHERE KodMat = 'LOZ'"_s).toString(),
              u"B2"_s);
}

// Open stock-takings are green, ended ones red with white text, only their
// note typed in; the counted
// quantity, the price and the location are marked as the cells to type in.
TEST_P(StockTakingScreenTest, TheGridsShowTheStateAndTheCellsToTypeIn)
{
    // This ended stock-taking stands beside the one that started() opens, so the header grid shows
    // one row of each state.
    insertRow(u"InvHl"_s,
              {{u"DatumInv"_s, QDateTime(QDate(2024, 12, 20), QTime(8, 0))},
               {u"DatumKonce"_s, QDateTime(QDate(2024, 12, 21), QTime(8, 0))}});
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        auto *headers = form.findChild<ui::forms::DatasetGrid *>(u"gridInvHl"_s);
        ASSERT_TRUE(headers);
        const QAbstractItemModel *model = headers->model();
        ASSERT_EQ(model->rowCount(), 2);
        const int end = headers->columnOf(u"DatumKonce"_s);
        for (int row = 0; row < 2; ++row) {
            // A row's state is read from its DatumKonce cell, so the test does not rely on which
            // of the two rows is listed first.
            const bool ended = model->data(model->index(row, end)).isValid()
                && !model->data(model->index(row, end)).toString().isEmpty();
            SCOPED_TRACE(ended);
            EXPECT_EQ(model->data(model->index(row, 0), Qt::BackgroundRole).value<QColor>(),
                      QColor(ended ? Qt::red : Qt::green));
            // An open row supplies no text colour, and value<QColor>() of an empty variant is a
            // default QColor, so the comparison is with QColor() and not with black.
            EXPECT_EQ(model->data(model->index(row, 0), Qt::ForegroundRole).value<QColor>(),
                      ended ? QColor(Qt::white) : QColor());
        }
        for (const ui::grid::GridColumn &column : headers->columns())
            EXPECT_EQ(column.isReadOnly(), column.fieldName != u"Pozn"_s)
                << column.fieldName.toStdString();
        ui::forms::DatasetGrid &rows = *form.rowsGrid();
        const QAbstractItemModel *cells = rows.model();
        for (const QString &field : {u"InvStav"_s, u"InvCena"_s, u"Umisteni"_s})
            EXPECT_TRUE(
                cells->data(cells->index(0, rows.columnOf(field)), Qt::BackgroundRole).isValid())
                << field.toStdString();
        // The book quantity is the counterexample: nobody types in it, so it must carry no
        // background. Without this check a grid that coloured all its cells would pass.
        EXPECT_FALSE(
            cells->data(cells->index(0, rows.columnOf(u"UcStav"_s)), Qt::BackgroundRole).isValid());
        EXPECT_TRUE(cells->data(cells->index(0, rows.columnOf(u"InvStav"_s)), Qt::FontRole)
                        .value<QFont>()
                        .bold());
    });
}

// A row added by hand takes its store and material from the column pickers; a
// row from START keeps both.
TEST_P(StockTakingScreenTest, AHandAddedRowTakesItsStoreAndMaterialFromThePickers)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    // SRB gets a second code and a specification so the test can see that picking a material
    // copies these fields too, not just the code and the name.
    QVariantMap screw = stocktest::materialRow(u"SRB"_s, u"Šroub"_s, 0, 1);
    screw[u"JinyKodMat"_s] = u"S-1"_s;
    screw[u"Specifikace"_s] = u"M8"_s;
    insertRow(u"MatCis"_s, screw);
    // The material card works on this shared catalogue dataset, so moving the cursor here decides
    // which material the card's OK hands over.
    core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
    const auto pickStore = [](const QString &store) {
        // The store is captured by value because the inner lambda runs later, when the picker
        // appears, and by then the string passed to pickStore may be gone. The material helper
        // copies its code for the same reason, while the catalogue outlives both and is taken by
        // reference.
        apptest::whenShown<stock::TfrmVyberSklad>([store](stock::TfrmVyberSklad &picker) {
            picker.positionOn(store);
            picker.accept();
        });
    };
    const auto pickMaterial = [&catalogue](const QString &code) {
        apptest::whenShown<stock::TfrmCisMat>([&catalogue, code](stock::TfrmCisMat &card) {
            ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {code}));
            card.okButton()->click();
        });
    };
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        core::data::TableDataset &rows = form.rows();
        ui::forms::DatasetGrid &grid = *form.rowsGrid();
        const auto ellipsis = [&grid](const QString &field) {
            Q_EMIT grid.editButtonClicked(grid.columnOf(field));
        };
        // The first half clicks both cell buttons on a row made by START. Handlers are ready to
        // choose 02 and SRB, yet the row must keep 01 and LOZ.
        ASSERT_TRUE(rows.locate(u"Sklad;KodMat"_s, {u"01"_s, u"LOZ"_s}));
        pickStore(u"02"_s);
        ellipsis(u"Sklad"_s);
        pickMaterial(u"SRB"_s);
        ellipsis(u"KodMat"_s);
        EXPECT_EQ(rows[u"Sklad"_s].asString(), u"01"_s);
        EXPECT_EQ(rows[u"KodMat"_s].asString(), u"LOZ"_s);
        // Discards any edit left open on the START row, so that nothing of the first half is
        // posted when the new row is appended.
        rows.cancel();
        rows.append();
        pickStore(u"02"_s);
        ellipsis(u"Sklad"_s);
        pickMaterial(u"SRB"_s);
        ellipsis(u"KodMat"_s);
        // Picking the material fills four fields from the catalogue: the code, the name, the
        // second code and the specification.
        EXPECT_EQ(rows[u"KodMat"_s].asString(), u"SRB"_s);
        EXPECT_EQ(rows[u"NazevMat"_s].asString(), u"Šroub"_s);
        EXPECT_EQ(rows[u"JinyKodMat"_s].asString(), u"S-1"_s);
        EXPECT_EQ(rows[u"Specifikace"_s].asString(), u"M8"_s);
        // The note starts with a fixed text and goes on with the user, so just the beginning is
        // compared.
        EXPECT_TRUE(rows[u"Pozn"_s].asString().startsWith(u"Ručně přidaná věta uživatelem : "_s))
            << rows[u"Pozn"_s].asString().toStdString();
        rows.post();
    });
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM InvRd WHERE Sklad = '02' AND KodMat = 'SRB'"_s).toInt(),
        1);
}

// The prints' own header lines show dates and amounts as their columns do, in
// the program's language.
TEST_P(StockTakingScreenTest, ThePrintHeadersShowDatesAndAmountsInTheProgramsLanguage)
{
    db().exec(u"UPDATE Param SET JeUcoSkl = ?, AktUcoSkl = '202412'"_s, {true});
    // The amounts are chosen to reveal the formatting: 1234.5 must gain a second decimal and a
    // comma, giving 1234,50, and 1200 must become 1200,00. The fields ending in UcUz have values
    // of their own (7.25), so the two prints cannot be confused.
    insertRow(u"InvHl"_s,
              {{u"DatumInv"_s, QDateTime(QDate(2025, 1, 3), QTime(8, 0))},
               {u"DatumKonce"_s, QDateTime(QDate(2025, 1, 4), QTime(16, 30))},
               {u"Uco"_s, u"202412"_s},
               {u"UcStavKc"_s, Money::fromString(u"1234.5"_s).toSqlValue()},
               {u"InvStavKc"_s, Money::fromWhole(1200).toSqlValue()},
               {u"UcStavKcUcUz"_s, Money::fromString(u"7.25"_s).toSqlValue()},
               {u"PrebytekKcUcUz"_s, Money::fromWhole(50).toSqlValue()},
               {u"MankoKcUcUz"_s, Money::fromWhole(20).toSqlValue()}});
    QString list;
    QString result;
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmInventura &>(shown);
        trigger(form, u"btnTisk"_s, u"Inventurní seznam"_s);
        // Both prints go to the same file, so the text of the first must be read before the second
        // replaces it.
        list = reportingtest::PdfText(printFile).words();
        trigger(form, u"btnTisk"_s, u"Výsledek inventury po přepočtu v úč.uzávěrce"_s);
        result = reportingtest::PdfText(printFile).words();
    });
    for (const QString &text : {u"03.01.2025 08:00:00 - 04.01.2025 16:30:00"_s,
                                u"Účet.stav Kč : 1234,50 Inv..stav Kč : 1200,00"_s})
        EXPECT_TRUE(list.contains(text)) << text.toStdString() << "\n" << list.toStdString();
    // The ISO form of the date would mean that a raw database value had reached the header.
    EXPECT_FALSE(list.contains(u"2025-01-03"_s)) << list.toStdString();
    // This print takes its figures from the UcUz fields: 7.25 appears as 7,25 and the difference
    // is 50 - 20 = 30.
    for (const QString &text :
         {u"Účet.stav Kč : 7,25 Inv..stav Kč :"_s, u"Přebytek : 50,00 Manko : 20,00 Rozdíl : 30"_s})
        EXPECT_TRUE(result.contains(text)) << text.toStdString() << "\n" << result.toStdString();
}

// Store 02 holds 10 more LOZ at 12: the list sums each store and all.
TEST_P(StockTakingScreenTest, TheListSumsEachStoreAndTheLabelsComeThreeAcross)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"02"_s},
               {u"Mnozstvi"_s, 10.0},
               {u"Cena"_s, Money::fromWhole(12).toSqlValue()}});
    QString list;
    QString labels;
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        trigger(form, u"btnTisk"_s, u"Inventurní seznam"_s);
        list = reportingtest::PdfText(printFile).words();
        // Labels are printed for the current row alone, so the row is chosen first. The queued
        // input 3 answers the question about the number of labels, giving three labels for Ložisko
        // and none for Klín.
        ASSERT_TRUE(form.rows().locate(u"Sklad;KodMat"_s, {u"02"_s, u"LOZ"_s}));
        prompt.queueInput(u"3"_s);
        trigger(form, u"btnTisk"_s, u"Inventurní štítky"_s);
        labels = reportingtest::PdfText(printFile).words();
    });
    EXPECT_EQ(list.count(u"Celkem za sklad"_s), 2) << list.toStdString();
    // Store 01 gives 30 × 12 + 5 × 4 = 380, store 02 gives 10 × 12 = 120, and together they make
    // 500. The grand total is worded without "za sklad", so its line cannot be mistaken for a
    // store's sum.
    for (const QString &sum :
         {u"Celkem za sklad Účet.stav Kč : 380,00"_s, u"Celkem za sklad Účet.stav Kč : 120,00"_s,
          u"Celkem Účet.stav Kč : 500,00"_s})
        EXPECT_TRUE(list.contains(sum)) << sum.toStdString() << "\n" << list.toStdString();
    EXPECT_EQ(labels.count(u"Ložisko"_s), 3) << labels.toStdString();
    EXPECT_EQ(labels.count(u"Klín"_s), 0) << "the current row's labels only";
}

TEST_P(StockTakingScreenTest, EachPrintOffersItsDesignerAndItsBuiltInLayoutBack)
{
    db().exec(u"UPDATE Param SET JeUcoSkl = ?"_s, {true});
    QStringList items;
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmInventura &>(shown);
        for (const QAction *action : form.button(u"btnTisk"_s)->menu()->actions())
            items.append(action->text());
    });
    QStringList expected;
    // Each of the four prints is followed by the same two layout commands, which makes twelve
    // items. Comparing whole lists checks the order as well, and the order matters because nothing
    // but position ties a layout command to its print.
    for (const QString &print : {u"Inventurní seznam"_s, u"Inventurní štítky"_s,
                                 u"Výsledek inventury po přepočtu v úč.uzávěrce"_s,
                                 u"Výsledek inventury po přepočtu v úč.uzávěrce - dle skl.účtu"_s})
        expected << print << u"Editace vlastní šablony"_s << u"Nastavit zpět původní šablonu"_s;
    EXPECT_EQ(items, expected);
}

TEST_P(StockTakingScreenTest, TheTimerTakesTheAutomaticSnapshot)
{
    shell::jobs::JobOwners owners;
    // Attaching fills the owners' PustInv entry, which the test then calls as the timer would,
    // with no form open and no answers queued.
    stock::attachStockTaking(owners, *context);
    ASSERT_TRUE(owners.PustInv);
    owners.PustInv();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM InvRd"_s).toInt(), 2);
    // The snapshot is started and ended in one go: DatumKonce is already set, two rows exist, and
    // the book value is the seeded 30 × 12 + 5 × 4 = 380.
    EXPECT_FALSE(db().scalar(u"SELECT DatumKonce FROM InvHl"_s).isNull());
    EXPECT_EQ(Money::fromSqlValue(db().scalar(u"SELECT UcStavKc FROM InvHl"_s)),
              Money::fromWhole(380));
}

// GoogleTest runs a TEST_P just for suites that are instantiated, and it combines tests with
// instantiations at registration, so the export test below still takes part although it is defined
// after this line.
VELMARIS_INSTANTIATE_BACKENDS(StockTakingScreenTest);

// "Export" writes every shown column of the rows: the wizard offers no
// column choice.
TEST_P(StockTakingScreenTest, TheExportWritesTheShownColumnsWithoutAChoice)
{
    const QString file = folder.filePath(u"Inventura.txt"_s);
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        stock::TfrmInventura &form = started(shown);
        // The wizard runs modally inside the button's click, so its handler has to be registered
        // first.
        whenModalShows([&](QWidget &modal) {
            auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&modal);
            ASSERT_TRUE(wizard);
            // Two pages is the proof that no column choice is offered; a page for the columns
            // would make it three.
            EXPECT_EQ(wizard->pageIds().size(), 2) << "the format and the file";
            wizard->textFormat()->setChecked(true);
            wizard->next();
            wizard->fileEdit()->setText(file);
            wizard->openBox()->setChecked(false);
            wizard->button(QWizard::FinishButton)->click();
        });
        form.button(u"BitBtn3"_s)->click();
    });
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << prompt.texts().join(u'|').toStdString();
    // SkipEmptyParts removes the empty piece after the last line break, so the count is one title
    // line plus the rows for LOZ and KLN, three in all.
    const QStringList lines = QString::fromUtf8(text.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << "a title line and the two rows";
    // The title line may carry either the field name or the column's Czech caption; both are
    // accepted.
    EXPECT_TRUE(lines.at(0).contains(u"KodMat"_s) || lines.at(0).contains(u"Kód"_s))
        << lines.at(0).toStdString();
}

// The stores keep accounting periods: December closed LOZ in 01 at 25.
class ClosingMenuTest : public StockTakingScreenTest
{
protected:
    // Extends the base seed with closed balances that deliberately differ from the running stock:
    // the periods say 25 of LOZ while SkladStav says 30, and KLN has no period balance at all. A
    // recalculation therefore shows up as 30 becoming 25 and 5 becoming 0.
    void SetUp() override
    {
        StockTakingScreenTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"UPDATE Param SET JeUcoSkl = ?, AktUcoSkl = '202501', AktUcoSklDokl = "
                  u"'202501', MinUcoSkl = '202412'"_s,
                  {true});
        insertRow(u"SkladStavUco"_s,
                  {{u"UcO"_s, u"202412"_s},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"CisSklad"_s, u"01"_s},
                   {u"PocStav"_s, 25.0},
                   {u"PocStavKc"_s, Money::fromWhole(300).toSqlValue()},
                   {u"PrumCena"_s, Money::fromWhole(12).toSqlValue()}});
        // The balance in SkladSmStavUco for 202501 repeats the December one, 25 × 12 = 300, so
        // that January opens with what December closed with.
        insertRow(u"SkladSmStavUco"_s,
                  {{u"UcO"_s, u"202501"_s},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"PocStav"_s, 25.0},
                   {u"PocStavKc"_s, Money::fromWhole(300).toSqlValue()},
                   {u"PrumCena"_s, Money::fromWhole(12).toSqlValue()}});
        // The menu follows the settings at the next login.
        window->login(1, 1);
    }

    // Triggers a command of the main menu. The name hides the three-argument trigger() of the base
    // fixture, so tests in this class reach just this one by the plain name. Checking isEnabled()
    // first turns a greyed-out command into a named failure here and not into a puzzling mismatch
    // later.
    void trigger(const QString &item)
    {
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action) << item.toStdString();
        ASSERT_TRUE(action->isEnabled()) << item.toStdString();
        action->trigger();
    }
};

TEST_P(ClosingMenuTest, ThePreliminaryClosingRebuildsThePeriodAndRevaluesItsStockTakings)
{
    // The stock-taking's Uco must be the period being closed, 202501, for the closing to revalue
    // it.
    insertRow(u"InvHl"_s,
              {{u"DatumInv"_s, QDateTime(QDate(2025, 1, 2), QTime(8, 0))},
               {u"DatumKonce"_s, QDateTime(QDate(2025, 1, 2), QTime(9, 0))},
               {u"Uco"_s, u"202501"_s}});
    prompt.queueAnswer(Prompt::Answer::Yes);
    trigger(u"PredUz"_s);
    // No documents were booked in January, so the rebuilt balance for store 01 equals December's
    // 25.
    EXPECT_EQ(db().scalar(u"SELECT PocStav FROM SkladStavUco WHERE UcO = '202501' AND KodMat = "
                          u"'LOZ' AND CisSklad = '01'"_s)
                  .toDouble(),
              25);
    EXPECT_FALSE(
        db().scalar(u"SELECT DatCasPredUZ FROM SkladStavUcoH WHERE UcO = '202501'"_s).isNull());
    const QStringList texts = prompt.texts();
    EXPECT_EQ(texts.last(), u"Předběžná uzávěrka hotova."_s) << texts.join(u" | "_s).toStdString();
    // The revaluation reports its message somewhere before the final one, so all texts are
    // searched for its beginning, while the closing message has to be the last.
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) {
        return text.startsWith(u"Přepočet uzávěrkových položek inventury"_s);
    })) << texts.join(u" | "_s).toStdString();
}

TEST_P(ClosingMenuTest, TheRunningStockTakesThePeriodFromTheMenuAndAtStart)
{
    // From the menu: its question, then the preliminary closing's.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    trigger(u"PepoetprbnchSkladStavaMatCisnapotekaktulnho1"_s);
    EXPECT_EQ(prompt.lastText(), u"OK"_s) << prompt.texts().join(u" | "_s).toStdString();
    // The running stock now follows the period: LOZ goes from 30 to 25, and KLN, which has no
    // balance in the period, goes from 5 to 0.
    EXPECT_EQ(db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(), 25);
    EXPECT_EQ(db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'KLN'"_s).toDouble(), 0);
    EXPECT_EQ(db().scalar(u"SELECT UcoMatcis FROM Param"_s).toString(), u"202501"_s);

    // START closes the period and sets the running stock unattended before
    // it takes the book quantities.
    db().exec(u"UPDATE SkladStav SET Mnozstvi = 99"_s);
    openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmInventura &>(shown);
        prompt.clear();
        // One answer is enough here, for START's own question; the closing and the recalculation
        // that precede the snapshot must ask nothing.
        prompt.queueAnswer(Prompt::Answer::Yes);
        form.button(u"btnStart"_s)->click();
        EXPECT_TRUE(prompt.texts().contains(u"Inventura odstartována!"_s))
            << prompt.texts().join(u" | "_s).toStdString();
    });
    // All stocks were set to 99 before START, so a book quantity of 25 proves that the running
    // stock was recalculated first and read afterwards.
    EXPECT_EQ(db().scalar(u"SELECT UcStav FROM InvRd WHERE KodMat = 'LOZ'"_s).toDouble(), 25);
}

TEST_P(ClosingMenuTest, TheMonthClosesFromTheMenuWithTheTimersHeldAndIsTakenBack)
{
    int pauses = 0;
    // Replaces the shell's hook with a counter. It returns an empty pointer because the test has
    // no timers to hold, just calls to count.
    window->shell().pauseTimers = [&pauses] {
        ++pauses;
        return std::shared_ptr<void>();
    };
    // Answers the service code question with yes, so that the command taking the month back can be
    // reached without a dialog.
    window->shell().gates.serviceCodeDialog = [] { return true; };
    // Opening the submenu names the periods in the stages' captions.
    db().exec(u"UPDATE Param SET AktUcoSklDokl = '202502'"_s);
    QMenu *monthly = window->menuAction(u"MUZ"_s)->menu();
    ASSERT_TRUE(monthly);
    // The captions are renewed when the submenu is about to show, so the signal is emitted by hand
    // in place of opening the menu.
    Q_EMIT monthly->aboutToShow();
    // The turnover closing names the document period 202502 and the accounting closing the stock
    // period 202501, which shows that the two captions come from different fields. The mnemonic
    // ampersands are removed before comparing.
    EXPECT_EQ(window->menuAction(u"ObrUz"_s)->text().remove(u'&'), u"Obratová uzávěrka 02/2025"_s);
    EXPECT_EQ(window->menuAction(u"UcUz"_s)->text().remove(u'&'),
              u"Účetní uzávěrka měsíce 01/2025"_s);
    // Sets the document period back to 202501, so that the closings below start with both periods
    // on the same month.
    db().exec(u"UPDATE Param SET AktUcoSklDokl = '202501'"_s);

    prompt.queueAnswer(Prompt::Answer::Yes);
    trigger(u"PredUz"_s);
    ASSERT_EQ(prompt.lastText(), u"Předběžná uzávěrka hotova."_s)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(pauses, 1);

    // The turnover closing shows the period's documents first.
    QString reviewCaption;
    // Must be registered before the command is triggered, since the review appears while the
    // closing is running.
    whenModalShows([&reviewCaption](QWidget &shown) { reviewCaption = shown.windowTitle(); });
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    trigger(u"ObrUz"_s);
    EXPECT_EQ(reviewCaption, u"Naposledy pořízení skladové doklady 01/2025"_s);
    EXPECT_EQ(prompt.lastText(), u"Nastaveno nové období pro pořizování dokladů na 02/2025"_s)
        << prompt.texts().join(u" | "_s).toStdString();
    // The turnover closing moves just the document period to 202502. The stock period AktUcoSkl
    // follows with the accounting closing below.
    EXPECT_EQ(db().scalar(u"SELECT AktUcoSklDokl FROM Param"_s).toString(), u"202502"_s);

    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    trigger(u"UcUz"_s);
    EXPECT_EQ(prompt.lastText(), u"Hotovo. Nastaveno nové období účetní uzávěrky na 02/2025"_s)
        << prompt.texts().join(u" | "_s).toStdString();
    // The preliminary closing made the first pause, so the turnover and the accounting closing
    // together have added exactly one more.
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(db().scalar(u"SELECT AktUcoSkl FROM Param"_s).toString(), u"202502"_s);
    // The January balance of 25 has been carried over as the February row of SkladSmStavUco. This
    // is the row that must disappear again when the month is taken back.
    EXPECT_EQ(db().scalar(u"SELECT PocStav FROM SkladSmStavUco WHERE UcO = '202502' AND KodMat = "
                          u"'LOZ'"_s)
                  .toDouble(),
              25);

    // The service menu takes the month back.
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    trigger(u"Vracenetnskladovuzvrky1"_s);
    EXPECT_EQ(prompt.lastText(), u"Vrácení proběhlo úspěšně."_s)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT AktUcoSkl FROM Param"_s).toString(), u"202501"_s);
    // Taking the month back has to undo both effects of the accounting closing: the period returns
    // to 202501 and the February balances are deleted.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SkladSmStavUco WHERE UcO = '202502'"_s).toInt(),
              0);
}

TEST_P(ClosingMenuTest, TheToleranceDialogStoresBothLimitsOnOkAndNothingOtherwise)
{
    // Reads both limits from the database at each call, so the comparison sees what was stored and
    // not what the dialog still shows.
    const auto limits = [&] {
        return std::pair(db().scalar(u"SELECT BeznaTolerMezFIFOkonzist FROM Param"_s).toDouble(),
                         db().scalar(u"SELECT ExtraTolerMezFIFOkonzist FROM Param"_s).toDouble());
    };
    db().exec(u"UPDATE Param SET BeznaTolerMezFIFOkonzist = 0.1, ExtraTolerMezFIFOkonzist = 0.1"_s);
    window->shell().gates.serviceCodeDialog = [] { return true; };
    // The pass without OK comes first, while the stored limits are still 0.1 and 0.1. In the other
    // order the values 0.5 and 2 would already be there, and a wrong save on closing would go
    // unnoticed.
    for (const bool ok : {false, true}) {
        QString caption;
        whenModalShows([&](QWidget &shown) {
            auto *dialog = qobject_cast<stock::TfrmToleranceFIFO *>(&shown);
            ASSERT_TRUE(dialog);
            caption = dialog->windowTitle();
            // The first limit is typed with a decimal comma, as a user of the program would write
            // it, and must be stored as 0.5.
            for (const auto &[field, typed] : {std::pair{u"BeznaTolerMezFIFOkonzist"_s, u"0,5"_s},
                                               std::pair{u"ExtraTolerMezFIFOkonzist"_s, u"2"_s}}) {
                auto *editor = dialog->findChild<ui::forms::FieldEditor *>(field);
                ASSERT_TRUE(editor);
                // The editing widget may be a line edit itself or a compound widget holding one,
                // so both cases are tried before giving up.
                auto *line = qobject_cast<QLineEdit *>(editor->editor());
                if (!line)
                    line = editor->editor()->findChild<QLineEdit *>();
                ASSERT_TRUE(line);
                // Selecting the old text makes the typing replace it; otherwise the new digits
                // would be added to the 0.1 already in the box.
                line->selectAll();
                QTest::keyClicks(line, typed);
                editor->commit(); // as leaving the box does
            }
            // Both passes type and commit the same values, so the button pressed at the end is the
            // single difference between saving and leaving the limits alone.
            if (ok)
                dialog->findChild<QPushButton *>(u"BitBtn1"_s)->click();
            else
                dialog->close();
        });
        trigger(u"olerannmezFIFOkonzistence1"_s);
        EXPECT_EQ(caption, u"FIFO konzistence"_s);
        if (ok)
            EXPECT_EQ(limits(), std::pair(0.5, 2.0));
        else
            EXPECT_EQ(limits(), std::pair(0.1, 0.1)) << "closed without OK";
    }
}

// GoogleTest treats a derived fixture as a suite of its own, so it needs its own instantiation.
// The tests written for the base fixture are not repeated with the closing periods.
VELMARIS_INSTANTIATE_BACKENDS(ClosingMenuTest);

} // namespace
