/*
 * Opens the administration forms for backups, the service code, currency conversion, the directory
 * settings and domain users, mostly from the menu of a logged-in main window, and works them by
 * their controls. The checks on a form run in a callback while it is open; the stored rows and
 * remembered settings are checked after it has closed. Tests that talk to a directory server are
 * skipped when the environment names none. The others need just the database, the installation
 * file and temporary folders.
 */
#include "MakeTables.h"
#include "ScreenFixture.h"
#include "TestDirectory.h"

#include "admin/directory/InstallationSettings.h"
#include "admin/directory/LdapSettingsStore.h"
#include "admin/directory/MoneyTables.h"
#include "admin/directory/ServiceCode.h"
#include "admin/directory/forms/TfrmDomena.h"
#include "admin/directory/forms/TfrmLDAP.h"
#include "admin/directory/forms/TfrmPrevodMeny.h"
#include "admin/directory/forms/TfrmPrgServis.h"
#include "admin/directory/forms/TfrmZaloha.h"
#include "core/login/OsAccount.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/grid/GridColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using namespace admin::directory;

class DirectoryScreensTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"INSERT INTO Param (Currency) VALUES ('Sk')"_s);
        // Kept so that tests can write to the same installation file the program reads, for the
        // service secret and the directory settings.
        installation = programServices().installationFile;
        // The login reads the settings row written here.
        window->login(1, 1);
    }

    QString installation;
};

TEST_P(DirectoryScreensTest, BackupCheckFromTheMenuWarnsAndStoresTheWeekdays)
{
    QTemporaryDir backups;
    QFile old(backups.filePath(u"db.zip"_s));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Thursday is the one weekday set below and 1 December 2024 was a Sunday, so this file can
    // never be the expected backup. The form lists it and still reports the backup as missing.
    ASSERT_TRUE(old.setFileTime(QDateTime(QDate(2024, 12, 1), QTime(3, 0)),
                                QFileDevice::FileModificationTime));
    db().exec(u"UPDATE Param SET CestaZal = ?, ZalCt = ?"_s, {backups.path(), true});
    openFromMenu(u"Kontrolazlohovn1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmZaloha *>(&screen);
        ASSERT_TRUE(form);
        EXPECT_TRUE(prompt.lastText().startsWith(u"Záloha ze dne "_s));
        EXPECT_TRUE(form->missingLabel()->isVisibleTo(form));
        EXPECT_FALSE(form->okLabel()->isVisibleTo(form));
        EXPECT_EQ(form->files()->count(), 1);
        form->weekday(0)->setChecked(true);
        form->checkAtStart()->setChecked(true);
        // OK stores the weekdays in Param for the installation and the start-up switch in UisParam
        // for the logged-in user, as the two queries below confirm.
        form->okButton()->click();
    });
    EXPECT_TRUE(db().scalar(u"SELECT ZalPo FROM Param"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT KontrZal FROM UisParam WHERE KodUIS = 1"_s).toBool());
}

TEST_P(DirectoryScreensTest, StartUpShowsTheCheckOnlyWhenItFoundNoBackup)
{
    db().exec(u"UPDATE UisParam SET KontrZal = ? WHERE KodUIS = 1"_s, {true});
    // Set inside the callback, so the test also fails when the form never opens and the checks in
    // the callback never run.
    bool shown = false;
    // The callback has to be registered before the open, because a modal form holds up the caller
    // until it closes.
    whenModalShows([&](QWidget &screen) {
        shown = true;
        auto *form = qobject_cast<TfrmZaloha *>(&screen);
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->missingLabel()->isVisibleTo(form));
    });
    EXPECT_TRUE(window->shell().screens.open(u"StartupBackupCheck"_s));
    EXPECT_TRUE(shown) << "an empty folder setting shows the form";
    EXPECT_TRUE(prompt.shown().isEmpty()) << "without a message";

    // A backup of yesterday (every day set): nothing shows.
    QTemporaryDir backups;
    QFile zip(backups.filePath(u"db.ZIP"_s));
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    // The time comes from the test clock, which the check uses too. With all seven weekdays set
    // the expected day is yesterday, whatever day the clock shows.
    ASSERT_TRUE(zip.setFileTime(clock.now().addDays(-1), QFileDevice::FileModificationTime));
    db().exec(u"UPDATE Param SET CestaZal = ?, ZalPo = ?, ZalUt = ?, ZalSt = ?, ZalCt = ?, "
              u"ZalPa = ?, ZalSo = ?, ZalNe = ?"_s,
              {backups.path(), true, true, true, true, true, true, true});
    // Opening succeeds although no form appears, as a found backup leaves nothing to tell the
    // user.
    EXPECT_TRUE(window->shell().screens.open(u"StartupBackupCheck"_s));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(DirectoryScreensTest, ServiceActionsPassTheGateWithTodaysCodeOnly)
{
    // The form derives its code from the secret in the installation file. The test computes the
    // same code from the same text, so the secret must be written before the gate opens.
    InstallationSettings(installation).setValue(ServiceCode::secretKey, u"plant secret"_s);
    const QString todays = ServiceCode("plant secret").forDate(clock.today());
    const struct
    {
        const char *name;
        QString typed;
        bool passes;
    } cases[] = {
        {"today's code", todays, true},
        {"tomorrow's code", ServiceCode("plant secret").forDate(clock.today().addDays(1)), false},
        {"empty", QString(), false},
    };
    // The case that passes comes first, so the two refusals after it also show that an earlier
    // success is not remembered.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        whenModalShows([&](QWidget &screen) {
            auto *form = qobject_cast<TfrmPrgServis *>(&screen);
            ASSERT_TRUE(form);
            form->eHeslo()->setText(c.typed);
            form->btnPlanAll()->click();
        });
        EXPECT_EQ(window->shell().gates.PrgServis(), c.passes);
    }
}

