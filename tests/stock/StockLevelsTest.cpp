/*
 * Drives the stock level lists, and the issue and transfer documents that pick from them, through
 * the application's own menu and modal windows, against a database seeded anew in SetUp. A test
 * first arms an answer for a window and then triggers the action that opens it, because the call
 * that opens a modal window comes back only after the window has been answered. The screens and
 * the tests share the datasets of one data module, so a test moves the cursor to choose a row and
 * reads the filter, index and lines the screen has set. The last two tests need no window and
 * check the filter joining and the minimum rule by themselves.
 */
#include "PdfQrCodes.h"
#include "PdfText.h"
#include "ModalShown.h"
#include "StockRows.h"
#include "ScreenFixture.h"

#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "stock/catalogue/StockLevelFilter.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmPrevodka.h"
#include "stock/forms/TfrmStavNaSkladech.h"
#include "stock/forms/TfrmVydejka.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

using apptest::whenShown;

// Walks the dataset with its own cursor, so the result follows the filter and index in force, and
// the cursor ends past the last row. A caller that needs a current row afterwards has to locate it
// again. With the default field an entry reads "LOZ/01", with "Umisteni" it reads "LOZ/B1".
QStringList shownCodes(core::data::TableDataset &levels, const QString &field = u"CisSklad"_s)
{
    QStringList codes;
    for (levels.first(); !levels.eof(); levels.next())
        codes.append(levels[u"KodMat"_s].asString() + u"/"_s + levels[field].asString());
    return codes;
}

