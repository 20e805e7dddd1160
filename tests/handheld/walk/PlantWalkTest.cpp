/*
 * Walks a plant from its setup on the desktop to work recorded on the handheld. Helpers enter
 * workers, users and rights through the desktop forms, then startDevice runs a server over the
 * same test database and logs a device in to it. The tests click through the device's pages and
 * compare its messages, the page it shows and the rows left in the tables. Setup comes before
 * startDevice, and the device's pages can be used only after it. The desktop and the device have
 * separate scripted prompts, so their messages do not mix.
 */
#include "HandheldServer.h"
#include "HeardOutput.h"
#include "ScreenFixture.h"
#include "WindowLogin.h"

#include "admin/users/AllUsersParameters.h"
#include "admin/users/MachineRightsFilters.h"
#include "admin/users/ObjectRights.h"
#include "admin/users/UserAccountTable.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "handheld/maintenance/forms/PlanPage.h"
#include "handheld/maintenance/forms/PlanScreen.h"
#include "handheld/stock/forms/MaterialPage.h"
#include "handheld/stock/forms/SklDokPage.h"
#include "handheld/stock/forms/SkladPage.h"
#include "handheld/stock/forms/StockScreens.h"
#include "handheld/stock/forms/StorePickerPanel.h"
#include "maintenance/planning/MachinePlanRun.h"
#include "core/modules/TDM.h"
#include "admin/users/forms/TfrmPrava.h"
#include "admin/users/forms/TfrmUIS.h"
#include "handheld/maintenance/MachineList.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/OpravaPage.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/maintenance/forms/RepairScreen.h"
#include "handheld/shell/MenuLayout.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/TfrmMain.h"
#include "people/forms/TfrmPrac.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QSqlQuery>
#include <QCheckBox>
#include <QTest>
#include <QToolButton>

#include <iostream>

using namespace Qt::StringLiterals;
using Button = ui::forms::DatasetNavigator::Button;

namespace {

// A new plant set up on the desktop's own screens, then its handheld user on
// the device against a real velmaris-server serving the same database.
class PlantWalkTest : public apptest::ScreenTest
{
protected:
    // A skip or fatal failure in the base SetUp returns from that function only, so it has to be
    // asked for here before the database is used.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A row is added only to an empty table, so a row that is already there stays the single
        // one. The last test edits this row.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (KontrHesla) VALUES (?)"_s, {false});
    }
    // The order follows who uses whom: the window refers to the shell, the shell talks to the
    // server, and the server works on the database that the base class looks after. The server's
    // log is printed before the server goes, and only for a failed test. Resetting a pointer that
    // was never filled does nothing.
    void TearDown() override
    {
        device.reset();
        shell.reset();
        if (HasFailure() && server)
            std::cerr << server->log().toStdString() << std::endl;
        server.reset();
        ScreenTest::TearDown();
    }

