/*
 * Lets the user start a conversion of the base currency and follow it. The constructor fills in
 * the current currency, a suggested new one and a default rate; OK passes the texts of the last
 * two to the conversion object, which calls back into the dialog to move the shared progress
 * panel. That callback is set before OK is connected, so a run has it from its start. The dialog
 * stays open after a run, with the OK button showing whether another attempt is allowed.
 */
#include "admin/directory/forms/TfrmPrevodMeny.h"

#include "core/services/forms/WaitCursor.h"
#include "core/data/ErrorDisplay.h"
#include "shell/ProgressPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::directory {

TfrmPrevodMeny::TfrmPrevodMeny(core::db::Connection &connection, core::Prompt &prompt,
                               shell::ProgressPanel &progress, QWidget *owner)
    : QDialog(owner)
    , m_conversion(connection, prompt)
    , m_prompt(prompt)
    , m_progress(progress)
    , m_current(new QLineEdit(this))
    , m_new(new QComboBox(this))
    , m_rate(new QLineEdit(this))
    , m_ok(new QPushButton(tr("OK"), this))
{
    setObjectName(u"TfrmPrevodMeny"_s);
    setWindowTitle(tr("Převod základní měny Velmarisu"));
    const QString current = m_conversion.currentCurrency();
    m_current->setText(current);
    m_current->setReadOnly(true);
    m_new->setEditable(true);
    // The box is editable, so these are suggestions: another currency text can be typed, and
    // convert() takes the text as it stands.
    m_new->addItems({u"Kč"_s, u"Sk"_s, u"€"_s, u"$"_s, u"zł"_s});
    m_new->setCurrentText(u"€"_s);
    m_rate->setText(CurrencyConversion::defaultRate(current));

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(tr("Stávající měna:"), m_current);
    form->addRow(tr("Nová měna:"), m_new);
    form->addRow(tr("Konverzní kurz:"), m_rate);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    auto *back = new QPushButton(tr("Zpět"), this);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    // Table 3 of 40 shows as "3/40", while the bar takes the percentage as given. The callback
    // holds this dialog and is stored in its own member, so it does not outlive the dialog.
    m_conversion.progress = [this](int table, int tables, int percent) {
        m_progress.setLevel(QString::number(table) + u'/' + QString::number(tables));
        m_progress.setPosition(percent);
        // The progress repaints; nothing the user does reaches the screens
        // while the transaction is open.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    connect(m_ok, &QPushButton::clicked, this, &TfrmPrevodMeny::convert);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPrevodMeny::convert()
{
    const QString newCurrency = m_new->currentText();
    const QString rate = m_rate->text();
    m_ok->setEnabled(false);
    core::services::WaitCursor wait;
    m_progress.ProgressPanelShow();
    // Runs on every way out, an exception included. It is declared after the cursor object it
    // refers to, so that object still exists when the guard fires.
    const auto restore = qScopeGuard([this, &wait] {
        m_progress.ProgressPanelHide();
        wait.restore();
    });
    core::data::runShowingErrors(&m_prompt, [&] { m_conversion.run(newCurrency, rate); });
    // One opening runs at most one conversion; one refused before it started
    // may be asked again.
    m_ok->setEnabled(!m_conversion.started());
}

} // namespace admin::directory
