#include "shell/forms/TfrmZpravy.h"

#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "shell/forms/TfrmMsgGroup.h"
#include "shell/forms/TfrmNovaZprava.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

QString timeText(const QDateTime &time)
{
    return time.isValid() ? time.toString(u"dd.MM.yyyy hh:mm"_s) : QString();
}

QTreeWidget *list(const QStringList &headers, QWidget *parent)
{
    auto *tree = new QTreeWidget(parent);
    tree->setRootIsDecorated(false);
    tree->setHeaderLabels(headers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->header()->setStretchLastSection(true);
    return tree;
}

} // namespace

TfrmZpravy::TfrmZpravy(mail::InternalMail mail, core::Prompt &prompt, QWidget *parent)
    : QWidget(parent)
    , m_mail(std::move(mail))
    , m_prompt(prompt)
    , m_tabs(new QTabWidget(this))
    , m_inbox(list({tr("Vytvořeno"), tr("Od"), tr("Předmět"), tr("Odpovědět do"), tr("Přečteno")},
                   this))
    , m_sent(list({tr("Vytvořeno"), tr("Předmět"), tr("Příjemci"), tr("Přečetli")}, this))
    , m_view(new QTextBrowser(this))
    , m_attachments(new QLabel(this))
    , m_new(new QPushButton(tr("Nová zpráva"), this))
    , m_reply(new QPushButton(tr("Odpovědět"), this))
    , m_remove(new QPushButton(tr("Smazat"), this))
    , m_save(new QPushButton(tr("Uložit přílohu"), this))
{
    setObjectName(u"frmZpravy"_s);
    setWindowTitle(tr("Pošta"));
    m_tabs->addTab(m_inbox, tr("Přijaté"));
    m_tabs->addTab(m_sent, tr("Odeslané"));

    auto *groups = new QPushButton(tr("Skupiny"), this);
    auto *reload = new QPushButton(tr("Obnovit"), this);
    auto *close = new QPushButton(tr("Zavřít"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_new, m_reply, m_remove, groups, reload})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *detail = new QWidget(this);
    auto *detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->addWidget(m_view);
    auto *attachmentLine = new QHBoxLayout;
    attachmentLine->addWidget(m_attachments, 1);
    attachmentLine->addWidget(m_save);
    detailLayout->addLayout(attachmentLine);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(detail);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter);
    resize(760, 560);

    connect(m_new, &QPushButton::clicked, this, [this] { write(0); });
    connect(m_reply, &QPushButton::clicked, this, [this] { write(m_open.msgId); });
    connect(m_remove, &QPushButton::clicked, this, &TfrmZpravy::removeCurrent);
    connect(groups, &QPushButton::clicked, this, &TfrmZpravy::editGroups);
    connect(reload, &QPushButton::clicked, this, &TfrmZpravy::refresh);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_save, &QPushButton::clicked, this, &TfrmZpravy::saveAttachment);
    connect(m_inbox, &QTreeWidget::itemActivated, this, &TfrmZpravy::openCurrent);
    connect(m_inbox, &QTreeWidget::itemClicked, this, &TfrmZpravy::openCurrent);
    refresh();
}

void TfrmZpravy::refresh()
{
    const int current = currentInboxId();
    m_inbox->clear();
    for (const mail::InboxItem &item : m_mail.inbox()) {
        auto *row = new QTreeWidgetItem(
            m_inbox, {timeText(item.created), item.from, item.subject, timeText(item.answerBy),
                      item.read ? tr("Ano") : tr("Ne")});
        row->setData(0, Qt::UserRole, item.msgId);
        QFont font = row->font(0);
        font.setBold(!item.read);
        for (int column = 0; column < m_inbox->columnCount(); ++column)
            row->setFont(column, font);
        if (item.msgId == current)
            m_inbox->setCurrentItem(row);
    }
    m_sent->clear();
    for (const mail::SentItem &item : m_mail.sent()) {
        QStringList readers;
        for (const mail::SentItem::Delivery &delivery : item.deliveries) {
            if (delivery.read)
                readers << delivery.name;
        }
        auto *row = new QTreeWidgetItem(m_sent, {timeText(item.created), item.subject,
                                                 item.recipients, readers.join(u"; "_s)});
        row->setData(0, Qt::UserRole, item.msgId);
    }
    m_reply->setEnabled(m_open.msgId > 0);
    m_save->setEnabled(!m_open.attachments.isEmpty());
}

void TfrmZpravy::openCurrent()
{
    const int id = currentInboxId();
    if (id <= 0)
        return;
    core::data::runShowingErrors(&m_prompt, [&] { m_open = m_mail.open(id); });
    if (m_open.msgId != id)
        return;
    QString html = u"<p><b>%1</b><br>%2: %3<br>%4: %5</p>"_s.arg(
        m_open.subject.toHtmlEscaped(), tr("Od").toHtmlEscaped(), m_open.from.toHtmlEscaped(),
        tr("Vytvořeno").toHtmlEscaped(), timeText(m_open.created));
    html += u"<p>"_s + m_open.text.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</p>"_s;
    m_view->setHtml(html);
    QStringList names;
    for (const QString &name : std::as_const(m_open.attachments)) {
        if (!name.isEmpty())
            names << name;
    }
    m_attachments->setText(names.isEmpty() ? QString() : tr("Přílohy: ") + names.join(u", "_s));
    refresh();
}

void TfrmZpravy::write(int replyTo)
{
    TfrmNovaZprava compose(m_mail, m_prompt, this);
    if (replyTo > 0)
        compose.answer(m_open);
    if (compose.exec() == QDialog::Accepted)
        refresh();
}

void TfrmZpravy::removeCurrent()
{
    const int id = currentInboxId();
    if (id <= 0 || !m_prompt.confirm(tr("Smazat zprávu?")))
        return;
    core::data::runShowingErrors(&m_prompt, [&] { m_mail.removeFromInbox(id); });
    if (m_open.msgId == id) {
        m_open = {};
        m_view->clear();
        m_attachments->clear();
    }
    refresh();
}

void TfrmZpravy::saveAttachment()
{
    QStringList names;
    for (const QString &name : std::as_const(m_open.attachments))
        names << name;
    int slot = 0;
    if (names.size() > 1) {
        bool chosen = false;
        const QString name = QInputDialog::getItem(this, tr("Uložit přílohu"), tr("Příloha"),
                                                   names, 0, false, &chosen);
        if (!chosen)
            return;
        slot = int(names.indexOf(name));
    }
    const mail::MailAttachment file = m_mail.attachment(m_open.msgId, slot);
    if (file.name.isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Uložit přílohu"), file.name);
    if (path.isEmpty())
        return;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.data) != file.data.size())
        m_prompt.error(tr("Soubor nelze uložit: %1").arg(path));
}

void TfrmZpravy::editGroups()
{
    TfrmMsgGroup groups(m_mail, m_prompt, this);
    groups.exec();
}

int TfrmZpravy::currentInboxId() const
{
    const QTreeWidgetItem *item = m_inbox->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace shell
