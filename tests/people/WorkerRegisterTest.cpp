/*
 * Exercises the worker register: which workers it lists, how it stores teams, the inactive flag,
 * photos and new workers, and what depends on the user's role. Tests enter through inRegister,
 * which opens the window from the menu and passes it to a lambda, or open the modal entry of a new
 * worker. workers() is the table the window edits, while stored() and db() query the database, so
 * a check can tell a pending edit from a saved one. Questions and pick lists block, so their
 * answers are queued with prompt.queueAnswer, onModal or pickTeam before the call that asks.
 */
#include "PeopleFixture.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/DatasetNavigator.h"
#include "people/forms/TfrmPrac.h"
#include "people/forms/WorkerPartsTab.h"
#include "ui/filters/ListFilter.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/kit/RegisterFilter.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QLineEdit>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using people::TfrmPrac;

namespace {

class WorkerRegisterTest : public peopletest::PeopleTest
{
protected:
    // Opens the register and runs the given steps on it. The flag catches a menu item that opens
    // nothing, which would otherwise leave a test green without running a single check. A fatal
    // assertion inside the steps ends only their lambda; the code after inRegister still runs.
    void inRegister(const std::function<void(TfrmPrac &)> &use)
    {
        bool shown = false;
        openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &window) {
            auto *r = qobject_cast<TfrmPrac *>(&window);
            ASSERT_TRUE(r);
            shown = true;
            use(*r);
        });
        EXPECT_TRUE(shown);
    }
    using Button = ui::forms::DatasetNavigator::Button;
    // Presses a button of the card's navigator.
    static void press(TfrmPrac &r, Button button)
    {
        // Clicking the real button covers the navigator's own handling, which a direct call on the
        // dataset would bypass.
        auto *navigator = r.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s);
        ASSERT_TRUE(navigator);
        navigator->button(button)->click();
    }
    // Chooses the team on the team list the next event loop shows.
    static void pickTeam(const QString &team)
    {
        // The handler runs only when the list opens, after this function has returned, so the team
        // is captured by value and not through the reference parameter.
        onModal<ui::forms::CodeListDialog>([team](ui::forms::CodeListDialog &list) {
            ASSERT_TRUE(list.dataset().locate(u"Team"_s, {team}));
            list.okButton()->click();
        });
    }
};

TEST_P(WorkerRegisterTest, OpensOnActiveWorkersAndComesBackToThemOnActivation)
{
    inRegister([&](TfrmPrac &r) {
        EXPECT_EQ(workers().filterText(), u"JeNeaktivni=False"_s);
        EXPECT_TRUE(workers().isFiltered());
        EXPECT_EQ(workers().recordCount(), 2);
        EXPECT_EQ(workers().field(u"OsobniCislo"_s).value().toInt(), 10) << "on the first worker";

        // The table holds three workers, 10 and 20 active and one inactive, so the count goes 2, 3
        // and back to 2 as the inactive ones are shown and the activation handler restores the
        // default filter.
        r.showInactive(true);
        EXPECT_EQ(workers().recordCount(), 3) << "\"Zobrazit i neaktivní\"";
        r.FormActivate();
        EXPECT_EQ(workers().recordCount(), 2);
        EXPECT_EQ(workers().filterText(), u"JeNeaktivni=False"_s);

        // The toolbar's button and the menu item show the same window.
        QAction *button = nullptr;
        for (QAction *action : window->SMToolbar1()->actions())
            if (action->objectName() == u"tbPracovnici"_s)
                button = action;
        ASSERT_TRUE(button);
        r.showInactive(true);
        button->trigger();
        // Asking the host for the register returns the window already open; comparing addresses
        // proves that the button made no second one.
        EXPECT_EQ(window->windowHost().openRegister(u"TfrmPrac"_s), &r);
        EXPECT_EQ(workers().recordCount(), 2) << "every opening shows active workers";
    });
}

