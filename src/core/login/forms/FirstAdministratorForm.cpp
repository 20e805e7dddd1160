/*
 * Collects the data of the first administrator and hands them to the creating logic, which does
 * the checking. The form closes accepted only after the logic has reported no problem. Any problem
 * is shown and the form stays open for another try, so an accepted form means that the account was
 * created.
 */
#include "core/login/forms/FirstAdministratorForm.h"

#include "core/app/Prompt.h"
#include "core/login/FirstAdministrator.h"
#include "core/login/PasswordPolicy.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::login {

FirstAdministratorForm::FirstAdministratorForm(FirstAdministrator &administrator, Prompt &prompt,
                                               QWidget *parent)
    : QDialog(parent)
    , m_administrator(administrator)
    , m_prompt(prompt)
    , m_login(new QLineEdit(this))
    , m_fullName(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_confirmation(new QLineEdit(this))
{
    setWindowTitle(tr("První správce"));
    m_login->setMaxLength(15);
    m_fullName->setMaxLength(30);
    // Both password fields get the same limit, so a password that fits the first can also be
    // repeated in full in the second.
    for (QLineEdit *edit : {m_password, m_confirmation}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(PasswordPolicy::maxLength);
    }
    auto *form = new QFormLayout;
    form->addRow(tr("Uživatelské jméno:"), m_login);
    form->addRow(tr("Celé jméno:"), m_fullName);
    form->addRow(tr("Heslo:"), m_password);
    form->addRow(tr("Pro kontrolu znovu:"), m_confirmation);
    auto *buttons = new QDialogButtonBox(this);
    // As the default button, OK is also pressed by Enter from the text fields.
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Zpět"), QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("Databáze nemá žádného uživatele. Zadejte prvního správce."), this));
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstAdministratorForm::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FirstAdministratorForm::OkBtnClick()
{
    // An empty answer is the success case; otherwise the answer holds the text of the warning.
    const auto problem = m_administrator.create(m_login->text(), m_fullName->text(),
                                                m_password->text(), m_confirmation->text());
    if (!problem) {
        accept();
        return;
    }
    // The names stay for correction, but both passwords must be typed again because neither can be
    // read on the screen.
    m_prompt.warning(*problem);
    m_password->clear();
    m_confirmation->clear();
}

} // namespace core::login
