/*
 * Shows the user's mail on two tabs, received and sent, and runs the actions on it. The grids
 * display the datasets of m_boxes, while opening, sending and removing go through m_mail, after
 * which refresh() reads the lists again. m_open holds the message last opened and can differ from
 * the row current in the inbox: answering and saving attachments use m_open, opening and removing
 * use the current row.
 */
#include "shell/forms/TfrmZpravy.h"

#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/WrittenTables.h"
#include "shell/forms/TfrmMsgGroup.h"
#include "shell/forms/TfrmNovaZprava.h"
#include "ui/forms/DatasetGrid.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// An invalid time gives an empty text.
QString timeText(const QDateTime &time)
{
    return time.isValid() ? time.toString(u"dd.MM.yyyy hh:mm"_s) : QString();
}

// The column titles arrive untranslated, only marked by QT_TRANSLATE_NOOP; the context passed to
// setColumns() must equal the one in those marks for the translations to be found.
ui::forms::DatasetGrid *grid(core::data::Dataset &list, core::Prompt &prompt, const QString &name,
                             const std::vector<ui::kit::ListColumn> &columns, QWidget *parent)
{
    auto *result = new ui::forms::DatasetGrid(list, prompt, parent);
    result->setObjectName(name);
    result->setColumns(columns, "shell::TfrmZpravy");
    result->horizontalHeader()->setStretchLastSection(true);
    return result;
}

} // namespace

