#include "DatabaseTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/connection/forms/TfrmDetectNX.h"
#include "core/startup/DatabaseConnector.h"
#include "core/startup/forms/DialogServerChooser.h"

#include <QApplication>
#include <QScopeGuard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <functional>

using namespace Qt::StringLiterals;
using core::connection::ConnectionSettings;
using core::startup::DatabaseConnector;
using core::startup::DialogServerChooser;

namespace {

// Runs `use` on the database dialog once it is shown modally.
void whenDialogShows(std::function<void(QDialog &)> use)
{
    QTimer::singleShot(0, [use = std::move(use)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != u"frmDetectNX") {
            ADD_FAILURE() << "the database dialog is not shown";
            if (dialog)
                dialog->reject();
            return;
        }
        use(*dialog);
    });
}

void typeInto(QDialog &dialog, const char *name, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_TRUE(edit) << name;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void click(QDialog &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

void openDirectEntry(QDialog &dialog)
{
    auto *pages = dialog.findChild<QTabWidget *>(u"pgeDetect"_s);
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
}

class DatabaseChoiceDialogTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        store = std::make_unique<QSettings>(dir.filePath(u"s.ini"_s), QSettings::IniFormat);
        store->setValue(u"DataFolder"_s, dir.filePath(u"data"_s));
    }

    QStringList embeddedFiles() const
    {
        return QDir(dir.filePath(u"data"_s)).entryList({u"*.sqlite"_s}, QDir::Files);
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> store;
    core::ScriptedPrompt prompt;
};

// A plant's server gives the program's role CONNECT on its database and the
// rights in that database's schema, nothing in the server's maintenance
// database: the test and the choice reach the database typed all the same.
TEST_P(DatabaseChoiceDialogTest, DirectEntryReachesTheTypedDatabaseWithOnlyItsOwnRights)
{
    if (GetParam() != core::db::Backend::Postgres)
        GTEST_SKIP() << "the rights of a role exist on the server only";
    const core::db::ConnectionParams &server = testDatabase().params();
    const QString role = u"plant_"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
    db().exec(u"CREATE ROLE %1 LOGIN"_s.arg(role));
    db().exec(u"GRANT CONNECT ON DATABASE %1 TO %2"_s.arg(server.database, role));
    db().exec(u"GRANT USAGE, CREATE ON SCHEMA public TO %1"_s.arg(role));
    // What an earlier connection of a superuser may have left in the
    // maintenance database goes, so that nothing there helps the role.
    core::db::ConnectionParams maintenance = server;
    maintenance.database = u"postgres"_s;
    {
        core::db::Connection admin(u"maintenance-admin"_s);
        admin.open(maintenance);
        for (const char *name : {"cz_ci_ai", "cz_ci", "cz_cs", "cz_bin", "nl_ci"})
            admin.exec(u"DROP COLLATION IF EXISTS %1"_s.arg(QString::fromLatin1(name)));
    }
    const auto cleanUp = qScopeGuard([&] {
        core::db::Connection admin(u"maintenance-admin"_s);
        admin.open(maintenance);
        admin.exec(u"DROP OWNED BY %1"_s.arg(role));
        db().exec(u"DROP OWNED BY %1"_s.arg(role));
        admin.exec(u"DROP ROLE IF EXISTS %1"_s.arg(role));
    });
    store->setValue(u"DbUser"_s, role);

    DialogServerChooser chooser(*store, prompt);
    chooser.detect({0, server.host, server.database, 1, 0});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QString state;
    whenDialogShows([&](QDialog &dialog) {
        openDirectEntry(dialog);
        typeInto(dialog, "edtServer", server.host);
        typeInto(dialog, "edtDatabase", server.database);
        typeInto(dialog, "edtPort", QString::number(server.port));
        click(dialog, "btnTest");
        state = dialog.findChild<QLabel *>(u"lblState"_s)->text();
        click(dialog, "btnReg");
        if (dialog.isVisible())
            dialog.reject();
    });
    const std::optional<ConnectionSettings> choice = chooser.choose();

    EXPECT_TRUE(state.startsWith(u"Připojení OK / "_s)) << state.toStdString();
    EXPECT_FALSE(state.contains(u"Neexistující databáze !"_s)) << state.toStdString();
    ASSERT_TRUE(choice) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(choice->AliasName, server.database);
    EXPECT_EQ(choice->Port, server.port);
    EXPECT_EQ(choice->Protocol, 0);

    // The workstation then opens it as the role.
    core::connection::UlozNastaveniSpojeni(*choice, *store);
    core::db::Connection workstation(u"workstation"_s);
    struct NoChoice final : core::startup::ServerChooser
    {
        void detect(const ConnectionSettings &) override { ADD_FAILURE() << "dialog offered"; }
        std::optional<ConnectionSettings> choose() override { return std::nullopt; }
    } noChoice;
    DatabaseConnector connector(workstation, *store, prompt, noChoice);
    ASSERT_TRUE(connector.PripojDatabazi({}));
    EXPECT_EQ(workstation.scalar(u"SELECT current_user"_s).toString(), role);

    core::db::Connection admin(u"maintenance-check"_s);
    admin.open(maintenance);
    EXPECT_EQ(
        admin.scalar(u"SELECT count(*) FROM pg_collation WHERE collname LIKE 'cz\\_%'"_s).toInt(),
        0);
}

// A database typed in other letter case is the server's database, stored as
// the server spells it (its names are case-sensitive).
TEST_P(DatabaseChoiceDialogTest, DirectEntryStoresTheServersSpellingOfTheDatabase)
{
    if (GetParam() != core::db::Backend::Postgres)
        GTEST_SKIP() << "server databases only";
    const core::db::ConnectionParams &server = testDatabase().params();
    store->setValue(u"DbUser"_s, server.user);
    DialogServerChooser chooser(*store, prompt);
    chooser.detect({});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    whenDialogShows([&](QDialog &dialog) {
        openDirectEntry(dialog);
        typeInto(dialog, "edtServer", server.host);
        typeInto(dialog, "edtDatabase", server.database.toUpper());
        typeInto(dialog, "edtPort", QString::number(server.port));
        click(dialog, "btnReg");
        if (dialog.isVisible())
            dialog.reject();
    });
    const std::optional<ConnectionSettings> choice = chooser.choose();
    ASSERT_TRUE(choice) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(choice->AliasName, server.database);
}

// "Zpět" in the choice before the start, on a workstation that has no
// working database yet, ends the start: no new embedded database is made.
TEST_P(DatabaseChoiceDialogTest, CancelledChoiceBeforeTheStartMakesNoNewDatabase)
{
    DialogServerChooser chooser(*store, prompt);
    whenDialogShows([](QDialog &dialog) { click(dialog, "btnCancel"); });
    EXPECT_FALSE(DatabaseConnector::chooseBeforeStart(chooser, *store));
    EXPECT_TRUE(embeddedFiles().isEmpty());

    // With a working database stored, the start goes on with it.
    core::connection::UlozNastaveniSpojeni({2, u"local server"_s, u"Dilna"_s, 16000, 0}, *store);
    whenDialogShows([](QDialog &dialog) { click(dialog, "btnCancel"); });
    EXPECT_TRUE(DatabaseConnector::chooseBeforeStart(chooser, *store));
}

// A stored embedded database whose file is gone is unreachable like a server:
// the dialog is offered, and "Zpět" ends the start without making a new one.
TEST_P(DatabaseChoiceDialogTest, MissingStoredEmbeddedDatabaseIsOfferedTheDialogNotRemade)
{
    core::connection::UlozNastaveniSpojeni({2, u"local server"_s, u"Dilna"_s, 16000, 0}, *store);
    DialogServerChooser chooser(*store, prompt);
    core::db::Connection workstation(u"workstation"_s);
    DatabaseConnector connector(workstation, *store, prompt, chooser);
    bool offered = false;
    whenDialogShows([&](QDialog &dialog) {
        offered = true;
        click(dialog, "btnCancel");
    });
    EXPECT_FALSE(connector.PripojDatabazi({}));
    EXPECT_TRUE(offered);
    EXPECT_FALSE(workstation.isOpen());
    EXPECT_TRUE(embeddedFiles().isEmpty());
}

// The first start of a workstation makes its embedded database and keeps it
// as the working one; a database named on the command line serves that start
// alone, so the next plain start opens the working one again.
TEST_P(DatabaseChoiceDialogTest, CommandLineDatabaseIsNotStoredForTheNextStart)
{
    DialogServerChooser chooser(*store, prompt);
    {
        core::db::Connection workstation(u"workstation"_s);
        DatabaseConnector connector(workstation, *store, prompt, chooser);
        ASSERT_TRUE(connector.PripojDatabazi({}));
    }
    EXPECT_EQ(embeddedFiles(), QStringList{u"Velmaris.sqlite"_s});
    EXPECT_EQ(store->value(u"AliasName"_s).toString(), u"Velmaris"_s);

    const core::db::ConnectionParams &params = testDatabase().params();
    const QString dataFolder = store->value(u"DataFolder"_s).toString();
    QString argument;
    if (GetParam() == core::db::Backend::Sqlite) {
        store->setValue(u"DataFolder"_s, QFileInfo(params.database).absolutePath());
        argument = QFileInfo(params.database).completeBaseName();
    } else {
        store->setValue(u"DbUser"_s, params.user);
        argument =
            u"[ServerName=%1;AliasName=%2;Port=%3;Protocol=0]"_s.arg(params.host, params.database)
                .arg(params.port);
    }
    {
        core::db::Connection workstation(u"workstation"_s);
        DatabaseConnector connector(workstation, *store, prompt, chooser);
        ASSERT_TRUE(connector.PripojDatabazi(argument));
        EXPECT_EQ(QFileInfo(workstation.params().database).fileName(),
                  QFileInfo(params.database).fileName());
    }
    EXPECT_EQ(store->value(u"AliasName"_s).toString(), u"Velmaris"_s);
    EXPECT_EQ(store->value(u"Protocol"_s).toInt(), 2);

    store->setValue(u"DataFolder"_s, dataFolder);
    core::db::Connection workstation(u"workstation"_s);
    DatabaseConnector plain(workstation, *store, prompt, chooser);
    ASSERT_TRUE(plain.PripojDatabazi({}));
    EXPECT_EQ(QFileInfo(workstation.params().database).fileName(), u"Velmaris.sqlite"_s);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DatabaseChoiceDialogTest);