TEST_P(WorkerRegisterTest, TheConsumedPartsAreTheStockRowsOfHisNumberAndAFilterNeverWidensThem)
{
    // The parts tab depends on the installation: the code in Param and the one in the
    // workstation's setting are made equal, and both are in place before the register opens.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"INST"_s});
    registry->setValue(u"People/ConsumedPartsInstallation"_s, u"INST"_s);
    // The program's data modules read the workstation's settings.
    data->modules.context().registry = registry.get();
    int line = 1;
    // Dim4 holds the worker's number as text. Worker 10 gets A and B, worker 20 gets C and number
    // 100 gets D, so a comparison by prefix would find three rows for worker 10 instead of two.
    for (const auto &[dim4, code] : {std::pair{u"10"_s, u"A"_s}, std::pair{u"10"_s, u"B"_s},
                                     std::pair{u"20"_s, u"C"_s}, std::pair{u"100"_s, u"D"_s}})
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, 1},
                   {u"Zn"_s, u"V"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Por"_s, line++},
                   {u"KodPol"_s, code},
                   {u"Vydej"_s, 1.0},
                   {u"Dim4"_s, dim4}});
    inRegister([&](TfrmPrac &r) {
        const int index = r.tabs()->indexOf(r.page(TfrmPrac::partsTab));
        ASSERT_TRUE(r.tabs()->isTabVisible(index)) << "offered for this installation";
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {10}));
        r.tabs()->setCurrentIndex(index);
        core::data::TableDataset &parts = r.workerParts()->parts();
        ASSERT_TRUE(parts.isActive());
        EXPECT_EQ(parts.recordCount(), 2) << "his number exactly, not 100";
        EXPECT_EQ(parts[u"KodPol"_s].asString(), u"B"_s) << "on the last row";

        // A text reaching past its parentheses is refused; a filter narrows.
        prompt.clear();
        // Put inside one pair of parentheses this text still balances: its ')' closes the group
        // early and its '(' opens another around 1=1. Counting parentheses is therefore not enough
        // to detect it. The count staying at 2 shows that the refused text was not applied.
        EXPECT_FALSE(r.workerParts()->applyFilter({u"KodPol = 'A') OR (1=1"_s, {}, true, false}));
        EXPECT_FALSE(prompt.texts().isEmpty());
        EXPECT_EQ(parts.recordCount(), 2);
        EXPECT_TRUE(r.workerParts()->applyFilter({u"KodPol <> 'A'"_s, {}, true, false}));
        EXPECT_EQ(parts.recordCount(), 1);

        // The rows follow the worker the panel moves to.
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {20}));
        // Part C passes the filter KodPol <> 'A' as well, so one row is expected whether or not
        // the filter outlives the change of worker.
        EXPECT_EQ(parts.recordCount(), 1);
        EXPECT_EQ(parts[u"KodPol"_s].asString(), u"C"_s);
        r.tabs()->setCurrentWidget(r.page(TfrmPrac::listTab));
        EXPECT_FALSE(parts.isActive()) << "closed on leaving";
    });
}

TEST_P(WorkerRegisterTest, AUserFilterNeverShowsInactiveWorkers)
{
    inRegister([&](TfrmPrac &r) {
        r.filter()->applyText(u"Prijmeni <> 'Adam'"_s);
        // The user's text gets parentheses of its own. AND binds tighter than OR, so without them
        // a text such as "a OR b" would tie the active condition to b alone and let inactive
        // workers in through a.
        EXPECT_EQ(workers().filterText(), u"(Prijmeni <> 'Adam') AND (JeNeaktivni=False)"_s);
        EXPECT_EQ(workers().recordCount(), 1) << "Beran only, Cerny is inactive";

        // A text reaching past its parentheses is refused, nothing widened.
        prompt.clear();
        r.filter()->applyText(u"Prijmeni = 'Adam') OR (1=1"_s);
        EXPECT_FALSE(prompt.texts().isEmpty());
        workers().first();
        // Which rows remain after the refusal is left open here; the loop checks only that none of
        // them is an inactive worker.
        for (int i = 0; i < workers().recordCount(); ++i, workers().next())
            EXPECT_FALSE(workers().field(u"JeNeaktivni"_s).value().toBool());

        // A click on the lit lamp: active workers again, filtering on.
        r.filterClicked();
        EXPECT_EQ(workers().filterText(), u"JeNeaktivni=False"_s);
        EXPECT_TRUE(workers().isFiltered());
        EXPECT_EQ(workers().recordCount(), 2);
    });
}

