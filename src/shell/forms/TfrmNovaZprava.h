#pragma once

#include "shell/mail/InternalMail.h"

#include <QDialog>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace core {
class Prompt;
}

namespace shell {

// Writing a message: subject, recipients (users and the author's groups),
// text, an optional answer-by time, the private mark and up to five
// attachments. OK stores it; a refusal keeps the dialog open with what was
// written.
class TfrmNovaZprava : public QDialog
{
    Q_OBJECT

public:
    TfrmNovaZprava(mail::InternalMail &mail, core::Prompt &prompt, QWidget *parent = nullptr);

    // Answers the message: its author as recipient, "Re: " before its subject.
    void answer(const mail::MessageView &message);
    // Adds a file as an attachment; false, with the user told why, when it is
    // over the size limit (found before it is read) or cannot be read.
    bool addAttachment(const QString &path);
    // Ticks a user or a group among the recipients.
    void chooseUser(int code);
    void chooseGroup(const QString &group);

    QLineEdit *subject() const { return m_subject; }
    QPlainTextEdit *text() const { return m_text; }
    QListWidget *recipients() const { return m_recipients; }

    void accept() override;

private:
    mail::InternalMail &m_mail;
    core::Prompt &m_prompt;
    QLineEdit *m_subject;
    QListWidget *m_recipients;
    QPlainTextEdit *m_text;
    QCheckBox *m_answerAsked;
    QDateTimeEdit *m_answerBy;
    QCheckBox *m_private;
    QListWidget *m_files;
    QPushButton *m_add;
    QList<mail::MailAttachment> m_attachments;
    int m_replyTo = 0;
};

} // namespace shell
