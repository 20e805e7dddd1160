#pragma once

#include "shell/mail/InternalMail.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace core {
class Prompt;
}

namespace shell {

// The internal mail window: the user's inbox and sent messages, the opened
// message with its attachments, writing, answering and the recipient groups.
class TfrmZpravy : public QWidget
{
    Q_OBJECT

public:
    TfrmZpravy(mail::InternalMail mail, core::Prompt &prompt, QWidget *parent = nullptr);

    QTreeWidget *inboxList() const { return m_inbox; }
    QTreeWidget *sentList() const { return m_sent; }
    QTextBrowser *messageView() const { return m_view; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *replyButton() const { return m_reply; }
    mail::InternalMail &mail() { return m_mail; }

    // Reads both lists again.
    void refresh();
    // Shows the inbox's current message and marks it read.
    void openCurrent();

private:
    void write(int replyTo);
    void removeCurrent();
    void saveAttachment();
    void editGroups();
    int currentInboxId() const;

    mail::InternalMail m_mail;
    core::Prompt &m_prompt;
    QTabWidget *m_tabs;
    QTreeWidget *m_inbox;
    QTreeWidget *m_sent;
    QTextBrowser *m_view;
    QLabel *m_attachments;
    QPushButton *m_new;
    QPushButton *m_reply;
    QPushButton *m_remove;
    QPushButton *m_save;
    mail::MessageView m_open;
};

} // namespace shell
