/*
 * Tests the partner register and the partner picker, which both work on the one fftPartneri
 * dataset that their callers read as well. A test opens the register from the menu or, through
 * pick, as a choosing screen does; its callback acts while the modal window is up, and control
 * comes back once the window has closed. Much of what is checked is therefore the state left
 * behind: the current partner, the filter, the journal rows and the stored columns. The filter
 * JeNeaktivni=false is the dataset's normal state, and the tests watch when it is lifted and when
 * it returns.
 */
#include "PartnerFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "purchasing/forms/TfrmCisPartneri.h"
#include "purchasing/forms/TfrmPartneri.h"
#include "shell/forms/TfrmMain.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// The partner register as a user meets it: two active partners and an
// inactive one, the register opened from "Partneri1" or by a screen that picks.
class PartnerRegisterTest : public purchasingtest::PartnerScreenTest
{
protected:
    void SetUp() override
    {
        PartnerScreenTest::SetUp();
        // Returning from the base SetUp does not end this one, so a skip or fatal failure there
        // has to be looked for before partners are added.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Later tests depend on these names and on their order: Gama must not be the first record,
        // and "Alfa s.r.o." is one character longer than the short name made from it.
        alfa = addPartner(u"Alfa s.r.o."_s);
        beta = addPartner(u"Beta a.s."_s, {{u"JeNeaktivni"_s, true}});
        gama = addPartner(u"Gama"_s);
    }

    core::data::TableDataset &partners() { return module<core::modules::TDM2>().fftPartneri; }

    static purchasing::TfrmPartneri &registerOf(QWidget &shown)
    {
        auto *window = qobject_cast<purchasing::TfrmPartneri *>(&shown);
        EXPECT_TRUE(window);
        return *window;
    }

    // Opens the register as a screen that picks does, standing on a partner.
    bool pick(int kod, std::function<void(purchasing::TfrmPartneri &)> check)
    {
        // The callback is set before open, because open returns only after the window has closed.
        // The result is true after accept and false after reject, and the partner's number is
        // handed over as text.
        whenModalShows([check = std::move(check)](QWidget &shown) { check(registerOf(shown)); });
        return window->shell().screens.open(u"TfrmPartneri"_s, QString::number(kod));
    }

    // This relies on the settings row that the base SetUp makes sure of, as an UPDATE on an empty
    // table would change nothing. It is called before the register opens.
    void journalOn() { db().exec(u"UPDATE Param SET JouPartneri = ?"_s, {true}); }
    QAction *listItem(purchasing::TfrmPartneri &r, const QString &name)
    {
        return r.listMenu()->findChild<QAction *>(name);
    }

    int alfa = 0;
    int beta = 0;
    int gama = 0;
};

TEST_P(PartnerRegisterTest, FromTheMenuTheListShowsActivePartnersWithoutOk)
{
    bool shown = false;
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        purchasing::TfrmPartneri &r = registerOf(screen);
        shown = true;
        EXPECT_TRUE(r.isModal());
        EXPECT_EQ(r.tabs()->currentWidget()->objectName(), u"TabSheet2"_s);
        auto *ok = r.findChild<QPushButton *>(u"btnOK"_s);
        ASSERT_TRUE(ok);
        EXPECT_FALSE(ok->isVisible());
        // Beta is filtered out, and locate does not find a record that the filter hides.
        EXPECT_EQ(partners().recordCount(), 2);
        EXPECT_FALSE(partners().locate(u"Kod"_s, {beta}));
        // A double click shows the card instead of choosing.
        Q_EMIT r.grid()->rowDoubleClicked(partners().recNo());
        EXPECT_EQ(r.tabs()->currentWidget()->objectName(), u"TabSheet1"_s);
        // If the double click had chosen the partner, the window would have closed.
        EXPECT_TRUE(r.isVisible());
    });
    EXPECT_TRUE(shown);
}