TEST_P(DirectoryScreensTest, CurrencyConversionFromTheMenuConvertsOnce)
{
    QStringList tables;
    for (const auto &table : moneyTables())
        tables << table.name;
    testsupport::makeTables(db(), tables);
    db().exec(u"INSERT INTO ExUctSkl (CastkaMD) VALUES (?)"_s, {3012600LL});
    // One Yes for each of the three questions a conversion asks. They are queued before the form
    // opens because the OK click runs the conversion to its end.
    for (int i = 0; i < 3; ++i)
        prompt.queueAnswer(core::Prompt::Answer::Yes);
    openFromMenu(u"PEVODZKLADNMNYVVELMARISU1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmPrevodMeny *>(&screen);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->currentCurrency()->text(), u"Sk"_s);
        // The form proposes this rate because the current currency is Sk. At 30.126 the stored
        // 3012600 becomes 100000, which is checked after the form closes.
        EXPECT_EQ(form->rate()->text(), u"30.126"_s);
        EXPECT_EQ(form->newCurrency()->currentText(), u"€"_s);
        form->okButton()->click();
        EXPECT_FALSE(form->okButton()->isEnabled()) << "one run per opening";
        // The progress display must be gone as soon as the click returns, while the form is still
        // open.
        EXPECT_FALSE(window->shell().progress.isShown());
    });
    EXPECT_EQ(db().scalar(u"SELECT CastkaMD FROM ExUctSkl"_s).toLongLong(), 100000LL);
    EXPECT_EQ(db().scalar(u"SELECT Currency FROM Param"_s).toString(), u"€"_s);
}

