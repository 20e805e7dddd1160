#include "admin/directory/forms/TfrmLDAP.h"

#include "core/data/ErrorDisplay.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::directory {

TfrmLDAP::TfrmLDAP(LdapSettingsStore store, core::Prompt &prompt, QWidget *owner)
    : QDialog(owner)
    , m_store(std::move(store))
    , m_prompt(prompt)
    , m_directory(m_store.load(), prompt)
    , m_server(new QLineEdit(this))
    , m_baseDN(new QLineEdit(this))
    , m_bindUsername(new QLineEdit(this))
    , m_bindPassword(new QLineEdit(this))
    , m_port(new QSpinBox(this))
    , m_ssl(new QCheckBox(tr("SSL"), this))
    , m_searchAttribute(new QLineEdit(this))
    , m_useLdap(new QCheckBox(tr("Používat LDAP"), this))
    , m_test(new QPushButton(tr("Vyzkoušet"), this))
    , m_memo(new QPlainTextEdit(this))
    , m_ok(new QPushButton(tr("OK"), this))
{
    setObjectName(u"TfrmLDAP"_s);
    setWindowTitle(tr("LDAP"));
    const LdapSettings settings = m_store.load();
    m_server->setText(settings.server);
    m_server->setMaxLength(255);
    m_baseDN->setText(settings.baseDN);
    m_baseDN->setMaxLength(255);
    m_bindUsername->setText(settings.bindUsername);
    m_bindUsername->setMaxLength(255);
    m_bindPassword->setText(settings.bindPassword);
    m_bindPassword->setEchoMode(QLineEdit::Password);
    // The range of the stored port (a 16-bit signed column).
    m_port->setRange(0, 32767);
    m_port->setValue(settings.port);
    m_ssl->setChecked(settings.ssl);
    m_searchAttribute->setText(settings.searchAttribute);
    m_searchAttribute->setMaxLength(30);
    m_useLdap->setChecked(m_store.useDirectory());
    m_memo->setReadOnly(true);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(tr("Server"), m_server);
    form->addRow(tr("Port"), m_port);
    form->addRow(tr("Základní DN"), m_baseDN);
    form->addRow(tr("Jméno pro připojení"), m_bindUsername);
    form->addRow(tr("Heslo pro připojení"), m_bindPassword);
    form->addRow(tr("Atribut pro hledání"), m_searchAttribute);
    form->addRow(QString(), m_ssl);
    layout->addLayout(form);
    layout->addWidget(m_useLdap);
    layout->addWidget(m_test);
    layout->addWidget(m_memo);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    connect(m_useLdap, &QCheckBox::toggled, this, [this](bool on) {
        core::data::runShowingErrors(&m_prompt, [&] { m_store.setUseDirectory(on); });
    });
    connect(m_test, &QPushButton::clicked, this, [this] {
        if (!post())
            return;
        m_memo->clear();
        m_memo->setPlainText(m_directory.connect() ? tr("Připojeno")
                                                   : tr("Připojení se nezdařilo"));
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (post())
            accept();
    });
    connect(this, &QDialog::finished, this, [this] { m_directory.disconnect(); });
}

LdapSettings TfrmLDAP::edited() const
{
    LdapSettings settings;
    settings.server = m_server->text().trimmed();
    settings.baseDN = m_baseDN->text().trimmed();
    settings.bindUsername = m_bindUsername->text().trimmed();
    settings.bindPassword = m_bindPassword->text();
    settings.port = m_port->value();
    settings.ssl = m_ssl->isChecked();
    settings.searchAttribute = m_searchAttribute->text().trimmed();
    return settings;
}

bool TfrmLDAP::post()
{
    return core::data::runShowingErrors(&m_prompt, [this] { m_store.save(edited()); });
}

} // namespace admin::directory
