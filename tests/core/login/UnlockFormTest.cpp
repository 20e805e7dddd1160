/*
 * Tests the login form in its unlock mode, where it asks the logged-in user for a password. The
 * fixture joins a scripted prompt, an UnlockDialogLogic that accepts only "Heslo1" and a form
 * built on that logic. The tests press the form's buttons and compare the dialog result with
 * logic.refused(), and one swaps the translator while the form is open.
 */
#include "core/app/ScriptedPrompt.h"
#include "core/login/UnlockDialogLogic.h"
#include "core/login/forms/TRxnxLoginForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

// An English translation of a few texts of the login form.
class EnglishStub : public QTranslator
{
public:
    // The context is matched by its ending, so a namespace in front of the class name does no
    // harm. A null string means that there is no translation, and Qt then keeps the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!QByteArrayView(context).endsWith("TRxnxLoginForm"))
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == u"Odemknutí aplikace"_s)
            return u"Unlock application"_s;
        if (text == u"Vložte vaše heslo"_s)
            return u"Enter your password"_s;
        if (text == u"Heslo:"_s)
            return u"Password:"_s;
        return {};
    }
    // The base class reports a translator with no loaded file as empty, and installTranslator()
    // would then announce no language change.
    bool isEmpty() const override { return false; }
};

class UnlockFormTest : public ::testing::Test
{
protected:
    std::unique_ptr<TRxnxLoginForm> makeForm()
    {
        auto form = std::make_unique<TRxnxLoginForm>(logic, u"novak"_s, u"SingleExe"_s,
                                                     TRxnxLoginForm::Environment{});
        form->show();
        return form;
    }

    // The prompt stands before the logic because members are built in this order and the logic
    // takes the prompt in its constructor.
    core::ScriptedPrompt prompt;
    UnlockDialogLogic logic{prompt,
                            [](const QString &password) { return password == u"Heslo1"_s; }};
};

TEST_F(UnlockFormTest, AsksTheLoggedUserForHisPassword)
{
    const auto form = makeForm();
    EXPECT_TRUE(form->unlockMode());
    EXPECT_EQ(form->windowTitle(), u"Odemknutí aplikace  (SingleExe)"_s);
    EXPECT_TRUE(form->HintLabel()->isVisible());
    EXPECT_EQ(form->HintLabel()->text(), u"Vložte vaše heslo"_s);
    EXPECT_EQ(form->UserNameEdit()->currentText(), u"novak"_s);
    // lineEdit() exists only on an editable combo box, so the fixed user name comes from a
    // read-only editor, not from a disabled box.
    EXPECT_TRUE(form->UserNameEdit()->lineEdit()->isReadOnly());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form->PasswordEdit()->maxLength(), 15);
}

TEST_F(UnlockFormTest, AWrongPasswordClosesTheFormAtOnce)
{
    const struct
    {
        const char16_t *typed;
        QDialog::DialogCode result;
    } cases[] = {{u"heslo1", QDialog::Rejected}, {u"Heslo1", QDialog::Accepted}};
    // Both rounds share the fixture's logic, so the second also shows that an accepted password
    // resets the refusal left by the first.
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        const auto form = makeForm();
        form->PasswordEdit()->setText(QString::fromUtf16(c.typed));
        form->OkBtnClick();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), c.result);
        EXPECT_EQ(logic.refused(), c.result == QDialog::Rejected);
    }
}

TEST_F(UnlockFormTest, CancelRefusesNothing)
{
    const auto form = makeForm();
    form->CancelBtn()->click();
    // Cancel gives the same dialog result as a wrong password; only refused() tells the two apart.
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(logic.refused());
}

TEST_F(UnlockFormTest, TextsFollowALanguageChangeWhileOpen)
{
    const auto form = makeForm();
    EnglishStub english;
    QCoreApplication::installTranslator(&english);
    // Qt passes the language change on to the open windows as posted events, so the texts are not
    // updated until the events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->windowTitle(), u"Unlock application  (SingleExe)"_s);
    EXPECT_EQ(form->HintLabel()->text(), u"Enter your password"_s);
    EXPECT_EQ(form->PasswordLabel()->text(), u"Password:"_s);
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->PasswordLabel()->text(), u"Heslo:"_s);
}

} // namespace
