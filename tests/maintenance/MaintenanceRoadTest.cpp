/*
 * Seeds a plant with one maintenance kind, machine, worker and material, then takes them through a
 * single scenario in the windows, reading the tables back with SQL between the stages. The stages
 * build on each other: the planning run needs the kind and date saved on the machine card, and
 * both write-offs take their item from the plan that run leaves. A click that opens a modal dialog
 * returns only once the dialog is closed, so the handler that works in it is registered before the
 * click. Answers are queued on the shared prompt before the action that asks, and its collected
 * texts are printed when a check fails.
 */
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/Money.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "machines/forms/TfrmStroje.h"
#include "maintenance/entry/forms/EntryAllWorkersPage.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/forms/TfrmDialogPlan.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Button = ui::forms::DatasetNavigator::Button;
using maintenance::entry::TfrmZapisUdrzby;

// A new plant walks the maintenance road through its windows: a stepped
// kind put into the machine card's slot with its last date typed, the
// planning run, the write-off of the first item with a worker and material,
// the save, the record in the register with its material, and the cancel of
// the next item's write-off. Code lists (the kind, the worker, the material)
// are the plant's own data, as the code-list screens leave them.
class MaintenanceRoadTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base set-up only leaves the base method, so it has to be
        // asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The UPDATE below changes existing rows only; with an empty Param table it would quietly
        // set nothing.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // This 90 and the kind's interval of 30 belong with the later check for at least 3 planned
        // items: 90 / 30 = 3. Change them together.
        db().exec(u"UPDATE Param SET PlanovatDnu = 90"_s);
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Revize30"_s},
                   {u"TypUdr"_s, u"Stupnovita"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 30},
                   {u"Te"_s, 3},
                   {u"To"_s, 3}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"K01"_s},
                   {u"Nazev"_s, u"Kompresor"_s},
                   {u"JeNastroj"_s, false},
                   {u"JeMimoProvoz"_s, false}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"EL"_s},
                   {u"JePracUdrzby"_s, true},
                   {u"JeNeaktivni"_s, false}});
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
    }

    // Opens the register from the menu and fetches it from the window host by name, since the
    // action returns nothing. Checks here are EXPECT because ASSERT cannot be used in a function
    // that returns a value; the caller has to test the result for null.
    machines::TfrmStroje *machineCard()
    {
        QAction *item = window->menuAction(u"Kartastroje1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        auto *r = qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
        if (!r)
            return nullptr;
        r->show();
        r->showTab(u"TabSheet1"_s); // "Detail"
        // The card's editors work on the row this shared table stands on, so the date typed later
        // lands on K01 only because of this locate.
        EXPECT_TRUE(module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s, {u"K01"_s}));
        return r;
    }

    // Typed keys need an active window, and a closed dialog may leave the activation elsewhere, so
    // this is called again after each picker.
    static void activate(QWidget &window)
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Matches the dataset's name as well as the field's, because an editor of another dataset may
    // show a field of the same name. Gives null when none fits.
    static QWidget *editorOf(QWidget &screen, const QString &field)
    {
        for (auto *edit : screen.findChildren<ui::forms::FieldEditor *>())
            if (edit->field().name() == field && edit->field().dataset().name() == u"fftStroje"_s)
                return edit->editor();
        return nullptr;
    }

    // The plan tab's "Zapsat údržbu" on the plan's first item of the kind.
    void writeOffFirst(machines::TfrmStroje &r, const std::function<void(TfrmZapisUdrzby &)> &use)
    {
        auto &dm = module<core::modules::TDM>();
        r.tabs()->setCurrentIndex(r.behaviour().indexOfTab(u"TabSheet6"_s));
        core::data::TableDataset &plan = dm.fftPlanDetail;
        // The open plan may hold rows read before the planning run or the earlier write-off, so it
        // is read again before the first row is taken.
        plan.isActive() ? plan.refresh() : plan.open();
        plan.first();
        ASSERT_FALSE(plan.eof()) << "the run planned the machine";
        auto *write = machines::PlanTab::of(r)->findChild<QPushButton *>(u"btnZapsat"_s);
        ASSERT_TRUE(write && write->isEnabled());
        // Without this flag a dialog that never appears would go unnoticed, as the checks inside
        // the handler would simply not run.
        bool shown = false;
        whenModalShows([&](QWidget &modal) {
            auto *entry = qobject_cast<TfrmZapisUdrzby *>(&modal);
            ASSERT_TRUE(entry);
            shown = true;
            // The callback has to close the dialog itself, by its OK or cancel button, or the
            // click below does not return.
            use(*entry);
        });
        write->click();
        EXPECT_TRUE(shown) << prompt.texts().join(u" | "_s).toStdString();
    }

    // A NULL or a missing row reads as 0, so a check for 0 cannot tell them from a real zero.
    int stored(const QString &sql) { return db().scalar(sql).toInt(); }

    core::services::DesktopServicesOpener opener;
};

