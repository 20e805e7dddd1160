/*
 * Builds a modal dialog with two tabs, one for the ERP logon values and one that starts the
 * material import and the stock refresh. A single table of logon fields creates the form rows and
 * also fixes the order of the value list that is loaded and saved, so position alone ties an edit
 * to its stored value. The logon, import and refresh handlers share the SapRfc reference passed in
 * by the caller, which has to outlive the dialog. Loading, saving and both transfers run inside
 * runShowingErrors with the context's prompt.
 */
#include "stock/forms/TfrmSAP.h"

#include "admin/directory/InstallationSettings.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/services/forms/WaitCursor.h"
#include "stock/erp/SapLogonStore.h"
#include "stock/erp/SapMaterialImport.h"
#include "stock/sap/SapRfc.h"
#include "stock/sap/SapStockRefresh.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The name becomes the edit's object name and is the key for logonField(); the label is
// untranslated source text that goes through tr() when the form is built.
struct LogonField
{
    const char16_t *name;
    const char *label;
};
// The order is part of the stored format: loadLogon() and storeLogon() match by index, so Client
// at index 3 is the fourth value of the list. Inserting or moving a row shifts the values after
// it.
const LogonField logonFields[] = {
    {u"UIS", QT_TRANSLATE_NOOP("stock::TfrmSAP", "Přihlašovací jméno")},
    {u"Password", QT_TRANSLATE_NOOP("stock::TfrmSAP", "Heslo")},
    {u"System", QT_TRANSLATE_NOOP("stock::TfrmSAP", "System")},
    {u"Client", QT_TRANSLATE_NOOP("stock::TfrmSAP", "Client")},
    {u"ApplicationServer", QT_TRANSLATE_NOOP("stock::TfrmSAP", "ApplicationServer")},
    {u"SystemNumber", QT_TRANSLATE_NOOP("stock::TfrmSAP", "SystemNumber")},
    {u"Language", QT_TRANSLATE_NOOP("stock::TfrmSAP", "Language ")},
};

// The button is created without a parent; it gets one when the layout it is put into belongs to a
// widget.
QPushButton *button(const QString &name, const QString &text, const QString &hint = {})
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

} // namespace

TfrmSAP::TfrmSAP(core::AppContext &context, sap::SapRfc &rfc, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_rfc(rfc)
{
    setObjectName(u"TfrmSAP"_s);
    setWindowTitle(tr("SAP importy"));
    setModal(true);
    resize(730, 429);
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    layout->addWidget(m_pages);

    auto *logon = new QWidget;
    auto *form = new QFormLayout(logon);
    for (const LogonField &field : logonFields) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QString::fromUtf16(field.name));
        // The masking depends on this exact object name, so renaming the table entry would show
        // the typed text.
        if (edit->objectName() == u"Password"_s)
            edit->setEchoMode(QLineEdit::Password);
        form->addRow(tr(field.label), edit);
        m_logonFields << edit;
    }
    auto *ok = button(u"BitBtn1"_s, tr("OK"));
    m_logOn = button(u"btnLogOn"_s, tr("Přihlásit"));
    m_logOff = button(u"btnLogOff"_s, tr("Odhlásit"));
    m_logOff->setEnabled(false);
    auto *logonButtons = new QHBoxLayout;
    logonButtons->addWidget(ok);
    logonButtons->addWidget(m_logOn);
    logonButtons->addWidget(m_logOff);
    form->addRow(logonButtons);

    auto *cards = new QWidget;
    auto *cardsLayout = new QVBoxLayout(cards);
    cardsLayout->addStretch();
    auto *cardButtons = new QHBoxLayout;
    m_refreshStock =
        button(u"btnRefreshStavu"_s, tr("Refresh stavů"), tr("Refresh množství na skladu"));
    m_importMaster = button(u"btnImportCISMAT"_s, tr("Importovat vše"));
    cardButtons->addWidget(m_refreshStock);
    cardButtons->addWidget(m_importMaster);
    cardsLayout->addLayout(cardButtons);

    m_pages->addTab(logon, tr("LOG ON  info"));
    m_pages->addTab(cards, tr("Skladové karty "));
    // Index 1 is the stock card tab, so the dialog opens on the transfers and not on the logon
    // values.
    m_pages->setCurrentIndex(1);

    auto *close = button(u"btnClose"_s, tr("Zavřít"));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(ok, &QPushButton::clicked, this, &TfrmSAP::storeLogon);
    connect(m_logOn, &QPushButton::clicked, this, &TfrmSAP::logOn);
    connect(m_logOff, &QPushButton::clicked, this, &TfrmSAP::logOff);
    connect(m_importMaster, &QPushButton::clicked, this, &TfrmSAP::importMaster);
    connect(m_refreshStock, &QPushButton::clicked, this, &TfrmSAP::refreshStock);
    // Loading has to come after the form is built, because it writes into m_logonFields by index.
    core::data::runShowingErrors(&context.prompt, [this] { loadLogon(); });
}

// Compares object names exactly, including case, and returns null for an unknown name, so callers
// must check the result.
QLineEdit *TfrmSAP::logonField(const QString &name) const
{
    for (QLineEdit *edit : m_logonFields)
        if (edit->objectName() == name)
            return edit;
    return nullptr;
}

// Builds a new store for each load or save; the settings location is derived from the file name of
// the context's registry.
erp::SapLogonStore TfrmSAP::logonStore() const
{
    return erp::SapLogonStore(
        m_context.connection,
        admin::directory::InstallationSettings(
            admin::directory::InstallationSettings::besideStore(m_context.registry.fileName())));
}

void TfrmSAP::loadLogon()
{
    const QStringList values = logonStore().load();
    // value(i) gives an empty string past the end of the list, so five stored values would leave
    // SystemNumber and Language blank instead of failing.
    for (int i = 0; i < m_logonFields.size(); ++i)
        m_logonFields[i]->setText(values.value(i));
}

void TfrmSAP::storeLogon()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        QStringList values;
        // Takes the texts in table order, untrimmed, and includes empty ones so that later values
        // keep their index.
        for (QLineEdit *edit : m_logonFields)
            values << edit->text();
        logonStore().save(values);
    });
}

void TfrmSAP::logOn()
{
    // The call gets nothing from the form. On failure the handler just returns, and both buttons
    // keep their state so that logging on can be tried again.
    if (!m_rfc.logOn())
        return;
    m_logOn->setEnabled(false);
    m_context.prompt.message(tr("Přihlášení O.K."));
    m_logOff->setEnabled(true);
}

void TfrmSAP::logOff()
{
    m_context.prompt.message(tr("Systém odpojen..."));
    m_logOn->setEnabled(true);
    m_logOff->setEnabled(false);
}

void TfrmSAP::importMaster()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // The wait cursor is tied to this scope, so it ends when run() returns or throws.
        core::services::WaitCursor wait;
        erp::SapMaterialImport(m_context.connection, m_context.prompt, m_rfc).run();
    });
}

void TfrmSAP::refreshStock()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::services::WaitCursor wait;
        QStringList materials;
        QSqlQuery codes = m_context.connection.exec(u"SELECT KodMat FROM MatCis ORDER BY KodMat"_s);
        while (codes.next())
            materials << codes.value(0).toString();
        // The codes are already copied into the list, so the query is released before the refresh
        // works on the same connection.
        codes.finish();
        // The closing message depends on run() returning true; otherwise nothing is reported from
        // here.
        if (sap::SapStockRefresh(m_context.connection, m_context.prompt, m_rfc).run(materials))
            m_context.prompt.message(tr("Refresh proběhl O.K."));
    });
}

} // namespace stock