TEST_P(WorkerRegisterTest, MainTeamSetsBothTeamsCurrentTeamOnlyItself)
{
    inRegister([&](TfrmPrac &r) {
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {20}));
        // Registered before chooseMainTeam(), which does not return until the team list is closed.
        pickTeam(u"B"_s);
        EXPECT_TRUE(r.chooseMainTeam());
        EXPECT_EQ(stored(u"Pracovnici"_s, u"HlTeam"_s, u"OsobniCislo = 20"_s, {}).toString(),
                  u"B"_s);
        EXPECT_EQ(stored(u"Pracovnici"_s, u"AktTeam"_s, u"OsobniCislo = 20"_s, {}).toString(),
                  u"B"_s);

        // Picking a different team for the second call leaves the main team B and the current team
        // A, so the two fields can be told apart from here on.
        pickTeam(u"A"_s);
        EXPECT_TRUE(r.chooseCurrentTeam());
        EXPECT_EQ(stored(u"Pracovnici"_s, u"HlTeam"_s, u"OsobniCislo = 20"_s, {}).toString(),
                  u"B"_s);
        EXPECT_EQ(stored(u"Pracovnici"_s, u"AktTeam"_s, u"OsobniCislo = 20"_s, {}).toString(),
                  u"A"_s);

        // Cancelled: nothing written.
        onModal<ui::forms::CodeListDialog>(
            [](ui::forms::CodeListDialog &list) { list.backButton()->click(); });
        EXPECT_FALSE(r.chooseMainTeam());
        EXPECT_EQ(stored(u"Pracovnici"_s, u"HlTeam"_s, u"OsobniCislo = 20"_s, {}).toString(),
                  u"B"_s);
    });
}

TEST_P(WorkerRegisterTest, TheInactiveTickAsksAndNoLeavesItClear)
{
    inRegister([&](TfrmPrac &r) {
        ASSERT_TRUE(workers().locate(u"OsobniCislo"_s, {20}));
        prompt.queueAnswer(Answer::No);
        r.inactiveClicked(true);
        EXPECT_FALSE(stored(u"Pracovnici"_s, u"JeNeaktivni"_s, u"OsobniCislo = 20"_s, {}).toBool());
        // After a No the tick box has to agree with the stored flag, otherwise the card would show
        // a state the database does not have.
        EXPECT_FALSE(r.inactiveBox()->isChecked());
        EXPECT_EQ(prompt.lastText(), u"Chcete opravdu provést?"_s);

        prompt.queueAnswer(Answer::Yes);
        r.inactiveClicked(true);
        EXPECT_TRUE(stored(u"Pracovnici"_s, u"JeNeaktivni"_s, u"OsobniCislo = 20"_s, {}).toBool());
    });
}

TEST_P(WorkerRegisterTest, ADuplicateNumberIsShownWithTheNamesAndTheRowStaysInEdit)
{
    inRegister([&](TfrmPrac &r) {
        r.showTab(TfrmPrac::cardTab);
        workers().insert();
        EXPECT_TRUE(r.numberEditor()->isEnabled()) << "the number is typed for a new worker";
        workers().field(u"OsobniCislo"_s).setValue(10);
        workers().field(u"Prijmeni"_s).setValue(u"Dvorak"_s);
        workers().field(u"Jmeno"_s).setValue(u"Ota"_s);
        prompt.clear();
        // The duplicate number makes post() fail; runShowingErrors puts the error on the prompt
        // and returns false. Joining the texts below lets the number and both names be found even
        // if they come in separate messages.
        EXPECT_FALSE(core::data::runShowingErrors(&prompt, [&] { workers().post(); }));
        const QString shown = prompt.texts().join(u'|');
        EXPECT_TRUE(shown.contains(u"10"_s) && shown.contains(u"Dvorak"_s)
                    && shown.contains(u"Ota"_s))
            << shown.toStdString();
        EXPECT_EQ(workers().state(), core::data::Dataset::State::Insert);
        // Ends the insert so that the window closes with nothing pending; it also locks the number
        // again, as the next check shows.
        workers().cancel();
        EXPECT_FALSE(r.numberEditor()->isEnabled());
    });
}