// The administrator with stores "01" and "02": the bearing "LOZ" in both, the
// belt "REM" in "01" only and below its overall minimum, the old "OLD" in
// "01" inactive.
class StockLevelsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The document counter starts at 500 and PovolMinusStav is off for every test of this
        // fixture.
        db().exec(u"INSERT INTO Param (CisSkladDokl, PovolMinusStav) VALUES (500, ?)"_s, {false});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
        // The overall quantity 35 is the sum of the two store rows below, 30 in "01" and 5 in
        // "02". The last number is the overall minimum, 10 here and 5 for "REM", against which the
        // list marks a material as short.
        insertRow(u"MatCis"_s, stocktest::materialRow(u"LOZ"_s, u"Ložisko"_s, 35, 12, 10.0));
        insertRow(u"MatCis"_s, stocktest::materialRow(u"REM"_s, u"Řemen"_s, 2, 40, 5.0));
        insertRow(u"MatCis"_s, stocktest::materialRow(u"OLD"_s, u"Staré"_s, 1, 3));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"01"_s, 30, 12));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"02"_s, 5, 12));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"REM"_s, u"01"_s, 2, 40));
        // The inactive flag belongs to the stock row, not to the material, and it is the row's
        // flag that the list's filter tests.
        QVariantMap old = stocktest::stockRow(u"OLD"_s, u"01"_s, 1, 3);
        old.insert(u"JeNeaktivni"_s, true);
        insertRow(u"SkladStav"_s, old);
        // A movement kind for issues, Zn "V". The transfer test adds the one with Zn "M" itself.
        insertRow(u"DruhyPoh"_s,
                  {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}, {u"NazevDrP"_s, u"Spotřeba"_s}});
        db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 1"_s, {false});
    }

    // Gives the module whose datasets the forms work on. What a test reads or locates here is
    // therefore what the open form shows or takes as its current row.
    core::modules::TDMsklad &stock() { return module<core::modules::TDMsklad>(); }

    // Answers the store pickers that show, in turn, with these stores.
    void answerStores(QStringList stores)
    {
        // The pickers run their own event loops after this helper has returned, so the timer is
        // owned by the application and not by this call. It polls every 5 ms until the last store
        // has been given.
        auto *timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(5);
        // The lambda keeps its own copy of the list and uses it up, hence mutable. The list must
        // hold at least one store, since takeFirst() needs an element.
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, stores]() mutable {
            // With no modal window, or with another kind of window on top, the cast gives null and
            // the tick passes without using up a store.
            auto *picker = qobject_cast<stock::TfrmVyberSklad *>(QApplication::activeModalWidget());
            if (!picker || !picker->isVisible())
                return;
            picker->positionOn(stores.takeFirst());
            picker->accept();
            // The timer is still inside its own signal here, so it is deleted later through the
            // event loop and not at once.
            if (stores.isEmpty())
                timer->deleteLater();
        });
        timer->start();
    }

    // Turns location tracking on and splits the stock of "LOZ" so that it agrees with the store
    // rows: 30 + 0 in "01" and 5 in "02". The empty "A2" is what tells the issue's picker from the
    // transfer's.
    void withLocations()
    {
        db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {true});
        // The first element names std::tuple and so fixes the element type of the list; the others
        // can then be plain braces.
        for (const auto &[store, location, quantity] :
             {std::tuple{u"01"_s, u"A1"_s, 30.0}, {u"01"_s, u"A2"_s, 0.0}, {u"02"_s, u"B1"_s, 5.0}})
            insertRow(u"SkladStavUmist"_s,
                      {{u"KodMat"_s, u"LOZ"_s},
                       {u"CisSklad"_s, store},
                       {u"Umisteni"_s, location},
                       {u"Mnozstvi"_s, quantity}});
    }

    // Clicks the ellipsis of the lines' "Kód" and answers the picker of type T.
    template<typename T>
    void pickCode(ui::forms::DatasetGrid *lines, std::function<void(T &)> choose)
    {
        // Armed before the signal below, because the picker opens and closes inside that call. The
        // callers read the document line straight after pickCode returns.
        whenShown<T>(std::move(choose));
        // indexOfField gives the position among the grid's column definitions, while the signal
        // wants the header's logical index, so the number is translated before it is sent.
        const int column = lines->columns().indexOfField(u"KodPol"_s);
        ASSERT_GE(column, 0);
        Q_EMIT lines->editButtonClicked(lines->logicalIndexOf(column));
    }

    // "Stavy na místních skladech" with the store picker answered by choose.
    void openLevels(std::function<void(stock::TfrmVyberSklad &)> choose,
                    std::function<void(stock::StockLevelList &)> check)
    {
        QAction *action = window->menuAction(u"Stavynamstnchskladech1"_s);
        ASSERT_TRUE(action);
        // Triggering a disabled action does nothing, so without this check the failure would only
        // show up later as a list that never appeared.
        ASSERT_TRUE(action->isEnabled());
        bool shown = false;
        whenShown<stock::TfrmVyberSklad>(
            [choose](stock::TfrmVyberSklad &picker) { choose(picker); });
        // StockLevelList is the common base of the list by store and the list by location, so one
        // answer serves both and the test checks which of them came. Capturing by reference works
        // because trigger() below returns only after the list is done.
        whenShown<stock::StockLevelList>([&](stock::StockLevelList &list) {
            shown = true;
            check(list);
        });
        action->trigger();
        // When the list did not show, the texts of the prompts raised meanwhile are printed, as
        // they may tell what stopped it.
        EXPECT_TRUE(shown) << prompt.texts().join(u'\n').toStdString();
    }
};

