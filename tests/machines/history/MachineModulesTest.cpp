/*
 * Checks that the card's module tab offers a tree just for a machine with a module group, that the
 * tree holds that group's modules alone, and that the listed parts match both the machine and the
 * chosen module. SetUp seeds two groups and parts on two machines. The test gives M/1 its group
 * after the tab has opened, then chooses a node, asks for its parts and reads them with
 * listedParts().
 */
#include "CardHistoryFixture.h"

#include "core/data/TableDataset.h"
#include "machines/MachineTreeModel.h"
#include "machines/forms/MachineModulesTab.h"
#include "machines/forms/TfrmStroje.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

class MachineModulesTest : public historytest::CardHistoryTest
{
protected:
    void SetUp() override
    {
        CardHistoryTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Module 2 stands below module 1 in group G1, and a parent of 0 means no module above.
        // Module 3 is in G2, so it must be missing from the tree of G1.
        module(1, 0, u"G1"_s, u"HLAVA"_s);
        module(2, 1, u"G1"_s, u"VRETENO"_s);
        module(3, 0, u"G2"_s, u"CIZI"_s);
        // A and B are the pair expected for VRETENO on M/1. C fails on the module and D on the
        // machine, so dropping either condition would change the list.
        part(u"M/1"_s, u"A"_s, u"VRETENO"_s, false);
        part(u"M/1"_s, u"B"_s, u"VRETENO"_s, true);
        part(u"M/1"_s, u"C"_s, u"HLAVA"_s, false);
        part(u"M2"_s, u"D"_s, u"VRETENO"_s, false);
    }
    void module(int id, int parent, const QString &group, const QString &code)
    {
        insertRow(u"Moduly"_s,
                  {{u"Bod_ID"_s, id},
                   {u"BodParent_ID"_s, parent},
                   {u"SkMod"_s, group},
                   {u"KodModul"_s, code},
                   {u"NazevModul"_s, code}});
    }
    void part(const QString &machine, const QString &code, const QString &module, bool inactive)
    {
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"EvidCislo"_s, code},
                   {u"Nazev"_s, code},
                   {u"KodModul"_s, module},
                   {u"JeNeaktivni"_s, inactive}});
    }
    machines::MachineModulesTab *open()
    {
        if (!openOn(u"TabSheet2"_s))
            return nullptr;
        card->show();
        auto *tabs = card->findChild<QTabWidget *>(u"PageControl6"_s);
        auto *tab = card->findChild<machines::MachineModulesTab *>();
        if (!tabs || !tab)
            return nullptr;
        tabs->setCurrentWidget(tab);
        return tab;
    }
    QStringList listedParts(machines::MachineModulesTab &tab)
    {
        QStringList codes;
        core::data::TableDataset &parts = tab.tblSoucasti();
        for (parts.first(); !parts.eof(); parts.next())
            codes << parts[u"EvidCislo"_s].asString();
        return codes;
    }
};

TEST_P(MachineModulesTest, TheGroupsTreeShowsItsModulesAndTheMachinesPartsOfOne)
{
    machines::MachineModulesTab *tab = open();
    ASSERT_TRUE(tab);
    auto *showTree = tab->findChild<QPushButton *>(u"LMDButton59"_s);
    EXPECT_FALSE(showTree->isVisibleTo(tab)) << "a machine without a module group";

    db().exec(u"UPDATE Stroje SET SkMod = ? WHERE EvidCislo = 'M/1'"_s, {u"G1"_s});
    // The group was written past the open register, so the register is refreshed first. Leaving
    // the page and coming back then lets the tab look at the machine anew.
    machines().refresh();
    card->findChild<QTabWidget *>(u"PageControl6"_s)->setCurrentIndex(0);
    card->findChild<QTabWidget *>(u"PageControl6"_s)->setCurrentWidget(tab);
    ASSERT_TRUE(showTree->isVisibleTo(tab));
    showTree->click();
    ASSERT_TRUE(tab->tree()->isVisibleTo(tab));
    const QModelIndex spindle = tab->treeModel()->indexOfId(2);
    ASSERT_TRUE(spindle.isValid());
    EXPECT_FALSE(tab->treeModel()->indexOfId(3).isValid()) << "another group's module";
    tab->tree()->setCurrentIndex(spindle);
    // Choosing the node does not list its parts; this click fetches them.
    tab->BitBtn3Click();
    EXPECT_EQ(listedParts(*tab), (QStringList{u"A"_s, u"B"_s})) << "active and inactive, M/1's";

    // Another module closes the parts until asked again.
    tab->tree()->setCurrentIndex(tab->treeModel()->indexOfId(1));
    EXPECT_FALSE(tab->tblSoucasti().isActive());
}

VELMARIS_INSTANTIATE_BACKENDS(MachineModulesTest);

} // namespace
