/*
 * Exercises the card's tab of consumed material: turning a row into a spare part, the subtree
 * view, changes announced from a second connection, the jump to maintenance and the list of issue
 * documents. SetUp gives M/1 two consumed rows, one with a material record and one whose code is a
 * part already. A test opens the tab with open(), moves rows() to a row with locate and then calls
 * the tab's click handler, which works on that current row. Results are read from the database,
 * the dataset or the recorded prompts.
 */
#include "CardHistoryFixture.h"

#include "core/data/TableDataset.h"
#include "core/data/WrittenTables.h"
#include "core/modules/TDM.h"
#include "machines/MachineTreeModel.h"
#include "machines/forms/ConsumedPartsTab.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"
#include "stock/forms/TfrmEvidPolozek.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

class ConsumedPartsTest : public historytest::CardHistoryTest
{
protected:
    void SetUp() override
    {
        CardHistoryTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"A"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Jednotka"_s, u"ks"_s}});
        // This part shares its code with the second consumed row below, which makes B the
        // duplicate case. It gets no KodModul, hence the empty last field in the expected
        // "B:Řemen:".
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, u"M/1"_s},
                   {u"EvidCislo"_s, u"B"_s},
                   {u"Nazev"_s, u"Řemen"_s},
                   {u"JeNeaktivni"_s, true}});
        consumed(u"M/1"_s, u"R1"_s, u"A"_s, 2.5, 40000);
        consumed(u"M/1"_s, u"R1"_s, u"B"_s, 1, 10000);
    }
    void consumed(const QString &machine, const QString &kind, const QString &material,
                  double quantity, qint64 price)
    {
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, 1},
                   {u"KodMat"_s, material},
                   {u"KodModul"_s, u"MOD1"_s},
                   {u"Mnozstvi"_s, quantity},
                   {u"CenaMJ"_s, price},
                   {u"CisZadanky"_s, 0}});
    }
    // Returns null when the card does not open or a widget is missing, so callers assert on the
    // result. Tests of the subtree view call it again after showSubtree to bring this page back to
    // the front.
    machines::ConsumedPartsTab *open()
    {
        if (!openOn(u"TabSheet2"_s))
            return nullptr;
        auto *tabs = card->findChild<QTabWidget *>(u"PageControl6"_s);
        auto *tab = card->findChild<machines::ConsumedPartsTab *>();
        if (!tabs || !tab)
            return nullptr;
        tabs->setCurrentWidget(tab);
        return tab;
    }
    core::data::TableDataset &rows() { return card->tblUdrzbyMatAll(); }
    // Reads the table itself, not a dataset, as code:name:module in the order of the code. A null
    // column becomes an empty field.
    QStringList parts(const QString &machine)
    {
        QStringList codes;
        QSqlQuery found = db().exec(u"SELECT EvidCislo, Nazev, KodModul FROM Soucasti WHERE "
                                    u"EvidCisloStroje = ? ORDER BY EvidCislo"_s,
                                    {machine});
        while (found.next())
            codes << found.value(0).toString() + u':' + found.value(1).toString() + u':'
                    + found.value(2).toString();
        return codes;
    }
};

