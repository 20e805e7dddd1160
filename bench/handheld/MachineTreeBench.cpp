// The machine tree of 10,000 machines, each figure beside its floor from the
// same run: the hierarchy built from the list's rows beside the rows' four
// fields read, and the tree view filled beside a flat fill of the same texts.
#include "handheld/maintenance/MachineList.h"
#include "handheld/maintenance/MachineTree.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/remote/RemoteDatabase.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::MachineList;
using handheld::maintenance::MachineTree;

namespace {

constexpr int machineCount = 10000;

// Three levels: a hundred top machines with ten under each and nine under
// those; IDs are scattered, so most children come before their parents.
handheld::remote::RemoteRows hierarchy()
{
    const auto idOf = [](int i) { return (i * 7919) % machineCount + 1; };
    QJsonArray rows;
    for (int i = 0; i < machineCount; ++i) {
        QJsonValue parent;
        if (i % 100 != 0)
            parent = idOf(i % 10 == 0 ? i / 100 * 100 : i / 10 * 10);
        rows.append(QJsonArray{u"M%1"_s.arg(machineCount - i, 5, 10, QChar(u'0')),
                               u"Stroj %1"_s.arg(i), idOf(i), parent});
    }
    return handheld::remote::RemoteRows::fromJson(
        {{u"fields"_s, QJsonArray::fromStringList({u"EvidCislo"_s, u"Nazev"_s, u"ID"_s, u"ParentID"_s})},
         {u"rows"_s, rows}});
}

struct Machines
{
    handheld::remote::RemoteDatabase database;
    MachineList list{database};
    Machines() { list.setRows(hierarchy()); }
};

Machines &machines()
{
    static Machines made;
    return made;
}

void BM_MachineTreeBuild(benchmark::State &state)
{
    const MachineList &list = machines().list;
    for (auto _ : state) {
        const MachineTree tree = MachineTree::build(list);
        if (tree.roots().size() != machineCount / 100)
            state.SkipWithError("wrong tree");
    }
}
BENCHMARK(BM_MachineTreeBuild)->Unit(benchmark::kMillisecond);

// Floor: the four fields of every row read.
void BM_MachineTreeBuildFloor(benchmark::State &state)
{
    const MachineList &list = machines().list;
    for (auto _ : state) {
        QList<std::tuple<QString, QString, uint, int>> rows;
        rows.reserve(list.count());
        for (int row = 0; row < list.count(); ++row)
            rows.emplaceBack(list.text(row, MachineList::EvidCislo), list.text(row, MachineList::Nazev),
                             list.value(row, MachineList::ID).toUInt(),
                             list.value(row, MachineList::ParentID).toInt());
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_MachineTreeBuildFloor)->Unit(benchmark::kMillisecond);

// The screen's fill: the tree built and every node made in the view.
void BM_MachineTreeFill(benchmark::State &state)
{
    const MachineList &list = machines().list;
    handheld::maintenance::StrojePage page;
    for (auto _ : state)
        page.fillTree(MachineTree::build(list));
}
BENCHMARK(BM_MachineTreeFill)->Unit(benchmark::kMillisecond);

// Floor: the same four texts a row put into a bare view, flat.
void BM_MachineTreeFillFloor(benchmark::State &state)
{
    const MachineList &list = machines().list;
    QTreeWidget tree;
    tree.setColumnCount(4);
    for (auto _ : state) {
        tree.clear();
        QList<QTreeWidgetItem *> items;
        items.reserve(list.count());
        for (int row = 0; row < list.count(); ++row)
            items << new QTreeWidgetItem({list.text(row, MachineList::EvidCislo),
                                          list.text(row, MachineList::Nazev),
                                          list.text(row, MachineList::ID),
                                          list.text(row, MachineList::ParentID)});
        tree.addTopLevelItems(items);
    }
}
BENCHMARK(BM_MachineTreeFillFloor)->Unit(benchmark::kMillisecond);

} // namespace