// Of the four stock rows seeded, "LOZ/02" falls out by its store and "OLD/01" by its inactive
// flag, which leaves two.
TEST_P(StockLevelsTest, OneStoreFromTheMenuListsItsActiveRowsAndMarksTheShortMaterial)
{
    openLevels(
        [](stock::TfrmVyberSklad &picker) {
            ASSERT_TRUE(picker.findChild<QPushButton *>(u"btnVsechny"_s));
            // The button must not exist at all; a hidden one would still be found by its name and
            // fail here.
            EXPECT_FALSE(picker.findChild<QPushButton *>(u"btnLokace1"_s))
                << "locations are offered only when they are tracked";
            picker.positionOn(u"01"_s);
            picker.accept();
        },
        [&](stock::StockLevelList &list) {
            ASSERT_TRUE(dynamic_cast<stock::TfrmStavNaSkladech *>(&list));
            core::data::TableDataset &levels = stock().fftSkladStavAll;
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments. Lists of one element do without them.
            EXPECT_EQ(shownCodes(levels), (QStringList{u"LOZ/01"_s, u"REM/01"_s}));
            EXPECT_EQ(list.findChild<QLabel *>(u"lblSklad"_s)->text(), u"01  Hlavní"_s);
            auto *model = list.list()->datasetModel();
            // A row that is not marked answers with an invalid variant, so the test looks for the
            // presence of a colour and does not fix which one. Row 0 is "LOZ" and row 1 is "REM",
            // by code.
            const auto background = [&](int row) {
                return model->data(model->index(row, 0), Qt::BackgroundRole);
            };
            EXPECT_FALSE(background(0).isValid()) << "35 over a minimum of 10";
            EXPECT_TRUE(background(1).isValid()) << "2 under a minimum of 5";
            // From the menu a double click chooses nothing.
            Q_EMIT list.list()->rowDoubleClicked(1);
            EXPECT_TRUE(list.isVisible());
        });
    // The filter sits on the shared dataset, so the list has to take it off on closing, or the
    // next screen to use the dataset would still see store "01" only.
    EXPECT_FALSE(stock().fftSkladStavAll.isFiltered());
}

// With the user's notes preview on, the title's click lists the texts of the
// newest documents of the row's material; the next row wants a new click.
TEST_P(StockLevelsTest, TheNotesOfTheMaterialsDocumentsShowForTheUserWhoWantsThem)
{
    // For "LOZ" the documents 701 of the 9th and 700 of the 3rd have a text and must come in that
    // order. Document 702 has none, and 703 of the 7th belongs to "REM" and would land between
    // them if the material were ignored.
    for (const auto &[number, day, text, material] :
         {std::tuple{700, 3, u"Oprava lisu"_s, u"LOZ"_s}, std::tuple{701, 9, u"Výměna"_s, u"LOZ"_s},
          std::tuple{702, 5, QString(), u"LOZ"_s}, std::tuple{703, 7, u"Jiný díl"_s, u"REM"_s}}) {
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, number},
                   {u"Zn"_s, u"V"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Popis"_s, text.isEmpty() ? QVariant() : QVariant(text)},
                   {u"DatumPoh"_s, QDateTime(QDate(2024, 3, day), QTime())}});
        // The material stands on the line and the text on the head, so a note is found only by
        // joining the two over the document number.
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, number},
                   {u"Zn"_s, u"V"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Por"_s, 1},
                   {u"KodPol"_s, material},
                   {u"Vydej"_s, 1.0}});
    }
    const auto chooseStore = [](stock::TfrmVyberSklad &picker) {
        picker.positionOn(u"01"_s);
        picker.accept();
    };
    // The first opening proves the starting state, so that the single click on the check box below
    // is known to turn the setting on and not off.
    openLevels(chooseStore, [&](stock::StockLevelList &list) {
        EXPECT_FALSE(list.findChild<QPushButton *>(u"lblPoznamky"_s)) << "the setting is off";
    });
    openFromMenu(u"mniUISparam"_s, [&](QWidget &screen) {
        auto *preview = screen.findChild<ui::forms::FieldEditor *>(u"PoznSkladTamsen"_s);
        ASSERT_TRUE(preview);
        qobject_cast<QCheckBox *>(preview->editor())->click();
        static_cast<QDialog &>(screen).accept();
    });
    // The list is opened anew, since the title is absent from a list opened while the setting is
    // off.
    openLevels(chooseStore, [&](stock::StockLevelList &list) {
        auto &levels = dynamic_cast<stock::TfrmStavNaSkladech &>(list);
        ASSERT_TRUE(levels.notesTitle());
        // The click takes its material from the dataset's current row, so the cursor must be
        // placed first.
        ASSERT_TRUE(stock().fftSkladStavAll.locate(u"KodMat"_s, {u"LOZ"_s}));
        levels.notesTitle()->click();
        QStringList texts;
        core::data::MemDataset &notes = *levels.notes();
        for (notes.first(); !notes.eof(); notes.next())
            texts << notes[u"PopisCalc"_s].asString();
        EXPECT_EQ(texts, (QStringList{u"Výměna"_s, u"Oprava lisu"_s}))
            << "newest first, documents without a text left out";
        EXPECT_TRUE(levels.notesTitle()->styleSheet().contains(u"lime"_s));
        // Moving the cursor alone has to empty the notes and turn the title from lime back to
        // yellow; otherwise the texts of "LOZ" would stand beside the row of "REM".
        ASSERT_TRUE(stock().fftSkladStavAll.locate(u"KodMat"_s, {u"REM"_s}));
        EXPECT_TRUE(notes.isEmpty());
        EXPECT_TRUE(levels.notesTitle()->styleSheet().contains(u"yellow"_s));
    });
}

