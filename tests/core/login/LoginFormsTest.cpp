/*
 * Drives the login forms as real widgets: the tests fill the boxes, call the button handlers or
 * send key and mouse events, then read the dialog result and what is visible. LoginFormsTest
 * builds the logic by hand around a form with few surroundings. LoginFormEnvironmentTest adds
 * makeForm(), which also passes the database, settings, prompt and clock, so that the timer, the
 * alias box, the card rules and the decorations can be tested. Whatever a test sets in
 * environment, registry or Param has to be set before makeForm().
 */
#include "LoginDatabase.h"

#include "core/login/FirstAdministrator.h"
#include "core/login/LoginLog.h"
#include "core/login/PasswordChange.h"
#include "core/login/TAcces.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"
#include "core/login/forms/FirstAdministratorForm.h"
#include "core/login/forms/TChnxPswdForm.h"
#include "core/login/forms/TRxnxLoginForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QKeyEvent>
#include <QPushButton>
#include <QEventLoop>
#include <QFormLayout>
#include <QTimer>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

// Types the text and releases a key, as a keyboard or a scanner does.
void type(QLineEdit *edit, const QString &text)
{
    // The whole text is in the box before the single key release, so the form sees it complete at
    // once.
    edit->setText(edit->text() + text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, text.right(1));
    // sendEvent returns after the event has been handled, so the form may already be closed when
    // type() returns.
    QApplication::sendEvent(edit, &release);
}

class LoginFormsTest : public logintest::LoginDatabaseTest
{
protected:
    void SetUp() override
    {
        LoginDatabaseTest::SetUp();
        addUser({1, u"novak"_s, hashOf(u"Heslo123"_s), 1});
    }
};

TEST_P(LoginFormsTest, ThreeWrongPasswordsRejectTheForm)
{
    UserAccounts accounts(db());
    LoginLog log(context->baseFolder, clock);
    UserCheck check(accounts, log, prompt, hasher);
    LoginDialogLogic logic(accounts, check, prompt, false);
    TRxnxLoginForm form(logic, u"novak"_s, {}, u"SingleExe"_s, {});
    form.show();
    // The form survives the presses with i = 0 and 1 and closes at the third, i = 2.
    for (int i = 0; i < 3; ++i) {
        // Set again for each press, so the test does not depend on what a failed press leaves in
        // the box.
        form.PasswordEdit()->setText(u"spatne"_s);
        form.OkBtnClick();
        EXPECT_EQ(form.isVisible(), i < 2);
    }
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

TEST_P(LoginFormsTest, AScannedTextLogsIn)
{
    UserAccounts accounts(db());
    LoginLog log(context->baseFolder, clock);
    UserCheck check(accounts, log, prompt, hasher);
    LoginDialogLogic logic(accounts, check, prompt, false);
    TRxnxLoginForm form(logic, QString(), {}, u"SingleExe"_s, {});
    form.show();
    // The form starts without a user name, and OK is never clicked: the scanned text alone fills
    // the name and logs in.
    type(form.PasswordEdit(), u"novak/Heslo123"_s);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.UserNameEdit()->currentText(), u"novak"_s);
}

// The form closes at once; its picture fades while the main window is prepared.
TEST_P(LoginFormsTest, ALoginClosesAtOnceAndItsPictureFadesMeanwhile)
{
    UserAccounts accounts(db());
    LoginLog log(context->baseFolder, clock);
    UserCheck check(accounts, log, prompt, hasher);
    LoginDialogLogic logic(accounts, check, prompt, false);
    TRxnxLoginForm form(logic, u"novak"_s, {}, u"SingleExe"_s, {});
    form.show();
    form.PasswordEdit()->setText(u"Heslo123"_s);
    // The picture is a window of its own and no child of the form, so it is looked for by object
    // name among all top-level widgets of the application.
    const auto fading = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.cbegin(), windows.cend(),
                             [](const QWidget *w) { return w->objectName() == u"FadeOut"_s; });
    };
    // Top-level widgets are shared by the whole process, so a picture from an earlier test may
    // still be there; only the difference counts.
    const auto before = fading();
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(fading(), before + 1) << "still fading when the form has closed";
    // The fade needs a running event loop and real time, which the fixed clock does not provide.
    // The loop runs for 400 ms and then quits.
    QEventLoop wait;
    QTimer::singleShot(400, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_EQ(fading(), 0) << "the picture goes when it has faded";
}

