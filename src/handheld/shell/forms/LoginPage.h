#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace handheld::shell {

// TabLogin: name, password, OK and the error label.
class LoginPage : public QWidget
{
    Q_OBJECT

public:
    explicit LoginPage(QWidget *parent = nullptr);

    QLineEdit *eUSERNAME() const { return m_name; }
    QLineEdit *ePASSWORD() const { return m_password; }
    QPushButton *btnPrihlaseni() const { return m_ok; }
    QLabel *LabelPrihlaseni() const { return m_error; }
    QPushButton *btnLoginQR() const { return m_scan; }

    void showError(const QString &text);

Q_SIGNALS:
    void loginRequested();
    void scanRequested();
    // A tap on the name or the password: the touch keyboard.
    void keyboardRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLineEdit *m_name;
    QLineEdit *m_password;
    QToolButton *m_showPassword;
    QLabel *m_nameLabel;
    QLabel *m_passwordLabel;
    QPushButton *m_ok;
    QLabel *m_error;
    QPushButton *m_scan;
};

} // namespace handheld::shell
