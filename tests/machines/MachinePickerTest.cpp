/*
 * Tests the machine picker on its list, tree and photo tabs: which machines the filters leave,
 * which may be chosen, and what the caller finds afterwards. The picker filters and moves the
 * shared dataset fftStrojeAll, so the tests see its effect through machines(). The chosen machine
 * is simply the row that dataset stands on when the picker is gone, and destroying the picker
 * takes its filters off again. Settings and saved filters have to be written before the picker is
 * built, because it applies them at that point. The last tests use the ticked rows to copy a
 * report and open the picker through the screen registry.
 */
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/requests/MachinePickerRequest.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "shell/forms/TfrmMain.h"
#include "ui/forms/DatasetGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QItemSelectionModel>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The picker as screens use it: machines in two cost centres, a tool, a
// machine out of operation and one without records.
class MachinePickerTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests change settings with UPDATE, which would touch nothing in an empty Param
        // table, so one row must exist.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The flags are tool, out of operation and without records: M3 is out of operation, M4
        // takes no records and N1 is the tool. M1 and M2 are ordinary machines.
        addMachine(u"M1"_s, u"10"_s, u"Hala A"_s, false, false, false);
        addMachine(u"M2"_s, u"20"_s, u"Hala B"_s, false, false, false);
        addMachine(u"M3"_s, u"20"_s, u"Sklad"_s, false, true, false);
        addMachine(u"M4"_s, u"10"_s, u"Hala A"_s, false, false, true);
        addMachine(u"N1"_s, u"10"_s, u"Nástrojárna"_s, true, false, false);
    }

    void addMachine(const QString &number, const QString &centre, const QString &place, bool tool,
                    bool outOfOperation, bool withoutRecords)
    {
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, QString(u"Stroj "_s + number)},
                   {u"NaklStredisko"_s, centre},
                   {u"Umisteni"_s, place},
                   {u"JeNastroj"_s, tool},
                   {u"JeMimoProvoz"_s, outOfOperation},
                   {u"JeBezZapisu"_s, withoutRecords}});
    }

    // The same dataset object the picker works on, so its filter and current row are shared with
    // the tests.
    core::data::TableDataset &machines() { return module<core::modules::TDMrep>().fftStrojeAll; }

    // The caller owns the picker; tests reset it early to see the state in which it leaves the
    // dataset.
    std::unique_ptr<machines::TfrmVyberNastroj> makePicker()
    {
        return std::make_unique<machines::TfrmVyberNastroj>(*context, window->shell(),
                                                            window.get());
    }

    // Walks the shared dataset to its end, so the current row is lost. Read the chosen machine
    // before calling this.
    QStringList listed()
    {
        QStringList numbers;
        machines().first();
        while (!machines().eof()) {
            numbers << machines().field(u"EvidCislo"_s).asString();
            machines().next();
        }
        return numbers;
    }
};

TEST_P(MachinePickerTest, TheDefaultFilterHidesMachinesOutOfOperationWhenTheSettingSaysSo)
{
    // Each round builds its own picker after the setting is written, and the picker dies with the
    // round, so no filter carries over into the next one.
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {hide});
        auto picker = makePicker();
        EXPECT_EQ(listed().contains(u"M3"_s), !hide);
        // The default filter does not light the filter mark, even when it hides M3.
        EXPECT_FALSE(picker->filterLit());
    }
}

