#pragma once

#include "admin/directory/LdapDirectory.h"
#include "admin/directory/LdapSettingsStore.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace core {
class Prompt;
}

namespace admin::directory {

// The directory settings with their connection test. The test uses the
// settings read when the form was made; edits count from the next opening.
class TfrmLDAP : public QDialog
{
    Q_OBJECT

public:
    TfrmLDAP(LdapSettingsStore store, core::Prompt &prompt, QWidget *owner = nullptr);

    QLineEdit *server() const { return m_server; }
    QLineEdit *baseDN() const { return m_baseDN; }
    QLineEdit *bindUsername() const { return m_bindUsername; }
    QLineEdit *bindPassword() const { return m_bindPassword; }
    QSpinBox *port() const { return m_port; }
    QCheckBox *ssl() const { return m_ssl; }
    QLineEdit *searchAttribute() const { return m_searchAttribute; }
    QCheckBox *useLdap() const { return m_useLdap; }
    QPushButton *testButton() const { return m_test; }
    QPlainTextEdit *memo() const { return m_memo; }
    QPushButton *okButton() const { return m_ok; }

private:
    LdapSettings edited() const;
    bool post();

    LdapSettingsStore m_store;
    core::Prompt &m_prompt;
    LdapDirectory m_directory;
    QLineEdit *m_server;
    QLineEdit *m_baseDN;
    QLineEdit *m_bindUsername;
    QLineEdit *m_bindPassword;
    QSpinBox *m_port;
    QCheckBox *m_ssl;
    QLineEdit *m_searchAttribute;
    QCheckBox *m_useLdap;
    QPushButton *m_test;
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
};

} // namespace admin::directory