TEST_P(MaintenanceRoadTest, ASteppedKindIsPlannedWrittenOffWithAWorkerAndMaterialAndCancelled)
{
    // The machine card: the kind into slot 1, its last date typed, saved.
    machines::TfrmStroje *card = machineCard();
    ASSERT_TRUE(card);
    // Moving the shared table to the kind stands in for the user's choice in the picker, which
    // accept() then takes over.
    whenModalShows([this](QWidget &picker) {
        ASSERT_TRUE(
            module<core::modules::TDM>().fftStupneUdrzby.locate(u"Nazev"_s, {u"Revize30"_s}));
        static_cast<QDialog &>(picker).accept();
    });
    card->findChild<QToolButton *>(u"LMDButton1"_s)->click();
    activate(*card);
    QWidget *last = editorOf(*card, u"DatumUdrzba1"_s);
    ASSERT_TRUE(last);
    last->setFocus();
    QTest::keyClicks(last, u"01.12.2024"_s);
    QToolButton *post = nullptr;
    // The tool tip alone may fit buttons on hidden tabs, so only a visible one counts; if several
    // qualify, the last is used.
    for (auto *button : card->findChildren<QToolButton *>())
        if (button->toolTip() == u"Uložit změny"_s && button->isVisible())
            post = button;
    ASSERT_TRUE(post);
    QTest::mouseClick(post, Qt::LeftButton);
    EXPECT_EQ(db().scalar(u"SELECT NazevUdrzba1 FROM Stroje WHERE EvidCislo = 'K01'"_s).toString(),
              u"Revize30"_s);
    // The interval was typed nowhere on the card, so the 30 proves that choosing the kind brought
    // it along.
    EXPECT_EQ(stored(u"SELECT Interval1 FROM Stroje WHERE EvidCislo = 'K01'"_s), 30);
    EXPECT_EQ(db().scalar(u"SELECT DatumUdrzba1 FROM Stroje WHERE EvidCislo = 'K01'"_s).toDate(),
              QDate(2024, 12, 1));

    // "Sestavit plán údržeb / odstávek", "Plánovat".
    openFromMenu(u"sESTAVITPLN1"_s, [&](QWidget &modal) {
        auto *dialog = qobject_cast<maintenance::TfrmDialogPlan *>(&modal);
        ASSERT_TRUE(dialog);
        auto *run = dialog->findChild<QPushButton *>(u"btnPlanovatAllnew"_s);
        ASSERT_TRUE(run && run->isVisible());
        run->click();
        QElapsedTimer waited;
        waited.start();
        // Planning goes on after the click returns and needs the event loop. The wait ends after
        // 120 seconds at the latest without failing by itself; an unfinished run shows in the plan
        // count.
        while (dialog->isRunning() && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
    });
    // Only the lower bound is fixed, so the later checks are relative: a plan of 3 items has 2
    // after the write-off and still 2 after the cancel.
    const int planned = stored(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = 'K01'"_s);
    EXPECT_GE(planned, 3) << prompt.texts().join(u" | "_s).toStdString();

    // The first item written off with a worker and material, then saved.
    writeOffFirst(*card, [&](TfrmZapisUdrzby &entry) {
        auto &dm2 = module<core::modules::TDM2>();
        entry.pages()->setCurrentWidget(entry.findChild<QWidget *>(u"TabSheet17"_s));
        activate(entry);
        auto *navigator = entry.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator9"_s);
        auto *grid = entry.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid8"_s);
        ASSERT_TRUE(navigator && grid);
        navigator->button(Button::Insert)->click();
        // Registered inside the write-off's own handler, for the worker picker that opens on top
        // of it.
        whenModalShows([this](QWidget &modal) {
            ASSERT_TRUE(module<core::modules::TDM>().fftPracovnici.locate(u"OsobniCislo"_s, {7}));
            static_cast<QDialog &>(modal).accept();
        });
        entry.allWorkersPage()->SMDBGrid8EditButtonClick(u"OsobniCislo"_s);
        activate(entry);
        core::data::TableDataset &workers = dm2.fftUdrzbyPrac2;
        ASSERT_TRUE(workers.isEditing()) << prompt.texts().join(u'|').toStdString();
        const QModelIndex hours =
            grid->model()->index(workers.recNo(), grid->columnOf(u"Hodiny"_s));
        grid->setCurrentIndex(hours);
        grid->setFocus();
        // F2 opens the cell's editor, which indexWidget() then returns; it would be null had the
        // cell refused editing.
        QTest::keyClick(grid, Qt::Key_F2);
        auto *time = qobject_cast<QDateTimeEdit *>(grid->indexWidget(hours));
        ASSERT_TRUE(time);
        // With the hour section selected, "02" gives two hours, the value the stored Hodiny is
        // compared with.
        time->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(time, u"02"_s);
        QTest::keyClick(time, Qt::Key_Return);
        // Delivers what Return has queued, so that the row is posted before its editing state is
        // checked.
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(workers.isEditing()) << prompt.texts().join(u'|').toStdString();

        // The material row as the material tab's navigator and cells write it.
        core::data::TableDataset &material = dm2.fftUdrzbyMat;
        material.isActive() ? material.refresh() : material.open();
        material.append();
        // Only the code and the quantity are set here, yet the stored row is later counted by
        // IDstroje, so the link to the machine has to be filled in on the way.
        material[u"KodMat"_s] = u"LOZ"_s;
        material[u"Mnozstvi"_s] = 2.0;
        material.post();

        // The duration typed on the main tab, at least the worker's hours.
        entry.pages()->setCurrentIndex(0);
        activate(entry);
        QWidget *duration = nullptr;
        for (auto *edit : entry.findChildren<ui::forms::FieldEditor *>())
            if (edit->field().name() == u"Trvani"_s && edit->isVisibleTo(&entry))
                duration = edit->editor();
        ASSERT_TRUE(duration);
        duration->setFocus();
        // Selecting the old text makes the 3 replace it instead of being added to it; Tab then
        // leaves the editor so the value is taken before OK is clicked.
        QTest::keyClick(duration, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(duration, u"3"_s);
        QTest::keyClick(duration, Qt::Key_Tab);

        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        entry.okButton()->click();
    });
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'K01' AND "
                     "Zapsal IS NOT NULL"_s),
              1)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = 'K01' AND "
                     "OsobniCislo = 7 AND Hodiny = 2"_s),
              1);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = 'K01'"_s), 1);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = 'K01'"_s), planned - 1)
        << "the recorded item left the plan";

    // The register shows the record with its material.
    QAction *item = window->menuAction(u"PrUdrzby"_s);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    auto *records =
        qobject_cast<maintenance::TfrmUdrzby *>(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(records);
    // The detail tabs follow the row the shared table stands on, so the record is located before
    // its material is looked at.
    ASSERT_TRUE(module<core::modules::TDM>().fftUdrzbyAll.locate(u"EvidCisloStroje"_s, {u"K01"_s}));
    records->showTab(u"TabDetail"_s);
    QTabWidget *tabs = records->detailTabs();
    auto *materialTab = tabs->findChild<QWidget *>(u"TabSheet3"_s);
    ASSERT_TRUE(materialTab);
    EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(materialTab)));
    tabs->setCurrentWidget(materialTab);
    auto *materialGrid = materialTab->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid4"_s);
    ASSERT_TRUE(materialGrid);
    EXPECT_EQ(materialGrid->model()->rowCount(), 1);
    records->close();

    // The next item's write-off is cancelled: no record stays, the item does.
    const int records0 = count(u"Udrzby"_s);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes); // an item that is still to come
    writeOffFirst(*card, [&](TfrmZapisUdrzby &entry) {
        // Queued only now, with the dialog open, so this Yes is meant for the question of the
        // cancel and not for the one about the future item.
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        entry.cancelButton()->click();
    });
    EXPECT_EQ(count(u"Udrzby"_s), records0) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = 'K01'"_s), planned - 1);
    // The flag is bound as a parameter, so one SQL text serves each database the test is
    // instantiated for.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = 'K01' AND "
                          "JeZapis = ?"_s,
                          {true})
                  .toInt(),
              0)
        << "the cancelled item is no longer being written";
    card->close();
}

VELMARIS_INSTANTIATE_BACKENDS(MaintenanceRoadTest);

} // namespace
