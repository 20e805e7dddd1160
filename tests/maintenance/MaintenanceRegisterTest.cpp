/*
 * Drives the maintenance register inside the running program window and checks both what its list
 * shows and what its runs leave in the database. A typical test writes rows, opens the register
 * through the menu, acts through its menus, buttons or synthetic events, then compares the visible
 * keys from shown() or single fields from stored(). The register, the list's dataset and the
 * logged-in user are shared state: closing the window only hides it, so later steps in a test meet
 * the same object with whatever was left in it. Questions and modal dialogs must be answered in
 * advance, by a queued answer or a hook set before the action that opens them. Plain TESTs beside
 * the fixture's check the pure rules for moving rights, sorting, row colours and tab rights
 * without a window.
 */
#include "ScreenFixture.h"

#include "ExportedCosts.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmzak/JobScreens.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "maintenance/forms/MaintenanceServiceMenu.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/DetailTabRights.h"
#include "maintenance/register/ListRowColour.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "maintenance/register/QuickPeriods.h"
#include "maintenance/register/RecordMachineMove.h"
#include "maintenance/register/ServiceRuns.h"
#include "core/services/Money.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "reporting/reports/TfrmTisky.h"
#include "reporting/reports/ParamTisk.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/overrides/DesignOverlay.h"
#include "ui/kit/ListSort.h"

#include <QAction>
#include <QTest>
#include <QComboBox>
#include <QDialog>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "PdfText.h"

using namespace Qt::StringLiterals;
using maintenance::TfrmUdrzby;
using Item = maintenance::performed::QuickPeriods::Item;

namespace {

// The performed-maintenance register as a user meets it: records of two
// machines, opened from "Provedené údržby" in the program's wiring on
// 3 January 2025.
class MaintenanceRegisterTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because the inserts below already need its database.
        ScreenTest::SetUp();
        // A skip or a fatal failure inside the base only returns from the base's own function, so
        // it has to be asked for here. Without the check the inserts would run on a fixture that
        // was not fully set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings row is added just when the table is empty. Later tests change settings with
        // a plain UPDATE on Param, which needs a row to be there.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The dates sit on the edges the period filters have to get right: the first and last day
        // of December, the last day of November, and 3 January itself. Three records are repairs
        // and two preventive, spread over both machines, so a filter by kind and a filter by
        // machine give different results.
        record(u"L-01"_s, 1, u"Oprava"_s, QDate(2024, 12, 1));
        record(u"L-01"_s, 2, u"Preventivní"_s, QDate(2024, 12, 31));
        record(u"L-01"_s, 3, u"Oprava"_s, QDate(2025, 1, 3));
        record(u"P-7"_s, 1, u"Oprava"_s, QDate(2024, 12, 15));
        record(u"P-7"_s, 2, u"Preventivní"_s, QDate(2024, 11, 30));
    }

    // Adds one record of kind "K". A record's key is machine, kind and number, and because the
    // kind is the same for all of them, the tests name a record by machine and number alone, as in
    // "L-01/2". The day is stored at midnight.
    void record(const QString &machine, int number, const QString &type, QDate day)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, number},
                   {u"TypUdr"_s, type},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))}});
    }

    // A user who sees the maintenance of L-01 only.
    void logInRestricted(const QString &tabsUdr = {})
    {
        // The number 5 ties the user's rows together, and the type 2 is what a test's Rights row
        // refers to through TYPUIS. A test that wants hidden costs or other role rights adds that
        // Rights row itself.
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 5},
                   {u"JMENOUIS"_s, u"PAVEL"_s},
                   {u"CELEJMENO"_s, u"Pavel"_s},
                   {u"TypUIS"_s, 2}});
        // tabsUdr is the string of detail tab rights, one character per tab. Left out, it is
        // stored as an empty value and no tab is restricted.
        insertRow(u"UisParam"_s,
                  {{u"KodUIS"_s, 5}, {u"StrojeRights"_s, true}, {u"TabsUdr"_s, tabsUdr}});
        // The machine restriction is a piece of filter text kept with the user. The register has
        // to combine it with each filter the user sets, which is what the restricted tests look
        // at.
        insertRow(u"UiStRightFiltry"_s,
                  {{u"KODUIS"_s, 5}, {u"FiltrUdr"_s, u"EvidCisloStroje = 'L-01'"_s}});
        // Both calls name the user by number only, so his rows must already be stored. The data
        // module's copy of the user is taken before the window logs him in with his type.
        module<core::modules::TDM>().copyLoggedUser(5);
        window->login(5, 2);
    }

    // Opens the register the way a user does, by the menu item, and then asks the window host for
    // the same window to get a typed pointer. Gives null when the item does not exist, so callers
    // check the result with ASSERT before using it.
    TfrmUdrzby *openRegister()
    {
        QAction *item = window->menuAction(u"PrUdrzby"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        return qobject_cast<TfrmUdrzby *>(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    }

    // The dataset behind the register's grid, not a copy. Filters, the index and the current
    // record set by the register are seen here, and moving the cursor here moves the register's
    // record too.
    core::data::TableDataset &list() { return module<core::modules::TDM>().fftUdrzbyAll; }

    // One field of a stored record.
    QVariant stored(const QString &machine, int number, const QString &field)
    {
        // A column name cannot be a bound parameter, so it is put into the text through the
        // dialect's quoting, while the key values are bound. The condition leaves the kind out,
        // which is enough because every record inserted into Udrzby by these tests is of kind "K".
        return db().scalar(u"SELECT %1 FROM Udrzby WHERE EvidCisloStroje = ? AND ProfPC = ?"_s.arg(
                               db().dialect().identifier(field)),
                           {machine, number});
    }

    void setStored(const QString &machine, int number, const QString &field, const QVariant &value)
    {
        // Writes straight to the table, past the list's dataset. A test that does this while the
        // register is open has to refresh the list afterwards, as the mass recalculation test
        // does.
        db().exec(u"UPDATE Udrzby SET %1 = ? WHERE EvidCisloStroje = ? AND ProfPC = ?"_s.arg(
                      db().dialect().identifier(field)),
                  {value, machine, number});
    }

    // A run from the list's menu, its service confirmation answered Yes.
    void runFromMenu(TfrmUdrzby &r, const QString &item)
    {
        // The item is looked up before the answer is queued, so a wrong name ends the helper
        // without leaving a Yes behind for some later question. The ASSERT leaves only this
        // helper, and the calling test goes on.
        QAction *action = r.serviceMenu()->item(item);
        ASSERT_TRUE(action) << item.toStdString();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        action->trigger();
    }

    // Lists the keys of the records that pass the current filter, as "machine/number". It walks
    // the dataset itself and so leaves the cursor past the last record: anything about the current
    // record has to be checked before this call, or the record located again after it.
    QStringList shown()
    {
        QStringList rows;
        for (list().first(); !list().eof(); list().next())
            rows.append(list()[u"EvidCisloStroje"_s].asString() + u'/'
                        + list()[u"ProfPC"_s].asString());
        // Sorted by text so that the expected lists hold whatever index the list is ordered by at
        // the moment.
        rows.sort();
        return rows;
    }
};

TEST_P(MaintenanceRegisterTest, TheMenuShowsTheOneRegisterWithEveryRecord)
{
    // The window is first made without the menu. It must exist but stay invisible, and the menu
    // must then show this very object instead of making a second one.
    ASSERT_TRUE(window->shell().screens.create(u"TfrmUdrzby"_s));
    QWidget *made = window->windowHost().openRegister(u"TfrmUdrzby"_s);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->isVisible());

    TfrmUdrzby *r = openRegister();
    ASSERT_EQ(r, made) << "one instance";
    EXPECT_TRUE(r->isVisible());
    EXPECT_FALSE(r->isModal());
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSeznam"_s);
    EXPECT_EQ(shown(),
              (QStringList{u"L-01/1"_s, u"L-01/2"_s, u"L-01/3"_s, u"P-7/1"_s, u"P-7/2"_s}));
    EXPECT_FALSE(r->filter()->lit());
    EXPECT_FALSE(r->findChild<QWidget *>(u"lPravaNaStroje"_s)->isVisible());
    // The module hands out the register through an interface it implements. The cast turns the
    // window pointer into that base's address first, since with several base classes the two
    // addresses can differ although the object is one.
    EXPECT_EQ(&module<core::modules::TDM2>().screens(),
              static_cast<core::modules::tdm2::MaintenanceScreens *>(r));

    r->close();
    // Deferred deletes wait for an event loop. Sending them by hand makes a window that deletes
    // itself on closing go away now, so the next line really tells a kept window from a deleted
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openRegister(), r) << "closing hides; the program keeps it";
    r->close();
}

TEST_P(MaintenanceRegisterTest, QuickPeriodsInJanuaryAndTheKindsLightTheLamp)
{
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    QAction *prior = r->quickMenu()->findChild<QAction *>(u"MinMes"_s);
    ASSERT_TRUE(prior);
    QMenu *month = qobject_cast<QMenu *>(prior->parent());
    ASSERT_TRUE(month);
    // The captions with the month are made when the menu is about to show, and here it is never
    // opened on the screen, so the signal is sent by hand. January is the month worth testing: the
    // prior one is 12/2024, with the year turned back as well.
    Q_EMIT month->aboutToShow();
    EXPECT_EQ(prior->text(), u"12/2024"_s);
    EXPECT_EQ(r->quickMenu()->findChild<QAction *>(u"AktMes"_s)->text(), u"1/2025"_s);

    // The filters run one after another without a reset between them. "Vcera" is 2 January, which
    // has no record, and the repairs that follow it still list three: each quick filter replaces
    // the one before it and is not added to it.
    const struct
    {
        const char *item;
        QStringList rows;
    } cases[] = {
        {"MinMes", {u"L-01/1"_s, u"L-01/2"_s, u"P-7/1"_s}},
        {"AktMes", {u"L-01/3"_s}},
        {"Dnes", {u"L-01/3"_s}},
        {"Vcera", {}},
        {"Opravy", {u"L-01/1"_s, u"L-01/3"_s, u"P-7/1"_s}},
        {"Prevence", {u"L-01/2"_s, u"P-7/2"_s}},
    };
    for (const auto &c : cases) {
        QAction *action = r->quickMenu()->findChild<QAction *>(QString::fromLatin1(c.item));
        ASSERT_TRUE(action) << c.item;
        action->trigger();
        EXPECT_EQ(shown(), c.rows) << c.item;
        // The lamp tells that a filter is set, not that something was found, so it is lit for the
        // empty "Vcera" too.
        EXPECT_TRUE(r->filter()->lit()) << c.item;
    }
    // A click on the lit lamp drops the filter.
    r->filterClicked();
    EXPECT_FALSE(r->filter()->lit());
    EXPECT_EQ(shown().size(), 5);
    r->close();
}

