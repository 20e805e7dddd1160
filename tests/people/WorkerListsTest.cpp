/*
 * Drives the worker, profession and team lists the way a user meets them, from the menu or through
 * the shell's screens, and checks what a double click, Enter and the filter lamp do. A modal list
 * blocks its caller, so the code that acts inside it is handed over before the list opens. The
 * tables outlive the dialogs: workers() and professions() show the filter an open list works with
 * and also what is left of it after closing.
 */
#include "PeopleFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/TeamList.h"
#include "people/forms/TfrmCisPrac.h"
#include "people/forms/TfrmCisProfs.h"
#include "people/forms/TfrmVyberPrac.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class WorkerListsTest : public peopletest::PeopleTest
{
protected:
    core::data::TableDataset &professions() { return module<core::modules::TDM2>().fftProfese; }
    // The grid's double click on the current row.
    static void doubleClickCurrent(ui::forms::DatasetGrid &grid)
    {
        // Emits the signal directly, without mouse events, so position the dataset first: its
        // current record number is the row reported.
        Q_EMIT grid.rowDoubleClicked(grid.dataset().recNo());
    }
};

TEST_P(WorkerListsTest, CodeListsFromTheMenuIgnoreDoubleClicksPickersTakeTheRow)
{
    bool stillOpen = false;
    openFromMenu(u"selnktm1"_s, [&](QWidget &modal) {
        auto &list = dynamic_cast<ui::forms::CodeListDialog &>(modal);
        list.dataset().last();
        doubleClickCurrent(*list.grid());
        stillOpen = list.isVisible();
    });
    EXPECT_TRUE(stillOpen) << "teams from the menu";
    openFromMenu(u"Profese1"_s, [&](QWidget &modal) {
        auto &list = dynamic_cast<people::TfrmCisProfs &>(modal);
        doubleClickCurrent(*list.grid());
        stillOpen = list.isVisible();
    });
    EXPECT_TRUE(stillOpen) << "professions from the menu";

    // The same dialog opened as a picker. It opens on A and is moved to its last row, B, so
    // getting B back proves that the clicked row is returned and not the initial one.
    onModal<ui::forms::CodeListDialog>([](ui::forms::CodeListDialog &list) {
        EXPECT_EQ(list.dataset().field(u"Team"_s).asString(), u"A"_s) << "stands on the first";
        list.dataset().last();
        doubleClickCurrent(*list.grid());
    });
    EXPECT_EQ(people::chooseTeam(*context, window.get(), QVariant()), std::optional(u"B"_s));
}

TEST_P(WorkerListsTest, EnterInTheWorkerListPrintsAndReturnsOkThenActiveWorkersAgain)
{
    // A caller's filter, as the maintenance entry sets it.
    people::WorkerFilter filter = people::sharedWorkerFilter(window->shell(), *context);
    // Set before the list opens. Of the two active workers only number 20 has the code EL, hence
    // one row here and two after closing.
    filter.showUser(u"KodProfs = 'EL'"_s, {});
    workers().open();
    EXPECT_EQ(workers().recordCount(), 1);
    QFile::remove(printFile);
    bool accepted = false;
    onModal<people::TfrmCisPrac>([&](people::TfrmCisPrac &list) {
        EXPECT_EQ(list.dataset().field(u"OsobniCislo"_s).value().toInt(), 20);
        // QDialog emits accepted only when it finishes with Accepted, which tells OK from a plain
        // close.
        QObject::connect(&list, &QDialog::accepted, [&] { accepted = true; });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&list, &enter);
        EXPECT_EQ(list.chosenWorkers(), QList<quint32>{20});
    });
    window->shell().screens.open(u"TfrmCisPrac"_s);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(QFile::exists(printFile)) << "the workers list printed";
    EXPECT_EQ(workers().filterText(), u"JeNeaktivni=False"_s);
    EXPECT_EQ(workers().recordCount(), 2);
}

TEST_P(WorkerListsTest, TheLitLampDropsTheCallersFilterButInactiveWorkersStayHidden)
{
    people::WorkerFilter filter = people::sharedWorkerFilter(window->shell(), *context);
    filter.showUser(u"KodProfs = 'EL'"_s, {});
    workers().open();
    onModal<people::TfrmCisPrac>([&](people::TfrmCisPrac &list) {
        EXPECT_TRUE(list.filterLamp()->lit()) << "lit by the caller";
        list.filterLamp()->lamp()->click();
        EXPECT_FALSE(list.filterLamp()->lit());
        // Two, not three: the lamp drops the caller's condition but keeps the one that hides the
        // inactive worker.
        EXPECT_EQ(workers().recordCount(), 2);

        // The profession column orders by the code: ZAM (Adam) after EL (Beran).
        Q_EMIT list.grid()->titleClicked(
            list.grid()->columns().indexOfField(u"ProfsNazevLookUp"_s));
        workers().first();
        EXPECT_EQ(workers().field(u"KodProfs"_s).asString(), u"EL"_s);
        list.reject();
    });
    window->shell().screens.open(u"TfrmCisPrac"_s, u"btnFiltr"_s);
}

TEST_P(WorkerListsTest, ProfessionsApplyTheInputFilterAndAreUnfilteredAfterwards)
{
    // The row is in place before the menu item runs, because the input filter is applied while the
    // list opens: one of two professions remains.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Profese"_s},
               {u"Filter"_s, u"KodProfs = 'EL'"_s},
               {u"JeVstupni"_s, true}});
    openFromMenu(u"Profese1"_s, [&](QWidget &modal) {
        auto &list = dynamic_cast<people::TfrmCisProfs &>(modal);
        EXPECT_TRUE(list.filterLamp()->lit());
        EXPECT_EQ(professions().recordCount(), 1);
        list.filterLamp()->lamp()->click();
        EXPECT_EQ(professions().recordCount(), 2);
        EXPECT_TRUE(professions().filterText().isEmpty());
    });
    // deleteLater takes effect only when its event is processed; flushing it here lets the closed
    // list finish before the table's filter is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(professions().isFiltered());
}

TEST_P(WorkerListsTest, TheTeamCheckWritesTheCurrentTeamOnly)
{
    onModal<people::TfrmVyberPrac>([&](people::TfrmVyberPrac &check) {
        ASSERT_TRUE(check.dataset().locate(u"OsobniCislo"_s, {10}));
        // Nested handler: the team list opens on top of the check, so its answer is registered
        // just before chooseTeam().
        onModal<ui::forms::CodeListDialog>([](ui::forms::CodeListDialog &teams) {
            teams.dataset().last();
            teams.okButton()->click();
        });
        EXPECT_TRUE(check.chooseTeam());
        // Leaving by reject shows that the team was stored by the choice itself and does not wait
        // for an OK.
        check.reject();
    });
    window->shell().screens.open(u"TfrmVyberPrac"_s);
    EXPECT_EQ(stored(u"Pracovnici"_s, u"AktTeam"_s, u"OsobniCislo = 10"_s, {}).toString(), u"B"_s);
    EXPECT_TRUE(
        stored(u"Pracovnici"_s, u"HlTeam"_s, u"OsobniCislo = 10"_s, {}).isNull()
        || stored(u"Pracovnici"_s, u"HlTeam"_s, u"OsobniCislo = 10"_s, {}).toString().isEmpty());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(WorkerListsTest);