    // ASSERT_TRUE needs a void function and leaves only this helper when it fails, so the caller
    // runs on with the failure recorded. The same holds for the other void helpers here.
    static void press(QWidget &form, Button button)
    {
        auto *navigator = form.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s);
        ASSERT_TRUE(navigator);
        navigator->button(button)->click();
    }
    // Sends the text as single key presses, so the box goes through the same events as under a
    // user's hands, which setText would bypass.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // The editor of a field may be the line edit itself or a compound widget that holds one, so
    // both are tried. The commit at the end is explicit because nothing here moves the focus out
    // of the box.
    static void typeField(QWidget &form, const QString &field, const QString &text)
    {
        auto *editor = form.findChild<ui::forms::FieldEditor *>(field);
        ASSERT_TRUE(editor) << field.toStdString();
        QLineEdit *edit = qobject_cast<QLineEdit *>(editor->editor());
        if (!edit)
            edit = editor->editor()->findChild<QLineEdit *>();
        ASSERT_TRUE(edit) << field.toStdString();
        type(edit, text);
        editor->commit();
    }

    // The worker card of "Karta pracovníka": a new maintenance worker, his
    // number typed last and saved at once, as a user does.
    void enterWorker(int number, const QString &surname, const QString &name,
                     const QString &profession)
    {
        // The card and this code share one dataset of the TDM module: the navigator starts the new
        // record, and the values set below land in it. An assertion that fails inside the lambda
        // leaves the lambda, not the test.
        openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &window) {
            auto *card = qobject_cast<people::TfrmPrac *>(&window);
            ASSERT_TRUE(card);
            press(*card, Button::Insert);
            core::data::Dataset &workers = module<core::modules::TDM>().fftPracovnici;
            workers.field(u"Prijmeni"_s).setValue(surname);
            workers.field(u"Jmeno"_s).setValue(name);
            workers.field(u"KodProfs"_s).setValue(profession);
            QWidget *numberBox = card->numberEditor()->editor();
            auto *edit = qobject_cast<QLineEdit *>(numberBox);
            if (!edit)
                edit = numberBox->findChild<QLineEdit *>();
            ASSERT_TRUE(edit);
            // A widget receives the keyboard focus only in the active window, so the card is
            // activated before the number box is focused.
            QApplication::setActiveWindow(card);
            edit->setFocus();
            // The number is typed and saved without leaving the box, so the save itself has to
            // pick up text that is still being edited.
            QTest::keyClicks(edit, QString::number(number));
            // Emptied right before the save, so the check below sees only what the save itself had
            // to say.
            prompt.clear();
            press(*card, Button::Post);
            EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();
        });
    }

    static void chooseIn(QWidget &form, const QString &field, const QString &text)
    {
        auto *editor = form.findChild<ui::forms::FieldEditor *>(field);
        ASSERT_TRUE(editor) << field.toStdString();
        auto *combo = qobject_cast<QComboBox *>(editor->editor());
        ASSERT_TRUE(combo) << field.toStdString();
        // A partial match is enough, so a surname finds the entry that also carries other text.
        // With no match the index is -1, which the next check turns into a failure.
        const int index = combo->findText(text, Qt::MatchContains);
        ASSERT_GE(index, 0) << text.toStdString() << " is offered";
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt sends only for a user's
        // choice, so it is emitted by hand for whatever listens to it.
        Q_EMIT combo->activated(index);
        editor->commit();
    }

    // A new user on "Uživatelé": name and password typed, his machine rights
    // window closed as it comes, then the list's item "Handova" and the
    // worker of the card's "Pracovník".
    void enterHandheldUser(const QString &login, const QString &password, const QString &workerName)
    {
        openFromMenu(u"Uivatel1"_s, [&](QWidget &screen) {
            auto *form = dynamic_cast<admin::users::TfrmUIS *>(&screen);
            ASSERT_TRUE(form);
            press(*form, Button::Insert);
            typeField(*form, u"JMENOUIS"_s, login);
            type(form->passwordEdit(), password);
            type(form->confirmationEdit(), password);
            // Has to be armed before the save, because the rights window comes up while the click
            // on Post is still running. The empty handler does nothing in it.
            whenModalShows([](QWidget &) {});
            prompt.clear();
            press(*form, Button::Post);
            // A record still in editing means that the save was refused; the prompt's texts then
            // give the reason.
            ASSERT_FALSE(form->tblUIS().isEditing()) << prompt.texts().join(u'|').toStdString();

            auto *grid = form->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
            ASSERT_TRUE(grid);
            // Triggering a checkable action toggles it, so an item that is already ticked is left
            // alone instead of being switched off.
            for (QAction *action : grid->actions())
                if (action->objectName() == u"Handova"_s && !action->isChecked())
                    action->trigger();
            // The worker is chosen in a second edit, after the new user has been saved once.
            press(*form, Button::Edit);
            chooseIn(*form, u"OsCis"_s, workerName);
            press(*form, Button::Post);
        });
    }

    // "Práva" of the user's role, opened for him as the user form does, the
    // rights ticked and confirmed.
    void grantRoleRights(const QString &login, const QStringList &rights)
    {
        // The rights window is opened by the user's key, not by the login, so the key is looked up
        // first.
        const int user =
            db().scalar(u"SELECT KODUIS FROM Uis WHERE JMENOUIS = ?"_s, {login}).toInt();
        // Set up before the window is opened, since open() below is expected to run it modally and
        // the handler is what confirms it.
        whenModalShows([&](QWidget &screen) {
            auto *form = dynamic_cast<admin::users::TfrmPrava *>(&screen);
            ASSERT_TRUE(form);
            // A click flips the box, so only unticked ones are clicked. Rights that are not in the
            // list stay as the window shows them.
            for (const QString &right : rights)
                if (!form->rightBox(right)->isChecked())
                    form->rightBox(right)->click();
            form->findChild<QPushButton *>(u"btnOK"_s)->click();
        });
        ASSERT_TRUE(window->shell().screens.open(u"TfrmPrava"_s, QString::number(user)));
    }

    // The device: a settings file that points at the server and trusts its
    // certificate, the window logged in.
    void startDevice(const QString &login, const QString &password)
    {
        // A server that is already running is kept, so a second call in one test would only write
        // the settings again and build a new shell and window.
        if (!server) {
            server = std::make_unique<handheldtest::HandheldServer>(testDatabase().params());
            ASSERT_TRUE(server->start()) << server->log().toStdString();
        }
        // The server's address is known only once it has started, so the settings are written
        // after that and not prepared in SetUp.
        const QString settings = folder.filePath(u"Pocketa.ini"_s);
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write((u"[Main]\nURL="_s + server->address() + u"\nCA_FILE="_s
                    + handheldtest::certificate().certificateFile + u'\n')
                       .toUtf8());
        // Closing writes out what is still buffered; the shell is given the path right after and
        // must find the whole content.
        file.close();
        shell = std::make_unique<handheld::shell::PocketaShell>(settings, devicePrompt);
        device = std::make_unique<handheld::shell::TfrmMain>(*shell, devicePrompt, output);
        device->show();
        handheldtest::logIn(*device, login, password);
        // Landing on the menu page is the sign of an accepted login. Otherwise the device's own
        // messages are printed with the failure.
        ASSERT_EQ(device->activePage(), device->menuPage())
            << devicePrompt.texts().join(u'|').toStdString();
    }

    // Taps the repair tile and returns the entry page, or null when the device ends up on another
    // page. It returns a value, so it cannot use ASSERT itself; callers check the pointer before
    // they use it.
    handheld::maintenance::OpravaPage *openEntry()
    {
        QTest::mouseClick(device->menuPage()->tile(handheld::shell::MenuLayout::Oprava),
                          Qt::LeftButton);
        auto *page = device->repair()->page();
        return device->activePage() == page ? page : nullptr;
    }

    // The prompt and the output are declared before the shell and the window that are built with
    // them, so they also outlive them if the members are destroyed without TearDown.
    core::ScriptedPrompt devicePrompt;
    handheldtest::HeardOutput output;
    std::unique_ptr<handheldtest::HandheldServer> server;
    std::unique_ptr<handheld::shell::PocketaShell> shell;
    std::unique_ptr<handheld::shell::TfrmMain> device;
};