TEST_P(PartnerRegisterTest, OkUnderShowInactiveKeepsTheChosenPartnerForTheCaller)
{
    const bool chosen = pick(alfa, [&](purchasing::TfrmPartneri &r) {
        EXPECT_EQ(partners().field(u"Kod"_s).asInt(), alfa);
        // Lifting the filter is what makes it possible to locate Beta on the next line.
        r.showInactive();
        ASSERT_TRUE(partners().locate(u"Kod"_s, {beta}));
        r.accept();
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(partners().field(u"Kod"_s).asInt(), beta);
    // After OK the filter has to stay off: with it back on, the inactive partner just chosen would
    // drop out of the dataset and the caller would lose its current record.
    EXPECT_TRUE(partners().filterText().isEmpty());

    // Closing without OK puts the active-only filter back, whatever was set.
    const bool cancelled = pick(beta, [&](purchasing::TfrmPartneri &r) {
        r.showInactive();
        r.reject();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(partners().filterText(), u"JeNeaktivni=false"_s);
    EXPECT_TRUE(partners().isFiltered());
    // The inactive partner is hidden again, which leaves Alfa and Gama.
    EXPECT_EQ(partners().recordCount(), 2);
}

// The active-only filter hides the caller's partner: the register stays on
// the partner that was current before (not the first one).
TEST_P(PartnerRegisterTest, APickerForAnInactivePartnerStandsOnThePartnerCurrentBefore)
{
    // The dataset is opened and positioned ahead of the register, since this earlier position is
    // what the test is about.
    partners().open();
    ASSERT_TRUE(partners().locate(u"Kod"_s, {gama}));
    // Record numbers start at 0. Were Gama the first record, a register that simply fell back to
    // the first one would pass too.
    ASSERT_NE(partners().recNo(), 0) << "the fixture's current partner is not the first";
    pick(beta, [&](purchasing::TfrmPartneri &r) {
        EXPECT_EQ(partners().field(u"Kod"_s).asInt(), gama);
        r.reject();
    });
    pick(alfa, [&](purchasing::TfrmPartneri &r) {
        EXPECT_EQ(partners().field(u"Kod"_s).asInt(), alfa) << "an active partner is found";
        r.reject();
    });
}

TEST_P(PartnerRegisterTest, WithoutTheWriteRightEveryEditIsRefused)
{
    // The right is taken away before the register opens and given back only after it has closed,
    // so each opening meets one setting.
    db().exec(u"UPDATE Rights SET PartneriZapis = ? WHERE TYPUIS = 1"_s, {false});
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        purchasing::TfrmPartneri &r = registerOf(screen);
        // The refusal comes from the dataset itself, not just from disabled controls.
        EXPECT_ANY_THROW(partners().edit());
        EXPECT_ANY_THROW(partners().insert());
        EXPECT_ANY_THROW(partners().remove());
        EXPECT_FALSE(r.inactiveBox()->isEnabled());
    });
    // This counts the table without the filter, so the inactive partner is included.
    EXPECT_EQ(count(u"Partneri"_s), 3);
    // A user with the right edits again.
    db().exec(u"UPDATE Rights SET PartneriZapis = ? WHERE TYPUIS = 1"_s, {true});
    openFromMenu(u"Partneri1"_s, [&](QWidget &) {
        EXPECT_NO_THROW(partners().edit());
        // Leaves no edit pending when the window closes.
        partners().cancel();
    });
}

TEST_P(PartnerRegisterTest, EditsAndDeletesAreJournalledWhileTheRegisterExists)
{
    journalOn();
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        purchasing::TfrmPartneri &r = registerOf(screen);
        ASSERT_TRUE(partners().locate(u"Kod"_s, {gama}));
        partners().edit();
        partners().field(u"Nazev"_s) = u"Gama plus"_s;
        partners().post();
        ASSERT_TRUE(partners().locate(u"Kod"_s, {alfa}));
        partners().remove();
        // Emitting the signal by hand lets the menu set the state of its actions without being
        // shown.
        Q_EMIT r.listMenu()->aboutToShow();
        EXPECT_TRUE(r.journalAction()->isEnabled());
    });
    // One edit leaves two journal rows, a deletion only one.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM JouPartneri WHERE Kod = ?"_s, {gama}).toInt(), 2);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM JouPartneri WHERE Kod = ?"_s, {alfa}).toInt(), 1);
    // Once the register is gone a change writes no journal row.
    partners().open();
    ASSERT_TRUE(partners().locate(u"Kod"_s, {gama}));
    partners().edit();
    partners().field(u"Nazev"_s) = u"Gama"_s;
    partners().post();
    // Still the two rows of the first edit; another journalled edit would have made four.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM JouPartneri WHERE Kod = ?"_s, {gama}).toInt(), 2);
}