TEST_P(MachinePickerTest, OutOfOperationIsNotChosenAndWithoutRecordsIsRefused)
{
    // With the setting on, M3 would be filtered out and could not be stood on at all.
    db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {false});
    auto picker = makePicker();
    // Tab 0 is the list and tab 1 the tree; the photo on tab 2 is checked after the loop.
    for (const int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        picker->show();
        // Stands on a machine in the list, then shows the tab chosen on.
        const auto standOn = [&](const QString &number) {
            // The position is set on the list first, because the tree takes over the list's
            // machine when it is opened.
            picker->tabs()->setCurrentIndex(0);
            picker->positionOn(number);
            picker->tabs()->setCurrentIndex(tab);
        };
        // Without this the refusal of M4 from the round before would still be recorded and spoil
        // the check that M3 is passed over silently.
        prompt.clear();
        standOn(u"M3"_s);
        // M3 keeps the picker open without a word, while M4 keeps it open with a message.
        picker->accept();
        EXPECT_TRUE(picker->isVisible());
        EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u"|"_s).toStdString();
        standOn(u"M4"_s);
        picker->accept();
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(prompt.lastText(), u"Na tento stroj nelze provést zápis!"_s);
    }
    // The photo tab keeps the rules too.
    picker->tabs()->setCurrentIndex(0);
    picker->positionOn(u"M4"_s);
    picker->tabs()->setCurrentIndex(2);
    prompt.clear();
    picker->accept();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(prompt.lastText(), u"Na tento stroj nelze provést zápis!"_s);
    picker->tabs()->setCurrentIndex(0);
    picker->positionOn(u"M2"_s);
    picker->accept();
    EXPECT_EQ(picker->result(), QDialog::Accepted);
    // Only destruction takes the filter off. The current row must be read before listed(), which
    // moves it.
    picker.reset();
    // Freed, the list is back to the rights filter and still on the choice.
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M2"_s);
    EXPECT_EQ(listed().size(), 5);
}

TEST_P(MachinePickerTest, TheCallersConditionStaysWhenTheUserFilters)
{
    db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {false});
    auto picker = makePicker();
    // Leaves out the tool N1. N1 also belongs to centre 10, so it would come back below if the
    // user's filter replaced this condition instead of adding to it.
    picker->setCallerCondition(u"JeNastroj = false"_s);
    EXPECT_EQ(listed(), (QStringList{u"M1"_s, u"M2"_s, u"M3"_s, u"M4"_s}));
    picker->applyUserFilter(u"NaklStredisko = '10'"_s);
    EXPECT_EQ(listed(), (QStringList{u"M1"_s, u"M4"_s}));
    // Both the caller's condition and the user's filter go with the picker, so all five machines
    // are listed again.
    picker.reset();
    EXPECT_EQ(listed().size(), 5);
}

// The tree shows the machines the list's filter leaves, each with the marks
// of its state, read on the tree's own cursor.
TEST_P(MachinePickerTest, TheTreeShowsTheFilteredMachinesWithTheirMarks)
{
    db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {false});
    auto picker = makePicker();
    picker->show();
    picker->applyUserFilter(u"[NaklStredisko] = '20'"_s);
    picker->tabs()->setCurrentIndex(1);
    const auto *tree = picker->findChild<QTreeView *>(u"cxDBTreeList1"_s);
    ASSERT_NE(tree, nullptr);
    const QAbstractItemModel *model = tree->model();
    QStringList nodes;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex node = model->index(row, 0);
        // Joins number, name and background of a node into one string. A node without a background
        // gives an invalid QColor, whose name is also #000000, so M2 counts as unmarked and the
        // red of M3 is its mark for being out of operation.
        nodes << model->data(node).toString() + u'|' + model->data(model->index(row, 1)).toString()
                + u'|' + model->data(node, Qt::BackgroundRole).value<QColor>().name();
    }
    EXPECT_EQ(nodes, (QStringList{u"M2|Stroj M2|#000000"_s, u"M3|Stroj M3|#ff0000"_s}));
}

// A filter set while the tree is shown reads the tree again under it.
TEST_P(MachinePickerTest, TheShownTreeFollowsAFilterSetOnIt)
{
    db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {false});
    auto picker = makePicker();
    picker->show();
    picker->tabs()->setCurrentIndex(1);
    const auto *tree = picker->findChild<QTreeView *>(u"cxDBTreeList1"_s);
    ASSERT_NE(tree, nullptr);
    // Asks the tree for its model on each call, so the result holds even if the filter gives the
    // tree another model.
    const auto shown = [tree] {
        QStringList numbers;
        for (int row = 0; row < tree->model()->rowCount(); ++row)
            numbers << tree->model()->data(tree->model()->index(row, 0)).toString();
        return numbers;
    };
    // All five rows are there before filtering, since the setting that hides M3 is off.
    EXPECT_EQ(shown().size(), 5);
    picker->applyUserFilter(u"[Umisteni] = 'hala a'"_s);
    EXPECT_EQ(shown(), (QStringList{u"M1"_s, u"M4"_s})) << "without case, as the list compares";
    picker->applyUserFilter(u"[Umisteni] = 'Nastrojarna'"_s);
    EXPECT_EQ(shown(), (QStringList{u"N1"_s})) << "without accents";
}

