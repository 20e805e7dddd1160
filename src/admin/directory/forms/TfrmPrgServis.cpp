/*
 * Asks for a code in a window that stays on top and turns the answer into the dialog's result: the
 * check object judges the typed text, and its verdict becomes Accepted or Rejected.
 */
#include "admin/directory/forms/TfrmPrgServis.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin::directory {

TfrmPrgServis::TfrmPrgServis(ServiceCodeCheck check, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_check(std::move(check))
    , m_code(new QLineEdit(this))
    , m_ok(new QPushButton(tr("OK"), this))
{
    setWindowTitle(tr("Heslo"));
    setObjectName(QStringLiteral("TfrmPrgServis"));
    m_code->setObjectName(QStringLiteral("eHeslo"));
    m_code->setEchoMode(QLineEdit::Password);
    // As the default button, OK also answers the Enter key.
    m_ok->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Zadejte programátorské heslo :"), this));
    auto *row = new QHBoxLayout;
    row->addWidget(m_code);
    row->addWidget(m_ok);
    layout->addLayout(row);
    m_code->setFocus();
    // A refused code closes the prompt too; another try needs a new opening.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        const QString typed = m_code->text();
        // Closed first: the warning then does not sit under the prompt.
        hide();
        done(m_check.accept(typed) ? Accepted : Rejected);
    });
}

} // namespace admin::directory