TEST_P(StockLevelsTest, AllStoresListEveryActiveRowUnderTheirTitle)
{
    openLevels(
        [](stock::TfrmVyberSklad &picker) {
            // This button closes the picker by itself, so no accept() follows and no store is
            // positioned on.
            picker.findChild<QPushButton *>(u"btnVsechny"_s)->click();
        },
        [&](stock::StockLevelList &list) {
            EXPECT_EQ(shownCodes(stock().fftSkladStavAll),
                      (QStringList{u"LOZ/01"_s, u"LOZ/02"_s, u"REM/01"_s}));
            EXPECT_EQ(list.findChild<QLabel *>(u"lblSklad"_s)->text(), u"Všechny sklady"_s);
        });
}

TEST_P(StockLevelsTest, TheLocationsOfOneStoreShowTheirOwnList)
{
    db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {true});
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"Umisteni"_s, u"A1"_s},
               {u"Mnozstvi"_s, 30.0}});
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"02"_s},
               {u"Umisteni"_s, u"B1"_s},
               {u"Mnozstvi"_s, 5.0}});
    openLevels(
        [](stock::TfrmVyberSklad &picker) {
            // The button takes the store the picker stands on, so the positioning has to come
            // before the click.
            picker.positionOn(u"02"_s);
            picker.findChild<QPushButton *>(u"btnLokace1"_s)->click();
        },
        [&](stock::StockLevelList &list) {
            ASSERT_TRUE(dynamic_cast<stock::TfrmStavNaSkladechLokace *>(&list));
            EXPECT_EQ(shownCodes(stock().nxSkladStavUmistAll, u"Umisteni"_s),
                      QStringList{u"LOZ/B1"_s});
        });
    // The list by location works on a dataset of its own, whose filter must be dropped on closing
    // just as that of the list by store.
    EXPECT_FALSE(stock().nxSkladStavUmistAll.isFiltered());
}

TEST_P(StockLevelsTest, TheUserFilterNarrowsTheOpenersAndDroppingItRestoresIt)
{
    openLevels(
        [](stock::TfrmVyberSklad &picker) {
            picker.positionOn(u"01"_s);
            picker.accept();
        },
        [&](stock::StockLevelList &list) {
            core::data::TableDataset &levels = stock().fftSkladStavAll;
            // Kept before the user's filter is applied, both to build the expected text and to
            // compare with once that filter has been dropped.
            const QString base = levels.filterText();
            EXPECT_EQ(base, u"(CisSklad ='01') and (JeNeaktivni=false)"_s);
            list.filter()->applyText(u"KodMat = 'REM'"_s);
            // The opener's condition is bracketed as a whole before the user's part is added,
            // giving "((CisSklad ='01') and (JeNeaktivni=false)) AND KodMat = 'REM'".
            EXPECT_EQ(levels.filterText(), u"("_s + base + u") AND KodMat = 'REM'"_s);
            EXPECT_EQ(shownCodes(levels), QStringList{u"REM/01"_s});
            list.filter()->drop(true);
            EXPECT_EQ(levels.filterText(), base);
            // Dropping the user's part must leave filtering on with the opener's text. Switched
            // off altogether, the list would also show "LOZ/02" and the inactive "OLD/01".
            EXPECT_TRUE(levels.isFiltered());
            EXPECT_EQ(shownCodes(levels), (QStringList{u"LOZ/01"_s, u"REM/01"_s}));
        });
}

