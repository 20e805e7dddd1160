/*
 * Shows the rows returned by a caller-supplied query in a small dialog and sums them up in one
 * status line, red while there are rows and green when there are none. A single refresh routine
 * does all the work; the constructor, the refresh button and a one-second timer run it. The row
 * count of the list widget is the only state, so text and colour are derived from it afresh on
 * every pass.
 */
#include "stock/forms/TfrmSkladUIS.h"

#include "core/services/forms/WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

TfrmSkladUIS::TfrmSkladUIS(std::function<QStringList()> listFixing, QWidget *owner)
    : QDialog(owner)
    , m_listFixing(std::move(listFixing))
{
    setObjectName(u"TfrmSkladUIS"_s);
    setWindowTitle(tr("Pořizování skl.dokladu"));
    auto *layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(u"lblStav"_s);
    auto *light = new QLabel(this);
    light->setObjectName(u"imgSemafor"_s);
    light->setFixedSize(18, 18);
    light->setStyleSheet(u"background: red; border-radius: 9px;"_s);
    auto *top = new QHBoxLayout;
    top->addWidget(light);
    top->addWidget(m_status, 1);
    layout->addLayout(top);
    layout->addWidget(
        new QLabel(tr("čekejte prosím, zjišťuji každou 1s možnost pořizování ..."), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(u"lbSeznam"_s);
    layout->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    m_refresh = new QPushButton(tr("Obnovit"), this);
    m_refresh->setObjectName(u"btnRefresh"_s);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(u"btnOK"_s);
    buttons->addWidget(m_refresh);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_refresh, &QPushButton::clicked, this, &TfrmSkladUIS::NaplnSeznam);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TfrmSkladUIS::NaplnSeznam);
    m_timer->start();
    setFixedSize(560, 300);
    // Filled once here, because the timer first fires after a full second and the status would
    // stay blank until then.
    NaplnSeznam();
}

void TfrmSkladUIS::NaplnSeznam()
{
    core::services::WaitCursor wait;
    // The query runs on the GUI thread; both buttons stay off until list and status agree again.
    m_refresh->setEnabled(false);
    m_ok->setEnabled(false);
    m_list->clear();
    // Clients that cannot be read leave the list as far as it was filled.
    try {
        // Calling an empty std::function throws, so a dialog built without a query just shows an
        // empty list.
        if (m_listFixing)
            m_list->addItems(m_listFixing());
    } catch (const std::exception &) {
    }
    wait.restore();
    if (listed()) {
        m_status->setText(tr("Uvedený uživatel právě pořizuje skl.doklad !"));
        m_status->setStyleSheet(u"color: red;"_s);
    } else {
        m_status->setText(tr("Můžete začít pořizovat skl.doklad"));
        m_status->setStyleSheet(u"color: green;"_s);
    }
    m_refresh->setEnabled(true);
    m_ok->setEnabled(true);
}

bool TfrmSkladUIS::listed() const
{
    return m_list->count() > 0;
}

} // namespace stock