TEST_P(LoginFormsTest, TheChangePasswordFormRatesAndChanges)
{
    // Starts with the hash now stored for user 1, so that the old password can be checked against
    // it.
    TAcces acces(1, 1, storedPassword(1), u"velmaris"_s, QString(), 2);
    PasswordChange change(db(), prompt, clock, hasher, acces, u"novak"_s, false);
    TChnxPswdForm form(change, false);
    form.show();
    EXPECT_FALSE(form.meter()->isVisible());
    form.NewPswd()->setText(u"Nove1hes"_s);
    // setText does not emit textEdited, the signal of a user's own typing, so the test emits it to
    // bring up the meter.
    Q_EMIT form.NewPswd()->textEdited(form.NewPswd()->text());
    EXPECT_TRUE(form.meter()->isVisible());
    EXPECT_EQ(form.meter()->value(), 54);
    EXPECT_EQ(form.meter()->format(), u"dobré"_s);
    form.OldPswd()->setText(u"Heslo123"_s);
    form.ConfirmNewPswd()->setText(u"Nove1hes"_s);
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // This is the same object that was made with the old hash: the change must reach the rights in
    // memory as well as the table.
    EXPECT_TRUE(acces.PasswOK(u"Nove1hes"_s));
}

TEST_P(LoginFormsTest, EveryLabelOfTheFirstAdministratorFormEndsWithAColon)
{
    FirstAdministrator administrator(db(), clock, hasher);
    FirstAdministratorForm form(administrator, prompt);
    auto *fields = form.findChild<QFormLayout *>();
    ASSERT_TRUE(fields);
    for (QLineEdit *edit :
         {form.loginName(), form.fullName(), form.password(), form.confirmation()}) {
        // labelForField returns a plain widget, or null for a field without a label; the cast
        // gives null in both wrong cases, and the assertion stops before the text is read.
        auto *label = qobject_cast<QLabel *>(fields->labelForField(edit));
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->text().endsWith(u':')) << label->text().toStdString();
    }
}

// The form with everything around it: the database, the settings store, the
// prompt and a fixed clock; each test sets what its rule needs first.
class LoginFormEnvironmentTest : public LoginFormsTest
{
protected:
    void SetUp() override
    {
        // With novak from the base class this makes three users, one of them blocked; the test of
        // the alias box counts on that number.
        LoginFormsTest::SetUp();
        addUser({2, u"blokovany"_s, hashOf(u"Heslo123"_s), 2, true});
        addUser({3, u"karta"_s, hashOf(u"Heslo123"_s), 2, false, u"0012345"_s});
    }

    // Sets the code that the installation rules are compared with. It must be called before
    // makeForm(), as the form has applied it by the time it is shown.
    void setInstallation(const QString &code)
    {
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {code});
    }

    // Builds the chain from the accounts to the form, each object working on the ones before it. A
    // second call replaces the chain, so the form of an earlier call must be gone by then; tests
    // that need two forms let the first one die as a temporary.
    std::unique_ptr<TRxnxLoginForm> makeForm(bool rfid = false)
    {
        accounts = std::make_unique<UserAccounts>(db());
        log = std::make_unique<LoginLog>(context->baseFolder, clock);
        check = std::make_unique<UserCheck>(*accounts, *log, prompt, hasher);
        logic = std::make_unique<LoginDialogLogic>(*accounts, *check, prompt, rfid);
        // Only these four fields are overwritten; aliases, callbacks and the other fields keep
        // what the test has set.
        environment.connection = &db();
        environment.registry = registry.get();
        environment.prompt = &prompt;
        environment.clock = &clock;
        auto form =
            std::make_unique<TRxnxLoginForm>(*logic, u"novak"_s, QStringList(), u"SingleExe"_s,
                                             TRxnxLoginForm::ServiceEntry{}, environment);
        form->show();
        return form;
    }

    TRxnxLoginForm::Environment environment;
    std::unique_ptr<UserAccounts> accounts;
    std::unique_ptr<LoginLog> log;
    std::unique_ptr<UserCheck> check;
    std::unique_ptr<LoginDialogLogic> logic;
};