TEST_P(PartnerRegisterTest, TickingInactiveAsksAndStoresAtOnce)
{
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        purchasing::TfrmPartneri &r = registerOf(screen);
        ASSERT_TRUE(partners().locate(u"Kod"_s, {gama}));
        prompt.queueAnswer(Answer::No);
        // The slot is called with the wanted state and the box itself is not clicked. After a No
        // the box has to show the stored value again.
        r.inactiveClicked(true);
        EXPECT_FALSE(
            db().scalar(u"SELECT JeNeaktivni FROM Partneri WHERE Kod = ?"_s, {gama}).toBool());
        EXPECT_FALSE(r.inactiveBox()->isChecked());
        prompt.queueAnswer(Answer::Yes);
        r.inactiveClicked(true);
        EXPECT_EQ(prompt.lastText(), u"Chcete opravdu provést?"_s);
        // Read while the register is still open and without any post by the test, so the click
        // alone has stored the value.
        EXPECT_TRUE(
            db().scalar(u"SELECT JeNeaktivni FROM Partneri WHERE Kod = ?"_s, {gama}).toBool());
    });
}

TEST_P(PartnerRegisterTest, WhiteSpacesGoFromNamesEachFixWithItsJournalRows)
{
    journalOn();
    // Writing the names by SQL goes round the dataset and leaves no journal rows, so the two
    // counted for Beta at the end come from the fix alone.
    db().exec(u"UPDATE Partneri SET Nazev = ? WHERE Kod = ?"_s, {u"Alfa s.r.o.  "_s, alfa});
    db().exec(u"UPDATE Partneri SET Nazev = ? WHERE Kod = ?"_s, {u"Beta\r\n a.s."_s, beta});
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        purchasing::TfrmPartneri &r = registerOf(screen);
        listItem(r, u"OdstranitWhiteSpaces1"_s)->trigger();
        // Alfa and Beta are counted and Gama needs no change. Beta is inactive, so the fix also
        // reaches partners that the filter hides.
        EXPECT_EQ(prompt.lastText(), u"Celkem opraveno položek : 2"_s);
    });
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Partneri WHERE Kod = ?"_s, {alfa}).toString(),
              u"Alfa s.r.o."_s);
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Partneri WHERE Kod = ?"_s, {beta}).toString(),
              u"Beta a.s."_s);
    // The short name is not filled by the fix.
    EXPECT_TRUE(
        db().scalar(u"SELECT Zkratka FROM Partneri WHERE Kod = ?"_s, {beta}).toString().isEmpty());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM JouPartneri WHERE Kod = ?"_s, {beta}).toInt(), 2);
}

TEST_P(PartnerRegisterTest, ShortNamesAreFilledForTheFilteredPartnersOnly)
{
    // A short name that is already there must survive the filling.
    db().exec(u"UPDATE Partneri SET Zkratka = ? WHERE Kod = ?"_s, {u"VLASTNI"_s, gama});
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        registerOf(screen).fillShortNames();
        EXPECT_EQ(prompt.lastText(), u"Naplněno."_s);
    });
    // The name has 11 characters and is cut to 10, so the final dot is lost.
    EXPECT_EQ(db().scalar(u"SELECT Zkratka FROM Partneri WHERE Kod = ?"_s, {alfa}).toString(),
              u"Alfa s.r.o"_s);
    EXPECT_EQ(db().scalar(u"SELECT Zkratka FROM Partneri WHERE Kod = ?"_s, {gama}).toString(),
              u"VLASTNI"_s);
    // Beta is hidden by the active-only filter and is therefore passed over.
    EXPECT_TRUE(
        db().scalar(u"SELECT Zkratka FROM Partneri WHERE Kod = ?"_s, {beta}).toString().isEmpty());
}