TEST_P(WorkerRegisterTest, ASavedNewWorkerShowsHisNumberOnTheCard)
{
    inRegister([&](TfrmPrac &r) {
        press(r, Button::Insert);
        // A number field is a spin box; its text is in its line.
        QWidget *numberBox = r.numberEditor()->editor();
        // The editor may be the line edit itself or a compound widget around one, so both are
        // tried.
        auto *number = qobject_cast<QLineEdit *>(numberBox);
        if (!number)
            number = numberBox->findChild<QLineEdit *>();
        ASSERT_TRUE(number);
        workers().field(u"Prijmeni"_s).setValue(u"Nový"_s);
        workers().field(u"Jmeno"_s).setValue(u"Jan"_s);
        // Typed last and saved at once, as a user does.
        QApplication::setActiveWindow(&r);
        number->setFocus();
        QTest::keyClicks(number, u"101"_s);
        prompt.clear();
        // A programmatic click does not move the keyboard focus, so the number box never loses it.
        // The typed 101 has to reach the field through the save itself, not through a focus
        // change.
        press(r, Button::Post);
        EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(workers().state(), core::data::Dataset::State::Browse);
        EXPECT_EQ(workers().field(u"OsobniCislo"_s).asInt(), 101);
        EXPECT_EQ(number->text(), u"101"_s) << "the card shows the saved number";
        // Visible within the card and owned by its window: the editor is still embedded in the
        // card and has not become a separate window.
        EXPECT_TRUE(numberBox->isVisibleTo(&r));
        EXPECT_EQ(numberBox->window(), &r);
    });
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pracovnici WHERE OsobniCislo = 101"_s).toInt(), 1);
}

TEST_P(WorkerRegisterTest, ANewWorkerWithoutANumberIsRefusedNamingTheFieldAsTheListDoes)
{
    inRegister([&](TfrmPrac &r) {
        press(r, Button::Insert);
        workers().field(u"Prijmeni"_s).setValue(u"Nový"_s);
        prompt.clear();
        press(r, Button::Post);
        const QString told = prompt.texts().join(u'|');
        // The message has to carry the label the user sees and not the database field name, which
        // the next check rules out.
        EXPECT_TRUE(told.contains(u"'Osobní č.'"_s)) << told.toStdString();
        EXPECT_FALSE(told.contains(u"OsobniCislo"_s)) << told.toStdString();
        EXPECT_EQ(workers().state(), core::data::Dataset::State::Insert) << "nothing typed is lost";
        workers().cancel();
    });
}

TEST_P(WorkerRegisterTest, MarkingAllWorkersAsMaintenanceWorkersReachesInactiveOnesInOneGo)
{
    inRegister([&](TfrmPrac &r) {
        prompt.queueAnswer(Answer::Yes); // the service confirmation
        // The workers start out marked, so the mark is cleared first; only from zero do the
        // refused run and the confirmed run give different counts.
        r.markAllMaintenance(false);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pracovnici WHERE JePracUdrzby = ?"_s, {true})
                      .toInt(),
                  0);
        prompt.queueAnswer(Answer::No);
        r.markAllMaintenance(true);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pracovnici WHERE JePracUdrzby = ?"_s, {true})
                      .toInt(),
                  0)
            << "refused at the service confirmation";
        prompt.queueAnswer(Answer::Yes);
        r.markAllMaintenance(true);
        // Three, although the register lists only the two active workers: the change goes to the
        // whole table and ignores the list's filter.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pracovnici WHERE JePracUdrzby = ?"_s, {true})
                      .toInt(),
                  3);
    });
}

