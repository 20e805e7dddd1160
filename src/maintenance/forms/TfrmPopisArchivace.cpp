/*
 * Asks for a text of several lines in a modal dialog that starts from the given one; text()
 * returns the memo whatever the result, so the caller has to look at the dialog's result to tell
 * OK from a cancel.
 */
#include "maintenance/forms/TfrmPopisArchivace.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

TfrmPopisArchivace::TfrmPopisArchivace(const QString &text, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(u"TfrmPopisArchivace"_s);
    setWindowTitle(tr("Zapište důvod a popis změny"));
    setModal(true);
    auto *column = new QVBoxLayout(this);
    m_memo = new QPlainTextEdit(text, this);
    m_memo->setObjectName(u"Memo1"_s);
    column->addWidget(m_memo, 1);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"BitBtn1"_s);
    // Enter inside the memo starts a new line, so it does not accept the dialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignRight);
}

QString TfrmPopisArchivace::text() const
{
    return m_memo->toPlainText();
}

} // namespace maintenance::forms