// Both by number (12 before 77) and by surname (Adamec before Dvořák) the colleague would come
// first, so seeing Dvořák on top shows that the user's own worker is moved ahead.
TEST_P(PlantWalkTest, TheEntrysWorkerListsOfferTheUsersOwnWorkerFirst)
{
    // The profession has to exist before the workers refer to it, and they need one: a worker
    // without it is not offered on the device.
    db().exec(u"INSERT INTO Profese (KodProfs, NazevProfs) VALUES ('EL', 'Elektrikář')"_s);
    // The user form seen once before the workers exist: its "Pracovník"
    // offers a worker entered since.
    openFromMenu(u"Uivatel1"_s, [](QWidget &) {});
    enterWorker(77, u"Dvořák"_s, u"Karel"_s, u"EL"_s);
    enterWorker(12, u"Adamec"_s, u"Jan"_s, u"EL"_s);
    enterHandheldUser(u"dvorak"_s, u"Heslo77"_s, u"Dvořák"_s);
    // Confirms that the choice on the user form reached the database, so a later failure on the
    // device cannot come from a user without a worker.
    ASSERT_EQ(db().scalar(u"SELECT OsCis FROM Uis WHERE JMENOUIS = 'dvorak'"_s).toInt(), 77);
    grantRoleRights(u"dvorak"_s, {u"mniUdrzba"_s});

    startDevice(u"dvorak"_s, u"Heslo77"_s);
    auto *entry = openEntry();
    ASSERT_TRUE(entry) << devicePrompt.texts().join(u'|').toStdString();
    // All three worker boxes must offer the same two people in the same order; only the first one
    // is checked for a preselected worker.
    for (int i = 0; i < 3; ++i) {
        QComboBox *workers = entry->ePracovnik(i);
        ASSERT_EQ(workers->count(), 2) << i;
        EXPECT_EQ(workers->itemText(0), u"[77] Dvořák Karel"_s) << i;
        EXPECT_EQ(workers->itemText(1), u"[12] Adamec Jan"_s) << i;
    }
    EXPECT_EQ(entry->ePracovnik(0)->currentText(), u"[77] Dvořák Karel"_s);
    EXPECT_TRUE(devicePrompt.texts().isEmpty()) << devicePrompt.texts().join(u'|').toStdString();
}