// An administrator's worker chooser lists the records the worker worked on
// (a machine number with an apostrophe bound, not spliced); another filter or
// the lamp replaces it, and the lamp switched off empties the chooser.
TEST_P(MaintenanceRegisterTest, TheWorkerChooserListsTheWorkersRecordsUntilAnotherFilter)
{
    record(u"O'Neil"_s, 1, u"Oprava"_s, QDate(2024, 12, 2));
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Malá"_s}, {u"Jmeno"_s, u"Eva"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8}, {u"Prijmeni"_s, u"Bílý"_s}, {u"Jmeno"_s, u"Jan"_s}});
    // Notes that a worker worked on one record. The row carries the record's full key, and the
    // chooser's filter has to match machine and number as a pair.
    const auto worked = [this](int worker, const QString &machine, int number) {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, number},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"Datum"_s, QDateTime(QDate(2024, 12, 1), QTime(0, 0))}});
    };
    // The numbers are picked so that a filter matching machine and number separately would show.
    // Eva has L-01/2 and O'Neil/1, and loose matching would add L-01/1. Jan has L-01/1, L-01/3 and
    // P-7/2, and loose matching would add L-01/2 and P-7/1.
    worked(7, u"L-01"_s, 2);
    worked(7, u"O'Neil"_s, 1);
    worked(8, u"L-01"_s, 1);
    worked(8, u"P-7"_s, 2); // another worker on the same numbers of other machines
    worked(8, u"L-01"_s, 3);
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    QComboBox *chooser = r->workerChooser();
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isVisible()) << "an administrator's";
    // An item carries the worker's number as its data, so a worker is found without relying on his
    // place in the list.
    const int eva = chooser->findData(7u);
    ASSERT_GE(eva, 0);
    EXPECT_EQ(chooser->itemText(eva), u"Malá Eva"_s);
    EXPECT_EQ(chooser->itemText(0), u"Bílý Jan"_s) << "by surname";
    // Setting the index from code does not emit activated(), which Qt sends just for a user's
    // choice. Both steps are needed: the index so that the chooser shows the worker, the signal so
    // that the register acts on it.
    chooser->setCurrentIndex(eva);
    Q_EMIT chooser->activated(eva);
    EXPECT_EQ(shown(), (QStringList{u"L-01/2"_s, u"O'Neil/1"_s}));
    EXPECT_TRUE(r->filter()->lit());
    EXPECT_EQ(r->filter()->text(), u"[7] Malá Eva"_s);

    // A quick period replaces the worker's filter.
    r->applyQuick(Item::Repairs);
    // L-01/3 is a repair Eva did not work on. Its presence proves that her filter is gone and was
    // not merely narrowed to repairs.
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/3"_s, u"O'Neil/1"_s, u"P-7/1"_s}));
    const int jan = chooser->findData(8u);
    chooser->setCurrentIndex(jan);
    Q_EMIT chooser->activated(jan);
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/3"_s, u"P-7/2"_s}));
    r->filterClicked();
    EXPECT_FALSE(r->filter()->lit());
    // With the lamp off no worker may stay selected, or the chooser would name a filter that no
    // longer applies. All six records are back, the five of the fixture and O'Neil's one.
    EXPECT_EQ(chooser->currentIndex(), -1);
    EXPECT_EQ(shown().size(), 6);
    r->close();

    // Hidden for every other user.
    logInRestricted();
    r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->workerChooser()->isVisible());
    r->close();
}

// Insert on the list starts the run-time designer for an administrator with
// the register's switch on: at the smallest size, kept while designing, and
// its "Visible" item turns the control's override row.
TEST_P(MaintenanceRegisterTest, InsertOnTheListStartsTheDesignerAtTheSmallestSize)
{
    // Two switches are needed, the general one for the designer and the register's own. The
    // fixture's settings row starts with the first one off.
    db().exec(u"UPDATE Param SET FormEditor = ?, feUdrzby = ?"_s, {true, true});
    // The override row starts as visible, so that the change made by the "Visible" item can be
    // read back from the table as false.
    insertRow(u"FormEditor"_s,
              {{u"Lang"_s, 1},
               {u"Form"_s, u"frmUdrzby"_s},
               {u"Index"_s, 1},
               {u"Name"_s, u"LMDButton9"_s},
               {u"Button"_s, u"Karta stroje"_s},
               {u"Visible"_s, true}});
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // The window has to be active and the grid focused before the key is sent, because the key is
    // meant for the list. Waiting for activation keeps the result from depending on how fast the
    // window system reacts.
    const auto pressInsert = [r] {
        r->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(r));
        r->grid()->setFocus();
        QTest::keyClick(r->grid(), Qt::Key_Insert);
    };
    // A size well above the smallest one, so that 916 by 627 after the start is the designer's
    // doing and not the size the window happened to have.
    r->resize(1200, 800);
    r->showTab(u"TabDetail"_s);
    // The designer is started directly here, without the key. It has to refuse by itself while the
    // detail is shown, not merely rely on the list receiving Insert.
    r->designer()->start();
    EXPECT_FALSE(r->designer()->designing()) << "only from the list";
    r->showTab(u"TabSeznam"_s);
    pressInsert();
    ASSERT_TRUE(r->designer()->designing());
    EXPECT_EQ(r->size(), QSize(916, 627));
    r->resize(1100, 700);
    EXPECT_EQ(r->size(), QSize(916, 627)) << "not resized while designing";

    auto *items = r->findChild<ui::forms::VisibilityDesignerMenu *>();
    ASSERT_TRUE(items);
    // The menu is prepared for the control by name, which replaces a right click on the button.
    // The item then turns the override row of that control.
    items->prepare({u"LMDButton9"_s});
    ASSERT_TRUE(items->visibleItem()->isVisible());
    items->visibleItem()->trigger();
    EXPECT_FALSE(db().scalar(u"SELECT Visible FROM FormEditor WHERE Form = 'frmUdrzby' "
                             "AND Name = 'LMDButton9'"_s)
                     .toBool());
    // Ending the overlay ends the hold on the size, and the same resize that was undone while
    // designing now stays.
    r->findChild<ui::overrides::DesignOverlay *>()->setActive(false);
    r->resize(1100, 700);
    EXPECT_EQ(r->size(), QSize(1100, 700));
    r->close();

    // Not for another user.
    logInRestricted();
    r = openRegister();
    ASSERT_TRUE(r);
    r->showTab(u"TabSeznam"_s);
    pressInsert();
    EXPECT_FALSE(r->designer()->designing());
    r->close();
}

// One installation keeps a record's date and start as written for everybody
// but an administrator; elsewhere every user may change them.
TEST_P(MaintenanceRegisterTest, OneInstallationLetsOnlyAnAdministratorChangeTheDateAndStart)
{
    // The rule applies where the installation code in Param equals the code stored under this
    // registry name. The cases below keep the registry value and change Param.AdrKod, which turns
    // the rule on and off.
    registry->setValue(u"MaintenanceRegisterFixedTimesInstallation"_s, u"F1"_s);
    data->modules.context().registry = registry.get(); // the program's, as the login sets it
    // Tells whether one field of the detail can be edited. The register is opened and closed for
    // each question, so that it takes up the current settings and user each time, and the detail
    // tab is shown first because its widgets are built only when that page is asked for.
    const auto editable = [this](const QString &field) {
        TfrmUdrzby *r = openRegister();
        EXPECT_TRUE(r);
        if (!r)
            return false;
        r->showTab(u"TabDetail"_s);
        // The editor is looked for by object name first, and if that finds nothing, the page
        // itself is asked for the editor of the field when it is a FieldForm.
        auto *main = r->detailTabs()->widget(0)->findChild<ui::forms::FieldEditor *>(field);
        if (!main)
            if (auto *form = qobject_cast<ui::forms::FieldForm *>(r->detailTabs()->widget(0)))
                main = form->editor(field);
        EXPECT_TRUE(main) << field.toStdString();
        const bool enabled = main && main->isEnabled();
        r->close();
        return enabled;
    };
    // The order matters. The administrator's case has to come first, because once a restricted
    // user has logged in he stays logged in for the cases after it.
    const struct
    {
        const char *installation;
        bool restricted;
        bool editable;
    } cases[] = {
        {"F1", false, true}, // an administrator
        {"F1", true, false}, // another user of that installation
        {"X9", true, true},  // another installation
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.installation) + (c.restricted ? " user" : " admin"));
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {QString::fromLatin1(c.installation)});
        // The second restricted case finds the user already stored and logged in. Calling the
        // helper again would insert his rows a second time.
        if (c.restricted && count(u"Uis"_s) < 2)
            logInRestricted();
        for (const QString &field : {u"Datum"_s, u"Zacatek"_s})
            EXPECT_EQ(editable(field), c.editable) << field.toStdString();
        // The end of the work is not covered by the rule and stays editable in all three cases, so
        // a form that is disabled as a whole would fail here.
        EXPECT_TRUE(editable(u"Konec"_s));
    }
}

