/*
 * Shows the server search as a dialog with tabs for the found tree, direct entry and, once there
 * are any, errors. Each tree item stores only indices into the tree of ServerDetection, and
 * selectedNode turns them back into nodes. Detect() runs the search and rebuilds the items; the
 * choose button goes through choose() to ServerDetection, and the dialog closes as accepted only
 * when that returns true. ServerDetection is held by reference and must outlive the dialog.
 */
#include "core/connection/forms/TfrmDetectNX.h"

#include "core/services/forms/WaitCursor.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace core::connection {

namespace {
// Index of the server in ServerDetection::tree().
constexpr int serverRole = Qt::UserRole;
// Index among that server's children, or -1 on the server's own item.
constexpr int childRole = Qt::UserRole + 1;
} // namespace

TfrmDetectNX::TfrmDetectNX(ServerDetection &detection, QWidget *parent)
    : QDialog(parent)
    , m_detection(detection)
    , m_pages(new QTabWidget(this))
    , m_tree(new QTreeWidget(this))
    , m_server(new QLineEdit(this))
    , m_database(new QLineEdit(this))
    , m_port(new QLineEdit(QStringLiteral("16000"), this))
    , m_protocol(new QButtonGroup(this))
    , m_state(new QLabel(this))
    , m_errors(new QPlainTextEdit(this))
    , m_errorPage(new QWidget(this))
    , m_choose(new QPushButton(ServerDetection::tr("Vybrat"), this))
{
    setObjectName(QStringLiteral("frmDetectNX"));
    // Taken once, so the port must be set before the dialog is built for the title to show it.
    setWindowTitle(m_detection.caption());
    m_pages->setObjectName(QStringLiteral("pgeDetect"));
    m_server->setObjectName(QStringLiteral("edtServer"));
    m_database->setObjectName(QStringLiteral("edtDatabase"));
    m_port->setObjectName(QStringLiteral("edtPort"));
    m_state->setObjectName(QStringLiteral("lblState"));
    m_choose->setObjectName(QStringLiteral("btnReg"));
    m_tree->setHeaderHidden(true);
    // choose() and updateChooseButton() go by tab index, so the order of adding matters: the tree
    // has to be 0 and direct entry 1.
    m_pages->addTab(m_tree, ServerDetection::tr("AutoDetekce"));

    auto *manual = new QWidget(this);
    auto *form = new QFormLayout(manual);
    form->addRow(ServerDetection::tr("Server"), m_server);
    form->addRow(ServerDetection::tr("Databáze"), m_database);
    form->addRow(ServerDetection::tr("Port"), m_port);
    auto *protocolBox = new QGroupBox(ServerDetection::tr("Komunikační protokol"), manual);
    auto *protocolLayout = new QVBoxLayout(protocolBox);
    const QString protocolTexts[] = {ServerDetection::tr("TCP/IP (Winsock)"),
                                     ServerDetection::tr("NP (NamedPipe)"),
                                     ServerDetection::tr("COM (ComponentObjectModel)")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(protocolTexts[i], protocolBox);
        // The button id serves directly as the protocol number in Detect() and chosenProtocol(),
        // so the order of the texts must follow the protocol values.
        m_protocol->addButton(button, i);
        protocolLayout->addWidget(button);
    }
    m_protocol->button(0)->setChecked(true);
    form->addRow(protocolBox);
    auto *testButton = new QPushButton(ServerDetection::tr("Test"), manual);
    testButton->setObjectName(QStringLiteral("btnTest"));
    form->addRow(testButton, m_state);
    m_pages->addTab(manual, ServerDetection::tr("Přímé zadání"));

    // A tab only once errors exist; until then it must not lie over the tabs.
    m_errorPage->hide();
    auto *errorLayout = new QVBoxLayout(m_errorPage);
    m_errors->setReadOnly(true);
    errorLayout->addWidget(m_errors);

    auto *cancel = new QPushButton(ServerDetection::tr("Zpět"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setToolTip(ServerDetection::tr("Ukončit aplikaci"));
    m_choose->setDefault(true);
    m_choose->setEnabled(false);
    auto *buttons = new QDialogButtonBox(this);
    // ActionRole leaves the closing to choose(), since a refused choice must keep the dialog open.
    buttons->addButton(m_choose, QDialogButtonBox::ActionRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    buttons->setCenterButtons(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    resize(420, 380);

    connect(m_tree, &QTreeWidget::itemClicked, this, &TfrmDetectNX::updateChooseButton);
    // Also catches a change of selection by keyboard, which sends no click.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TfrmDetectNX::updateChooseButton);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_choose->isEnabled())
            choose();
    });
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmDetectNX::updateChooseButton);
    connect(m_choose, &QPushButton::clicked, this, &TfrmDetectNX::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(testButton, &QPushButton::clicked, this, &TfrmDetectNX::test);
}

void TfrmDetectNX::Detect()
{
    m_server->setText(m_detection.OldRegServerName);
    m_database->setText(m_detection.OldRegAlias);
    // button() gives null for a protocol without a radio button; the earlier check mark then
    // stays.
    if (auto *button = m_protocol->button(m_detection.OldRegProtocol))
        button->setChecked(true);

    {
        const core::services::WaitCursor wait;
        m_detection.Detect();
    }
    fillTree();
}

void TfrmDetectNX::fillTree()
{
    m_tree->clear();
    const QList<ServerDetection::Node> &servers = m_detection.tree();
    // Indexed by ServerDetection::Image, so the order is fixed. Entries 1 and 2 only fill the gap
    // between ServerOk at 0 and ServerFailed at 3; ErrorText at 6 needs the seventh entry.
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_DriveNetIcon,       QStyle::SP_DriveNetIcon,      QStyle::SP_DriveNetIcon,
        QStyle::SP_MessageBoxCritical, QStyle::SP_DialogApplyButton, QStyle::SP_FileIcon,
        QStyle::SP_MessageBoxWarning};
    for (int s = 0; s < servers.size(); ++s) {
        auto *serverItem = new QTreeWidgetItem(m_tree, {servers[s].text});
        serverItem->setIcon(0, style()->standardIcon(icons[servers[s].image]));
        serverItem->setData(0, serverRole, s);
        serverItem->setData(0, childRole, -1);
        for (int c = 0; c < servers[s].children.size(); ++c) {
            auto *child = new QTreeWidgetItem(serverItem, {servers[s].children[c].text});
            child->setIcon(0, style()->standardIcon(icons[servers[s].children[c].image]));
            child->setData(0, serverRole, s);
            child->setData(0, childRole, c);
        }
    }
    m_tree->expandAll();

    m_errors->setPlainText(m_detection.errors());
    // indexOf gives -1 until the tab has been added, so a repeated search does not add it twice.
    if (!m_detection.errors().isEmpty() && m_pages->indexOf(m_errorPage) < 0)
        m_pages->addTab(m_errorPage, ServerDetection::tr("Chyby"));
    updateChooseButton();
}

// Finds the node from the two stored indices: 2 and -1 give the server at index 2, 2 and 0 that
// server's first child. The pointers lead into the tree of ServerDetection and hold only until the
// next Detect(). With no current item the result is null and *server is left untouched.
const ServerDetection::Node *TfrmDetectNX::selectedNode(const ServerDetection::Node **server) const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return nullptr;
    const ServerDetection::Node &serverNode =
        m_detection.tree().at(item->data(0, serverRole).toInt());
    if (server)
        *server = &serverNode;
    const int child = item->data(0, childRole).toInt();
    return child < 0 ? &serverNode : &serverNode.children.at(child);
}