TEST_P(PartnerRegisterTest, ATitleClickSortsByTheIndexedColumnsOnly)
{
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        purchasing::TfrmPartneri &r = registerOf(screen);
        const int shortName = r.grid()->columns().indexOfField(u"Zkratka"_s);
        // The index is used as a column number in the signal, so the column has to exist in the
        // grid.
        ASSERT_GE(shortName, 0);
        Q_EMIT r.grid()->titleClicked(shortName);
        EXPECT_EQ(partners().indexName(), u"byZkratka"_s);
        const int town = r.grid()->columns().indexOfField(u"Mesto"_s);
        Q_EMIT r.grid()->titleClicked(town);
        // A click on Mesto, which has no index, leaves the earlier order in place instead of
        // clearing it.
        EXPECT_EQ(partners().indexName(), u"byZkratka"_s);
    });
}

// The caller reads the ticks after OK, while the picker still exists; the
// shared list shows the active partners again once it is gone.
TEST_P(PartnerRegisterTest, ThePartnerPickerTicksActivePartnersAndPutsTheListBack)
{
    whenModalShows([&](QWidget &shown) {
        auto *picker = qobject_cast<purchasing::TfrmCisPartneri *>(&shown);
        ASSERT_TRUE(picker);
        EXPECT_EQ(partners().recordCount(), 2);
        EXPECT_EQ(partners().indexName(), u"byKod"_s);
        ASSERT_TRUE(partners().locate(u"Kod"_s, {gama}));
        // The tick belongs to the bookmark of the current record, so Gama is located first.
        picker->grid()->SelectedRows().select(partners().bookmark());
        // Whatever a screen did to the shared list meanwhile.
        partners().setFilterText({});
        picker->accept();
    });
    // The ticked partners come back as their numbers in text form, even though the filter was
    // cleared before OK.
    EXPECT_EQ(purchasing::TfrmCisPartneri::pick(*context, window.get()),
              QStringList{QString::number(gama)});
    EXPECT_EQ(partners().filterText(), u"JeNeaktivni=false"_s);
    EXPECT_EQ(partners().recordCount(), 2);

    whenModalShows([](QWidget &shown) { static_cast<QDialog &>(shown).reject(); });
    // Cancelling gives no value at all, which a caller can tell from a list without ticks.
    EXPECT_EQ(purchasing::TfrmCisPartneri::pick(*context, window.get()), std::nullopt);
}

TEST_P(PartnerRegisterTest, TheGroupListSetsThePartnersGroupOnlyOnOk)
{
    // This is the only group added by the test, and accepting the list below without moving in it
    // is expected to choose it.
    insertRow(u"CisPartSkupiny"_s, {{u"Skup"_s, u"SERVIS"_s}, {u"Nazev"_s, u"Servisní firmy"_s}});
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        purchasing::TfrmPartneri &r = registerOf(screen);
        ASSERT_TRUE(partners().locate(u"Kod"_s, {gama}));
        // The handler has to be in place before chooseGroup, which shows the list and returns only
        // when it is closed.
        whenModalShows([](QWidget &list) { static_cast<QDialog &>(list).reject(); });
        r.chooseGroup();
        // The column must still be NULL, not merely an empty text.
        EXPECT_TRUE(db().scalar(u"SELECT Skupina FROM Partneri WHERE Kod = ?"_s, {gama}).isNull());
        whenModalShows([](QWidget &list) { static_cast<QDialog &>(list).accept(); });
        r.chooseGroup();
    });
    // The group's code from Skup is stored with the partner, not its name.
    EXPECT_EQ(db().scalar(u"SELECT Skupina FROM Partneri WHERE Kod = ?"_s, {gama}).toString(),
              u"SERVIS"_s);
}

// Runs the TEST_P cases above, which would otherwise only be defined.
VELMARIS_INSTANTIATE_BACKENDS(PartnerRegisterTest);

} // namespace