TEST_P(MaintenanceRegisterTest, ARestrictedUserNeverSeesAnotherMachinesRecords)
{
    logInRestricted();
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/2"_s, u"L-01/3"_s}));
    EXPECT_TRUE(r->findChild<QWidget *>(u"lPravaNaStroje"_s)->isVisible());
    // P-7/1 is a repair as well, and P-7/1 also falls into December. Neither quick filter may let
    // it through, since the user's own restriction has to stay joined to whatever filter is
    // chosen.
    r->applyQuick(Item::Repairs);
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/3"_s}));
    r->applyQuick(Item::PriorMonth);
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/2"_s}));
    // The planning's clear (and the write-off gate's) drops only his own filter.
    core::modules::tdmzak::MaintenanceFilterView *view =
        module<core::modules::TDMzak>().maintenanceFilter();
    // The planning module reaches the register through an interface pointer. It must be the open
    // window itself, otherwise the clear below would act on something the user does not see.
    ASSERT_EQ(view, static_cast<core::modules::tdmzak::MaintenanceFilterView *>(r));
    view->clearMaintenanceFilter();
    EXPECT_FALSE(r->filter()->lit());
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/2"_s, u"L-01/3"_s}));

    // A caller's jump to a record outside his rights finds nothing.
    prompt.clear();
    // The key of a jump is machine, kind and number separated by tabs. The record exists, but it
    // lies outside the user's rights, so he is told the same as for a record that does not exist,
    // and his list keeps its three rows.
    window->shell().screens.open(u"TfrmUdrzby"_s, u"P-7\tK\t1"_s);
    EXPECT_EQ(shown().size(), 3);
    EXPECT_TRUE(prompt.texts().contains(u"Záznam údržby nenalezen!"_s))
        << prompt.texts().join(u'|').toStdString();
    r->close();
}

TEST_P(MaintenanceRegisterTest, ListsLeftUnfilteredByOtherScreensGetTheRightsBack)
{
    logInRestricted();
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    const QStringList own{u"L-01/1"_s, u"L-01/2"_s, u"L-01/3"_s};
    ASSERT_EQ(shown(), own);
    // The write-off gate and the job planning switch the list's filtering
    // off and tell the register, lamp off or on.
    for (const bool lit : {false, true}) {
        SCOPED_TRACE(lit);
        if (lit)
            r->applyQuick(Item::Repairs);
        // With filtering switched off the dataset would give all five records, P-7's included. The
        // call that follows is the moment at which the register has to put the rights back.
        list().setFiltered(false);
        module<core::modules::TDMzak>().maintenanceFilter()->clearMaintenanceFilter();
        EXPECT_EQ(shown(), own);
        EXPECT_FALSE(r->filter()->lit());
    }
    // Any other screen: the register takes its rights back when it is active
    // again, on the same record.
    list().setFiltered(false);
    // The list is placed on a known record while it is unfiltered, so the check after the
    // activation can tell whether filtering again lost the user's place.
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 2}));
    // The register is activated from another window, because activating a window that is already
    // active causes no change and would not trigger anything.
    QApplication::setActiveWindow(window.get());
    QApplication::setActiveWindow(r);
    QCoreApplication::processEvents();
    ASSERT_TRUE(r->isActiveWindow());
    EXPECT_TRUE(list().isFiltered());
    // Read before shown() is called, since that walk moves the cursor away.
    EXPECT_EQ(list()[u"ProfPC"_s].asInt(), 2);
    EXPECT_EQ(shown(), own);
    r->close();
}

TEST_P(MaintenanceRegisterTest, PageDownAndUpMoveTheRecordFromTheDetail)
{
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    list().first();
    r->tabs()->setCurrentWidget(r->page(u"TabDetail"_s));
    // A text field on the main tab gets the key, not the window. That is where the user's focus is
    // while he reads a record.
    QWidget *field = r->detailTabs()->widget(0)->findChild<QLineEdit *>();
    ASSERT_TRUE(field);
    QApplication::setActiveWindow(r);
    field->setFocus();
    QCoreApplication::processEvents();
    const auto press = [&](Qt::Key key) {
        // An event that is not accepted travels from the field up through its parents, so more
        // than one level might react to the same key. The record number has to change by exactly
        // one.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    };
    const int first = list().recNo();
    press(Qt::Key_PageDown);
    EXPECT_EQ(list().recNo(), first + 1) << "one record, however the key travels";
    press(Qt::Key_PageUp);
    EXPECT_EQ(list().recNo(), first);
    r->close();
}

TEST_P(MaintenanceRegisterTest, TheBarFindsCountsAndReadsTheListAgain)
{
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    list().first();
    // "Najít" asks for a text and stands on the first record holding it.
    prompt.queueInput(u"p-7"_s);
    prompt.queueInput(std::nullopt);
    ASSERT_TRUE(r->findButton());
    r->findButton()->click();
    EXPECT_EQ(list()[u"EvidCisloStroje"_s].asString(), u"P-7"_s);

    // The record count is told on a click, the list's reading on a double click.
    auto *count = r->findChild<QLabel *>(u"lVet"_s);
    ASSERT_TRUE(count);
    // The events are sent to the label directly, so the test needs no real mouse position. A
    // release is enough for the count.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(count, &release);
    EXPECT_EQ(count->text(), u"( 5 )"_s);
    // Earlier messages are dropped so that the single message expected below can only come from
    // the double click.
    prompt.clear();
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(r->countLabel(), &twice);
    ASSERT_EQ(prompt.texts().size(), 1);
    // Only the start and the end of the message are compared, as the time between them differs
    // from run to run.
    EXPECT_TRUE(prompt.lastText().startsWith(u"DM.fftUdrzbyAll Refresh "_s))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().endsWith(u" s"_s));
    r->close();
}

TEST_P(MaintenanceRegisterTest, ALockedRecordsMainTabCannotBeChanged)
{
    setStored(u"L-01"_s, 1, u"Zamek"_s, true);
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // The detail's widgets are built when its page is first asked for.
    QWidget *lock = r->page(u"TabDetail"_s)->findChild<QWidget *>(u"dbZamek"_s);
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->isEnabled()) << "a click on the lock box changes the lock";
    // Record 1 is locked and record 2 is not, in this order, so the tab has to be closed and then
    // opened again as the current record changes. A state set once on opening would fail the
    // second step.
    for (const auto &[number, locked] : {std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, number}));
        EXPECT_EQ(r->detailTabs()->isTabEnabled(0), !locked);
        EXPECT_EQ(r->detailTabs()->widget(0)->isEnabled(), !locked);
    }
    r->close();
}

TEST_P(MaintenanceRegisterTest, ACallersJumpStandsOnTheRecordAndShowsItsDetail)
{
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    r->applyQuick(Item::Repairs);
    ASSERT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/3"_s, u"P-7/1"_s}));
    // The personal plan's jump: the repairs filter hides it, so it goes.
    window->shell().screens.open(u"TfrmUdrzby"_s, u"P-7\tK\t2"_s);
    EXPECT_FALSE(r->filter()->lit());
    EXPECT_EQ(list()[u"EvidCisloStroje"_s].asString(), u"P-7"_s);
    EXPECT_EQ(list()[u"ProfPC"_s].asInt(), 2);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabDetail"_s);
    r->close();
}

TEST_P(MaintenanceRegisterTest, TheTabRightsDisableAndMarkTheMainTab)
{
    // The first character belongs to the main tab, and "1" means that it may be seen but not used:
    // the tab stays in place, disabled and with a red caption. "2" would mean hidden for the other
    // tabs.
    logInRestricted(u"1212"_s);
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    const int main = 0;
    EXPECT_EQ(r->detailTabs()->widget(main)->objectName(), u"TabSheet1"_s);
    EXPECT_FALSE(r->detailTabs()->isTabEnabled(main));
    EXPECT_EQ(r->detailTabs()->tabBar()->tabTextColor(main), QColor(Qt::red));
    r->close();
}

// UisParam.TabsUdr gives the detail tabs' rights by position, and stored
// layouts and the caption overrides find them by name.
TEST_P(MaintenanceRegisterTest, TheDetailTabsKeepTheOrderOfTheTabRightsAndTheirStoredNames)
{
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // The place in this table is the place of the character in the rights string. Moving or
    // inserting a tab would shift the rights of every tab behind it for all stored users: with
    // "1212", for example, the second and fourth tabs are the hidden ones, now "Profese/Prac" and
    // "Materiál".
    const std::pair<QString, QString> tabs[] = {
        {u"TabSheet1"_s, u"Hlavní"_s},      {u"TabSheet2"_s, u"Profese/Prac"_s},
        {u"TabSheet20"_s, u"Pracovníci"_s}, {u"TabSheet3"_s, u"Materiál"_s},
        {u"TabSheet8"_s, u"Dokumenty"_s},   {u"TabSheet9"_s, u"Externí faktury"_s},
        {u"TabSheet13"_s, u"Úkony"_s},      {u"TabSheet18"_s, u"Partner"_s},
        {u"TabSheet10"_s, u"EWO"_s},        {u"tabPMcard"_s, u"PM karta"_s},
    };
    // Asserted before the loop, which uses the same position for the tabs and for the table and
    // would otherwise read past the table's end.
    ASSERT_EQ(r->detailTabs()->count(), int(std::size(tabs)));
    for (int at = 0; at < r->detailTabs()->count(); ++at) {
        EXPECT_EQ(r->detailTabs()->widget(at)->objectName(), tabs[at].first) << at;
        EXPECT_EQ(r->detailTabs()->tabText(at), tabs[at].second) << at;
    }
    r->close();
}

TEST_P(MaintenanceRegisterTest, TitleClicksOrderTheListAndTheCaptionTellsTheFilter)
{
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // Acts as a click on the title of the given column and returns the name of the index the list
    // uses afterwards. The column is looked up by field, as its position can change with the
    // layout.
    const auto click = [&](const QString &field) {
        Q_EMIT r->grid()->titleClicked(r->grid()->columns().indexOfField(field));
        return list().indexName();
    };
    EXPECT_EQ(click(u"Datum"_s), u"byDatumAsc"_s) << "an unsorted column starts ascending";
    EXPECT_EQ(click(u"Datum"_s), u"byDatumDes"_s);
    list().first();
    EXPECT_EQ(list()[u"ProfPC"_s].asInt(), 3) << "the newest first";
    // This column has a single index without a direction, so the second click leaves it as it is,
    // where "Datum" turned from ascending to descending.
    EXPECT_EQ(click(u"DatumZapisu"_s), u"byDatumZapisu"_s);
    EXPECT_EQ(click(u"DatumZapisu"_s), u"byDatumZapisu"_s);
    // A click on a column without an index must not lose the order: the list stays on the index of
    // the previous click.
    EXPECT_EQ(click(u"Popis40"_s), u"byDatumZapisu"_s) << "a column that does not sort";

    r->applyQuick(Item::Repairs);
    prompt.clear();
    QWidget *caption = r->findChild<QWidget *>(u"LMDDockLabel1"_s);
    ASSERT_TRUE(caption);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caption, &twice);
    // The whole message list is compared, so the caption may tell the filter once and nothing
    // else.
    EXPECT_EQ(prompt.texts(), QStringList{list().filterText()});
    EXPECT_TRUE(list().filterText().contains(u"Oprava"_s));
    r->close();
}