TEST_P(ConsumedPartsTest, ConsumedMaterialBecomesAPartOfItsOwnMachineOnce)
{
    machines::ConsumedPartsTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(rows().isActive());
    ASSERT_TRUE(rows().locate(u"KodMat"_s, {u"A"_s}));
    // The consumed row was inserted with codes alone: name and unit come from the MatCis row of
    // SetUp, "Lis" from the machine's row.
    EXPECT_EQ(rows()[u"NazevMatLookUp"_s].asString(), u"Ložisko"_s);
    EXPECT_EQ(rows()[u"JednotkaLookUp"_s].asString(), u"ks"_s);
    EXPECT_EQ(rows()[u"NazevStrojeLookUp"_s].asString(), u"Lis"_s);
    // CenaMJ counts in ten-thousandths: 2.5 * 40000 / 10000 = 10.0.
    EXPECT_DOUBLE_EQ(rows()[u"MatNaklCalc"_s].asFloat(), 10.0);

    auto *tabs = card->findChild<QTabWidget *>(u"PageControl6"_s);
    prompt.clear();
    tab->Piaditdlkestroji1Click();
    // The new part takes its name from the material record and its module, MOD1, from the consumed
    // row. B stays as it was.
    EXPECT_EQ(parts(u"M/1"_s), (QStringList{u"A:Ložisko:MOD1"_s, u"B:Řemen:"_s}));
    EXPECT_EQ(prompt.texts(), QStringList{u"OK"_s});
    EXPECT_EQ(tabs->currentIndex(), 0) << "the spare parts show";

    // B is a part already, if inactive: nothing is added and nothing said.
    tabs->setCurrentWidget(tab);
    ASSERT_TRUE(rows().locate(u"KodMat"_s, {u"B"_s}));
    // Clears the message about A, so that an empty list below speaks for B alone.
    prompt.clear();
    tab->Piaditdlkestroji1Click();
    EXPECT_EQ(parts(u"M/1"_s).size(), 2);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_P(ConsumedPartsTest, InTheSubtreeViewThePartGoesToTheConsumingMachine)
{
    addMachineBelow(u"M3"_s, u"M/1"_s);
    consumed(u"M3"_s, u"R1"_s, u"A"_s, 1, 10000);
    machines::ConsumedPartsTab *tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(showSubtree(u"M/1"_s, u"TabSheet2"_s));
    // showSubtree passes through other tabs, so the page is opened again before a row is chosen.
    ASSERT_TRUE(open());
    ASSERT_TRUE(rows().locate(u"IDstroje"_s, {u"M3"_s}));
    tab->Piaditdlkestroji1Click();
    // The target is the row's IDstroje and not the chosen node: the root M/1 keeps B as its single
    // part, although it has consumed A as well.
    EXPECT_EQ(parts(u"M3"_s), QStringList{u"A:Ložisko:MOD1"_s});
    EXPECT_EQ(parts(u"M/1"_s), QStringList{u"B:Řemen:"_s});
}

// Another workstation's save of a machine and of its material, told by the
// messaging server, reaches the register in the subtree view without ending
// it: the consumed rows of the whole subtree stay listed, with the new values.
TEST_P(ConsumedPartsTest, AnotherWorkstationsSaveKeepsTheSubtreeView)
{
    addMachineBelow(u"M3"_s, u"M/1"_s);
    consumed(u"M3"_s, u"R1"_s, u"A"_s, 1, 10000);
    ASSERT_TRUE(open());
    ASSERT_TRUE(showSubtree(u"M/1"_s, u"TabSheet2"_s));
    ASSERT_TRUE(open());
    ASSERT_TRUE(rows().locate(u"IDstroje"_s, {u"M3"_s}));
    const auto other = openSecond();
    other->exec(u"UPDATE Stroje SET Nazev = ? WHERE EvidCislo = 'M3'"_s, {u"Lis nový"_s});
    other->exec(u"UPDATE UdrzbyMat SET Mnozstvi = 4 WHERE IDstroje = 'M3'"_s);
    // The signal has to follow both updates, because the register learns of them through it and
    // would otherwise read the old values. The tables are named in lower case here.
    Q_EMIT core::data::WrittenTables::of(db()).writtenElsewhere({u"stroje"_s, u"udrzbymat"_s});

    EXPECT_TRUE(card->showsSubtree());
    ASSERT_TRUE(rows().locate(u"IDstroje"_s, {u"M3"_s})) << "the subtree's rows stay";
    // The quantity was inserted as 1, so 4 shows that the row has been read again.
    EXPECT_DOUBLE_EQ(rows()[u"Mnozstvi"_s].asFloat(), 4.0);
    // A row of the root shows that the list has not shrunk to the machine that was written.
    EXPECT_TRUE(rows().locate(u"IDstroje"_s, {u"M/1"_s}));
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M3"_s}));
    EXPECT_EQ(machines()[u"Nazev"_s].asString(), u"Lis nový"_s);
}

TEST_P(ConsumedPartsTest, TheJumpToTheRecordNeedsTheMaintenanceRightAndSaysNothing)
{
    machines::ConsumedPartsTab *tab = open();
    ASSERT_TRUE(tab);
    // The right is withdrawn after the tab has opened, so what is tested is the click and not the
    // opening of the card.
    db().exec(u"UPDATE Rights SET mniUdrzba = ? WHERE TYPUIS = 1"_s, {false});
    prompt.clear();
    tab->LMDButton64Click();
    EXPECT_TRUE(prompt.shown().isEmpty());
    QWidget *maintenance = window->windowHost().openRegister(u"TfrmUdrzby"_s);
    // Getting no form at all counts as not opened too; if there is one, it has to be hidden.
    EXPECT_TRUE(!maintenance || !maintenance->isVisible());
}

// "Výdejky" lists the machine's stock rows standing on the consumed row's
// issue document, the machine named above the list.
TEST_P(ConsumedPartsTest, TheIssueDocumentsStandOnTheConsumedRowsDocument)
{
    int line = 1;
    for (const int document : {5, 9})
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, u"V"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Por"_s, line++},
                   {u"KodPol"_s, u"A"_s},
                   {u"Vydej"_s, 1.0},
                   {u"IDstroje"_s, u"M/1"_s}});
    // Document 5 is among M/1's stock rows and 77 is not, so the two consumed rows give one case
    // that is found and one that falls back to document 9.
    db().exec(u"UPDATE UdrzbyMat SET CisVyd = 5 WHERE KodMat = 'A'"_s);
    db().exec(u"UPDATE UdrzbyMat SET CisVyd = 77 WHERE KodMat = 'B'"_s);
    machines::ConsumedPartsTab *tab = open();
    ASSERT_TRUE(tab);
    const struct
    {
        const char *material;
        int standsOn;
    } cases[] = {{"A", 5}, {"B", 9}}; // no such document: the last row
    for (const auto &c : cases) {
        SCOPED_TRACE(c.material);
        ASSERT_TRUE(rows().locate(u"KodMat"_s, {QString::fromLatin1(c.material)}));
        int shown = 0;
        // The form is modal, so the click returns after it has closed. The callback is therefore
        // set before the click, makes its checks while the form is open and ends it with reject().
        // The counter catches a click that opens nothing, for which no check in here would run.
        whenModalShows([&](QWidget &modal) {
            auto *movements = qobject_cast<stock::TfrmEvidPolozek *>(&modal);
            ASSERT_TRUE(movements);
            ++shown;
            EXPECT_EQ(movements->movements()[u"CDokl"_s].asInt(), c.standsOn);
            ASSERT_TRUE(movements->heading());
            EXPECT_TRUE(movements->heading()->text().startsWith(u"M/1 - "_s));
            movements->reject();
        });
        tab->LMDButton71Click();
        EXPECT_EQ(shown, 1);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(ConsumedPartsTest);

} // namespace