// The tree opens on the list's machine; the node the user moves to is the
// machine its photo shows and OK chooses.
TEST_P(MachinePickerTest, TheTreeOpensOnTheListsMachineAndChoosesTheNodeMovedTo)
{
    db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {false});
    auto picker = makePicker();
    picker->show();
    // Must come before the switch to the tree, which opens on the machine the list stands on.
    picker->positionOn(u"M2"_s);
    picker->tabs()->setCurrentIndex(1);
    QTreeView *tree = picker->tree();
    const QAbstractItemModel *model = tree->model();
    EXPECT_EQ(model->data(tree->currentIndex()).toString(), u"M2"_s);
    const auto *caption = picker->findChild<QLabel *>(u"lFoto"_s);
    ASSERT_NE(caption, nullptr);
    picker->tabs()->setCurrentIndex(2);
    EXPECT_EQ(caption->text(), u"M2  Stroj M2"_s);

    picker->tabs()->setCurrentIndex(1);
    // match() looks for one hit by default, so a size of 1 means found. The check guards front(),
    // which may not be called on an empty list.
    const QModelIndexList tool = model->match(model->index(0, 0), Qt::DisplayRole, u"N1"_s);
    ASSERT_EQ(tool.size(), 1);
    tree->setCurrentIndex(tool.front());
    // The list was put on M2, so a caption of N1 shows that the photo follows the node chosen in
    // the tree.
    picker->tabs()->setCurrentIndex(2);
    EXPECT_EQ(caption->text(), u"N1  Stroj N1"_s);
    // Goes back to the tree before moving, so that accept() has to take the node and not the
    // machine shown on the photo tab.
    picker->tabs()->setCurrentIndex(1);
    tree->setCurrentIndex(model->match(model->index(0, 0), Qt::DisplayRole, u"M1"_s).value(0));
    picker->accept();
    EXPECT_EQ(picker->result(), QDialog::Accepted);
    picker.reset();
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M1"_s);
}