TEST_P(MaintenanceRegisterTest, TheJumpsOpenTheKindAndTheMachineOfTheRecord)
{
    // Both machines are stored so that the jump has to choose. Standing on P-7/1, it must open P-7
    // and not simply the first machine.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Stroj L-01"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"P-7"_s}, {u"Nazev"_s, u"Stroj P-7"_s}});
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 1}));

    // No kind "K" in the kinds: said, and the kinds register opens all the same.
    QString shownKinds;
    // The hook has to be in place before the click, because the click does not return while a
    // modal window is open.
    whenModalShows([&](QWidget &kinds) { shownKinds = kinds.objectName(); });
    r->findChild<QPushButton *>(u"LMDButton8"_s)->click();
    EXPECT_EQ(shownKinds, u"TfrmStupneUdrzby"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Druh údržby nenalezen!"_s));

    r->findChild<QPushButton *>(u"LMDButton9"_s)->click();
    // Asks the host for the machines window the button has opened. The visibility check that
    // follows is what proves the jump showed it, since for the maintenance register the same
    // request returns a window without showing it.
    auto *card = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->tabs()->currentWidget()->objectName(), u"TabSheet4"_s);
    EXPECT_EQ(module<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString(), u"P-7"_s);
    card->close();
    r->close();
}

TEST_P(MaintenanceRegisterTest, HiddenCostsNeverShowInTheList)
{
    logInRestricted();
    // The role's row is found by the type 2 the user logged in with. It lets him into the
    // maintenance and hides the costs from him.
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniUdrzba"_s, true}, {u"SkrytNaklady"_s, true}});
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    const QStringList costs = {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
                               u"ProstojNaklady"_s, u"CelkNakladyCalc"_s};
    // Collects the cost fields among the columns that are visible now. It is read again after each
    // way in which a layout could bring such a column back.
    const auto shownCosts = [&] {
        QStringList shownFields;
        for (int at = 0; at < r->grid()->columns().count(); ++at)
            if (r->grid()->columns()[at].visible
                && costs.contains(r->grid()->columns()[at].fieldName))
                shownFields.append(r->grid()->columns()[at].fieldName);
        return shownFields;
    };
    EXPECT_TRUE(shownCosts().isEmpty());
    // A layout that shows a cost column, as the user's stored one might.
    const int at = r->grid()->columns().indexOfField(u"IntNaklady"_s);
    // The grid may leave the cost column out altogether or keep it hidden. Only in the second case
    // is there something to switch on.
    if (at >= 0) {
        r->grid()->columns()[at].visible = true;
        r->grid()->applyLayout();
    }
    r->close();
    // Closing and opening shows the same window, so the changed layout is still in it. The costs
    // have to be hidden again on each opening, not just when the window is made.
    EXPECT_EQ(openRegister(), r);
    EXPECT_TRUE(shownCosts().isEmpty());

    // The column editor of the list's menu, where he ticks a cost column.
    ui::forms::GridPopupMenu *popup = r->grid()->popupMenu();
    ASSERT_TRUE(popup && popup->gridEditor);
    // Inside the column editor the user can tick any column. The hook makes that change and closes
    // the editor, and the register has to hide the costs after the editor is done.
    whenModalShows([&](QWidget &editor) {
        const int cost = r->grid()->columns().indexOfField(u"MatNaklady"_s);
        if (cost >= 0) {
            r->grid()->columns()[cost].visible = true;
            r->grid()->applyLayout();
        }
        editor.close();
    });
    popup->gridEditor->trigger();
    EXPECT_TRUE(shownCosts().isEmpty());
    r->close();
}

// Who may move a repair from the register's menu.
TEST(RecordMachineMoveRights, HeadsMoveAnyRepairOthersOnlyTheirOwnUnlessReadOnly)
{
    using maintenance::performed::RecordMachineMove;
    struct Case
    {
        int role;
        const char *writtenBy;
        bool readOnly;
        bool may;
    };
    // Roles 1 and 2 may move a repair written by "JINY", role 1 even with the read-only flag. Role
    // 3 may move just his own, and "pavel" counts as "Pavel" because the case of the letters does
    // not matter. Role 4 is refused his own repair because of the read-only flag.
    for (const Case c :
         {Case{1, "JINY", true, true}, Case{2, "JINY", false, true}, Case{3, "jiny", false, false},
          Case{3, "pavel", false, true}, Case{4, "PAVEL", true, false}}) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(RecordMachineMove::mayMove(c.role, QString::fromUtf8(c.writtenBy), u"Pavel"_s,
                                             c.readOnly),
                  c.may);
    }
}

// "Přesunout aktuální opravu na jiný stroj" on a repair of L-01: the picker's
// machine P-7 takes it with the next number of its kind there.
TEST_P(MaintenanceRegisterTest, ARepairMovesToTheMachinePickedFromTheListsMenu)
{
    // The machine's name differs from "Stroj P-7" in the records on purpose. A moved record named
    // "Pila" has therefore taken its name from the machines table.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"P-7"_s}, {u"Nazev"_s, u"Pila"_s}});
    // A profession row hanging on the repair by its key. It has to go along to the new machine and
    // number, or it would be left pointing at a record that no longer exists under that key.
    insertRow(u"UdrzbyProfs"_s,
              {{u"IDstroje"_s, u"L-01"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 3},
               {u"KodProfs"_s, u"EL"_s}});
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    ui::forms::GridPopupMenu *popup = r->grid()->popupMenu();
    ASSERT_TRUE(popup);
    // An action can be shown in a menu without being its child, so when the search among the
    // children fails, the menu's own list of actions is gone through.
    auto *move = popup->findChild<QAction *>(u"Menu1"_s);
    if (!move)
        for (QAction *action : popup->actions())
            if (action->objectName() == u"Menu1"_s)
                move = action;
    ASSERT_TRUE(move);
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 2}));
    // The item's visibility is worked out for the current record when the menu is about to show.
    // The signal is therefore sent again after each change of record.
    Q_EMIT popup->aboutToShow();
    EXPECT_FALSE(move->isVisible()) << "a preventive record is no repair";
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 3}));
    Q_EMIT popup->aboutToShow();
    ASSERT_TRUE(move->isVisible() && move->isEnabled());
    // Chooses the machine in the picker by moving its dataset to P-7 and accepting the dialog. The
    // hook is set before the action starts, as the picker blocks until it is closed.
    whenModalShows([this](QWidget &modal) {
        EXPECT_EQ(modal.windowTitle(), u"Výběr stroje"_s);
        ASSERT_TRUE(
            module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {u"P-7"_s}));
        qobject_cast<QDialog *>(&modal)->accept();
    });
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    move->trigger();
    EXPECT_EQ(prompt.lastText(), u"OK"_s) << prompt.texts().join(u" | "_s).toStdString();
    // P-7 already has records 1 and 2 of kind "K", so the moved repair becomes number 3 there.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'P-7' "
                          "AND ProfPC = 3 AND NazevStroje = 'Pila'"_s)
                  .toInt(),
              1)
        << "P-7's records of the kind go up to 2";
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE IDstroje = 'P-7' AND "
                          "ProfPC = 3"_s)
                  .toInt(),
              1);
    EXPECT_EQ(list()[u"EvidCisloStroje"_s].asString(), u"P-7"_s) << "the list on the moved record";
    r->close();
}

TEST_P(MaintenanceRegisterTest, ThePrintDialogsRouteFiltersTheListByItsPeriod)
{
    reporting::ParamTisk &dialog = prints->frmParamTisk();
    // The button leads to the register's list, so it can be offered only once the register exists.
    EXPECT_FALSE(dialog.isAvailable(u"btnUdrzby"_s)) << "no register yet";
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(dialog.isAvailable(u"btnUdrzby"_s));
    dialog.showButton(u"btnUdrzby"_s);
    dialog.rgVyberObdobiChange(1);
    dialog.setDatumOD(QDateTime(QDate(2024, 12, 1), QTime(0, 0)));
    // The end carries a time late in the day, so the record of 31 December belongs to the period.
    // P-7/2 of 30 November and L-01/3 of January stay out.
    dialog.setDatumDO(QDateTime(QDate(2024, 12, 31), QTime(23, 59)));
    ASSERT_TRUE(dialog.click(u"btnUdrzby"_s));
    EXPECT_EQ(shown(), (QStringList{u"L-01/1"_s, u"L-01/2"_s, u"P-7/1"_s}));
    r->close();
}