TEST_P(LoginFormEnvironmentTest, TheCloseTimerEndsTheProgramAfterFiveMinutes)
{
    auto form = makeForm();
    ASSERT_TRUE(form->closeTimer()->isActive());
    EXPECT_EQ(form->closeTimer()->interval(), 300000);
    clock.advance(100);
    // Called by hand because the fixed clock does not move the real timer. After 100 of 300
    // seconds the form stays and the timer is set to the remaining 200000 ms.
    form->closeTimerFired();
    EXPECT_TRUE(form->isVisible()) << "an early tick waits for the rest";
    EXPECT_EQ(form->closeTimer()->interval(), 200000);
    // Now 300 seconds have passed in all, so the same call closes the form.
    clock.advance(200);
    form->closeTimerFired();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_P(LoginFormEnvironmentTest, InstallationsKeepTheFormOpen)
{
    registry->setValue(u"LoginForm/CloseTimerOffInstallation"_s, u"OFF1"_s);
    registry->setValue(u"LoginForm/CloseTimerKeepsReloginInstallation"_s, u"KEEP"_s);
    setInstallation(u"OFF1"_s);
    // For this installation the timer is not even started, whereas for the next one it runs but
    // does not close the form.
    EXPECT_FALSE(makeForm()->closeTimer()->isActive());

    setInstallation(u"KEEP"_s);
    // The timer setting alone does not keep the form open; this field tells it which installation
    // logged out and is logging in again.
    environment.reloginInstallation = u"KEEP"_s;
    auto form = makeForm();
    ASSERT_TRUE(form->closeTimer()->isActive());
    clock.advance(300);
    form->closeTimerFired();
    EXPECT_TRUE(form->isVisible()) << "after log out and in again this installation's form stays";
}

TEST_P(LoginFormEnvironmentTest, CancelClosesTheSplashAndEndsTheProgram)
{
    int splashes = 0;
    // Returns true for the first call only, and the count below shows that there is just one.
    environment.closeSplash = [&splashes] { return ++splashes == 1; };
    auto form = makeForm();
    form->CancelBtnClick();
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->isVisible());
}

TEST_P(LoginFormEnvironmentTest, FourAliasesIgnoreTypingAndAChoiceReconnects)
{
    setParam(u"JeUISseznam"_s, true);
    int reconnects = 0;
    environment.aliases = {u"Delta"_s, u"Alfa"_s, u"Cyril"_s, u"Beta"_s};
    environment.currentAlias = u"Beta"_s;
    // Succeeds each time and counts, so a reconnect caused by the key press would show up below.
    environment.reconnect = [&reconnects] { return ++reconnects > 0; };
    auto form = makeForm();
    QComboBox *alias = form->JvComboBox1();
    EXPECT_FALSE(alias->isEditable());
    EXPECT_EQ(alias->currentText(), u"Beta"_s);
    // A combo box that cannot be edited normally jumps to the entry that begins with the typed
    // letter, here Delta. That would change the database by accident, so the key must have no
    // effect.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, u"d"_s);
    QApplication::sendEvent(alias, &typed);
    EXPECT_EQ(alias->currentText(), u"Beta"_s);
    EXPECT_EQ(reconnects, 0);

    // The combo box emits activated only for a user's choice, so the test emits it with Delta's
    // index.
    Q_EMIT alias->activated(alias->findText(u"Delta"_s));
    EXPECT_EQ(reconnects, 1);
    EXPECT_TRUE(form->isVisible());
    // The form was opened with an empty list, so all three names come from the reload after the
    // reconnect.
    EXPECT_EQ(form->UserNameEdit()->count(), 3)
        << "blocked users are listed after a change of database";
    EXPECT_EQ(registry->value(u"AliasName"_s).toString(), u"Delta"_s);
}