TEST_P(StockLevelsTest, TheIssuesCodeIsPickedFromTheStoresStockLevels)
{
    QAction *issue = window->menuAction(u"Vdej1"_s);
    ASSERT_TRUE(issue);
    whenShown<stock::TfrmVyberSklad>([](stock::TfrmVyberSklad &picker) {
        picker.positionOn(u"01"_s);
        picker.accept();
    });
    bool checked = false;
    whenShown<stock::TfrmVydejka>([&](stock::TfrmVydejka &form) {
        int offered = 0;
        // Armed from inside the form's own answer, because the list opens on top of the form while
        // that answer is still running.
        whenShown<stock::TfrmStavNaSkladech>([&](stock::TfrmStavNaSkladech &picker) {
            core::data::TableDataset &levels = stock().fftSkladStavAll;
            // Counted while the picker is open; once it has closed the filter is gone and the
            // count would take in the other rows.
            offered = levels.recordCount();
            ASSERT_TRUE(levels.locate(u"KodMat"_s, {u"REM"_s}));
            // Here a double click chooses the row, unlike in the list opened from the menu, where
            // it does nothing.
            Q_EMIT picker.list()->rowDoubleClicked(levels.recNo());
        });
        const int column = form.lines()->columns().indexOfField(u"KodPol"_s);
        ASSERT_GE(column, 0);
        Q_EMIT form.lines()->editButtonClicked(form.lines()->logicalIndexOf(column));
        EXPECT_EQ(offered, 2) << "the store's active rows";
        // The chosen code must already be in the current document line while the form is still
        // open.
        EXPECT_EQ(stock().fftSklDokR[u"KodPol"_s].asString(), u"REM"_s);
        EXPECT_FALSE(stock().fftSkladStavAll.isFiltered());
        checked = true;
    });
    issue->trigger();
    EXPECT_TRUE(checked) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(StockLevelsTest, WithLocationsTheIssuePicksALocationHoldingStock)
{
    withLocations();
    answerStores({u"01"_s});
    bool checked = false;
    whenShown<stock::TfrmVydejka>([&](stock::TfrmVydejka &form) {
        QStringList offered;
        pickCode<stock::TfrmStavNaSkladechLokace>(
            form.lines(), [&](stock::TfrmStavNaSkladechLokace &picker) {
                // Of the three locations "B1" is in another store and "A2" holds 0, so an issue
                // from "01" is left with "A1" alone.
                core::data::TableDataset &levels = stock().nxSkladStavUmistAll;
                offered = shownCodes(levels, u"Umisteni"_s);
                ASSERT_TRUE(levels.locate(u"Umisteni"_s, {u"A1"_s}));
                picker.accept();
            });
        EXPECT_EQ(offered, QStringList{u"LOZ/A1"_s}) << "the empty location A2 is not offered";
        core::data::TableDataset &lines = stock().fftSklDokR;
        EXPECT_EQ(lines[u"KodPol"_s].asString(), u"LOZ"_s);
        EXPECT_EQ(lines[u"Umisteni"_s].asString(), u"A1"_s);
        // The location rows carry no price, so the 12 comes from elsewhere; the material and its
        // stock row in "01" were both seeded with it.
        EXPECT_DOUBLE_EQ(lines[u"CenaMJ"_s].asFloat(), 12);
        checked = true;
    });
    window->menuAction(u"Vdej1"_s)->trigger();
    EXPECT_TRUE(checked) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(StockLevelsTest, TheTransferPicksFromTheSourcesLocationsIntoTheTargetsOnlyOne)
{
    withLocations();
    // Marks the target store as one with a single location. The line's target location is then
    // filled in without asking, with the store's own number "02" and not with the "B1" seeded
    // there.
    db().exec(u"UPDATE CisSklad SET JednaLokaceCisSkl = ? WHERE Cislo = '02'"_s, {true});
    insertRow(u"DruhyPoh"_s,
              {{u"Zn"_s, u"M"_s}, {u"DrP"_s, u"M1"_s}, {u"NazevDrP"_s, u"Převod"_s}});
    // The target store first, then the source.
    answerStores({u"02"_s, u"01"_s});
    bool checked = false;
    whenShown<stock::TfrmPrevodka>([&](stock::TfrmPrevodka &form) {
        QStringList offered;
        pickCode<stock::TfrmStavNaSkladechLokace>(
            form.lines(), [&](stock::TfrmStavNaSkladechLokace &picker) {
                core::data::TableDataset &levels = stock().nxSkladStavUmistAll;
                offered = shownCodes(levels, u"Umisteni"_s);
                ASSERT_TRUE(levels.locate(u"Umisteni"_s, {u"A1"_s}));
                picker.accept();
            });
        // Unlike the issue, the transfer also offers the empty "A2". "B1" stays out because it
        // belongs to the target store.
        EXPECT_EQ(offered, (QStringList{u"LOZ/A1"_s, u"LOZ/A2"_s}));
        core::data::TableDataset &lines = stock().fftSklDokR;
        EXPECT_EQ(lines[u"KodPol"_s].asString(), u"LOZ"_s);
        EXPECT_EQ(lines[u"Umisteni"_s].asString(), u"A1"_s);
        EXPECT_EQ(lines[u"UmisteniKam"_s].asString(), u"02"_s);
        EXPECT_EQ(lines[u"SklKam"_s].asString(), u"02"_s);
        EXPECT_DOUBLE_EQ(lines[u"CenaMJ"_s].asFloat(), 12);
        checked = true;
    });
    window->menuAction(u"Pevod1"_s)->trigger();
    EXPECT_TRUE(checked) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(StockLevelsTest, TheMaterialCardOpensOnTheRowsMaterial)
{
    openLevels(
        [](stock::TfrmVyberSklad &picker) {
            picker.findChild<QPushButton *>(u"btnVsechny"_s)->click();
        },
        [&](stock::StockLevelList &list) {
            ASSERT_TRUE(stock().fftSkladStavAll.locate(u"KodMat"_s, {u"REM"_s}));
            QString shown;
            whenShown<stock::TfrmCisMat>([&](stock::TfrmCisMat &card) {
                shown = card.behaviour().master()[u"KodMat"_s].asString();
            });
            list.findChild<QPushButton *>(u"btnCisMat"_s)->click();
            EXPECT_EQ(shown, u"REM"_s);
            // While a card is open the buttons do nothing.
            context->shellValues.JeOtevrenCisMat = true;
            // No answer is armed for a card this time; the flag alone has to keep both buttons
            // from opening one over the list.
            list.findChild<QPushButton *>(u"btnCisMat"_s)->click();
            list.findChild<QPushButton *>(u"btnNovyKod"_s)->click();
            context->shellValues.JeOtevrenCisMat = false;
            EXPECT_TRUE(list.isVisible());
        });
}

TEST_P(StockLevelsTest, TheListPrintsAStoreColumnForAllStoresAndTheMoveProposalItsGivers)
{
    db().exec(u"UPDATE CisSklad SET JeHlidaniMinim = ?"_s, {true});
    // These limits belong to the store rows and are apart from the overall minimum of the
    // material, which stays at 10.
    db().exec(u"UPDATE SkladStav SET MinLimit = 10 WHERE KodMat = 'LOZ' AND CisSklad = '02'"_s);
    db().exec(u"UPDATE SkladStav SET MinLimit = 20 WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s);
    // Both printouts go to the same file, so the list is opened, printed and read once for each
    // entry before the next one starts.
    for (const QString &entry : {u"mniStavy"_s, u"mniBrennick"_s}) {
        SCOPED_TRACE(entry.toStdString());
        openLevels(
            [](stock::TfrmVyberSklad &picker) {
                picker.findChild<QPushButton *>(u"btnVsechny"_s)->click();
            },
            [&](stock::StockLevelList &list) {
                auto *print = list.findChild<QToolButton *>(u"btnTisk"_s);
                ASSERT_TRUE(print && print->menu());
                QAction *action = print->menu()->findChild<QAction *>(entry);
                ASSERT_TRUE(action);
                action->trigger();
            });
        const reportingtest::PdfText pdf(printFile);
        if (entry == u"mniStavy"_s) {
            EXPECT_TRUE(pdf.words().contains(u"Stav materiálu na skladu"_s))
                << pdf.words().toStdString();
            // The store number in front of the code is the column that the printout for all stores
            // has to carry.
            EXPECT_TRUE(pdf.words().contains(u"02 LOZ Ložisko"_s)) << pdf.words().toStdString();
        } else {
            // "02" is 5 short; "01" has 10 over its minimum of 20.
            EXPECT_TRUE(pdf.words().contains(u"02 Dílna LOZ 10"_s)) << pdf.words().toStdString();
        }
    }
}

TEST_P(StockLevelsTest, ShelfLabelsCarryTheCodeNameLocationAndAQrCodeOfEachListedRow)
{
    for (const QString &code : {u"A1"_s, u"A2"_s, u"A3"_s}) {
        insertRow(u"MatCis"_s, stocktest::materialRow(code, u"Díl "_s + code, 1, 1));
        QVariantMap row = stocktest::stockRow(code, u"01"_s, 1, 1);
        // The location is a field of the stock row itself here; the test leaves location tracking
        // off.
        row.insert(u"Umisteni"_s, QString(u"R-"_s + code));
        insertRow(u"SkladStav"_s, row);
    }
    openLevels(
        [](stock::TfrmVyberSklad &picker) {
            picker.positionOn(u"01"_s);
            picker.accept();
        },
        [&](stock::StockLevelList &list) {
            auto *print = list.findChild<QToolButton *>(u"btnTisk"_s);
            ASSERT_TRUE(print && print->menu());
            QAction *labels = print->menu()->findChild<QAction *>(u"mniEtikety"_s);
            ASSERT_TRUE(labels);
            labels->trigger();
        });
    const reportingtest::PdfText pdf(printFile);
    // Five rows of store "01": two label rows, three across.
    EXPECT_TRUE(pdf.words().contains(u"A1"_s)) << pdf.words().toStdString();
    EXPECT_TRUE(pdf.words().contains(u"R-A3"_s)) << pdf.words().toStdString();
    EXPECT_TRUE(pdf.words().contains(u"Řemen"_s)) << pdf.words().toStdString();
    QStringList codes = reportingtest::qrCodesOf(printFile, folder.path());
    // Sorted so that the order in which the codes are read off the pages does not matter. A
    // missing or doubled label still fails the comparison, and so would one for the inactive
    // "OLD".
    codes.sort();
    EXPECT_EQ(codes, (QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"LOZ"_s, u"REM"_s}));
}

TEST_P(StockLevelsTest, ATitleClickBindsTheLocateFieldAndOrdersBySortableColumns)
{
    openLevels(
        [](stock::TfrmVyberSklad &picker) {
            picker.findChild<QPushButton *>(u"btnVsechny"_s)->click();
        },
        [&](stock::StockLevelList &list) {
            core::data::TableDataset &levels = stock().fftSkladStavAll;
            ui::grid::GridColumns &columns = list.list()->columns();
            auto *caption = list.findChild<QLabel *>(u"FinderField"_s);
            ASSERT_TRUE(caption);
            Q_EMIT list.list()->titleClicked(columns.indexOfField(u"Umisteni"_s));
            // "Umisteni" has an index of its own, so the click changes the order of the dataset
            // and also moves the search field, whose caption shows the column's title.
            EXPECT_EQ(levels.indexName(), u"byUmisteni"_s);
            EXPECT_EQ(caption->text(), u"Umístění"_s);
            // A computed column: neither the index nor the locate field, but
            // the other marks go.
            Q_EMIT list.list()->titleClicked(columns.indexOfField(u"NazevMatLookUp"_s));
            EXPECT_EQ(levels.indexName(), u"byUmisteni"_s);
            EXPECT_EQ(caption->text(), u"Umístění"_s);
            // The mark is cleared although the rows are still ordered by "byUmisteni", so the mark
            // and the index have to be read separately.
            EXPECT_EQ(columns[columns.indexOfField(u"Umisteni"_s)].sortType,
                      ui::grid::SortType::None);
        });
    EXPECT_EQ(stock().fftSkladStavAll.indexName(), u"byKodMat"_s) << "closing orders by code";
}

TEST_P(StockLevelsTest, OkOnAnEmptyListChoosesNothing)
{
    core::data::TableDataset &levels = stock().fftSkladStavAll;
    levels.open();
    // No store "99" is seeded, so the picker opens without a current row. The filter is set by
    // hand because the screen is opened directly and not by a form that would set its own.
    levels.setFilterText(u"CisSklad = '99'"_s);
    levels.setFiltered(true);
    bool accepted = true;
    whenShown<stock::TfrmStavNaSkladech>(
        [](stock::TfrmStavNaSkladech &picker) { picker.accept(); });
    // The result tells the caller whether a row was chosen. OK has to count as no choice here,
    // since the caller would otherwise go on to read a row that is not there.
    accepted = window->shell().screens.open(u"TfrmStavNaSkladech"_s);
    EXPECT_FALSE(accepted);
}

// The TEST_P tests above run only through this instantiation, once for each backend it names. The
// plain tests below need no database.
VELMARIS_INSTANTIATE_BACKENDS(StockLevelsTest);

TEST(StockLevelFilter, JoinsTheUserFilterToTheOpeners)
{
    struct Case
    {
        QString base, user, combined;
    };
    // Brackets appear only when there are two parts to join; a single part comes back unchanged
    // and two empty ones give an empty filter.
    const Case cases[] = {
        {u"CisSklad = '01'"_s, u"Mnozstvi > 0"_s, u"(CisSklad = '01') AND Mnozstvi > 0"_s},
        {u"CisSklad = '01'"_s, {}, u"CisSklad = '01'"_s},
        {{}, u"Mnozstvi > 0"_s, u"Mnozstvi > 0"_s},
        {{}, {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stock::catalogue::StockLevelFilter(c.base).combined(c.user), c.combined)
            << c.base.toStdString() << " / " << c.user.toStdString();
}

TEST(StockLevelFilter, ARowIsShortOnlyUnderTheOverallMinimum)
{
    struct Case
    {
        QVariant quantity, minimum;
        bool shortOf;
    };
    // The comparison is strict, so 5 against 5 is not short and 4.9 is. An empty minimum counts as
    // zero: a quantity of 0 passes and -1 is short.
    const Case cases[] = {
        {5.0, 5.0, false},
        {4.9, 5.0, true},
        {0.0, QVariant(), false},
        {-1.0, QVariant(), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stock::catalogue::belowOverallMinimum(c.quantity, c.minimum), c.shortOf)
            << c.quantity.toString().toStdString() << " / " << c.minimum.toString().toStdString();
}

} // namespace