TEST_P(MaintenanceRegisterTest, ACostCentreBackFillReachesEveryListedRecordOnce)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"L-01"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"NaklStredisko"_s, u"NS2"_s},
               {u"Riziko"_s, u"B"_s}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"P-7"_s},
               {u"Nazev"_s, u"Pila"_s},
               {u"NaklStredisko"_s, u"NS2"_s},
               {u"Riziko"_s, u"C"_s}});
    // The job number is put together from the prefix in Param, an "R" when the record's TypOpr2 is
    // "R", and the ABRA_ID of the new cost centre. L-01/1 thus gets "Z" + "R" + "77" = "ZR77", and
    // the others on known machines get "Z77".
    insertRow(u"NaklStrediska"_s,
              {{u"Kod"_s, u"NS2"_s}, {u"Nazev"_s, u"Dílna"_s}, {u"ABRA_ID"_s, u"77"_s}});
    db().exec(u"UPDATE Param SET PevnePredcisliZakUdrzby = ?"_s, {u"Z"_s});
    // Every record starts in the old centre. X-9 is added only afterwards, so it needs a write of
    // its own a few lines below.
    db().exec(u"UPDATE Udrzby SET NaklStredisko = ?"_s, {u"NS1"_s});
    setStored(u"L-01"_s, 1, u"TypOpr2"_s, u"R"_s);
    // A record of a machine that is gone keeps its data.
    record(u"X-9"_s, 1, u"Oprava"_s, QDate(2024, 12, 2));
    setStored(u"X-9"_s, 1, u"NaklStredisko"_s, u"NS1"_s);
    // A worker's row under L-01/1 with the old centre, to show that the run changes the rows
    // belonging to the record as well as the record.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"L-01"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 1},
               {u"OsobniCislo"_s, 12},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"NaklStredisko"_s, u"NS1"_s}});

    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // The filter asks for the very value the run changes. Each written record stops matching it,
    // so a run stepping through the list while it shrinks could skip the next record. All six have
    // to be handled regardless.
    r->filter()->applyText(u"NaklStredisko = 'NS1'"_s);
    ASSERT_EQ(shown().size(), 6);
    // "Typ stroje (1..4)" is ticked from the start; the cost centre and risk added.
    for (const QString &name : {u"NS"_s, u"Riziko"_s})
        r->serviceMenu()->item(name)->setChecked(true);
    runFromMenu(*r, u"SPUSTITprozakrtnut1"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Hotovo"_s)) << prompt.texts().join(u'|').toStdString();

    const struct
    {
        const char *machine;
        int number;
        const char *centre;
        const char *job;
        const char *risk;
    } cases[] = {
        {"L-01", 1, "NS2", "ZR77", "B"}, {"L-01", 2, "NS2", "Z77", "B"},
        {"L-01", 3, "NS2", "Z77", "B"},  {"P-7", 1, "NS2", "Z77", "C"},
        {"P-7", 2, "NS2", "Z77", "C"},   {"X-9", 1, "NS1", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        const QString machine = QString::fromLatin1(c.machine);
        SCOPED_TRACE(machine.toStdString() + "/" + std::to_string(c.number));
        EXPECT_EQ(stored(machine, c.number, u"NaklStredisko"_s).toString(),
                  QString::fromLatin1(c.centre));
        // For X-9 the expected text is a null pointer, which becomes an empty string. It equals
        // the text of a database null, so the check says that no job number and no risk were
        // written.
        EXPECT_EQ(stored(machine, c.number, u"CisZak"_s).toString(), QString::fromLatin1(c.job));
        EXPECT_EQ(stored(machine, c.number, u"RizikoS"_s).toString(), QString::fromLatin1(c.risk));
    }
    EXPECT_EQ(db().scalar(u"SELECT NaklStredisko FROM UdrzbyPrac WHERE IDstroje = 'L-01'"_s),
              u"NS2"_s);
    // Five records now belong to NS2 and no longer match the filter. X-9 has no machine row to
    // take a centre from, keeps NS1 and remains alone in the list.
    EXPECT_EQ(shown(), QStringList{u"X-9/1"_s}) << "the list read again under its filter";
    // The list was read again, so an earlier count would no longer be true, and the label goes
    // back to a question mark.
    EXPECT_EQ(r->findChild<QLabel *>(u"lVet"_s)->text(), u"( ? )"_s);
    r->close();
}

TEST_P(MaintenanceRegisterTest, AStoppedBackFillLeavesEveryRecordAsItWas)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
    // More records than one statement writes, so the stop comes after a write.
    for (int number = 10; number < 520; ++number)
        record(u"L-01"_s, number, u"Oprava"_s, QDate(2024, 10, 1));
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // The run asks the callback whether to stop. The first answer is no and each later one yes, so
    // the run gets some work done before it is stopped.
    int asked = 0;
    const maintenance::performed::RunOutcome outcome =
        maintenance::performed::ServiceRuns(module<core::modules::TDM>())
            .fillFromMachines({maintenance::performed::ServiceRuns::MachineData::Name},
                              {.stopped = [&] { return ++asked > 1; }});
    EXPECT_TRUE(outcome.stopped);
    EXPECT_GT(asked, 1);
    // The new name must be on no record at all. Finding some would mean that the part written
    // before the stop had been kept instead of being taken back.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE NazevStroje = 'Lis'"_s).toInt(), 0);
    r->close();
}

TEST_P(MaintenanceRegisterTest, DurationsFollowTheTimesAndTheDowntimeTheDuration)
{
    using core::services::Money;
    const QDate day(2024, 12, 1);
    // Record 1 runs past midnight, from 22:00 to 2:00 on the next day, which is 4 hours. Record 2
    // has no end day and is taken to end on its own day: 8:00 to 10:30 is 2.5. Record 3 lasts 20
    // minutes, 0.333 of an hour, rounded to 0.33. Record 4 has no start, so nothing can be worked
    // out and its 1.5 stays.
    const struct
    {
        int number;
        QVariant endDay;
        QVariant start;
        QVariant end;
        double before;
        double expected;
    } cases[] = {
        {1, QDateTime(day.addDays(1), QTime(0, 0)), QTime(22, 0), QTime(2, 0), 0, 4.0},
        {2, QVariant(), QTime(8, 0), QTime(10, 30), 0, 2.5},
        {3, QDateTime(day, QTime(0, 0)), QTime(7, 0), QTime(7, 20), 0, 0.33},
        {4, QVariant(), QVariant(), QTime(9, 0), 1.5, 1.5},
    };
    for (const auto &c : cases) {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"D-1"_s},
                   {u"NazevStroje"_s, u"Stroj"_s},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, c.number},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"Trvani"_s, c.before},
                   {u"CenaProstoje"_s, Money::fromWhole(100).toSqlValue()}});
        setStored(u"D-1"_s, c.number, u"DatKonec"_s, c.endDay);
        setStored(u"D-1"_s, c.number, u"Zacatek"_s, c.start);
        setStored(u"D-1"_s, c.number, u"Konec"_s, c.end);
    }
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // Limits the run to the records of D-1, so that the fixture's own records can show that those
    // outside the list are not touched.
    r->filter()->applyText(u"EvidCisloStroje = 'D-1'"_s);
    // Both steps are ticked: one works out the duration from the times, the other takes the
    // downtime over from the duration. The downtime is expected to equal the new duration, so the
    // order of the two matters.
    for (const QString &name : {u"Proc1"_s, u"Proc2"_s})
        r->serviceMenu()->item(name)->setChecked(true);
    runFromMenu(*r, u"SPUSTITprozakrtnut2"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_DOUBLE_EQ(stored(u"D-1"_s, c.number, u"Trvani"_s).toDouble(), c.expected);
        EXPECT_DOUBLE_EQ(stored(u"D-1"_s, c.number, u"Prostoj"_s).toDouble(), c.expected);
        // The minutes come from the rounded hours, not from the times. For record 3 that is 0.33 ×
        // 60 = 19.8, so 20 minutes, and its cost at 100 an hour is 33.
        EXPECT_EQ(stored(u"D-1"_s, c.number, u"ProstojMin"_s).toLongLong(),
                  qint64(std::nearbyint(c.expected * 60)));
        EXPECT_EQ(Money::fromSqlValue(stored(u"D-1"_s, c.number, u"ProstojNaklady"_s)),
                  Money::product(c.expected, Money::fromWhole(100)));
    }
    EXPECT_TRUE(stored(u"L-01"_s, 1, u"Prostoj"_s).isNull()) << "outside the list";
    r->close();
}

TEST_P(MaintenanceRegisterTest, TheMassCostRecalculationSkipsLockedRecordsAndSaysHowMany)
{
    using core::services::Money;
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"L-01"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"CenaProstoje"_s, Money::fromWhole(100).toSqlValue()}});
    setStored(u"L-01"_s, 1, u"Prostoj"_s, 2.0);
    setStored(u"L-01"_s, 1, u"Zamek"_s, true);
    setStored(u"L-01"_s, 2, u"Prostoj"_s, 1.5);
    setStored(u"L-01"_s, 3, u"Prostoj"_s, 0.5);
    // The downtime cost is set to a real zero, because the filter below compares it with 0 and a
    // null would not count as equal.
    for (int number : {1, 2, 3})
        setStored(u"L-01"_s, number, u"ProstojNaklady"_s, Money().toSqlValue());
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // Each saved record leaves the list, which is filtered by the costs.
    r->filter()->applyText(u"EvidCisloStroje = 'L-01' AND ProstojNaklady = 0"_s);
    ASSERT_EQ(shown().size(), 3);
    // The price of 100 is the machine's and is written to the records too. Record 2 has 1.5 hours
    // and comes to 150, record 3 has 0.5 and comes to 50. Both then drop out of the filter while
    // the run is still going, and neither may be missed for it.
    runFromMenu(*r, u"Hromadnpepoetnklad1"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Hotovo\nPřeskočeno zamčených údržeb: 1"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(Money::fromSqlValue(stored(u"L-01"_s, 2, u"ProstojNaklady"_s)),
              Money::fromWhole(150));
    EXPECT_EQ(Money::fromSqlValue(stored(u"L-01"_s, 2, u"CenaProstoje"_s)), Money::fromWhole(100));
    EXPECT_EQ(Money::fromSqlValue(stored(u"L-01"_s, 3, u"ProstojNaklady"_s)), Money::fromWhole(50));
    // The locked record would cost 200 for its 2 hours, but it keeps its zero and so still matches
    // the filter.
    EXPECT_EQ(shown(), QStringList{u"L-01/1"_s}) << "only the locked record is left";
    EXPECT_EQ(Money::fromSqlValue(stored(u"L-01"_s, 1, u"ProstojNaklady"_s)), Money())
        << "a locked record keeps its costs";
    r->close();
}