TEST_P(DirectoryScreensTest, DirectoryTestUsesTheSettingsOfTheOpeningAndEditsCountAfterReopening)
{
    const auto directory = admintest::TestDirectory::fromEnvironment();
    if (!directory)
        GTEST_SKIP() << "VELMARIS_TEST_LDAP is not set (scripts/test.sh starts the server)";
    testsupport::makeTables(db(), {u"LDAPauth"_s});
    // Stored before the form opens, since the form takes its settings at that moment.
    LdapSettingsStore(db(), InstallationSettings(installation)).save(directory->settings());
    // A port held here without listening: nothing can answer on it while the test
    // runs, whatever else the machine starts meanwhile. The settings' port field
    // ends at 32767, below the ports the system hands out by itself.
    QTcpSocket heldPort;
    int silentPort = directory->ldapsPort + 7;
    // Tries port after port, from seven above the LDAPS port, until one can be bound or the limit
    // of 32767 is reached.
    while (!heldPort.bind(QHostAddress::LocalHost, quint16(silentPort)) && silentPort < 32767)
        ++silentPort;
    // Stops the test when the search found no free port, because another program might then answer
    // on it.
    ASSERT_EQ(heldPort.state(), QAbstractSocket::BoundState);

    openFromMenu(u"LDAP1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmLDAP *>(&screen);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->bindPassword()->echoMode(), QLineEdit::Password);
        form->testButton()->click();
        EXPECT_EQ(form->memo()->toPlainText(), u"Připojeno"_s);
        // The new port is only in the field. The test button must still connect with the settings
        // read at the opening, so the second answer is a success as well.
        form->port()->setValue(silentPort);
        form->testButton()->click();
        EXPECT_EQ(form->memo()->toPlainText(), u"Připojeno"_s) << "the settings of the opening";
        form->useLdap()->setChecked(true);
        form->okButton()->click();
    });
    EXPECT_EQ(db().scalar(u"SELECT Port FROM LDAPauth"_s).toInt(), silentPort);
    EXPECT_TRUE(db().scalar(u"SELECT LDAP FROM Param"_s).toBool());
    openFromMenu(u"LDAP1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmLDAP *>(&screen);
        ASSERT_TRUE(form);
        form->testButton()->click();
        // This opening read the silent port saved by the last OK, so the same button now fails.
        EXPECT_EQ(form->memo()->toPlainText(), u"Připojení se nezdařilo"_s);
        // The working port goes back in together with a wrong password, so the failure at the
        // third opening can come only from the password.
        form->port()->setValue(directory->port);
        form->bindPassword()->setText(u"wrong-secret"_s);
        form->okButton()->click();
    });
    openFromMenu(u"LDAP1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmLDAP *>(&screen);
        ASSERT_TRUE(form);
        form->testButton()->click();
        EXPECT_EQ(form->memo()->toPlainText(), u"Připojení se nezdařilo"_s)
            << "wrong bind password";
    });
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(DirectoryScreensTest, DomainUsersTitlesOrderTheFindAndTheNextOpening)
{
    openFromMenu(u"Uivateldomny1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmDomena *>(&screen);
        ASSERT_TRUE(form);
        // The two orders are opposite: adam comes first by user name, while cyril comes first by
        // full name (Adam Cyril before Zdeněk Adam). The callback returns false, so neither is
        // marked as an existing user.
        form->list().fill(
            {{u"cyril"_s, u"Adam Cyril"_s, {}, false}, {u"adam"_s, u"Zdeněk Adam"_s, {}, false}},
            [](const QString &) { return false; });
        core::data::Dataset &list = form->list().mdtUsers();
        ui::grid::GridColumns &columns = form->dbgUsers()->columns();
        // Moves the list to its first row before reading it. The find further down therefore
        // starts on cyril and has to move to reach adam.
        const auto first = [&] {
            list.first();
            return list[u"UserName"_s].asString();
        };
        Q_EMIT form->dbgUsers()->titleClicked(columns.indexOfField(u"UserName"_s));
        EXPECT_EQ(first(), u"adam"_s);
        Q_EMIT form->dbgUsers()->titleClicked(columns.indexOfField(u"FullName"_s));
        EXPECT_EQ(first(), u"cyril"_s);
        EXPECT_EQ(columns[columns.indexOfField(u"FullName"_s)].sortType,
                  ui::grid::SortType::Ascending);
        // Ordering by one column must clear the mark on the other, so that the titles show a
        // single order.
        EXPECT_EQ(columns[columns.indexOfField(u"UserName"_s)].sortType, ui::grid::SortType::None);
        // The find looks in the column the list is ordered by.
        QTest::keyClicks(form->edtFind(), u"zde"_s);
        EXPECT_EQ(list[u"UserName"_s].asString(), u"adam"_s);
    });
    // The order is read after the form has closed; the next opening can take it from there.
    EXPECT_EQ(registry->value(u"TfrmDomena/OrderField"_s).toString(), u"FullName"_s);
}

