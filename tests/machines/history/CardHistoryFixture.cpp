/*
 * Looks up machine ids, adds machines below others and switches the open card to a node's subtree
 * for the history tests.
 */
#include "CardHistoryFixture.h"

#include "machines/MachineTreeModel.h"
#include "machines/forms/TfrmStroje.h"

#include <QTabWidget>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace historytest {

qint64 CardHistoryTest::machineId(const QString &number)
{
    return db().scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = ?"_s, {number}).toLongLong();
}

void CardHistoryTest::addMachineBelow(const QString &number, const QString &parent)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, number}, {u"Nazev"_s, number}, {u"ParentID"_s, machineId(parent)}});
}

bool CardHistoryTest::showSubtree(const QString &root, const QString &tab)
{
    if (!card)
        return false;
    card->showTab(u"TabSheet15"_s);
    card->PageControl7()->setCurrentIndex(1);
    // The root has to be the tree's current node before DetailyUzlu runs; the wanted tab comes
    // last because the steps above leave TabSheet15 in front.
    card->tree()->setCurrentIndex(card->treeModel()->indexOfId(machineId(root)));
    card->DetailyUzlu();
    card->showTab(tab);
    return card->showsSubtree();
}

} // namespace historytest