// Every listed record with workers, professions, material and invoice rows,
// recalculated by the menu's run, comes out as the record's own rules make it
// one record at a time: the totals to the last digit, the professions' hours,
// minutes, worker counts and days, the edit stamps, and a record whose
// material no amount can hold left to the rules, which refuse it.
TEST_P(MaintenanceRegisterTest, TheMassCostRecalculationWritesWhatTheRecordsOwnRulesWrite)
{
    using core::services::Money;
    // Amounts are given as decimal text, so that a value such as 100.3333 reaches the database
    // exactly and not by way of a floating-point number.
    const auto money = [](const char *text) {
        return Money::fromString(QString::fromLatin1(text)).toSqlValue();
    };
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"L-01"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"CenaProstoje"_s, money("100.3333")}});
    insertRow(
        u"Stroje"_s,
        {{u"EvidCislo"_s, u"P-7"_s}, {u"Nazev"_s, u"Pec"_s}, {u"CenaProstoje"_s, money("75")}});
    // These are the workers' own hourly rates. They are used where the rate on a work row is not
    // above zero, as with the "0" and "-5" below.
    for (const auto &[number, rate] : {std::pair{10, "200.1234"}, {11, "150"}, {12, "99.99"}})
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, number},
                   {u"Prijmeni"_s, u"P%1"_s.arg(number)},
                   {u"Jmeno"_s, u"J%1"_s.arg(number)},
                   {u"HodSazba"_s, money(rate)}});
    // The prices in the material list. They count instead of the 11 that each material row
    // carries, and "s3" on a row still finds "S3" here.
    for (const auto &[code, price] :
         {std::pair{"S1", "12.3456"}, {"S2", "5"}, {"S3", "0.0001"}, {"ZLATO", "1000000"}})
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, QString::fromLatin1(code)},
                   {u"NazevMat"_s, QString::fromLatin1(code)},
                   {u"Cena"_s, money(price)}});
    // Completes a detail row with the key of its record. The map is taken by value, so the
    // caller's own is not changed.
    const auto row = [](const QString &machine, int number, QVariantMap more) {
        more.insert(u"IDstroje"_s, machine);
        more.insert(u"IDprof"_s, u"K"_s);
        more.insert(u"ProfPC"_s, number);
        return more;
    };
    const QDateTime day(QDate(2024, 12, 1), QTime(0, 0));
    const auto worker = [&](const QString &machine, int number, const QString &profession, int who,
                            QTime from, QTime to, double hours, const char *rate,
                            const QString &surcharge = {}) {
        insertRow(u"UdrzbyPrac"_s,
                  row(machine, number,
                      {{u"KodProfs"_s, profession},
                       {u"OsobniCislo"_s, who},
                       {u"Datum"_s, day},
                       {u"CasOd"_s, from},
                       {u"CasDo"_s, to},
                       {u"Hodiny"_s, hours},
                       {u"HodSazba"_s, money(rate)},
                       {u"Pripl"_s, surcharge.isEmpty() ? QVariant() : QVariant(surcharge)}}));
    };
    // The hours and the worker count are wrong from the start. The recalculation has to replace
    // them, so a profession it passed over would keep its 99 and 9.
    const auto profession = [&](const QString &machine, int number, const QString &code) {
        insertRow(
            u"UdrzbyProfs"_s,
            row(machine, number, {{u"KodProfs"_s, code}, {u"Hodiny"_s, 99}, {u"PocPrac"_s, 9}}));
    };
    const auto material = [&](const QString &machine, int number, const QString &code,
                              const QString &module, double quantity) {
        insertRow(u"UdrzbyMat"_s,
                  row(machine, number,
                      {{u"KodMat"_s, code},
                       {u"KodModul"_s, module},
                       {u"Mnozstvi"_s, quantity},
                       {u"CenaMJ"_s, money("11")}}));
    };
    const auto invoice = [&](const QString &machine, int number, const QString &icf,
                             const char *amount) {
        insertRow(
            u"FEXTNR"_s,
            row(machine, number, {{u"ICF"_s, icf}, {u"Por"_s, 1}, {u"Castka"_s, money(amount)}}));
    };
    // L-01/1: everything, with ties to even and a profession in other case.
    for (const QString &code : {u"EL"_s, u"ZAM"_s, u"SVAR"_s})
        profession(u"L-01"_s, 1, code);
    // Seven work rows that differ in one respect each: overlapping times, a row's own rate, zero
    // hours, a negative rate, a profession in small letters with a surcharge, a profession the
    // record does not have, and a second row for the same worker.
    worker(u"L-01"_s, 1, u"EL"_s, 10, QTime(7, 0), QTime(11, 0), 4, "0");
    worker(u"L-01"_s, 1, u"EL"_s, 11, QTime(8, 0), QTime(12, 0), 4, "180.5556");
    worker(u"L-01"_s, 1, u"EL"_s, 12, QTime(5, 0), QTime(6, 0), 0, "0");
    worker(u"L-01"_s, 1, u"ZAM"_s, 12, QTime(13, 0), QTime(14, 0), 1.1, "-5");
    worker(u"L-01"_s, 1, u"zam"_s, 10, QTime(22, 0), QTime(0, 0), 2.2, "0", u"SO"_s);
    worker(u"L-01"_s, 1, u"XX"_s, 11, QTime(15, 0), QTime(17, 30), 2.5, "0");
    worker(u"L-01"_s, 1, u"EL"_s, 11, QTime(16, 0), QTime(18, 0), 0.1, "0");
    material(u"L-01"_s, 1, u"S1"_s, u""_s, 2.5);
    material(u"L-01"_s, 1, u"S2"_s, u""_s, 0.333);
    material(u"L-01"_s, 1, u"S3"_s, u"A"_s, 0.5);
    material(u"L-01"_s, 1, u"s3"_s, u"B"_s, 0.5);
    invoice(u"L-01"_s, 1, u"F1"_s, "1000.5");
    invoice(u"L-01"_s, 1, u"F2"_s, "250.25");
    // L-01/2: workers without professions, no invoice rows (keeps its amount).
    worker(u"L-01"_s, 2, u"EL"_s, 12, QTime(9, 0), QTime(10, 0), 1, "0");
    material(u"L-01"_s, 2, u"NIC"_s, u""_s, 3);
    // L-01/3: material no amount can hold.
    material(u"L-01"_s, 3, u"ZLATO"_s, u""_s, 1e12);
    // P-7/1: one profession, one worker; P-7/2 nothing at all.
    profession(u"P-7"_s, 1, u"EL"_s);
    worker(u"P-7"_s, 1, u"EL"_s, 10, QTime(6, 0), QTime(6, 20), 0.3333, "0");
    invoice(u"P-7"_s, 1, u"F3"_s, "0.0001");
    // The hours of downtime belong to the keys in the next line by position, so the two lists have
    // to stay in the same order and of the same length.
    const double downtime[] = {2.5, 0.333, 1, 1.25, 0};
    const QStringList keys{u"L-01/1"_s, u"L-01/2"_s, u"L-01/3"_s, u"P-7/1"_s, u"P-7/2"_s};
    // Fills the calculated columns with recognisable wrong values and clears the edit stamps. It
    // runs before both passes, so that they start from the same state and a column one of them
    // does not write shows up as a difference.
    const auto stale = [&] {
        db().exec(u"UPDATE Udrzby SET IntNaklady = 7, MatNaklady = 7, ExtNaklady = 770000, "
                  u"CenaProstoje = 1, ProstojNaklady = 7, SumaClovHod = 7, SumaClovHod2 = 7, "
                  u"KdyEdit = NULL, KdoEdit = NULL"_s);
        db().exec(u"UPDATE UdrzbyProfs SET Hodiny = 99, Minuty = 1, PocPrac = 9, Datum = NULL"_s);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QStringList key = keys[i].split(u'/');
            setStored(key[0], key[1].toInt(), u"Prostoj"_s, downtime[i]);
        }
    };
    // Turns the two tables into lines of text in a fixed order, so that the results of both passes
    // can be compared whole. The edit stamps are included, and a null reads the same as an empty
    // text.
    const auto snapshot = [&] {
        QStringList lines;
        for (const auto &[sql, columns] :
             {std::pair{
                  u"SELECT EvidCisloStroje, ProfPC, IntNaklady, MatNaklady, ExtNaklady, "
                  u"CenaProstoje, ProstojNaklady, SumaClovHod, SumaClovHod2, KdyEdit, KdoEdit "
                  u"FROM Udrzby ORDER BY EvidCisloStroje, ProfPC"_s,
                  11},
              {u"SELECT IDstroje, ProfPC, KodProfs, Hodiny, Minuty, PocPrac, Datum FROM "
               u"UdrzbyProfs ORDER BY IDstroje, ProfPC, KodProfs"_s,
               7}}) {
            const auto rows = db().select(sql);
            while (rows->next()) {
                QStringList line;
                for (int c = 0; c < columns; ++c)
                    line.append(rows->value(c).toString());
                lines.append(line.join(u" | "_s));
            }
        }
        return lines;
    };

    stale();
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // The record's own rules, one record at a time.
    core::modules::MaintenanceCosts costs(*context->modules);
    // This pass gives the expected result: each record is handled singly, through the same rules
    // that apply when a user works with it.
    for (list().first(); !list().eof(); list().next()) {
        const Money price = list()[u"EvidCisloStroje"_s].asString() == u"L-01"_s
            ? Money::fromString(u"100.3333"_s)
            : Money::fromWhole(75);
        // The machine's current price goes into the record before the costs are worked out, since
        // the downtime is valued by the record's own price. The stale price is 1, so the records
        // do get changed here.
        if (list()[u"CenaProstoje"_s].asMoney() != price) {
            list().edit();
            list()[u"CenaProstoje"_s].setValue(price);
        }
        costs.PrepocetNakladuUdrzby();
        // The calculation can leave the record open for editing or not, and only an open one can
        // be posted.
        if (list().isEditing())
            list().post();
    }
    const QStringList byRules = snapshot();
    const QStringList refusals = prompt.texts();
    // Two messages are expected from the whole pass. The first is kept to be looked for again
    // after the menu's run.
    ASSERT_EQ(refusals.size(), 2) << refusals.join(u'|').toStdString();
    // 4 × 200.1234 + 4 × 180.5556 + 0.1 × 150 + 1.1 × 99.99
    EXPECT_EQ(Money::fromSqlValue(stored(u"L-01"_s, 1, u"IntNaklady"_s)),
              Money::fromString(u"1647.7050"_s));
    // 2.5 × 12.3456 + 0.333 × 5 + 2 × (0.5 × 0.0001 → 0)
    EXPECT_EQ(Money::fromSqlValue(stored(u"L-01"_s, 1, u"MatNaklady"_s)),
              Money::fromString(u"32.5290"_s));
    EXPECT_DOUBLE_EQ(stored(u"L-01"_s, 1, u"SumaClovHod2"_s).toDouble(), 11);

    stale();
    // The wrong values were written past the open list, so it has to be read again before the run,
    // or the run would start from the results of the first pass.
    list().refresh();
    prompt.clear();
    runFromMenu(*r, u"Hromadnpepoetnklad1"_s);
    EXPECT_EQ(snapshot().join(u'\n').toStdString(), byRules.join(u'\n').toStdString());
    // The record with the material too large for an amount is refused by the menu's run with the
    // same words as by the rules. The fast way does not leave it out silently.
    EXPECT_TRUE(prompt.texts().contains(refusals.front()))
        << prompt.texts().join(u'|').toStdString();
    r->close();
}

