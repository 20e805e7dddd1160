#pragma once

#include <QDialog>

class QLineEdit;

namespace core {
class Prompt;
}

namespace core::login {

class FirstAdministrator;

// Asks a new database's first administrator: login name, full name and the
// password twice.
class FirstAdministratorForm : public QDialog
{
    Q_OBJECT

public:
    FirstAdministratorForm(FirstAdministrator &administrator, Prompt &prompt,
                           QWidget *parent = nullptr);

    QLineEdit *loginName() const { return m_login; }
    QLineEdit *fullName() const { return m_fullName; }
    QLineEdit *password() const { return m_password; }
    QLineEdit *confirmation() const { return m_confirmation; }
    void OkBtnClick();

private:
    FirstAdministrator &m_administrator;
    Prompt &m_prompt;
    QLineEdit *m_login;
    QLineEdit *m_fullName;
    QLineEdit *m_password;
    QLineEdit *m_confirmation;
};

} // namespace core::login
