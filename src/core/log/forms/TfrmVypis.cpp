#include "core/log/forms/TfrmVypis.h"

#include "core/app/Prompt.h"
#include "core/log/VypisLog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace core::log {

namespace {
const QString geometryKey = QStringLiteral("frmMain/TfrmVypis/Geometry");
}

TfrmVypis::TfrmVypis(VypisLog &log, QSettings &registry, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_log(log)
    , m_registry(registry)
    , m_memo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmVypis"));
    setWindowTitle(tr("Výpis"));
    m_memo->setObjectName(QStringLiteral("MemoHlaseni"));
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *printButton = buttons->addButton(tr("Tisk"), QDialogButtonBox::ActionRole);
    QPushButton *closeButton = buttons->addButton(tr("Zavřít"), QDialogButtonBox::RejectRole);
    closeButton->setDefault(true);
    connect(printButton, &QPushButton::clicked, this, &TfrmVypis::print);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addWidget(buttons);
    resize(560, 420);
    if (!restoreGeometry(m_registry.value(geometryKey).toByteArray())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    connect(&m_log, &VypisLog::showRequested, this, &TfrmVypis::showListing);
}

void TfrmVypis::showListing()
{
    m_memo->setPlainText(m_log.text());
    exec();
}

void TfrmVypis::done(int result)
{
    m_registry.setValue(geometryKey, saveGeometry());
    // The question comes with the window already gone.
    hide();
    offerListingPrint(m_memo->toPlainText());
    m_memo->clear();
    m_log.clear();
    QDialog::done(result);
}

void TfrmVypis::offerListingPrint(const QString &text)
{
    const ListingPrint &listing = m_listingPrint;
    if (!listing.prompt || !listing.offered || !listing.print || !listing.offered())
        return;
    if (listing.prompt->ask(tr("Zobrazit hlášení jako tisk.sestavu?")) == Prompt::Answer::Yes)
        listing.print(text);
}

void TfrmVypis::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_memo->print(&printer);
}

} // namespace core::log
