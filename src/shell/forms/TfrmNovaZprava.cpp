/*
 * Composes an internal message and hands it to the mail service as one draft. The constructor
 * lists groups and users as tickable rows in a single list; answer(), chooseUser() and
 * chooseGroup() prefill the dialog before it is run. Attachments are read into memory when they
 * are added, so sending does not go back to the files. accept() gathers the fields into the draft
 * and closes the dialog only if sending succeeded.
 */
#include "shell/forms/TfrmNovaZprava.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// A recipient row has data under just one of these roles, and the role that is set tells a user
// row from a group row.
constexpr int userRole = Qt::UserRole;
constexpr int groupRole = Qt::UserRole + 1;

} // namespace

TfrmNovaZprava::TfrmNovaZprava(mail::InternalMail &mail, core::Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , m_mail(mail)
    , m_prompt(prompt)
    , m_subject(new QLineEdit(this))
    , m_recipients(new QListWidget(this))
    , m_text(new QPlainTextEdit(this))
    , m_answerAsked(new QCheckBox(tr("Odpovědět do"), this))
    , m_answerBy(new QDateTimeEdit(this))
    , m_private(new QCheckBox(tr("Soukromá zpráva"), this))
    , m_files(new QListWidget(this))
    , m_add(new QPushButton(tr("Přidat přílohu"), this))
{
    setObjectName(u"frmNovaZprava"_s);
    setWindowTitle(tr("Nová zpráva"));
    m_subject->setMaxLength(50);
    m_answerBy->setDisplayFormat(u"dd.MM.yyyy hh:mm"_s);
    m_answerBy->setCalendarPopup(true);
    // The proposed deadline is one day after the mail service's clock. It counts only once the box
    // is ticked: until then the field is disabled and accept() leaves the draft's answer time
    // unset.
    m_answerBy->setDateTime(m_mail.clock().now().addDays(1));
    m_answerBy->setEnabled(false);
    connect(m_answerAsked, &QCheckBox::toggled, m_answerBy, &QWidget::setEnabled);

    for (const mail::MailGroup &group : m_mail.groups()) {
        auto *item =
            new QListWidgetItem(tr("Skupina %1").arg(group.group)
                                    + (group.popis.isEmpty() ? QString() : u" - "_s + group.popis),
                                m_recipients);
        item->setData(groupRole, group.group);
        item->setCheckState(Qt::Unchecked);
    }
    for (const mail::MailUser &user : m_mail.users()) {
        auto *item = new QListWidgetItem(user.fullName, m_recipients);
        item->setData(userRole, user.code);
        item->setCheckState(Qt::Unchecked);
    }

    auto *remove = new QPushButton(tr("Odebrat přílohu"), this);
    auto *fileButtons = new QHBoxLayout;
    fileButtons->addWidget(m_add);
    fileButtons->addWidget(remove);
    fileButtons->addStretch();
    auto *answer = new QHBoxLayout;
    answer->addWidget(m_answerAsked);
    answer->addWidget(m_answerBy);
    answer->addStretch();
    answer->addWidget(m_private);

    auto *form = new QFormLayout;
    form->addRow(tr("Předmět"), m_subject);
    form->addRow(tr("Příjemci"), m_recipients);
    form->addRow(tr("Text"), m_text);
    form->addRow(QString(), answer);
    form->addRow(tr("Přílohy"), m_files);
    form->addRow(QString(), fileButtons);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Odeslat"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zpět"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(560, 600);

    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmNovaZprava::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Přidat přílohu"));
        if (!path.isEmpty())
            addAttachment(path);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_files->currentRow();
        if (row < 0)
            return;
        // takeItem() hands the item over to the caller, so it is deleted here. The rows of m_files
        // and the entries of m_attachments share their indexes, so both must lose the same row.
        delete m_files->takeItem(row);
        m_attachments.removeAt(row);
        // One fewer attachment leaves room for another, so the button that addAttachment() may
        // have disabled works again.
        m_add->setEnabled(true);
    });
}