// His worker entered without a profession cannot be offered: the entry says
// what keeps him out and where to set it.
TEST_P(PlantWalkTest, AnOwnWorkerWithoutAProfessionIsNamedWithTheReason)
{
    // The empty last argument leaves the profession blank, which is the one difference from the
    // worker set up in the test above.
    enterWorker(78, u"Beneš"_s, u"Petr"_s, {});
    enterHandheldUser(u"benes"_s, u"Heslo78"_s, u"Beneš"_s);
    grantRoleRights(u"benes"_s, {u"mniUdrzba"_s});
    startDevice(u"benes"_s, u"Heslo78"_s);
    auto *entry = openEntry();
    ASSERT_TRUE(entry);
    // No worker is selected in place of the one that cannot be offered, so the box stays at -1.
    EXPECT_EQ(entry->ePracovnik(0)->currentIndex(), -1);
    EXPECT_EQ(devicePrompt.lastText(),
              u"Váš pracovník [78] nemá vyplněnou profesi, proto jej nelze vybrat. Opravte to v "
              "kartě pracovníka ve Velmarisu."_s)
        << devicePrompt.texts().join(u'|').toStdString();
}

// The repair of a user set up as far as the worker, his role right and a
// machine entered on the machine register: his worker is there, and the save
// names what the desktop still has to give him (his own repair kind of the
// user parameters, "Osobní kód opravy"), writing nothing.
TEST_P(PlantWalkTest, ARepairOfANewUserNamesWhatTheDesktopStillHasToSet)
{
    db().exec(u"INSERT INTO Profese (KodProfs, NazevProfs) VALUES ('EL', 'Elektrikář')"_s);
    enterWorker(77, u"Dvořák"_s, u"Karel"_s, u"EL"_s);
    enterHandheldUser(u"dvorak"_s, u"Heslo77"_s, u"Dvořák"_s);
    grantRoleRights(u"dvorak"_s, {u"mniUdrzba"_s});
    QAction *item = window->menuAction(u"Kartastroje1"_s);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    // The menu item must have opened the register by now; the machine is then entered straight
    // into the dataset of the module.
    ASSERT_TRUE(window->windowHost().openRegister(u"TfrmStroje"_s));
    core::data::Dataset &machines = module<core::modules::TDM>().fftStroje;
    machines.append();
    machines.field(u"EvidCislo"_s).setValue(u"LIS1"_s);
    machines.field(u"Nazev"_s).setValue(u"Lis"_s);
    machines.post();
    ASSERT_EQ(count(u"Stroje"_s), 1);

    startDevice(u"dvorak"_s, u"Heslo77"_s);
    auto *entry = openEntry();
    ASSERT_TRUE(entry);
    // A tap on the machine number does not edit it but leads to the machine list, and the choice
    // there brings the entry back.
    QTest::mouseClick(entry->eOprEvidCislo(), Qt::LeftButton);
    auto *list = device->machineScreen();
    ASSERT_EQ(device->activePage(), list->page());
    const int row = list->list().find(u"LIS1"_s);
    ASSERT_GE(row, 0);
    // The button takes the current row of the list, so the row has to be set before the click.
    list->list().setCurrent(row);
    QTest::mouseClick(list->page()->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(device->activePage(), entry) << devicePrompt.texts().join(u'|').toStdString();
    entry->eOdDate()->setText(u"18.12.2026"_s);
    entry->eOdTime()->setText(u"08:00"_s);
    entry->eDoDate()->setText(u"18.12.2026"_s);
    entry->eDoTime()->setText(u"10:00"_s);
    entry->eOprPoznamkaMemo()->setPlainText(u"Vyměněn snímač"_s);
    devicePrompt.clear();
    // The answer is queued before the click, so that a question asked while the save runs finds it
    // waiting.
    devicePrompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(entry->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(devicePrompt.lastText(), u"Osobní kód opravy není v uživ.parametrech zadán!!!"_s)
        << devicePrompt.texts().join(u'|').toStdString();
    EXPECT_EQ(entry->ePracovnik(0)->currentText(), u"[77] Dvořák Karel"_s);
    // The refusal must come before anything is written, so the table of records is still empty.
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_EQ(entry->eOprEvidCislo()->text(), u"LIS1"_s) << "the entry stays";
}

// A plant set up from nothing on the desktop: two machines, only one in his
// machine rights, a kind with an interval planned by the planning run, his own
// repair kind in his user parameters, a store of his with a receipt booked on
// the device. The device saves a repair with his worker, hours and material and
// the planned maintenance; the desktop's tables hold the records, the plan has
// moved on and the material left the store.
TEST_P(PlantWalkTest, ARepairAndAPlannedMaintenanceOfANewPlantAreRecordedAndIssued)
{
    db().exec(u"INSERT INTO Profese (KodProfs, NazevProfs) VALUES ('EL', 'Elektrikář')"_s);
    db().exec(u"INSERT INTO DruhyPoh (Zn, DrP, NazevDrP) VALUES ('P', 'PR', 'Nákup'), "
              "('V', 'VU', 'Do údržby')"_s);
    enterWorker(77, u"Dvořák"_s, u"Karel"_s, u"EL"_s);
    enterHandheldUser(u"dvorak"_s, u"Heslo77"_s, u"Dvořák"_s);
    // This walk also uses the plan and the stock pages and books a receipt, so the role needs more
    // than the single right of the tests above.
    grantRoleRights(u"dvorak"_s,
                    {u"mniUdrzba"_s, u"mniPlanovani"_s, u"mniSklad"_s, u"VystSklDokl"_s});
    const int user = db().scalar(u"SELECT KODUIS FROM Uis WHERE JMENOUIS = 'dvorak'"_s).toInt();

    auto &tdm = module<core::modules::TDM>();
    // Opens the set and appends one record. QVariantMap is sorted by key, so the fields are set
    // alphabetically and not in the order written at the call: for the press, DatumUdrzba1 comes
    // first and PCUdrzba1 last. A field that must be set after another one cannot rely on its
    // place in the list.
    const auto post = [](core::data::Dataset &set, const QVariantMap &values) {
        set.open();
        set.append();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            set.field(it.key()).setValue(it.value());
        set.post();
    };
    // The kinds register: his repair kind and a lubrication every 30 days.
    post(tdm.fftStupneUdrzby, {{u"Nazev"_s, u"OPR"_s}, {u"TypUdr"_s, u"Oprava"_s}});
    post(tdm.fftStupneUdrzby,
         {{u"Nazev"_s, u"MAZ"_s},
          {u"TypUdr"_s, u"Stupnovita"_s},
          {u"Interval"_s, 30},
          {u"RidU"_s, u"KAL"_s}});
    // The machine register: the press with the lubrication, and a mill.
    post(tdm.fftStroje,
         {{u"EvidCislo"_s, u"LIS1"_s},
          {u"Nazev"_s, u"Lis"_s},
          {u"NazevUdrzba1"_s, u"MAZ"_s},
          {u"Interval1"_s, 30},
          {u"PCUdrzba1"_s, 0},
          {u"DatumUdrzba1"_s, QDateTime(QDate(2024, 12, 20), QTime(0, 0))}});
    // The mill is there to be hidden: without a second machine the check of the machine rights
    // would have nothing to leave out.
    post(tdm.fftStroje, {{u"EvidCislo"_s, u"FRE1"_s}, {u"Nazev"_s, u"Fréza"_s}});
    ASSERT_EQ(count(u"Stroje"_s), 2);
    // The system parameters: a year planned ahead, the material issued by
    // the maintenance's save.
    tdm.fftParam.open();
    // Editing needs an existing record, which SetUp has made sure of.
    tdm.fftParam.edit();
    tdm.fftParam.field(u"AutoVydej"_s).setValue(true);
    tdm.fftParam.field(u"PlanovatDnu"_s).setValue(365);
    tdm.fftParam.post();
    // The planning run of the press.
    ASSERT_TRUE(maintenance::planning::MachinePlanRun(*context->modules).runOne(u"LIS1"_s))
        << prompt.texts().join(u'|').toStdString();
    const int planned = db().scalar(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = 'LIS1' AND "
                                    "DruhUdrzby = 'MAZ'"_s)
                            .toInt();
    // More than one row is needed, because saving the first lubrication removes its row and the
    // checks at the end look at the next one.
    ASSERT_GT(planned, 1);
    // The lowest PC marks the first planned lubrication. It is remembered here to find the row on
    // the device and to recognise its record later.
    const int firstPc = db().scalar(u"SELECT MIN(PC) FROM Plan WHERE DruhUdrzby = 'MAZ'"_s).toInt();

    // His machine rights: the press only.
    core::log::VypisLog log;
    admin::users::MachineRightsFilters rights(context->connection, prompt, log);
    // The filter is a condition on the machine table, and it is assigned to the user by his key.
    ASSERT_TRUE(rights.assignStored({0, u"Lis"_s, u"EvidCislo = 'LIS1'"_s}, {user}, 1))
        << prompt.texts().join(u'|').toStdString() << log.text().toStdString();
    // His user parameters: his own repair kind and his receipt store.
    admin::users::AllUsersParameters parameters(context->modules->context(), tdm.UISfiltrVstupni,
                                                prompt, 1);
    parameters.open();
    // The user is located first, as the two values written below are meant for him. OPR has to
    // match the name of the repair kind posted above, and S1 the number of the store posted below.
    ASSERT_TRUE(parameters.users().locate(u"KODUIS"_s, {user}));
    parameters.rules().writeNow(u"ImplOsOpr"_s, u"OPR"_s);
    parameters.rules().writeNow(u"SkladKamPrijem"_s, u"S1"_s);
    parameters.close();
    // The store and the material's card; his right to the store.
    post(module<core::modules::TDMsklad>().fftCisSklad,
         {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    post(module<core::modules::TDM2>().fftMatCis,
         {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Jednotka"_s, u"ks"_s}});
    admin::users::ObjectRights(context->connection, admin::users::ObjectRights::Kind::Stores)
        .add({u"S1"_s}, {user});

    // The device starts only after the whole setup, so it logs in with the rights, parameters and
    // store already in place.
    startDevice(u"dvorak"_s, u"Heslo77"_s);
    // Ten bearings received into his store on the device.
    auto &stock = *device->stockScreens();
    QTest::mouseClick(device->menuPage()->tile(handheld::shell::MenuLayout::Sklad), Qt::LeftButton);
    ASSERT_EQ(device->activePage(), stock.skladPage())
        << devicePrompt.texts().join(u'|').toStdString();
    QTest::mouseClick(stock.skladPage()->btnPrijemka(), Qt::LeftButton);
    auto *receipt = stock.sklDokPage();
    ASSERT_EQ(device->activePage(), receipt) << devicePrompt.texts().join(u'|').toStdString();
    receipt->eDruhPohybu()->setCurrentIndex(0);
    QTest::mouseClick(receipt->Button11(), Qt::LeftButton);
    ASSERT_EQ(device->activePage(), stock.materialPage());
    // Only one material card was entered, so the first cell is the bearing.
    stock.materialPage()->GridMaterial()->setCurrentCell(0, 0);
    QTest::mouseClick(stock.materialPage()->btnVyberMat(), Qt::LeftButton);
    auto *model = receipt->GridSklDokR()->model();
    ASSERT_EQ(model->rowCount(), 1);
    // Columns are found by their headings, so the test does not depend on their order. setData
    // returns false for a refused value, which ends the test here.
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        if (header == u"Množství"_s)
            ASSERT_TRUE(model->setData(model->index(0, column), 10.0));
        else if (header == u"Cena/MJ"_s)
            ASSERT_TRUE(model->setData(model->index(0, column), u"120.50"_s));
    }
    // Hands over the edited line before the save button is clicked.
    model->submit();
    devicePrompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(receipt->btnUlozSklDok(), Qt::LeftButton);
    ASSERT_EQ(devicePrompt.lastText().toStdString(), "Příjemka v QVX byla v pořádku vystavena.")
        << devicePrompt.texts().join(u'|').toStdString();
    // Reads the table anew on each call, so the same expression gives the stock after the receipt
    // and again after the issue.
    const auto inStore = [this] {
        return db()
            .scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND "
                    "CisSklad = 'S1'"_s)
            .toDouble();
    };
    ASSERT_DOUBLE_EQ(inStore(), 10.0);
    // Goes back page by page. The loop also ends when the back button is hidden, so it cannot spin
    // on a page without one; the check after it tells the two endings apart.
    while (device->activePage() != device->menuPage() && device->ButtonWinZpet()->isVisible())
        QTest::mouseClick(device->ButtonWinZpet(), Qt::LeftButton);
    ASSERT_EQ(device->activePage(), device->menuPage());

    // The repair: only the press is offered, his worker is there.
    auto *entry = openEntry();
    ASSERT_TRUE(entry) << devicePrompt.texts().join(u'|').toStdString();
    QTest::mouseClick(entry->eOprEvidCislo(), Qt::LeftButton);
    auto *list = device->machineScreen();
    ASSERT_EQ(device->activePage(), list->page());
    // A negative index means not found: the filter on LIS1 keeps the mill off the device although
    // the desktop holds both machines.
    EXPECT_LT(list->list().find(u"FRE1"_s), 0) << "outside his machine rights";
    const int row = list->list().find(u"LIS1"_s);
    ASSERT_GE(row, 0);
    list->list().setCurrent(row);
    QTest::mouseClick(list->page()->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(device->activePage(), entry) << devicePrompt.texts().join(u'|').toStdString();
    EXPECT_EQ(entry->ePracovnik(0)->currentText(), u"[77] Dvořák Karel"_s);
    entry->eOdDate()->setText(u"18.12.2026"_s);
    entry->eOdTime()->setText(u"08:00"_s);
    entry->eDoDate()->setText(u"18.12.2026"_s);
    entry->eDoTime()->setText(u"10:30"_s);
    entry->eOprPoznamkaMemo()->setPlainText(u"Vyměněno ložisko"_s);
    // The material page that served the receipt now serves the repair, and it has to return to the
    // page that opened it.
    QTest::mouseClick(entry->btnInsertMat(), Qt::LeftButton);
    ASSERT_EQ(device->activePage(), stock.materialPage());
    stock.materialPage()->GridMaterial()->setCurrentCell(0, 0);
    QTest::mouseClick(stock.materialPage()->btnVyberMat(), Qt::LeftButton);
    ASSERT_EQ(device->activePage(), entry);
    devicePrompt.clear();
    devicePrompt.queueAnswer(core::Prompt::Answer::Yes);
    // The click does not finish the save: the device stops at the store picker, and the success
    // message can come only after a store has been chosen.
    QTest::mouseClick(entry->btnUlozOpravu(), Qt::LeftButton);
    // The issue asks for its store: only his store holds the bearing.
    auto *picker = stock.picker();
    ASSERT_EQ(device->activePage(), picker) << devicePrompt.texts().join(u'|').toStdString();
    ASSERT_EQ(picker->GridCisSklad()->count(), 1);
    picker->GridCisSklad()->setCurrentRow(0);
    picker->btnVyberSklad()->click();
    // Lets work queued by the choice run before the message is read; the second pass takes up what
    // the first one may have queued.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(devicePrompt.lastText().toStdString(), "Oprava úspěšně zapsána")
        << devicePrompt.texts().join(u'|').toStdString();

    QSqlQuery repair = db().exec(u"SELECT DruhUdrzby, Trvani, Zapsal FROM Udrzby WHERE "
                                 "EvidCisloStroje = 'LIS1' AND DruhUdrzby = 'OPR'"_s);
    ASSERT_TRUE(repair.next());
    // From 08:00 to 10:30 is 2.5 hours, and the same figure must appear in the worker's row below.
    EXPECT_DOUBLE_EQ(repair.value(1).toDouble(), 2.5);
    EXPECT_EQ(repair.value(2).toString(), u"dvorak"_s);
    repair.finish(); // an open read would keep this connection's view of the database
    EXPECT_EQ(db().scalar(u"SELECT SUM(Hodiny) FROM UdrzbyPrac WHERE OsobniCislo = 77 AND "
                          "IDprof = 'OPR'"_s)
                  .toDouble(),
              2.5);
    // No quantity was typed on the entry, so picking the material alone stands for one piece. The
    // stock then falls from 10 to 9.
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Mnozstvi FROM UdrzbyMat WHERE IDprof = 'OPR' AND "
                                 "KodMat = 'LOZ'"_s)
                         .toDouble(),
                     1.0);
    EXPECT_DOUBLE_EQ(inStore(), 9.0) << "issued by the save";

    // The planned lubrication from the device's plan.
    QTest::mouseClick(device->menuPage()->tile(handheld::shell::MenuLayout::Plan), Qt::LeftButton);
    auto *plan = device->plan();
    ASSERT_EQ(device->activePage(), plan->page()) << devicePrompt.texts().join(u'|').toStdString();
    // The row is searched by its PC and not by position, since the order of the list is not what
    // is being tested. Setting it current makes it the one the button below records.
    bool found = false;
    for (int i = 0; i < plan->lists().plan().count(); ++i)
        if (plan->lists().plan().value(i, u"PC"_s).toInt() == firstPc) {
            plan->lists().plan().setCurrent(i);
            found = true;
        }
    ASSERT_TRUE(found) << "the first planned lubrication is offered";
    QTest::mouseClick(plan->page()->btnZapisUdrzbuPlan(), Qt::LeftButton);
    // The planned maintenance is written on the same entry page as the repair, this time reached
    // from the plan without a visit to the machine list.
    ASSERT_EQ(device->activePage(), entry) << devicePrompt.texts().join(u'|').toStdString();
    EXPECT_EQ(entry->ePracovnik(0)->currentText(), u"[77] Dvořák Karel"_s);
    entry->eOprPoznamkaMemo()->setPlainText(u"Promazáno"_s);
    // The last lubrication stored on the press is 20 December 2024; 30 days later is 19 January
    // 2025, the day entered here.
    entry->eOdDate()->setText(u"19.01.2025"_s);
    entry->eOdTime()->setText(u"07:00"_s);
    entry->eDoDate()->setText(u"19.01.2025"_s);
    entry->eDoTime()->setText(u"07:45"_s);
    devicePrompt.clear();
    devicePrompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(entry->btnUlozOpravu(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(devicePrompt.lastText().toStdString(), "Prevence úspěšně zapsána.")
        << devicePrompt.texts().join(u'|').toStdString();
    // ProfPC ties the record to the plan row it came from, so exactly one record must carry the
    // remembered number.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'LIS1' AND "
                          "DruhUdrzby = 'MAZ' AND ProfPC = ?"_s,
                          {firstPc})
                  .toInt(),
              1);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = 'MAZ' AND PC = ?"_s, {firstPc})
            .toInt(),
        0)
        << "the plan moved on";
    // With the first row gone, the lowest PC now belongs to the next lubrication, and that one
    // must be marked JeKzapisu.
    EXPECT_TRUE(db().scalar(u"SELECT JeKzapisu FROM Plan WHERE DruhUdrzby = 'MAZ' AND PC = "
                            "(SELECT MIN(PC) FROM Plan WHERE DruhUdrzby = 'MAZ')"_s)
                    .toBool());
    // The machine was posted with 0 here, so the save has moved its counter on by one.
    EXPECT_EQ(db().scalar(u"SELECT PCUdrzba1 FROM Stroje WHERE EvidCislo = 'LIS1'"_s).toInt(), 1);
}

} // namespace

// Parameterised tests run only once their suite is instantiated, so without this line none of the
// walks above would be executed.
VELMARIS_INSTANTIATE_BACKENDS(PlantWalkTest);
