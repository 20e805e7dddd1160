/*
 * Collects a search text and a case switch in a window that does not block its parent. findNext
 * hands both out through findRequested, and the searching is left to whatever connects to that
 * signal. start fills and shows the window, and Close hides it through reject.
 */
#include "ui/forms/FindTextDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

FindTextDialog::FindTextDialog(QWidget *parent)
    : QDialog(parent)
    , m_text(new QLineEdit(this))
    , m_matchCase(new QCheckBox(tr("Rozlišovat velká a malá písmena"), this))
{
    setObjectName(u"dlgFind"_s);
    setWindowTitle(tr("Najít"));
    setModal(false);
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_text->setObjectName(u"edtFind"_s);
    form->addRow(tr("Hledaný text:"), m_text);
    column->addLayout(form);
    m_matchCase->setObjectName(u"cbMatchCase"_s);
    column->addWidget(m_matchCase);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *find = buttons->addButton(tr("Najít další"), QDialogButtonBox::AcceptRole);
    find->setObjectName(u"btnFindNext"_s);
    // As the default button it also answers Enter typed in the text field.
    find->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close);
    column->addWidget(buttons);
    // The box's accepted signal is left unconnected, so this AcceptRole button searches without
    // closing the dialog.
    connect(find, &QPushButton::clicked, this, &FindTextDialog::findNext);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FindTextDialog::start(const QString &text)
{
    m_text->setText(text);
    show();
    raise();
    activateWindow();
    m_text->setFocus();
}

QString FindTextDialog::text() const
{
    return m_text->text();
}

bool FindTextDialog::matchCase() const
{
    return m_matchCase->isChecked();
}

void FindTextDialog::setMatchCase(bool on)
{
    m_matchCase->setChecked(on);
}

void FindTextDialog::findNext()
{
    // An empty text emits nothing; a text of spaces alone still counts as something to find.
    if (!m_text->text().isEmpty())
        Q_EMIT findRequested(m_text->text(), m_matchCase->isChecked());
}

} // namespace ui::forms