TEST_P(LoginFormEnvironmentTest, ADatabaseFromTheCommandLineSaysWhyItStays)
{
    environment.aliases = {u"Alfa"_s, u"Beta"_s};
    environment.currentAlias = u"Beta"_s;
    environment.commandLineDatabase = u"Beta"_s;
    // Reconnecting would work, so the command line is the only reason for the refusal.
    environment.reconnect = [] { return true; };
    auto form = makeForm();
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press alone must bring up the message; no entry has been chosen yet.
    QApplication::sendEvent(form->JvComboBox1(), &click);
    EXPECT_EQ(prompt.lastText(),
              u"Databázi \"Beta\" nelze změnit, protože je zadaná v příkazovém řádku!"_s);
}

TEST_P(LoginFormEnvironmentTest, ACardAloneLogsInWhereTheInstallationSaysSo)
{
    setParam(u"RFID"_s, true);
    // The card rule presses OK for this installation, and the keyboard rule is what makes the
    // indicator appear.
    registry->setValue(u"LoginForm/OkOnCardInstallation"_s, u"CARD"_s);
    registry->setValue(u"LoginForm/EnglishKeyboardForCards"_s, QStringList{u"CARD"_s});
    setInstallation(u"CARD"_s);
    auto form = makeForm(true);
    EXPECT_TRUE(form->keyboardIndicator()->isVisibleTo(form.get()));
    // Only the number goes into the password box: the user is found by the card, although the form
    // was opened with "novak" as the name.
    type(form->PasswordEdit(), u"0012345"_s);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(logic->loggedInName(), u"karta"_s);
}

TEST_P(LoginFormEnvironmentTest, ChristmasFlagMinimiseAndBackground)
{
    // Knows the Advent date of 2024 only and returns a null date for other years.
    environment.adventStart = [](int year) { return year == 2024 ? QDate(2024, 12, 1) : QDate(); };
    registry->setValue(u"Lang"_s, 2);
    clock.set(QDateTime(QDate(2024, 11, 30), QTime(12, 0)));
    // The day before Advent. This form is a temporary and is gone before the next makeForm()
    // replaces the logic it uses.
    EXPECT_FALSE(makeForm()->ImageVanoce()->isVisibleTo(nullptr));
    clock.set(QDateTime(QDate(2024, 12, 1), QTime(12, 0)));
    // Set between the two forms, so only the second one shows the minimise button.
    environment.visibleMinimize = true;
    auto form = makeForm();
    EXPECT_TRUE(form->ImageVanoce()->isVisible());
    EXPECT_EQ(form->cbLanguage()->text(), u"EN"_s);
    EXPECT_TRUE(form->MinimizeButton()->isVisible());
    // No installation is named for the English keyboard and card login is off, so the indicator
    // stays hidden.
    EXPECT_FALSE(form->keyboardIndicator()->isVisible());

    EXPECT_TRUE(form->backgroundShown());
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A double click on the form itself, not on one of its boxes, hides the background.
    QApplication::sendEvent(form.get(), &twice);
    EXPECT_FALSE(form->backgroundShown());
}

// Parameterised tests run only where their own class is instantiated, so the derived fixture needs
// this line besides the one for its base. Both run on SQLite alone.
INSTANTIATE_TEST_SUITE_P(Sqlite, LoginFormEnvironmentTest,
                         ::testing::Values(core::db::Backend::Sqlite), ::testsupport::backendName);

INSTANTIATE_TEST_SUITE_P(Sqlite, LoginFormsTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
