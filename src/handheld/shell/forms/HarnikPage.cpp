#include "handheld/shell/forms/HarnikPage.h"

#include "handheld/scanning/ScanTargets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::shell {

HarnikPage::HarnikPage(QWidget *parent)
    : QWidget(parent)
    , m_pages(new QStackedWidget(this))
    , m_menuPage(new QWidget(m_pages))
    , m_connectPage(new QWidget(m_pages))
    , m_tool(new QLineEdit(m_connectPage))
    , m_machine(new QLineEdit(m_connectPage))
    , m_connectedTo(new QLabel(m_connectPage))
    , m_openConnect(new QPushButton(tr("PŘIPOJIT NÁSTROJ"), m_menuPage))
    , m_connect(new QPushButton(tr("PŘIPOJIT NÁSTROJ"), m_connectPage))
    , m_scanTool(new QPushButton(tr("Skenovat"), m_connectPage))
    , m_scanMachine(new QPushButton(tr("Skenovat"), m_connectPage))
{
    setObjectName(u"TabHarnik"_s);
    setWindowTitle(tr("PŘIPOJENÍ / ODPOJENÍ NÁSTROJE"));
    m_menuPage->setObjectName(u"TabHarnikmenu"_s);
    m_connectPage->setObjectName(u"TabHarnikpripojit"_s);
    m_connectPage->setWindowTitle(tr("PŘIPOJENÍ NÁSTROJE"));
    m_tool->setObjectName(u"eNastrojPripoj"_s);
    m_machine->setObjectName(u"eStrojPripoj"_s);
    m_connectedTo->setObjectName(u"lPripojenK"_s);
    m_openConnect->setObjectName(u"btnPripojitNastroj"_s);
    m_connect->setObjectName(u"btnPripojNastroj"_s);
    m_scanTool->setObjectName(u"btnScanNastrojPripoj"_s);
    m_scanMachine->setObjectName(u"btnScanStrojPripoj"_s);

    auto *menu = new QVBoxLayout(m_menuPage);
    menu->addWidget(m_openConnect);
    menu->addStretch();

    auto *connectLayout = new QGridLayout(m_connectPage);
    connectLayout->addWidget(new QLabel(tr("PŘIPOJENÍ NÁSTROJE"), m_connectPage), 0, 0, 1, 2);
    connectLayout->addWidget(new QLabel(tr("Nástroj"), m_connectPage), 1, 0, 1, 2);
    connectLayout->addWidget(m_tool, 2, 0);
    connectLayout->addWidget(m_scanTool, 2, 1);
    connectLayout->addWidget(new QLabel(tr("Stroj"), m_connectPage), 3, 0, 1, 2);
    connectLayout->addWidget(m_machine, 4, 0);
    connectLayout->addWidget(m_scanMachine, 4, 1);
    connectLayout->addWidget(m_connectedTo, 5, 0, 1, 2);
    connectLayout->addWidget(m_connect, 6, 0, 1, 2);
    connectLayout->setRowStretch(7, 1);

    m_pages->addWidget(m_menuPage);
    m_pages->addWidget(m_connectPage);
    (new QVBoxLayout(this))->addWidget(m_pages);

    connect(m_openConnect, &QPushButton::clicked, this, &HarnikPage::connectPageRequested);
    connect(m_connect, &QPushButton::clicked, this, &HarnikPage::connectRequested);
    connect(m_scanTool, &QPushButton::clicked, this,
            [this] { Q_EMIT scanRequested(scanning::ScanTargets::toolConnect); });
    connect(m_scanMachine, &QPushButton::clicked, this,
            [this] { Q_EMIT scanRequested(scanning::ScanTargets::toolMachine); });
}

void HarnikPage::showMenuPage(bool menu)
{
    if (!menu && m_pages->currentWidget() != m_connectPage) {
        m_tool->clear();
        m_machine->clear();
        m_connectedTo->clear();
    }
    m_pages->setCurrentWidget(menu ? m_menuPage : m_connectPage);
}

bool HarnikPage::isMenuPage() const
{
    return m_pages->currentWidget() == m_menuPage;
}

void HarnikPage::setToolToConnect(const QString &evidCislo)
{
    m_tool->setText(evidCislo);
}

void HarnikPage::setMachineToConnect(const QString &evidCislo, const QString &pripojenK)
{
    m_machine->setText(evidCislo);
    m_connectedTo->setText(pripojenK);
}

void HarnikPage::clearConnectedTo()
{
    m_connectedTo->clear();
}

} // namespace handheld::shell
