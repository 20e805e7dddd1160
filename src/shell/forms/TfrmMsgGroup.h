#pragma once

#include "shell/mail/InternalMail.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace core {
class Prompt;
}

namespace shell {

// The user's own recipient groups: a list of groups, the chosen one's name,
// description and members; "Uložit" stores it, "Smazat" removes it.
class TfrmMsgGroup : public QDialog
{
    Q_OBJECT

public:
    TfrmMsgGroup(mail::InternalMail &mail, core::Prompt &prompt, QWidget *parent = nullptr);

    QListWidget *groupList() const { return m_groups; }
    QLineEdit *name() const { return m_name; }
    QLineEdit *description() const { return m_description; }
    QListWidget *members() const { return m_members; }

    void save();
    void remove();

private:
    void reload(const QString &current);
    void showGroup(const QString &group);

    mail::InternalMail &m_mail;
    core::Prompt &m_prompt;
    QList<mail::MailGroup> m_list;
    QListWidget *m_groups;
    QLineEdit *m_name;
    QLineEdit *m_description;
    QListWidget *m_members;
};

} // namespace shell
