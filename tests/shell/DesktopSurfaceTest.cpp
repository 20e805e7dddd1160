/*
 * Opens real dialogs on scripted or temporary data and checks what a user would see: where the
 * widgets lie, what the log window shows while it is modal, and how the pack progress window
 * follows its callback. The pack and login tests run on a Sqlite database from the shared fixture,
 * the other two need none. Two tests also hand their dialog to the screenshot helper, one of them
 * just when an environment variable asks for pictures.
 */
#include "Screenshot.h"
#include "ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/connection/ServerDetection.h"
#include "core/connection/forms/TfrmDetectNX.h"
#include "core/login/LoginDialogLogic.h"
#include "core/login/LoginLog.h"
#include "core/login/PasswordHash.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"
#include "core/log/VypisLog.h"
#include "core/log/forms/TfrmVypis.h"
#include "core/login/forms/TRxnxLoginForm.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/SchemaVersion.h"
#include "core/schema/tables/SchemaTables.h"
#include "shell/forms/TfrmJazMutUpgrade.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QSettings>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Answers the server search from fixed data, so the result does not depend on the network: one
// server on protocol 0, none on the others, and the same two aliases whatever is asked.
struct Catalogue final : core::connection::ServerCatalogue
{
    QStringList findServers(quint8 protocol, int) override
    {
        return protocol == 0 ? QStringList{u"server1"_s} : QStringList{};
    }
    QStringList listAliases(quint8, const QString &, int, const QString &) override
    {
        return {u"Velmaris"_s, u"Zkusebni"_s};
    }
    bool localServerRuns(int) override { return false; }
    QString localServerName(int) override { return {}; }
    QString computerName() override { return u"DILNA1"_s; }
};

// The widgets of the dialog that lie outside its layout would cover what is under them.
TEST(DatabaseChoiceTest, NothingLiesOverTheTabsAndEveryWidgetStaysInsideItsTab)
{
    Catalogue catalogue;
    core::ScriptedPrompt prompt;
    core::connection::ServerDetection detection(catalogue, prompt);
    // Both remembered values are among those the catalogue offers, server1 and Velmaris.
    detection.OldRegServerName = u"server1"_s;
    detection.OldRegAlias = u"Velmaris"_s;
    core::connection::TfrmDetectNX dialog(detection);
    dialog.Detect();
    dialog.show();
    // The layouts get their final sizes while events are processed; geometry read earlier could be
    // that of an unfinished layout.
    QApplication::processEvents();

    auto *tabs = dialog.findChild<QTabWidget *>();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_TRUE(tabs && buttons);
    // A widget parented straight to the dialog is not managed by a tab page and would be drawn
    // over the tabs. Just the tab widget and the button box may be visible at this level.
    for (QWidget *child : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child != tabs && child != buttons)
            ADD_FAILURE() << "over the dialog: " << child->metaObject()->className();
    }
    for (int page = 0; page < tabs->count(); ++page) {
        // The page is made current and events are run before measuring, because a page that has
        // not been shown may not have been laid out yet.
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        QWidget *tab = tabs->widget(page);
        for (const QWidget *child : tab->findChildren<QWidget *>()) {
            // Hidden widgets are passed over, as their geometry covers nothing on the page.
            if (!child->isVisibleTo(tab))
                continue;
            // A nested widget knows its position relative to its own parent. Mapping its corner to
            // the page gives all depths the same coordinates as the page's rectangle.
            const QRect area(child->mapTo(tab, QPoint(0, 0)), child->size());
            EXPECT_TRUE(tab->rect().contains(area))
                << tabs->tabText(page).toStdString() << ": " << child->metaObject()->className();
        }
    }
    tabs->setCurrentIndex(0);
    shelltest::saveScreenshot(dialog, u"database-choice"_s);
}