TEST_P(WorkerRegisterTest, TheListMenuOffersItsItemsByRoleAndTheCountRefreshes)
{
    inRegister([&](TfrmPrac &r) {
        // The items are enabled or disabled when the menu is about to show; emitting the signal
        // runs that step without popping the menu up.
        Q_EMIT r.listMenu()->aboutToShow();
        EXPECT_TRUE(r.markAction()->isEnabled());
        EXPECT_FALSE(r.sandrowAction()->isEnabled()) << "no installation named for the export";
        prompt.clear();
        r.behaviour().refreshCounted();
        EXPECT_TRUE(prompt.lastText().startsWith(u"DM.fftPracovnici Refresh "_s));
    });
    loginAsUser();
    inRegister([&](TfrmPrac &r) {
        Q_EMIT r.listMenu()->aboutToShow();
        EXPECT_FALSE(r.markAction()->isEnabled()) << "administrators only";
        // With a Yes waiting, a declined question cannot be the reason for nothing happening. The
        // count stays at the initial 3, so the role alone stopped the clearing.
        prompt.queueAnswer(Answer::Yes);
        r.markAllMaintenance(false);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pracovnici WHERE JePracUdrzby = ?"_s, {true})
                      .toInt(),
                  3);
    });
}

TEST_P(WorkerRegisterTest, APhotoIsStoredClearedAndSavedAgain)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = folder.filePath(u"foto.jpg"_s);
    ASSERT_TRUE(picture.save(file, "JPG"));
    inRegister([&](TfrmPrac &r) {
        EXPECT_TRUE(r.loadPhoto(file));
        EXPECT_FALSE(stored(u"Pracovnici"_s, u"Foto"_s, u"OsobniCislo = 10"_s, {}).isNull());
        const QString copy = folder.filePath(u"copy.jpg"_s);
        EXPECT_TRUE(r.savePhoto(copy));
        // A QImage is null when its file cannot be decoded, so this proves that the saved copy is
        // a readable picture and not merely a file.
        EXPECT_FALSE(QImage(copy).isNull());
        EXPECT_FALSE(r.loadPhoto(folder.filePath(u"registry.ini"_s))) << "no picture";
        r.clearPhoto();
        EXPECT_TRUE(stored(u"Pracovnici"_s, u"Foto"_s, u"OsobniCislo = 10"_s, {}).isNull());
    });
}

TEST_P(WorkerRegisterTest, TheNewWorkerEntryStoresTheWorkerWithOk)
{
    // The same form under another screen name: it runs modally, starts in Insert and stores the
    // row on accept(), so no navigator button is pressed.
    onModal<TfrmPrac>([&](TfrmPrac &r) {
        EXPECT_EQ(workers().state(), core::data::Dataset::State::Insert);
        workers().field(u"OsobniCislo"_s).setValue(40);
        workers().field(u"Prijmeni"_s).setValue(u"Dlouhy"_s);
        workers().field(u"Jmeno"_s).setValue(u"Ivan"_s);
        r.accept();
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmPracNovy"_s));
    EXPECT_EQ(count(u"Pracovnici"_s), 4);
}

TEST_P(WorkerRegisterTest, ANonAdministratorKeepsSeeingTheWorkerHeEnters)
{
    db().exec(u"UPDATE Param SET JeFiltrPrac = ?"_s, {true});
    loginAsUser();
    db().exec(u"INSERT INTO UiStRightFiltry (KODUIS, FiltrPrac) VALUES (2, ?)"_s,
              {u"OsobniCislo = 20"_s});
    // Logs the user in a second time because his filter row was inserted after loginAsUser(); the
    // new login picks it up.
    window->login(2, 3);
    inRegister([&](TfrmPrac &) {
        EXPECT_EQ(workers().recordCount(), 1) << "only the worker he may see";
        workers().insert();
        workers().field(u"OsobniCislo"_s).setValue(50);
        workers().field(u"Prijmeni"_s).setValue(u"Novy"_s);
        workers().field(u"Jmeno"_s).setValue(u"Emil"_s);
        workers().post();
        // Worker 50 does not match the user's filter OsobniCislo = 20, so he would drop out of the
        // user's list as soon as he is saved. Posting therefore also writes a PracRights row for
        // him, exactly one.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PracRights WHERE OsobniCislo = 50"_s).toInt(),
                  1);
    });
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(WorkerRegisterTest);
