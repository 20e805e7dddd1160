/*
 * Binds a name and a password field to the unlock logic and turns its answer into the way the
 * dialog closes. Each press of OK asks the logic once. The form keeps no count of the tries
 * itself: the logic decides between another try and the end of the program.
 */
#include "core/login/forms/ProgramUnlockForm.h"

#include "core/login/ProgramUnlockLogic.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::login {

namespace {

// QLineEdit takes no more characters than this, so a sixteenth one typed is dropped before the
// logic sees the text.
constexpr int maxNameLength = 15;
constexpr int maxPasswordLength = 15;

} // namespace

ProgramUnlockForm::ProgramUnlockForm(ProgramUnlockLogic &logic, QWidget *parent)
    : QDialog(parent)
    , m_logic(logic)
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
{
    // The texts are looked up in the context of TRxnxLoginForm, so both login windows share one
    // set of translations. With another context the lookup would miss them.
    setWindowTitle(QCoreApplication::translate("TRxnxLoginForm", "Přihlášení"));
    m_user->setMaxLength(maxNameLength);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(maxPasswordLength);

    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("TRxnxLoginForm", "Uživatelské jméno:"), m_user);
    form->addRow(QCoreApplication::translate("TRxnxLoginForm", "Heslo:"), m_password);
    auto *buttons = new QDialogButtonBox(this);
    auto *ok = buttons->addButton(QCoreApplication::translate("TRxnxLoginForm", "OK"),
                                  QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QCoreApplication::translate("TRxnxLoginForm", "Zpět"),
                       QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &ProgramUnlockForm::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_user->setFocus();
}

void ProgramUnlockForm::OkBtnClick()
{
    switch (m_logic.pressOk(m_user->text(), m_password->text())) {
    case ProgramUnlockLogic::Outcome::LoggedIn: accept(); break;
    case ProgramUnlockLogic::Outcome::EndProgram: reject(); break;
    case ProgramUnlockLogic::Outcome::Retry:
        // The name stays, so the user only types the password again.
        m_password->clear();
        m_password->setFocus();
        break;
    }
}

} // namespace core::login
