#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace core::login {

class PasswordChange;

// The change-password form: old, new and confirmed password with a strength
// meter; the change itself is the logic's.
class TChnxPswdForm : public QDialog
{
    Q_OBJECT

public:
    TChnxPswdForm(PasswordChange &change, bool allowEmpty, QWidget *parent = nullptr);

    QLineEdit *OldPswd() const { return m_old; }
    QLineEdit *NewPswd() const { return m_new; }
    QLineEdit *ConfirmNewPswd() const { return m_confirm; }
    QProgressBar *meter() const { return m_meter; }
    void OkBtnClick();

private:
    void updateOk();
    void updateMeter();

    PasswordChange &m_change;
    bool m_allowEmpty;
    QLineEdit *m_old;
    QLineEdit *m_new;
    QLineEdit *m_confirm;
    QProgressBar *m_meter;
    QPushButton *m_ok;
};

} // namespace core::login
