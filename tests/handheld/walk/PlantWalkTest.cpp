#include "HandheldServer.h"
#include "HeardOutput.h"
#include "ScreenFixture.h"
#include "WindowLogin.h"

#include "admin/users/UserAccountTable.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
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
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (KontrHesla) VALUES (?)"_s, {false});
    }
    void TearDown() override
    {
        device.reset();
        shell.reset();
        if (HasFailure() && server)
            std::cerr << server->log().toStdString() << std::endl;
        server.reset();
        ScreenTest::TearDown();
    }

    static void press(QWidget &form, Button button)
    {
        auto *navigator = form.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s);
        ASSERT_TRUE(navigator);
        navigator->button(button)->click();
    }
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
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
            QApplication::setActiveWindow(card);
            edit->setFocus();
            QTest::keyClicks(edit, QString::number(number));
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
        const int index = combo->findText(text, Qt::MatchContains);
        ASSERT_GE(index, 0) << text.toStdString() << " is offered";
        combo->setCurrentIndex(index);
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
            whenModalShows([](QWidget &) {});
            prompt.clear();
            press(*form, Button::Post);
            ASSERT_FALSE(form->tblUIS().isEditing()) << prompt.texts().join(u'|').toStdString();

            auto *grid = form->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
            ASSERT_TRUE(grid);
            for (QAction *action : grid->actions())
                if (action->objectName() == u"Handova"_s && !action->isChecked())
                    action->trigger();
            press(*form, Button::Edit);
            chooseIn(*form, u"OsCis"_s, workerName);
            press(*form, Button::Post);
        });
    }

    // "Práva" of the user's role, opened for him as the user form does, the
    // rights ticked and confirmed.
    void grantRoleRights(const QString &login, const QStringList &rights)
    {
        const int user =
            db().scalar(u"SELECT KODUIS FROM Uis WHERE JMENOUIS = ?"_s, {login}).toInt();
        whenModalShows([&](QWidget &screen) {
            auto *form = dynamic_cast<admin::users::TfrmPrava *>(&screen);
            ASSERT_TRUE(form);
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
        if (!server) {
            server = std::make_unique<handheldtest::HandheldServer>(testDatabase().params());
            ASSERT_TRUE(server->start()) << server->log().toStdString();
        }
        const QString settings = folder.filePath(u"Pocketa.ini"_s);
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write((u"[Main]\nURL="_s + server->address() + u"\nCA_FILE="_s
                    + handheldtest::certificate().certificateFile + u'\n')
                       .toUtf8());
        file.close();
        shell = std::make_unique<handheld::shell::PocketaShell>(settings, devicePrompt);
        device = std::make_unique<handheld::shell::TfrmMain>(*shell, devicePrompt, output);
        device->show();
        handheldtest::logIn(*device, login, password);
        ASSERT_EQ(device->activePage(), device->menuPage())
            << devicePrompt.texts().join(u'|').toStdString();
    }

    handheld::maintenance::OpravaPage *openEntry()
    {
        QTest::mouseClick(device->menuPage()->tile(handheld::shell::MenuLayout::Oprava),
                          Qt::LeftButton);
        auto *page = device->repair()->page();
        return device->activePage() == page ? page : nullptr;
    }

    core::ScriptedPrompt devicePrompt;
    handheldtest::HeardOutput output;
    std::unique_ptr<handheldtest::HandheldServer> server;
    std::unique_ptr<handheld::shell::PocketaShell> shell;
    std::unique_ptr<handheld::shell::TfrmMain> device;
};

TEST_P(PlantWalkTest, TheEntrysWorkerListsOfferTheUsersOwnWorkerFirst)
{
    db().exec(u"INSERT INTO Profese (KodProfs, NazevProfs) VALUES ('EL', 'Elektrikář')"_s);
    // The user form seen once before the workers exist: its "Pracovník"
    // offers a worker entered since.
    openFromMenu(u"Uivatel1"_s, [](QWidget &) {});
    enterWorker(77, u"Dvořák"_s, u"Karel"_s, u"EL"_s);
    enterWorker(12, u"Adamec"_s, u"Jan"_s, u"EL"_s);
    enterHandheldUser(u"dvorak"_s, u"Heslo77"_s, u"Dvořák"_s);
    ASSERT_EQ(db().scalar(u"SELECT OsCis FROM Uis WHERE JMENOUIS = 'dvorak'"_s).toInt(), 77);
    grantRoleRights(u"dvorak"_s, {u"mniUdrzba"_s});

    startDevice(u"dvorak"_s, u"Heslo77"_s);
    auto *entry = openEntry();
    ASSERT_TRUE(entry) << devicePrompt.texts().join(u'|').toStdString();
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
    enterWorker(78, u"Beneš"_s, u"Petr"_s, {});
    enterHandheldUser(u"benes"_s, u"Heslo78"_s, u"Beneš"_s);
    grantRoleRights(u"benes"_s, {u"mniUdrzba"_s});
    startDevice(u"benes"_s, u"Heslo78"_s);
    auto *entry = openEntry();
    ASSERT_TRUE(entry);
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
    QTest::mouseClick(entry->eOprEvidCislo(), Qt::LeftButton);
    auto *list = device->machineScreen();
    ASSERT_EQ(device->activePage(), list->page());
    const int row = list->list().find(u"LIS1"_s);
    ASSERT_GE(row, 0);
    list->list().setCurrent(row);
    QTest::mouseClick(list->page()->btnVyberStroj(), Qt::LeftButton);
    ASSERT_EQ(device->activePage(), entry) << devicePrompt.texts().join(u'|').toStdString();
    entry->eOdDate()->setText(u"18.12.2026"_s);
    entry->eOdTime()->setText(u"08:00"_s);
    entry->eDoDate()->setText(u"18.12.2026"_s);
    entry->eDoTime()->setText(u"10:00"_s);
    entry->eOprPoznamkaMemo()->setPlainText(u"Vyměněn snímač"_s);
    devicePrompt.clear();
    devicePrompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(entry->btnUlozOpravu(), Qt::LeftButton);
    EXPECT_EQ(devicePrompt.lastText(), u"Osobní kód opravy není v uživ.parametrech zadán!!!"_s)
        << devicePrompt.texts().join(u'|').toStdString();
    EXPECT_EQ(entry->ePracovnik(0)->currentText(), u"[77] Dvořák Karel"_s);
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_EQ(entry->eOprEvidCislo()->text(), u"LIS1"_s) << "the entry stays";
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PlantWalkTest);
