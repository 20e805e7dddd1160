#include "LoginDatabase.h"

#include "core/login/LoginLog.h"
#include "core/login/PasswordChange.h"
#include "core/login/TAcces.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"
#include "core/login/forms/TChnxPswdForm.h"
#include "core/login/forms/TRxnxLoginForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QKeyEvent>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

// Types the text and releases a key, as a keyboard or a scanner does.
void type(QLineEdit *edit, const QString &text)
{
    edit->setText(edit->text() + text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, text.right(1));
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
    for (int i = 0; i < 3; ++i) {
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
    type(form.PasswordEdit(), u"novak/Heslo123"_s);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.UserNameEdit()->currentText(), u"novak"_s);
}

TEST_P(LoginFormsTest, TheChangePasswordFormRatesAndChanges)
{
    TAcces acces(1, 1, storedPassword(1), u"velmaris"_s, QString(), 2);
    PasswordChange change(db(), prompt, clock, hasher, acces, u"novak"_s, false);
    TChnxPswdForm form(change, false);
    form.show();
    EXPECT_FALSE(form.meter()->isVisible());
    form.NewPswd()->setText(u"Nove1hes"_s);
    Q_EMIT form.NewPswd()->textEdited(form.NewPswd()->text());
    EXPECT_TRUE(form.meter()->isVisible());
    EXPECT_EQ(form.meter()->value(), 54);
    EXPECT_EQ(form.meter()->format(), u"dobré"_s);
    form.OldPswd()->setText(u"Heslo123"_s);
    form.ConfirmNewPswd()->setText(u"Nove1hes"_s);
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(acces.PasswOK(u"Nove1hes"_s));
}

INSTANTIATE_TEST_SUITE_P(Sqlite, LoginFormsTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