void TfrmNovaZprava::answer(const mail::MessageView &message)
{
    m_replyTo = message.msgId;
    // "Plan" becomes "Re: Plan", while "Re: Plan" stays as it is, so a chain of answers does not
    // pile up prefixes. The comparison is case-sensitive. The field holds 50 characters, so a
    // subject of 48 loses its last two once the four of the prefix are added.
    m_subject->setText(message.subject.startsWith(u"Re: "_s) ? message.subject
                                                             : u"Re: "_s + message.subject);
    chooseUser(message.author);
}

bool TfrmNovaZprava::addAttachment(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Shared by the failed open and the failed read: shows the error and yields the false that
    // addAttachment() returns.
    const auto unreadable = [&] {
        m_prompt.error(tr("Soubor nelze přečíst: %1").arg(path));
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    // The size first, so a large file is refused unread; then no more than the
    // limit is read, also of a file that grows meanwhile or tells no size.
    QByteArray data;
    if (!core::data::runShowingErrors(&m_prompt, [&] {
            m_mail.checkAttachmentSize(name, file.size());
            // The condition uses "<=" so that a file of just the allowed size gets one more read,
            // which finds its end. With a limit of 100000 bytes, a longer file is read to 65536
            // and then at most 131072 bytes; the loop stops there and the check below sees a size
            // over the limit.
            while (data.size() <= m_mail.maxAttachmentBytes()) {
                const QByteArray chunk = file.read(64 * 1024);
                if (chunk.isEmpty())
                    break;
                data += chunk;
            }
            m_mail.checkAttachmentSize(name, data.size());
        }))
        return false;
    // An empty chunk ends the loop both at the end of the file and after a read error; only the
    // file's error state tells them apart, and a partly read file must not be attached.
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    // Appended to both lists together, because removal relies on equal indexes.
    m_attachments.append({name, data});
    m_files->addItem(name);
    m_add->setEnabled(m_attachments.size() < mail::InternalMail::maxAttachments);
    return true;
}

void TfrmNovaZprava::chooseUser(int code)
{
    for (int row = 0; row < m_recipients->count(); ++row) {
        QListWidgetItem *item = m_recipients->item(row);
        // Group rows have no user code, and an invalid value would convert to 0, so validity is
        // tested before the codes are compared. Ticks already set on other rows are kept, and an
        // unknown code ticks nothing.
        if (item->data(userRole).isValid() && item->data(userRole).toInt() == code)
            item->setCheckState(Qt::Checked);
    }
}

void TfrmNovaZprava::chooseGroup(const QString &group)
{
    for (int row = 0; row < m_recipients->count(); ++row) {
        QListWidgetItem *item = m_recipients->item(row);
        if (item->data(groupRole).toString() == group)
            item->setCheckState(Qt::Checked);
    }
}

// Runs when OK is pressed. The base accept(), which closes the dialog with the Accepted result, is
// reached only after send() went through; otherwise the dialog stays open with its contents.
void TfrmNovaZprava::accept()
{
    mail::Draft draft;
    draft.subject = m_subject->text();
    draft.text = m_text->toPlainText();
    draft.isPrivate = m_private->isChecked();
    if (m_answerAsked->isChecked())
        draft.answerBy = m_answerBy->dateTime();
    draft.attachments = m_attachments;
    draft.replyTo = m_replyTo;
    for (int row = 0; row < m_recipients->count(); ++row) {
        const QListWidgetItem *item = m_recipients->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        // The presence of a group name decides the kind of row: groups go into the draft by name,
        // users by code.
        if (item->data(groupRole).isValid())
            draft.groups << item->data(groupRole).toString();
        else
            draft.users << item->data(userRole).toInt();
    }
    if (core::data::runShowingErrors(&m_prompt, [&] { m_mail.send(draft); }))
        QDialog::accept();
}

} // namespace shell
