/*
 * Holds a menu, a connect and a disconnect page in one stack and reports what the user asks for as
 * signals; it does no database work. A scan button emits its scan target, and the setters
 * inherited from ToolFields fill the fields. A tap on a number field goes through the event
 * filter, which notes the field in m_pickTarget before asking for the list. The show methods
 * switch pages and clear old values where needed.
 */
#include "handheld/shell/forms/HarnikPage.h"

#include "handheld/scanning/ScanTargets.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::shell {

// Each page must exist before the widgets that take it as parent. Members are initialised in the
// order the header declares them, whatever the order here, so m_pages and the page widgets have to
// stay declared ahead of their contents.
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
    , m_disconnectPage(new QWidget(m_pages))
    , m_toolOff(new QLineEdit(m_disconnectPage))
    , m_attachedTo(new QLabel(m_disconnectPage))
    , m_attachedName(new QLabel(m_disconnectPage))
    , m_openDisconnect(new QPushButton(tr("ODPOJIT NÁSTROJ"), m_menuPage))
    , m_disconnect(new QPushButton(tr("ODPOJIT NÁSTROJ"), m_disconnectPage))
    , m_scanToolOff(new QPushButton(tr("Skenovat"), m_disconnectPage))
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

    m_disconnectPage->setObjectName(u"TabHarnikodpojit"_s);
    m_disconnectPage->setWindowTitle(tr("ODPOJENÍ NÁSTROJE"));
    m_toolOff->setObjectName(u"eNastrojOdpoj"_s);
    // Filled by the scan, which also tells the machine it is attached to.
    m_toolOff->setReadOnly(true);
    m_attachedTo->setObjectName(u"lPripojenKodpoj"_s);
    m_attachedName->setObjectName(u"lPripojenKnazev"_s);
    m_openDisconnect->setObjectName(u"btnOdpojitNastroj"_s);
    m_disconnect->setObjectName(u"btnOdpojNastroj"_s);
    m_scanToolOff->setObjectName(u"btnScanNastrojOdpoj"_s);

    auto *menu = new QVBoxLayout(m_menuPage);
    menu->addWidget(m_openConnect);
    menu->addWidget(m_openDisconnect);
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

    auto *disconnectLayout = new QGridLayout(m_disconnectPage);
    disconnectLayout->addWidget(new QLabel(tr("ODPOJENÍ NÁSTROJE"), m_disconnectPage), 0, 0, 1, 2);
    disconnectLayout->addWidget(new QLabel(tr("Nástroj"), m_disconnectPage), 1, 0, 1, 2);
    disconnectLayout->addWidget(m_toolOff, 2, 0);
    disconnectLayout->addWidget(m_scanToolOff, 2, 1);
    disconnectLayout->addWidget(
        new QLabel(tr("nástroj je aktuálně připojen ke stroji :"), m_disconnectPage), 3, 0, 1, 2);
    disconnectLayout->addWidget(m_attachedTo, 4, 0, 1, 2);
    disconnectLayout->addWidget(m_attachedName, 5, 0, 1, 2);
    disconnectLayout->addWidget(m_disconnect, 6, 0, 1, 2);
    disconnectLayout->setRowStretch(7, 1);

    // The first page added to an empty stack becomes the current one, so the screen opens on the
    // menu.
    m_pages->addWidget(m_menuPage);
    m_pages->addWidget(m_connectPage);
    m_pages->addWidget(m_disconnectPage);
    (new QVBoxLayout(this))->addWidget(m_pages);

    // QLineEdit has no signal for a tap, so eventFilter() watches the three fields. The read-only
    // one still receives mouse presses and can be tapped as well.
    for (QLineEdit *field : {m_tool, m_machine, m_toolOff})
        field->installEventFilter(this);

    connect(m_openConnect, &QPushButton::clicked, this, &HarnikPage::connectPageRequested);
    connect(m_connect, &QPushButton::clicked, this, &HarnikPage::connectRequested);
    connect(m_openDisconnect, &QPushButton::clicked, this, &HarnikPage::disconnectPageRequested);
    connect(m_disconnect, &QPushButton::clicked, this, &HarnikPage::disconnectRequested);
    connect(m_scanToolOff, &QPushButton::clicked, this,
            [this] { Q_EMIT scanRequested(scanning::ScanTargets::toolDisconnect); });
    connect(m_scanTool, &QPushButton::clicked, this,
            [this] { Q_EMIT scanRequested(scanning::ScanTargets::toolConnect); });
    connect(m_scanMachine, &QPushButton::clicked, this,
            [this] { Q_EMIT scanRequested(scanning::ScanTargets::toolMachine); });
}

void HarnikPage::showMenuPage(bool menu)
{
    // Cleared only on arrival from another page. A repeated showMenuPage(false) on the connect
    // page keeps what has been entered; going to the menu clears nothing, since the next entry
    // does it.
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

// Unlike showMenuPage(), this clears even when the page is already up, so it has to be called
// before setToolToDisconnect(), not after it.
void HarnikPage::showDisconnectPage()
{
    m_toolOff->clear();
    m_attachedTo->clear();
    m_attachedName->clear();
    m_pages->setCurrentWidget(m_disconnectPage);
}

bool HarnikPage::isDisconnectPage() const
{
    return m_pages->currentWidget() == m_disconnectPage;
}

// The other half of attachedToChanged(): the signal carries the machine's number, and a listener
// can supply the name to show through here.
void HarnikPage::setAttachedName(const QString &nazev)
{
    m_attachedName->setText(nazev);
}

void HarnikPage::setToolToDisconnect(const QString &evidCislo, const QString &pripojenK)
{
    m_toolOff->setText(evidCislo);
    m_attachedTo->setText(pripojenK);
    // The old name goes before the signal is sent; a listener that answers at once with
    // setAttachedName() would otherwise have its text wiped. For a tool attached to nothing,
    // pripojenK is empty, no signal follows and the name stays blank.
    m_attachedName->clear();
    if (!pripojenK.isEmpty())
        Q_EMIT attachedToChanged(pripojenK);
}

// Touches the tool field alone; the label m_connectedTo goes with the machine and is set together
// with it.
void HarnikPage::setToolToConnect(const QString &evidCislo)
{
    m_tool->setText(evidCislo);
}

void HarnikPage::setMachineToConnect(const QString &evidCislo, const QString &pripojenK)
{
    m_machine->setText(evidCislo);
    m_connectedTo->setText(pripojenK);
}

// Empties only the label; the number in the machine field stays.
void HarnikPage::clearConnectedTo()
{
    m_connectedTo->clear();
}

bool HarnikPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Maps the pressed field to its scan target. Any other watched object gives an empty
        // target and is just passed on.
        const QString target = watched == m_tool ? scanning::ScanTargets::toolConnect
            : watched == m_machine               ? scanning::ScanTargets::toolMachine
            : watched == m_toolOff               ? scanning::ScanTargets::toolDisconnect
                                                 : QString();
        if (!target.isEmpty()) {
            // Stored before the signal, so a listener can already read pickTarget(). It is needed
            // there: both tool fields emit true, and only the target tells connecting from
            // disconnecting.
            m_pickTarget = target;
            Q_EMIT pickRequested(watched != m_machine);
        }
    }
    // The press is not swallowed, so the tapped field still gets its focus and cursor.
    return QWidget::eventFilter(watched, event);
}

} // namespace handheld::shell
