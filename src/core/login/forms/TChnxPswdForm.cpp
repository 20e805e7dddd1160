/*
 * Lets a user change a password, with OK enabled as the fields allow and a meter that rates the
 * new password while it is typed. Each change in any field asks PasswordChange whether OK may be
 * pressed; pressing it hands all three texts to the same logic. The rating informs only and does
 * not hold OK back. The logic's answer decides whether the form closes.
 */
#include "core/login/forms/TChnxPswdForm.h"

#include "core/login/PasswordChange.h"
#include "core/login/PasswordPolicy.h"
#include "core/login/PasswordStrength.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::login {

namespace {

QLineEdit *passwordBox(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(PasswordPolicy::maxLength);
    return edit;
}

} // namespace

TChnxPswdForm::TChnxPswdForm(PasswordChange &change, bool allowEmpty, QWidget *parent)
    : QDialog(parent)
    , m_change(change)
    , m_allowEmpty(allowEmpty)
    , m_old(passwordBox(this))
    , m_new(passwordBox(this))
    , m_confirm(passwordBox(this))
    , m_meter(new QProgressBar(this))
{
    setWindowTitle(tr("Změna hesla"));
    m_meter->setRange(0, 100);
    m_meter->setTextVisible(true);
    // Stays hidden until the first edit of the new password, so no rating shows for an untouched
    // field.
    m_meter->hide();
    auto *form = new QFormLayout;
    form->addRow(tr("Původní heslo"), m_old);
    form->addRow(tr("Nové heslo"), m_new);
    form->addRow(tr("Pro kontrolu znovu"), m_confirm);
    auto *buttons = new QDialogButtonBox(this);
    // m_ok is set only here and updateOk uses it, so the text fields are connected, and updateOk
    // first called, after this line.
    m_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(tr("Zavřít"), QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_meter);
    layout->addWidget(buttons);

    for (QLineEdit *edit : {m_old, m_new, m_confirm})
        connect(edit, &QLineEdit::textChanged, this, &TChnxPswdForm::updateOk);
    // textEdited reports typing only, while textChanged above also reports text set by code.
    connect(m_new, &QLineEdit::textEdited, this, &TChnxPswdForm::updateMeter);
    connect(buttons, &QDialogButtonBox::accepted, this, &TChnxPswdForm::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateOk();
}

void TChnxPswdForm::updateOk()
{
    m_ok->setEnabled(
        PasswordChange::okEnabled(m_allowEmpty, m_old->text(), m_new->text(), m_confirm->text()));
}

void TChnxPswdForm::updateMeter()
{
    const int rating = PasswordStrength(m_new->text());
    m_meter->setValue(rating);
    QString word;
    QColor colour;
    switch (strengthLevel(rating)) {
    case StrengthLevel::Weak:
        word = tr("slabé");
        colour = QColor(255, 0, 0);
        break;
    case StrengthLevel::Fair:
        word = tr("dostatečné");
        colour = QColor(255, 128, 64);
        break;
    case StrengthLevel::Good:
        word = tr("dobré");
        colour = QColor(255, 255, 0);
        break;
    case StrengthLevel::Strong:
        word = tr("silné");
        colour = QColor(0, 255, 0);
        break;
    }
    // The word takes the place of the percentage that the bar would show.
    m_meter->setFormat(word);
    QPalette palette = m_meter->palette();
    // Styles that draw the filled part in the highlight colour show the rating's colour there.
    palette.setColor(QPalette::Highlight, colour);
    m_meter->setPalette(palette);
    m_meter->show();
}

void TChnxPswdForm::OkBtnClick()
{
    switch (m_change.pressOk(m_old->text(), m_new->text(), m_confirm->text())) {
    case PasswordChange::Result::Changed: accept(); return;
    case PasswordChange::Result::Closed: reject(); return;
    // The form stays open with all three texts as they were.
    case PasswordChange::Result::Retry: return;
    }
}

} // namespace core::login
