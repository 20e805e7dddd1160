#pragma once

#include <QDialog>

class QLineEdit;

namespace core::login {

class ProgramUnlockLogic;

// The lock's login window: login name and password bound to the unlock logic.
// It closes accepted when the logic lets the user in, rejected when the
// program is to end.
class ProgramUnlockForm : public QDialog
{
    Q_OBJECT

public:
    explicit ProgramUnlockForm(ProgramUnlockLogic &logic, QWidget *parent = nullptr);

    QLineEdit *UserNameEdit() const { return m_user; }
    QLineEdit *PasswordEdit() const { return m_password; }

    void OkBtnClick();

private:
    ProgramUnlockLogic &m_logic;
    QLineEdit *m_user;
    QLineEdit *m_password;
};

} // namespace core::login