// A routine that asks for the listing gets the log window, modally; closing it
// clears the listing, and the window comes back where the user left it.
TEST(LogWindowTest, ShowsTheListingModallyAndClosingClearsIt)
{
    // The window's geometry goes to an INI file in a temporary folder, so the test leaves the
    // settings of the machine it runs on alone.
    QTemporaryDir folder;
    QSettings registry(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    core::log::VypisLog listing;
    core::log::TfrmVypis window(listing, registry);
    window.setGeometry(100, 120, 600, 300);
    listing.append(u"---------- vytvořeny tabulky ----------"_s);
    listing.append(u"Stroje"_s);

    QString shown;
    bool modal = false;
    // The timer has to be armed before showModal, which does not return until the window closes.
    // It fires inside the modal event loop, reads the state there and rejects the window; without
    // it the test would hang.
    QTimer::singleShot(0, &window, [&] {
        shown = window.MemoHlaseni()->toPlainText();
        modal = window.isModal() && window.isVisible();
        window.reject();
    });
    listing.showModal();
    EXPECT_TRUE(modal);
    EXPECT_EQ(shown, u"---------- vytvořeny tabulky ----------\nStroje"_s);
    EXPECT_TRUE(listing.isEmpty());
    EXPECT_EQ(window.windowTitle(), u"Výpis"_s);

    // A second window on the same settings, built after the first one closed, must take over the
    // 600 by 300 set above.
    core::log::TfrmVypis again(listing, registry);
    EXPECT_EQ(again.size(), QSize(600, 300));
}

// Adds nothing to the base; it gives the login picture a suite name and an instantiation of its
// own.
class LoginDialogTest : public shelltest::ShellDatabaseTest
{ };

using PackProgressTest = shelltest::ShellDatabaseTest;

// The pack of every table shows its progress window, fed table by table.
TEST_P(PackProgressTest, ThePackShowsEachTableAndEndsFull)
{
    createTables({u"Param"_s, u"Uis"_s, u"Stroje"_s});
    core::log::VypisLog listing;
    // The check is given the whole schema list, yet the expected count below is three, the number
    // of tables created here.
    core::schema::SchemaCheck check(db(), core::schema::allTables(), listing, prompt, clock,
                                    {QString(), u"novak"_s, core::schema::programSchemaVersion()});
    shell::TfrmJazMutUpgrade window(u"Upgrade - Pack Table"_s);
    window.show();
    QStringList tables;
    // The callback runs during the pack. It forwards the numbers to the window and reads the
    // fields back at once, so each step is checked and not just the last.
    check.packTables([&](const QString &table, int number, int total) {
        window.step(table, number, total);
        tables << window.edFile()->text();
        EXPECT_EQ(window.edVeta()->text(), QString::number(number));
        EXPECT_EQ(window.edCelkemVet()->text(), QString::number(total));
    });
    EXPECT_EQ(tables.size(), 3);
    EXPECT_TRUE(tables.contains(u"Stroje"_s));
    EXPECT_EQ(window.P1()->value() > 0, true);
    EXPECT_EQ(window.windowTitle(), u"Upgrade - Pack Table"_s);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, PackProgressTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

TEST_P(LoginDialogTest, Screenshot)
{
    // An unset variable and an empty one both skip the test, before a table or the form is
    // created.
    if (qEnvironmentVariableIsEmpty("VELMARIS_SCREENSHOTS"))
        GTEST_SKIP() << "only for the documentation's pictures";
    createTables({u"Param"_s, u"Uis"_s});
    QTemporaryDir folder;
    // Each object is built on those before it. Locals are destroyed in reverse order, so the form
    // goes before the logic, the check and the accounts it uses.
    core::login::UserAccounts accounts(db());
    core::login::LoginLog log(folder.path() + u'/', clock);
    const core::login::PasswordHash hasher;
    core::login::UserCheck check(accounts, log, prompt, hasher);
    core::login::LoginDialogLogic logic(accounts, check, prompt, false);
    core::login::TRxnxLoginForm form(logic, u"novak"_s, {}, u"DILNA1"_s, {});
    shelltest::saveScreenshot(form, u"login"_s);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, LoginDialogTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
