#pragma once

#include "shell/mail/InternalMail.h"
#include "shell/mail/MailBoxes.h"
#include "core/app/ScreenRegistry.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace core {
class Prompt;
}

namespace ui::forms {
class DatasetGrid;
}

namespace shell {

// The internal mail window: the user's inbox and sent messages (with who read
// them), the opened message with its attachments, writing, answering and the
// recipient groups.
class TfrmZpravy : public QWidget, public core::OpenedRegister
{
    Q_OBJECT

public:
    TfrmZpravy(core::db::Connection &connection, const core::Clock &clock, int userCode,
               qint64 maxAttachmentBytes, core::Prompt &prompt, QWidget *parent = nullptr);

    ui::forms::DatasetGrid *inboxGrid() const { return m_inboxGrid; }
    ui::forms::DatasetGrid *sentGrid() const { return m_sentGrid; }
    ui::forms::DatasetGrid *deliveriesGrid() const { return m_deliveriesGrid; }
    QTextBrowser *messageView() const { return m_view; }
    mail::InternalMail &mail() { return m_mail; }
    mail::MailBoxes &boxes() { return m_boxes; }

    // Reads the lists again.
    void refresh();
    // Shows the inbox's current message and marks it read.
    void openCurrent();
    // Brought up again (from the menu, the toolbar or the reminder of unread
    // messages): the lists are read again, with what arrived meanwhile.
    void opened(const core::ScreenCall &call) override;

private:
    void write(int replyTo);
    void removeCurrent();
    void saveAttachment();
    void editGroups();

    mail::InternalMail m_mail;
    mail::MailBoxes m_boxes;
    core::Prompt &m_prompt;
    QTabWidget *m_tabs;
    ui::forms::DatasetGrid *m_inboxGrid;
    ui::forms::DatasetGrid *m_sentGrid;
    ui::forms::DatasetGrid *m_deliveriesGrid;
    QTextBrowser *m_view;
    QLabel *m_attachments;
    QPushButton *m_reply;
    QPushButton *m_save;
    mail::MessageView m_open;
    bool m_openedBefore = false;
};

} // namespace shell