void TfrmDetectNX::updateChooseButton()
{
    const bool manual = m_pages->currentIndex() == 1;
    const auto page =
        manual ? ServerDetection::Page::ManualEntry : ServerDetection::Page::AutoDetect;
    m_choose->setEnabled(ServerDetection::canChoose(page, manual ? nullptr : selectedNode()));
}

quint8 TfrmDetectNX::chosenProtocol() const
{
    // checkedId() is -1 when no button is checked; that becomes 0, the first button's protocol.
    return quint8(std::max(0, m_protocol->checkedId()));
}

void TfrmDetectNX::choose()
{
    bool chosen = false;
    if (m_pages->currentIndex() == 0) {
        const ServerDetection::Node *server = nullptr;
        const ServerDetection::Node *node = selectedNode(&server);
        // With a server's own item selected both pointers are equal; passing null as the database
        // makes chooseFromTree show its message.
        chosen = m_detection.chooseFromTree(server, node == server ? nullptr : node);
    } else if (m_pages->currentIndex() == 1) {
        const core::services::WaitCursor wait;
        chosen = m_detection.chooseDirect(m_server->text(), m_database->text(), m_port->text(),
                                          chosenProtocol());
        // chooseDirect may have added a server error.
        m_errors->setPlainText(m_detection.errors());
    }
    if (chosen)
        accept();
}

void TfrmDetectNX::test()
{
    m_state->setText(ServerDetection::tr("Probíhá připojování", "IDS_10"));
    // testConnection blocks the event loop, so without an immediate repaint the interim text would
    // not be seen.
    m_state->repaint();
    m_state->setText(m_detection.testConnection(m_server->text(), m_database->text(),
                                                m_port->text(), chosenProtocol()));
}

} // namespace core::connection