TEST_P(MaintenanceRegisterTest, TextServicesCleanTheListedRecordsAndTheWholeTable)
{
    // A line break of two characters on a listed record and a single one on a record outside the
    // list. The first is taken out with nothing put in its place, so the two words join; the
    // second has to stay.
    setStored(u"L-01"_s, 1, u"Popis40"_s, u"výměna\r\nložiska"_s);
    setStored(u"P-7"_s, 1, u"Popis40"_s, u"mimo\nseznam"_s);
    setStored(u"L-01"_s, 2, u"KodModul"_s, u"M1"_s);
    setStored(u"L-01"_s, 2, u"NazevModul"_s, u"staré"_s);
    setStored(u"P-7"_s, 2, u"DatumZapisu"_s, QDateTime(QDate(2024, 11, 30), QTime(14, 25)));
    insertRow(u"Moduly"_s, {{u"KodModul"_s, u"M1"_s}, {u"NazevModul"_s, u"Motor"_s}});
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    r->filter()->applyText(u"EvidCisloStroje = 'L-01'"_s);

    // No answer is queued for this item, unlike the two runs that follow through runFromMenu().
    r->serviceMenu()->item(u"OdstranitWhiteSpaceszeZkratkyhlen1"_s)->trigger();
    EXPECT_EQ(stored(u"L-01"_s, 1, u"Popis40"_s).toString(), u"výměnaložiska"_s);
    // L-01/3 had no text to change and is stamped with the user's name all the same, so the stamp
    // marks the records the run went through.
    EXPECT_EQ(stored(u"L-01"_s, 3, u"KdoEdit"_s).toString(),
              module<core::modules::TDM>().loggedUserName())
        << "every listed record is stamped";
    EXPECT_EQ(stored(u"P-7"_s, 1, u"Popis40"_s).toString(), u"mimo\nseznam"_s);

    runFromMenu(*r, u"ZptnnaplnnNzvumodulu1"_s);
    EXPECT_EQ(stored(u"L-01"_s, 2, u"NazevModul"_s).toString(), u"Motor"_s);
    runFromMenu(*r, u"OdstranitCas"_s);
    // Database backends may hand the time back in different forms. The field's own conversion
    // brings it to the type the program works with before the comparison.
    EXPECT_EQ(list().field(u"DatumZapisu"_s).convert(stored(u"P-7"_s, 2, u"DatumZapisu"_s)),
              QVariant(QDateTime(QDate(2024, 11, 30), QTime(0, 0))))
        << "the whole table, beyond the list";
    // One message from each of the three runs, since nothing clears the prompt between them.
    EXPECT_EQ(prompt.texts().count(u"Hotovo"_s), 3);
    r->close();
}

TEST_P(MaintenanceRegisterTest, TheWorkingCopyListsAndRestoresTheDifferencesOfItsTwins)
{
    const auto id = [&](const char *name) {
        return db().dialect().identifier(QString::fromLatin1(name));
    };
    // The table of twins is not part of the schema, so the test makes it. The names go through the
    // dialect's quoting to keep their capitals on each backend.
    db().exec(u"CREATE TABLE %1 (%2 VARCHAR(15), %3 VARCHAR(25), %4 INTEGER, %5 TIMESTAMP, "
              u"%6 DOUBLE PRECISION, %7 TIMESTAMP, %8 TIMESTAMP, %9 TIME, %10 TIME, "
              u"%11 DOUBLE PRECISION, %12 BIGINT)"_s.arg(
                  id("UdrzbyOld"), id("EvidCisloStroje"), id("DruhUdrzby"), id("ProfPC"),
                  id("DatumZapisu"), id("Trvani"), id("DatZacatekP"), id("DatKonecP"),
                  id("ZacatekP"), id("KonecP"), id("Prostoj"), id("ProstojNaklady")));
    // The time of writing is part of what makes two records twins, along with the key. It is the
    // same for both here and is moved by a minute for P-7's twin.
    const QDateTime written(QDate(2024, 12, 1), QTime(10, 0));
    for (const auto &[machine, number] : {std::pair{u"L-01"_s, 1}, std::pair{u"P-7"_s, 1}}) {
        setStored(machine, number, u"DatumZapisu"_s, written);
        setStored(machine, number, u"Trvani"_s, 2.0);
        // Against the twin's 1.0 this is a difference that disappears when both are rounded to two
        // decimals, so it must be neither listed nor restored.
        setStored(machine, number, u"Prostoj"_s, 1.004);
    }
    // L-01/1's twin had three hours; its downtime equals to two decimals.
    // P-7/1's twin was written at another time, so it is no twin.
    const auto twin = [&](const QString &machine, const QDateTime &at) {
        db().exec(u"INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?)"_s.arg(
                      id("UdrzbyOld"), id("EvidCisloStroje"), id("DruhUdrzby"), id("ProfPC"),
                      id("DatumZapisu"), id("Trvani"), id("Prostoj")),
                  {machine, u"K"_s, 1, at, 3.0, 1.0});
    };
    twin(u"L-01"_s, written);
    twin(u"P-7"_s, written.addSecs(60));

    // The service items are protected by a code dialog, which is answered as if the right code had
    // been typed. The menu's aboutToShow below then makes the item visible.
    window->shell().gates.serviceCodeDialog = [] { return true; };
    core::log::VypisLog listing;
    int shown = 0;
    QObject::connect(&listing, &core::log::VypisLog::showRequested, [&shown] { ++shown; });
    // The context keeps a plain pointer to an object local to this test, so it is set back to null
    // before the test ends.
    ui::forms::dataModules(*context).context().listing = &listing;
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    Q_EMIT r->grid()->popupMenu()->aboutToShow();
    EXPECT_TRUE(r->serviceMenu()->item(u"vv1"_s)->isVisible());

    r->serviceMenu()->item(u"jenvpisrozdl1"_s)->trigger();
    const QStringList lines = listing.lines();
    // One line for the difference, two rulers and a total. P-7 adds no line, because the minute
    // between its times means that it has no twin.
    ASSERT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"Změna : L-01/K/1/"_s));
    EXPECT_TRUE(lines[0].contains(u" Změna Trvani z : 2 na : 3"_s)) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QString(37, u'='));
    EXPECT_EQ(lines[2], QString(37, u'=') + u'1');
    EXPECT_EQ(lines[3], u"CELKEM VYPSANO ÚDRŽEB : 1"_s);
    EXPECT_DOUBLE_EQ(stored(u"L-01"_s, 1, u"Trvani"_s).toDouble(), 2.0) << "listing only";

    listing.clear();
    r->serviceMenu()->item(u"opravarozdl1"_s)->trigger();
    // The value is read with value(), which gives an empty text when there are fewer lines, so a
    // short listing fails the comparison without breaking the run.
    EXPECT_EQ(listing.lines().value(3), u"CELKEM OPRAVENO ÚDRŽEB : 1"_s);
    EXPECT_DOUBLE_EQ(stored(u"L-01"_s, 1, u"Trvani"_s).toDouble(), 3.0);
    // The stored 1.004 would now read 1.0 if the repair copied every column of the twin. It writes
    // only those that count as different.
    EXPECT_DOUBLE_EQ(stored(u"L-01"_s, 1, u"Prostoj"_s).toDouble(), 1.004) << "equal when rounded";
    EXPECT_DOUBLE_EQ(stored(u"P-7"_s, 1, u"Trvani"_s).toDouble(), 2.0);
    // The listing was asked to show itself once by each of the two runs.
    EXPECT_EQ(shown, 2);
    ui::forms::dataModules(*context).context().listing = nullptr;
    r->close();
}

TEST_P(MaintenanceRegisterTest, TheRecordPrintsAndTheLayoutResetDeletesOnlyItsRow)
{
    // The questionnaire of the record's worker; another record's is not printed.
    for (const auto &[machine, worker] : {std::pair{u"P-7"_s, 31}, std::pair{u"L-01"_s, 32}})
        insertRow(u"DotazBRC"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 2},
                   {u"OsobniCislo"_s, worker},
                   {u"KodProfs"_s, u"EL"_s},
                   {u"JeRozbSklo"_s, true}});
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // Both questionnaires belong to a record with number 2 of kind "K" and differ just by the
    // machine, so a print that looked for them by number alone would include both.
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    r->printMenu()->findChild<QAction *>(u"Aktulndrba1"_s)->trigger();
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Stroj P-7"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"Stroj L-01"_s)) << "the current record only";
    EXPECT_TRUE(words.contains(u"Dotazník : 31"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"Dotazník : 32"_s)) << "another record's questionnaire";
    EXPECT_EQ(words.count(u"Došlo k rozbití skla? ANO NE"_s), 1) << words.toStdString();
    // The boxes: "ANO" for a true answer, "NE" for a false or missing one.
    const reporting::Report &sheet =
        reporting::printsOf(*context)->frmTisky().report(u"rProvUdr"_s);
    // Three possible answers, with a missing one treated as no. For each of them exactly one of
    // the two boxes has to be crossed.
    const struct
    {
        QVariant answer;
        bool yes;
    } answers[] = {{true, true}, {false, false}, {QVariant(), false}};
    const reporting::PrintInfo info;
    for (const auto &a : answers) {
        SCOPED_TRACE(a.answer.toString().toStdString());
        for (const auto &[box, crossed] :
             {std::pair{u"myDBCheckBox6"_s, a.yes}, std::pair{u"myDBCheckBox6Ne"_s, !a.yes}}) {
            // The handler of a box is called directly with a band made from the built-in layout.
            // This reads the decision itself, which the words of a printed page do not show.
            reporting::BandPrint band(sheet.builtInLayout().detail, nullptr, info);
            reporting::ElementPrint e;
            e.value = a.answer;
            sheet.events.beforeElement.value(box)(band, e);
            EXPECT_EQ(e.value.toBool(), crossed) << box.toStdString();
        }
    }

    // Two stored layouts, so that the reset can be seen to delete the one of this print and to
    // leave the other.
    insertRow(u"Template"_s, {{u"Name"_s, u"ProvUdr"_s}, {u"Report"_s, u"ProvUdr"_s}});
    insertRow(u"Template"_s, {{u"Name"_s, u"KPI"_s}, {u"Report"_s, u"KPI"_s}});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->printMenu()->findChild<QAction *>(u"Nastavitzptpvodnablonu3"_s)->trigger();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'ProvUdr'"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'KPI'"_s).toInt(), 1);
    EXPECT_TRUE(prompt.texts().contains(u"Změna se projeví až při dalším spuštění programu."_s));
    r->close();
}