// Members are built in the order the class declares them, so m_boxes exists before the grids take
// references to its datasets. Keep that order when adding members.
TfrmZpravy::TfrmZpravy(core::db::Connection &connection, const core::Clock &clock, int userCode,
                       qint64 maxAttachmentBytes, core::Prompt &prompt, QWidget *parent)
    : QWidget(parent)
    , m_mail(connection, clock, userCode, maxAttachmentBytes)
    , m_boxes(connection, userCode)
    , m_prompt(prompt)
    , m_tabs(new QTabWidget(this))
    , m_inboxGrid(
          grid(m_boxes.inbox, prompt, u"GridPrijate"_s,
               {{u"MsgCreateTime"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Vytvořeno"), 16},
                {u"Od"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Od"), 20},
                {u"MsgObject"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Předmět"), 30},
                {u"MsgAnswReqTime"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Odpovědět do"), 16},
                {u"IsRead"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Přečteno"), 8}},
               this))
    , m_sentGrid(
          grid(m_boxes.sent, prompt, u"GridOdeslane"_s,
               {{u"MsgCreateTime"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Vytvořeno"), 16},
                {u"MsgObject"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Předmět"), 30},
                {u"MsgRcp"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Příjemci"), 30}},
               this))
    , m_deliveriesGrid(
          grid(m_boxes.deliveries, prompt, u"GridDoruceni"_s,
               {{u"Prijemce"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Příjemce"), 30},
                {u"IsRead"_s, QT_TRANSLATE_NOOP("shell::TfrmZpravy", "Přečteno"), 8}},
               this))
    , m_view(new QTextBrowser(this))
    , m_attachments(new QLabel(this))
    , m_reply(new QPushButton(tr("Odpovědět"), this))
    , m_save(new QPushButton(tr("Uložit přílohu"), this))
{
    setObjectName(u"frmZpravy"_s);
    // Attachment names are shown literally; with automatic detection, a name containing tags could
    // be rendered as rich text.
    m_attachments->setTextFormat(Qt::PlainText);
    setWindowTitle(tr("Pošta"));

    auto *inbox = new QWidget(this);
    auto *inboxLayout = new QVBoxLayout(inbox);
    inboxLayout->setContentsMargins(0, 0, 0, 0);
    auto *inboxSplitter = new QSplitter(Qt::Vertical, inbox);
    inboxSplitter->addWidget(m_inboxGrid);
    auto *detail = new QWidget(inboxSplitter);
    auto *detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->addWidget(m_view);
    auto *attachmentLine = new QHBoxLayout;
    attachmentLine->addWidget(m_attachments, 1);
    attachmentLine->addWidget(m_save);
    detailLayout->addLayout(attachmentLine);
    inboxSplitter->addWidget(detail);
    inboxLayout->addWidget(inboxSplitter);

    auto *sentSplitter = new QSplitter(Qt::Vertical, this);
    sentSplitter->addWidget(m_sentGrid);
    sentSplitter->addWidget(m_deliveriesGrid);
    m_tabs->addTab(inbox, tr("Přijaté"));
    m_tabs->addTab(sentSplitter, tr("Odeslané"));

    auto *newMessage = new QPushButton(tr("Nová zpráva"), this);
    auto *open = new QPushButton(tr("Otevřít"), this);
    auto *remove = new QPushButton(tr("Smazat"), this);
    auto *groups = new QPushButton(tr("Skupiny"), this);
    auto *reload = new QPushButton(tr("Obnovit"), this);
    auto *close = new QPushButton(tr("Zavřít"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {newMessage, open, m_reply, remove, groups, reload})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_tabs);
    resize(760, 560);

    connect(newMessage, &QPushButton::clicked, this, [this] { write(0); });
    connect(open, &QPushButton::clicked, this, &TfrmZpravy::openCurrent);
    // The id is read at the click, so the answer goes to the message open at that moment.
    connect(m_reply, &QPushButton::clicked, this, [this] { write(m_open.msgId); });
    connect(remove, &QPushButton::clicked, this, &TfrmZpravy::removeCurrent);
    connect(groups, &QPushButton::clicked, this, &TfrmZpravy::editGroups);
    connect(reload, &QPushButton::clicked, this, &TfrmZpravy::refresh);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_save, &QPushButton::clicked, this, &TfrmZpravy::saveAttachment);
    connect(m_inboxGrid, &ui::forms::DatasetGrid::rowDoubleClicked, this, &TfrmZpravy::openCurrent);
    // A message another workstation sent, or read, shows at once.
    connect(&core::data::WrittenTables::of(connection),
            &core::data::WrittenTables::writtenElsewhere, this, [this](const QStringList &tables) {
                if (isVisible() && tables.contains(u"MsgTarget"_s, Qt::CaseInsensitive))
                    refresh();
            });
    refresh();
}

// std::exchange returns the flag's old value: false on the first call, which skips the refresh
// because the constructor has already done one, and true on later calls. This also catches up on
// changes ignored while the window was hidden.
void TfrmZpravy::opened(const core::ScreenCall &)
{
    // The first opening shows what the window has just read.
    if (std::exchange(m_openedBefore, true))
        refresh();
}

void TfrmZpravy::refresh()
{
    m_boxes.refresh();
    // Both buttons depend on the opened message, not on the selected row, so refresh() must follow
    // each change of m_open.
    m_reply->setEnabled(m_open.msgId > 0);
    m_save->setEnabled(!m_open.attachments.isEmpty());
}

void TfrmZpravy::openCurrent()
{
    const int id = m_boxes.currentInbox();
    if (id <= 0)
        return;
    core::data::runShowingErrors(&m_prompt, [&] { m_open = m_mail.open(id); });
    // If opening fails, m_open still holds the earlier message. Comparing the ids then leaves the
    // view as it was instead of showing that message for the newly chosen row.
    if (m_open.msgId != id)
        return;
    // The texts are escaped so that markup in a subject or name is displayed as typed. They are
    // passed in a single arg() call, so a "%2" inside a subject is not taken for a placeholder.
    QString html = u"<p><b>%1</b><br>%2: %3<br>%4: %5</p>"_s.arg(
        m_open.subject.toHtmlEscaped(), tr("Od").toHtmlEscaped(), m_open.from.toHtmlEscaped(),
        tr("Vytvořeno").toHtmlEscaped(), timeText(m_open.created));
    // Escaping comes before the line breaks are replaced; the other way round, the inserted tags
    // would be escaped too and appear as text.
    html += u"<p>"_s + m_open.text.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</p>"_s;
    m_view->setHtml(html);
    QStringList names;
    for (const QString &name : std::as_const(m_open.attachments)) {
        // Empty names are left out of the displayed line only; m_open.attachments keeps them,
        // because saveAttachment() uses positions in that list.
        if (!name.isEmpty())
            names << name;
    }
    m_attachments->setText(names.isEmpty() ? QString() : tr("Přílohy: ") + names.join(u", "_s));
    refresh();
}

void TfrmZpravy::write(int replyTo)
{
    // The id only chooses between a new message and an answer; the content of the answer comes
    // from m_open, so a positive id must be the one of the opened message.
    TfrmNovaZprava compose(m_mail, m_prompt, this);
    if (replyTo > 0)
        compose.answer(m_open);
    if (compose.exec() == QDialog::Accepted)
        refresh();
}

void TfrmZpravy::removeCurrent()
{
    const int id = m_boxes.currentInbox();
    if (id <= 0 || !m_prompt.confirm(tr("Smazat zprávu?")))
        return;
    core::data::runShowingErrors(&m_prompt, [&] { m_mail.removeFromInbox(id); });
    // The removed row need not be the opened message. When it is, m_open and the detail view are
    // emptied, and the refresh below sets the answer and save buttons to match.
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
    // All names are copied, also empty ones, so that an index in this list equals the slot asked
    // for below: choosing the second of two names gives slot 1. With a single name, slot 0 is
    // taken without asking.
    for (const QString &name : std::as_const(m_open.attachments))
        names << name;
    int slot = 0;
    if (names.size() > 1) {
        bool chosen = false;
        const QString name = QInputDialog::getItem(this, tr("Uložit přílohu"), tr("Příloha"), names,
                                                   0, false, &chosen);
        if (!chosen)
            return;
        slot = int(names.indexOf(name));
    }
    // The name stays empty unless the call fills it in, so an empty name after a successful call
    // means there is nothing to save, and the method ends without a message.
    mail::MailAttachment file;
    if (!core::data::runShowingErrors(&m_prompt,
                                      [&] { file = m_mail.attachment(m_open.msgId, slot); })
        || file.name.isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Uložit přílohu"), file.name);
    // A cancelled file dialog returns an empty path.
    if (path.isEmpty())
        return;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.data) != file.data.size())
        m_prompt.error(tr("Soubor nelze uložit: %1").arg(path));
}

void TfrmZpravy::editGroups()
{
    // No refresh follows, since the lists here do not show groups; a new message dialog reads the
    // groups itself when it is built.
    TfrmMsgGroup groups(m_mail, m_prompt, this);
    groups.exec();
}

} // namespace shell