TEST_P(DirectoryScreensTest, DomainUsersFromTheMenuShowTheUsersAndAddTheChosenAccount)
{
    const auto directory = admintest::TestDirectory::fromEnvironment();
    if (!directory)
        GTEST_SKIP() << "VELMARIS_TEST_LDAP is not set (scripts/test.sh starts the server)";
    testsupport::makeTables(db(), {u"LDAPauth"_s});
    LdapSettingsStore(db(), InstallationSettings(installation)).save(directory->settings());
    // A user already known in the listed domain. Its number 5 also makes 6 the number expected for
    // the user added below.
    db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, Domena) VALUES (5, 'jnovak', "
              u"'Jan Novák', 'velmaris.test')"_s);

    openFromMenu(u"Uivateldomny1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmDomena *>(&screen);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->cmbDomena()->currentText(), u"Lokální počítač"_s);
        EXPECT_EQ(form->cmbDomena()->findText(u"velmaris.test"_s), 1);
        form->cmbDomena()->setCurrentText(u"velmaris.test"_s);
        form->btnGetUsers()->click();
        core::data::Dataset &list = form->list().mdtUsers();
        // The collected messages are printed on failure, so that a connection error shows up
        // instead of a bare wrong count.
        ASSERT_EQ(list.recordCount(), 6) << prompt.texts().join(u'|').toStdString();

        // Reads the colour of the row the list stands on, so the list must be moved to the wanted
        // user before each call.
        const auto colours = [&] {
            return form->dbgUsers()
                ->model()
                ->index(list.recNo(), 0)
                .data(Qt::BackgroundRole)
                .value<QColor>();
        };
        ASSERT_TRUE(list.locate(u"UserName"_s, {u"jnovak"_s}));
        EXPECT_EQ(colours(), QColor(Qt::yellow)) << "already a user";
        EXPECT_FALSE(form->btnAdd()->isEnabled());

        // Capitals on purpose: the find must reach starling without regard to case.
        QTest::keyClicks(form->edtFind(), u"STARL"_s);
        EXPECT_EQ(list[u"UserName"_s].asString(), u"starling"_s);
        // Details are not read with the list unless asked for; the row the
        // user rests on gets them a moment later.
        EXPECT_FALSE(form->loadDetails()->isChecked());
        EXPECT_FALSE(form->loadDetails()->toolTip().isEmpty());
        EXPECT_TRUE(list[u"FullName"_s].asString().isEmpty());
        // The details arrive through the event loop after a short delay. qWaitFor keeps events
        // running for up to three seconds and returns as soon as the name appears; a direct check
        // would still see an empty label.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return form->detailFullName()->text() == u"Other Star"_s; }, 3000));
        EXPECT_TRUE(list[u"Detail"_s].asBool());
        EXPECT_NE(colours(), QColor(Qt::yellow));
        ASSERT_TRUE(form->btnAdd()->isEnabled());
        form->btnAdd()->click();
        EXPECT_TRUE(
            prompt.lastText().startsWith(u"Nový uživatel starling byl přidán do Velmarisu."_s));
        // Adding the user must update the row at once, without reading the directory again: the
        // button goes off and the row turns yellow.
        EXPECT_FALSE(form->btnAdd()->isEnabled());
        EXPECT_EQ(colours(), QColor(Qt::yellow));

        // Asked for, every row comes with its details at once.
        form->loadDetails()->setChecked(true);
        form->btnGetUsers()->click();
        // Reading the users again refills the list, so the row has to be found anew.
        ASSERT_TRUE(list.locate(u"UserName"_s, {u"starling"_s}));
        EXPECT_EQ(list[u"FullName"_s].asString(), u"Other Star"_s);
        EXPECT_TRUE(list[u"Detail"_s].asBool());

        form->winLogin()->click();
    });
    EXPECT_EQ(db().scalar(u"SELECT Domena FROM Uis WHERE JMENOUIS = 'starling'"_s).toString(),
              u"velmaris.test"_s);
    // The full name was not in the list when it was first read, so it must come from the details
    // loaded later.
    EXPECT_EQ(db().scalar(u"SELECT CELEJMENO FROM Uis WHERE JMENOUIS = 'starling'"_s).toString(),
              u"Other Star"_s);
    EXPECT_EQ(db().scalar(u"SELECT KODUIS FROM Uis WHERE JMENOUIS = 'starling'"_s).toInt(), 6);
    EXPECT_TRUE(db().scalar(u"SELECT JeWinLogin FROM Param"_s).toBool());
    EXPECT_EQ(registry->value(u"TfrmDomena/cmbDomena"_s).toString(), u"velmaris.test"_s);
}

TEST_P(DirectoryScreensTest, TheLoggedAccountAddedInItsOwnDomainLeavesTheListedNamesakeUnmarked)
{
    const auto directory = admintest::TestDirectory::fromEnvironment();
    if (!directory)
        GTEST_SKIP() << "VELMARIS_TEST_LDAP is not set (scripts/test.sh starts the server)";
    // A system account with the same user name as an entry of the listed directory but another
    // domain, which is the clash this test is about.
    struct LoggedAccount final : core::login::OsAccount
    {
        QString userName() const override { return u"starling"_s; }
        QString domain() const override { return u"other.test"_s; }
    } logged;
    // Built directly and not from the menu, because the test has to hand in its own logged-in
    // account.
    TfrmDomena form(*context, AccountDirectory(directory->settings(), prompt), logged);
    form.cmbDomena()->setCurrentText(u"velmaris.test"_s);
    form.btnGetUsers()->click();
    core::data::Dataset &list = form.list().mdtUsers();
    // Puts the list on the namesake before the other account is added, so the checks at the end
    // read that row.
    ASSERT_TRUE(list.locate(u"UserName"_s, {u"starling"_s}))
        << prompt.texts().join(u'|').toStdString();
    ASSERT_TRUE(form.btnAddLoggedUser()->isEnabled());
    form.btnAddLoggedUser()->click();
    EXPECT_FALSE(form.btnAddLoggedUser()->isEnabled());
    EXPECT_EQ(db().scalar(u"SELECT Domena FROM Uis WHERE JMENOUIS = 'starling'"_s).toString(),
              u"other.test"_s);
    // A row counts as an existing user when name and domain both match. The new user is starling
    // in other.test, so starling of velmaris.test stays unmarked and can still be added.
    EXPECT_FALSE(list[u"IsInQVX"_s].asBool()) << "no user of the listed domain";
    EXPECT_TRUE(form.btnAdd()->isEnabled());
}

VELMARIS_INSTANTIATE_BACKENDS(DirectoryScreensTest);

} // namespace
