/*
 * Lets the user edit recipient groups in one dialog. The constructor fills the member list once
 * from the mail users, and reload() then reads the groups into m_list and the list widget. Picking
 * a group runs showGroup(), which looks it up in m_list and not in the database. save() and
 * remove() work on the name in the edit field and call reload() only when the mail call succeeded.
 */
#include "shell/forms/TfrmMsgGroup.h"

#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

TfrmMsgGroup::TfrmMsgGroup(mail::InternalMail &mail, core::Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , m_mail(mail)
    , m_prompt(prompt)
    , m_groups(new QListWidget(this))
    , m_name(new QLineEdit(this))
    , m_description(new QLineEdit(this))
    , m_members(new QListWidget(this))
{
    setObjectName(u"frmMsgGroup"_s);
    setWindowTitle(tr("Skupiny příjemců"));
    m_name->setMaxLength(10);
    m_description->setMaxLength(50);
    // The rows are made once and carry the user code in UserRole; showGroup() later only changes
    // their ticks, so they must exist before the first reload().
    for (const mail::MailUser &user : m_mail.users()) {
        auto *item = new QListWidgetItem(user.fullName, m_members);
        item->setData(Qt::UserRole, user.code);
        item->setCheckState(Qt::Unchecked);
    }

    auto *newGroup = new QPushButton(tr("Nová"), this);
    auto *saveButton = new QPushButton(tr("Uložit"), this);
    auto *removeButton = new QPushButton(tr("Smazat"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {newGroup, saveButton, removeButton})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *form = new QFormLayout;
    form->addRow(tr("Skupina"), m_name);
    form->addRow(tr("Popis"), m_description);
    form->addRow(tr("Členové"), m_members);
    auto *editor = new QVBoxLayout;
    editor->addLayout(form);
    editor->addLayout(buttons);
    auto *columns = new QHBoxLayout;
    columns->addWidget(m_groups, 1);
    columns->addLayout(editor, 2);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(tr("Zavřít"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(close);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Clearing the row emits currentTextChanged only if a row was current. With none, as after a
    // removal, the signal stays silent, so showGroup() is called directly to empty the fields.
    connect(newGroup, &QPushButton::clicked, this, [this] {
        m_groups->setCurrentRow(-1);
        showGroup(QString());
    });
    connect(saveButton, &QPushButton::clicked, this, &TfrmMsgGroup::save);
    connect(removeButton, &QPushButton::clicked, this, &TfrmMsgGroup::remove);
    connect(m_groups, &QListWidget::currentTextChanged, this, &TfrmMsgGroup::showGroup);
    reload(QString());
}

void TfrmMsgGroup::save()
{
    mail::MailGroup group{m_name->text().trimmed(), m_description->text().trimmed(), {}};
    for (int row = 0; row < m_members->count(); ++row) {
        if (m_members->item(row)->checkState() == Qt::Checked)
            group.members << m_members->item(row)->data(Qt::UserRole).toInt();
    }
    // After an error the reload is skipped, so the typed name, description and ticks stay for
    // another try.
    if (core::data::runShowingErrors(&m_prompt, [&] { m_mail.saveGroup(group); }))
        reload(group.group);
}

void TfrmMsgGroup::remove()
{
    // The name comes from the edit field, not from the selected row; an empty one ends here
    // without a question.
    const QString group = m_name->text().trimmed();
    if (group.isEmpty() || !m_prompt.confirm(tr("Smazat skupinu %1?").arg(group)))
        return;
    if (core::data::runShowingErrors(&m_prompt, [&] { m_mail.removeGroup(group); }))
        reload(QString());
}

void TfrmMsgGroup::reload(const QString &current)
{
    m_list = m_mail.groups();
    // clear() and setCurrentRow() would each run showGroup() through currentTextChanged, on a
    // half-filled list. With the signals blocked, it runs once, at the end.
    const QSignalBlocker blocker(m_groups);
    m_groups->clear();
    for (const mail::MailGroup &group : std::as_const(m_list)) {
        m_groups->addItem(group.group);
        if (group.group == current)
            m_groups->setCurrentRow(m_groups->count() - 1);
    }
    showGroup(current);
}

void TfrmMsgGroup::showGroup(const QString &group)
{
    // Stays empty when no group has this name, which blanks both fields and unticks the members;
    // this is how an empty name starts a new group.
    mail::MailGroup shown;
    for (const mail::MailGroup &candidate : std::as_const(m_list)) {
        if (candidate.group == group)
            shown = candidate;
    }
    m_name->setText(shown.group);
    m_description->setText(shown.popis);
    for (int row = 0; row < m_members->count(); ++row) {
        QListWidgetItem *item = m_members->item(row);
        // With members 3 and 7, the rows holding codes 3 and 7 are ticked and the others are
        // unticked, so no tick of the previously shown group remains.
        item->setCheckState(
            shown.members.contains(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace shell
