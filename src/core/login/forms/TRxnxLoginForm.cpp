#include "core/login/forms/TRxnxLoginForm.h"

#include "core/login/LoginDialogLogic.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::login {

TRxnxLoginForm::TRxnxLoginForm(LoginDialogLogic &logic, const QString &initialUser, const QStringList &userList,
                               const QString &serverName, ServiceEntry serviceEntry, QWidget *parent)
    : QDialog(parent)
    , m_logic(logic)
    , m_serviceEntry(std::move(serviceEntry))
    , m_user(new QComboBox(this))
    , m_password(new QLineEdit(this))
    , m_passwordLabel(new QLabel(tr("Heslo:"), this))
{
    setWindowTitle(tr("Login dialog") + QStringLiteral("  (") + serverName + u')');
    m_user->setEditable(userList.isEmpty());
    m_user->setMaxVisibleItems(20);
    if (!userList.isEmpty()) {
        QStringList sorted = userList;
        sorted.sort(Qt::CaseInsensitive);
        m_user->addItems(sorted);
    }
    m_user->setCurrentText(initialUser);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(logic.passwordMaxLength());

    auto *form = new QFormLayout;
    form->addRow(tr("Uživatelské jméno:"), m_user);
    form->addRow(m_passwordLabel, m_password);
    auto *server = new QLabel(serverName, this);
    auto *buttons = new QDialogButtonBox(this);
    auto *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("Zpět"), QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(server);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TRxnxLoginForm::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (m_user->lineEdit()) {
        connect(m_user->lineEdit(), &QLineEdit::editingFinished, this,
                [this] { m_user->setCurrentText(m_logic.leaveUserBox(m_user->currentText())); });
    }
    m_password->installEventFilter(this);
    m_passwordLabel->installEventFilter(this);
    m_password->setFocus();
}

bool TRxnxLoginForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_password && event->type() == QEvent::KeyRelease)
        passwordKeyReleased();
    if (watched == m_passwordLabel && event->type() == QEvent::MouseButtonDblClick)
        runServiceEntry();
    return QDialog::eventFilter(watched, event);
}

void TRxnxLoginForm::passwordKeyReleased()
{
    if (const auto scanned = m_logic.scannedText(m_password->text())) {
        m_user->setCurrentText(scanned->userName);
        m_password->setText(scanned->password);
        OkBtnClick();
    }
}

void TRxnxLoginForm::runServiceEntry()
{
    if (!m_serviceEntry.PrgServis || !m_serviceEntry.PrgServis())
        return;
    if (const auto administrator = m_logic.serviceEntry(m_serviceEntry.lockOwner)) {
        m_user->setCurrentText(*administrator);
        m_password->clear();
        m_password->setFocus();
    }
}

void TRxnxLoginForm::OkBtnClick()
{
    switch (m_logic.pressOk(m_user->currentText(), m_password->text())) {
    case LoginDialogLogic::Outcome::LoggedIn:
        accept();
        return;
    case LoginDialogLogic::Outcome::EndProgram:
        reject();
        return;
    case LoginDialogLogic::Outcome::Retry:
        m_password->clear();
        m_password->setFocus();
        return;
    }
}

} // namespace core::login