// With multiple selection the tree page hands back its selected machines, the
// list page its ticks; a single choice hands back none.
TEST_P(MachinePickerTest, TheTreePageSelectsSeveralMachinesWhenAsked)
{
    db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {false});
    for (const bool several : {false, true}) {
        SCOPED_TRACE(several);
        auto picker = makePicker();
        picker->setMultiSelect(several);
        picker->show();
        picker->tabs()->setCurrentIndex(1);
        QTreeView *tree = picker->findChild<QTreeView *>(u"cxDBTreeList1"_s);
        ASSERT_NE(tree, nullptr);
        const QAbstractItemModel *model = tree->model();
        // Rows 0 and 2 are selected below, with row 1 left out between them.
        ASSERT_GE(model->rowCount(), 3);
        // Select without Clear adds to the selection, so the second call keeps the first row.
        // Working on the selection model also bypasses the view's selection mode, so with a single
        // choice it is tickedMachines() that must return nothing.
        tree->selectionModel()->select(model->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        tree->selectionModel()->select(model->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QStringList picked = picker->tickedMachines();
        // The order of a selection is not fixed, so the numbers are sorted; the expected pair
        // relies on the tree listing its rows in ascending order.
        picked.sort();
        const QStringList expected = several
            ? QStringList{model->data(model->index(0, 0)).toString(),
                          model->data(model->index(2, 0)).toString()}
            : QStringList{};
        EXPECT_EQ(picked, expected);
    }
}

TEST_P(MachinePickerTest, TheUsersInputFilterOfTheMachineListApplies)
{
    // Stored before the picker is built, since an input filter takes effect on opening. M3 stands
    // in Sklad, so the result is the same whatever the setting for machines out of operation.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Stroje"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[Umisteni] = 'Hala A'"_s}});
    auto picker = makePicker();
    EXPECT_TRUE(picker->filterLit());
    // The picker is never shown here, so isVisible() would be false in any case; isHidden() tells
    // whether the label itself was hidden.
    EXPECT_FALSE(picker->inputFilterLabel()->isHidden());
    EXPECT_EQ(listed(), (QStringList{u"M1"_s, u"M4"_s}));
    // Clicking the lit filter mark switches the input filter off and hides its label.
    picker->filterClicked();
    EXPECT_FALSE(picker->filterLit());
    EXPECT_TRUE(picker->inputFilterLabel()->isHidden());
}

TEST_P(MachinePickerTest, ACopyStoresOneReportPerTickedMachineWithItsOwnData)
{
    // Kdo differs from the MASTER that the copies carry, so the query below cannot pick up this
    // source row for M1.
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Popis"_s, u"Uniká olej"_s},
               {u"TypHlas"_s, u"P"_s},
               {u"NaklStredisko"_s, u"10"_s},
               {u"Kdo"_s, u"jiny"_s}});
    core::data::TableDataset &reports = module<core::modules::TDMdiag>().fftHlaseniAll;
    reports.open();
    // The report to copy is the row this dataset stands on, so it has to be located before the
    // copy starts.
    ASSERT_TRUE(reports.locate(u"EvidCislo"_s, {u"M1"_s}));
    auto picker = makePicker();
    picker->setMultiSelect(true);
    picker->setCopyVisible(true);
    for (const QString &number : {u"M1"_s, u"M2"_s, u"N1"_s}) {
        // The bookmark is that of the current row, so each machine is located before it is ticked.
        // The cursor ends on N1, and the copies for M1 and M2 must still get their own data.
        ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {number}));
        picker->grid()->SelectedRows().select(machines().bookmark());
    }
    picker->copyReport();
    // One source and three copies; M1, which already has the source report, gets a copy as well.
    EXPECT_EQ(count(u"Hlaseni"_s), 4);
    const struct
    {
        const char16_t *machine;
        const char16_t *centre;
        const char16_t *place;
        bool tool;
    } copies[] = {{u"M1", u"10", u"Hala A", false},
                  {u"M2", u"20", u"Hala B", false},
                  {u"N1", u"10", u"Nástrojárna", true}};
    for (const auto &c : copies) {
        const QString machine = QString::fromUtf16(c.machine);
        SCOPED_TRACE(machine.toStdString());
        QSqlQuery row = db().exec(
            u"SELECT NaklStredisko, Umisteni, JeNastroj, Popis, TypHlas, Kdo, Nazev FROM Hlaseni "
            u"WHERE EvidCislo = ? AND Kdo = 'MASTER'"_s,
            {machine});
        ASSERT_TRUE(row.next());
        // Centre, place, tool flag and name come from the machine: the copy for M2 has centre 20
        // though the source has 10. Popis and TypHlas come from the report.
        EXPECT_EQ(row.value(0).toString(), QString::fromUtf16(c.centre));
        EXPECT_EQ(row.value(1).toString(), QString::fromUtf16(c.place));
        EXPECT_EQ(row.value(2).toBool(), c.tool);
        EXPECT_EQ(row.value(3).toString(), u"Uniká olej"_s);
        EXPECT_EQ(row.value(4).toString(), u"P"_s);
        EXPECT_EQ(row.value(6).toString(), QString(u"Stroj "_s + machine));
    }
}

TEST_P(MachinePickerTest, OpenedThroughTheRegistryTheCallerReadsTheChosenMachine)
{
    core::requests::MachinePickerRequest request;
    request.caption = u"Výběr stroje"_s;
    request.condition = u"JeNastroj = true"_s;
    // Has to be set up before open(), which returns only after the modal picker has closed.
    whenModalShows([](QWidget &shown) {
        auto *picker = qobject_cast<machines::TfrmVyberNastroj *>(&shown);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->windowTitle(), u"Výběr stroje"_s);
        // N1 is the only tool, so the condition leaves one row and accept() needs no positioning
        // first.
        EXPECT_EQ(picker->machines().recordCount(), 1);
        picker->accept();
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmVyberNastroj"_s, request.toArgument()));
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"N1"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(MachinePickerTest);

} // namespace