TEST_P(MaintenanceRegisterTest, TheWorkOrderOfTheCurrentRecordBorrowsThePlansLayout)
{
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    // The chosen record belongs to the second machine, so a print that started from the first
    // record or took the whole list would contain "L-01".
    ASSERT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"P-7"_s, 2}));
    r->printMenu()->findChild<QAction *>(u"PP1"_s)->trigger();
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Pracovní příkaz"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Stroj P-7"_s)) << "the record's machine name";
    EXPECT_FALSE(words.contains(u"L-01"_s)) << "the current record only";
    // The print may not move the user from the record he was on.
    EXPECT_EQ(list()[u"ProfPC"_s].asInt(), 2);
    r->close();
}

TEST_P(MaintenanceRegisterTest, AListPrintWithoutAFilterAsksForThePeriodAndPutsTheListBack)
{
    logInRestricted();
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    const QStringList own{u"L-01/1"_s, u"L-01/2"_s, u"L-01/3"_s};
    ASSERT_EQ(shown(), own);
    bool asked = false;
    whenModalShows([&](QWidget &shownDialog) {
        // The hook receives whatever modal window appears, so the dialog is recognised by its
        // type. The flag shows afterwards that it really came up.
        auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shownDialog);
        if (!dialog)
            return;
        asked = true;
        dialog->odDo()->setChecked(true);
        dialog->datumOD()->setDate(QDate(2024, 12, 1));
        // The period holds L-01/1 of 1 December and P-7/1 of 15 December, but not L-01/2 of the
        // 31st. The absence of P-7 in the print is therefore due to the user's rights and not to
        // the dates.
        dialog->datumDO()->setDate(QDate(2024, 12, 15));
        dialog->button(u"btnUdrzby"_s)->click();
    });
    r->printMenu()->findChild<QAction *>(u"Soupisprovedenchdrebjednodkov1"_s)->trigger();
    EXPECT_TRUE(asked);
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"L-01"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"P-7"_s)) << "the rights hold in the print too";
    EXPECT_TRUE(words.contains(u"01.12.24"_s));
    EXPECT_FALSE(words.contains(u"31.12.24"_s)) << "outside the period";
    // The period was applied to the list only for the print. Afterwards the rights alone decide
    // again, and the lamp stays off.
    EXPECT_EQ(shown(), own) << "the list as it was";
    EXPECT_FALSE(r->filter()->lit());
    r->close();
}

// The register's detailed list is the report menu's detailed body, with each
// record's professions.
TEST_P(MaintenanceRegisterTest, TheDetailedListPrintsEachRecordWithItsProfessions)
{
    // Hangs a profession on P-7/1, the one record whose date falls between 10 and 20 December.
    insertRow(u"UdrzbyProfs"_s,
              {{u"IDstroje"_s, u"P-7"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"Hodiny"_s, 2.5}});
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    whenModalShows([&](QWidget &shownDialog) {
        // Asserted here because this print has to ask for a period first. The ASSERT leaves just
        // the hook, not the test.
        auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shownDialog);
        ASSERT_TRUE(dialog);
        dialog->odDo()->setChecked(true);
        dialog->datumOD()->setDate(QDate(2024, 12, 10));
        dialog->datumDO()->setDate(QDate(2024, 12, 20));
        dialog->button(u"btnUdrzby"_s)->click();
    });
    r->printMenu()->findChild<QAction *>(u"Soupisprovedenchdrebpodrobn1"_s)->trigger();
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Soupis provedených údržeb - podrobný"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Stroj P-7"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"ZAM"_s)) << "the record's profession";
    EXPECT_FALSE(words.contains(u"Druhy údržby"_s)) << "not the kinds' detailed list";
    r->close();
}

TEST_P(MaintenanceRegisterTest, HiddenCostsStayOutOfTheExports)
{
    // The role gets the maintenance and hidden costs but no right to the machines, which is why
    // the button to the machine card is disabled below.
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniUdrzba"_s, true}, {u"SkrytNaklady"_s, true}});
    logInRestricted();
    TfrmUdrzby *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->findChild<QWidget *>(u"LMDButton7"_s)->isVisibleTo(r));
    EXPECT_FALSE(r->findChild<QWidget *>(u"LMDButton9"_s)->isEnabled())
        << "his role has no right to the machines";
    QTemporaryDir dir;
    // The export exists in two forms, chosen by this flag, and costs must stay out of both. A form
    // that ignored what is hidden on the screen would give them away.
    for (const bool shownColumns : {true, false}) {
        SCOPED_TRACE(shownColumns);
        const QString path = dir.filePath(shownColumns ? u"seznam.xlsx"_s : u"soubor.xlsx"_s);
        // The chooser replaces the file dialog, so the export writes into the temporary directory
        // without asking. The directory removes its content at the end of the test.
        r->setExportFileChooser([path] { return path; });
        r->exportList(shownColumns);
        const QStringList titles = maintenancetest::exportedTitles(path);
        // An export without titles would pass the check for costs without proving anything, so it
        // has to fail here first.
        ASSERT_FALSE(titles.isEmpty());
        EXPECT_EQ(maintenancetest::costsAmong(titles), QStringList());
    }
    r->close();
}

// Value-parameterised tests run only when they are instantiated. This line runs each TEST_P above
// once per database backend.
VELMARIS_INSTANTIATE_BACKENDS(MaintenanceRegisterTest);

TEST(MaintenanceListOrder, TurnsOrKeepsTheIndexByTheColumn)
{
    // The rule is tested without a grid. It gets the clicked column, whether that column already
    // carries the sort mark and whether the mark is descending, and names the index to use next.
    const ui::kit::ListSort sort(maintenance::performed::maintenanceListSort());
    const struct
    {
        const char *field;
        bool marked;
        bool descending;
        const char *expected; // nullptr: the column does not sort
    } cases[] = {
        {"Datum", false, false, "byDatumAsc"},
        {"Datum", true, false, "byDatumDes"},
        {"Datum", true, true, "byDatumAsc"},
        {"EvidCisloStroje", false, false, "byEvidCisloStrojeAsc"},
        {"NazevStroje", true, false, "byNazevStrojeDes"},
        {"DruhUdrzby", true, true, "byDruhUdrzbyAsc"},
        {"CisZak", true, false, "byCisZak"},
        {"Umisteni", false, false, "byUmisteni"},
        {"DatumZapisu", true, false, "byDatumZapisu"},
        {"Popis40", false, false, nullptr},
    };
    for (const auto &c : cases) {
        const auto choice = sort.afterClick(QString::fromLatin1(c.field), c.marked, c.descending);
        // When there is no choice the comparison gets an empty name and fails with a message,
        // instead of reading a result that does not exist.
        if (c.expected)
            EXPECT_EQ(choice ? choice->index : QString(), QString::fromLatin1(c.expected))
                << c.field;
        else
            EXPECT_FALSE(choice) << c.field;
    }
}

TEST(ListRowColour, TheLastRepairTypeColourSetWins)
{
    using maintenance::performed::listRowColour;
    // Each of the three colours may be unset. With none set there is no result at all, which
    // differs from a result of 0.
    EXPECT_FALSE(listRowColour({}, {}, {})) << "keeps the grid's colours";
    EXPECT_EQ(listRowColour(255, {}, {}), 255);
    // The second and the third colour each win over the first when they are set.
    EXPECT_EQ(listRowColour(255, 0xFF00, {}), 0xFF00);
    EXPECT_EQ(listRowColour(255, {}, 0xFF0000), 0xFF0000);
    // An unset colour and a colour of 0 have to be told apart, so testing the number itself for
    // being non-zero would be wrong.
    EXPECT_EQ(listRowColour({}, 0, {}), 0) << "black is a colour";
}

TEST(DetailTabRights, ReadsOneCharacterPerTab)
{
    using State = maintenance::performed::DetailTabRights::State;
    // Positions count from 1. "1" means look only and "2" means hidden, so the first four tabs
    // alternate. The "x" at the fifth place is no known right and leaves the tab enabled.
    const maintenance::performed::DetailTabRights rights(u"1212x"_s);
    EXPECT_TRUE(rights.governs());
    const State expected[] = {State::LookOnly, State::Hidden,  State::LookOnly, State::Hidden,
                              State::Enabled,  State::Enabled, State::Enabled,  State::Enabled};
    // Goes on to position 8, past the five characters of the string. Tabs without a character of
    // their own are enabled, so a short string stored earlier does not lock later tabs.
    for (int position = 1; position <= 8; ++position)
        EXPECT_EQ(rights.state(position), expected[position - 1]) << position;
    EXPECT_EQ(maintenance::performed::DetailTabRights(u"2"_s).state(1), State::Enabled)
        << "the main tab is never hidden";
    // A string of blanks counts as no rights given at all, and the tabs are then not governed by
    // it.
    EXPECT_FALSE(maintenance::performed::DetailTabRights(u"   "_s).governs());
}

} // namespace
