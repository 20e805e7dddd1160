/*
 * Fills six pages of the machine register with their tabs and routes files dropped on the window
 * to the tab that is showing. The tabs are created once in the constructor and get shared helpers:
 * the desktop opener held here, and callbacks that jump to a machine or give the print heading.
 * Drops reach this object through an event filter on the register window, which is also its
 * parent.
 */
#include "machines/forms/MachineCardAttachments.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/card/CurrentMachineRows.h"
#include "machines/forms/MachineDocumentsTab.h"
#include "machines/forms/MachineExtDataTab.h"
#include "machines/forms/MachinePartnersTab.h"
#include "machines/forms/MachinePhotoTab.h"
#include "machines/forms/SafetySheetsTab.h"
#include "machines/forms/SparePartsTab.h"
#include "machines/SubtreeView.h"
#include "machines/forms/MachineTreeSide.h"
#include "shell/Shell.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Keeps the URLs that name local files and skips the rest, such as a web link; null data gives an
// empty list.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

MachineCardAttachments::MachineCardAttachments(ui::forms::RegisterWindow &card,
                                               MachineTreeSide &side, core::AppContext &context,
                                               shell::Shell &shell)
    : QObject(&card)
    , m_card(card)
    , m_side(side)
    , m_context(context)
    , m_opener(std::make_unique<core::services::DesktopServicesOpener>())
{
    setObjectName(u"MachineCardAttachments"_s);
    QWidget *documentsPage = card.page(MachineTabs::Documents);
    m_documents = new MachineDocumentsTab(context, shell.screens, *m_opener, documentsPage);
    documentsPage->layout()->addWidget(m_documents);
    QWidget *photoPage = card.page(MachineTabs::Photo);
    m_photo = new MachinePhotoTab(context, photoPage);
    photoPage->layout()->addWidget(m_photo);
    QWidget *safetyPage = card.page(MachineTabs::Safety);
    m_safety = new SafetySheetsTab(context, safetyPage);
    safetyPage->layout()->addWidget(m_safety);
    QWidget *partsPage = card.page(MachineTabs::Parts);
    m_partsTabs = new QTabWidget(partsPage);
    m_partsTabs->setObjectName(u"PageControl6"_s);
    // The heading and the subtree switch are passed as callbacks, so the parts tab gets their
    // state at the time it asks and not that of construction. The side is captured by reference
    // and has to outlive the tab.
    m_parts = new SparePartsTab(
        context, shell, [this](const QString &number) { goToMachine(number); },
        [this] { return heading(); }, [&side] { return side.showsSubtree(); }, m_partsTabs);
    m_partsTabs->addTab(m_parts, tr("Náhradní díly"));
    partsPage->layout()->addWidget(m_partsTabs);
    QWidget *partnersPage = card.page(MachineTabs::Partners);
    m_partners = new MachinePartnersTab(context, shell.screens, *m_opener, partnersPage);
    partnersPage->layout()->addWidget(m_partners);
    QWidget *extPage = card.page(MachineTabs::Ext);
    m_ext = new MachineExtDataTab(
        context, shell, *m_opener, [this](const QString &number) { goToMachine(number); }, extPage);
    extPage->layout()->addWidget(m_ext);

    core::modules::TDM &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    m_newRows = std::make_unique<card::CurrentMachineRows>(dm.fftStroje);
    m_newRows->add(dm.fftSoucasti, u"EvidCisloStroje"_s);
    m_newRows->add(dm.nxBOZP, u"EvidCislo"_s);

    card.setAcceptDrops(true);
    // A drag over a child widget that takes no drops itself goes up to the window, so one filter
    // there covers the pages.
    card.installEventFilter(this);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
MachineCardAttachments::~MachineCardAttachments() = default;

// A shown subtree gives its root's name and number, for example "Lis (100)"; otherwise it is the
// current machine's name, or an empty text when there is no row.
QString MachineCardAttachments::heading() const
{
    if (m_side.showsSubtree())
        return m_side.subtreeView().rootName() + u" ("_s + m_side.subtreeView().rootNumber() + u')';
    core::data::Dataset &machines =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftStroje;
    return machines.isActive() && !machines.isEmpty() ? machines[u"Nazev"_s].asString() : QString();
}

void MachineCardAttachments::goToMachine(const QString &number)
{
    core::data::Dataset &machines =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftStroje;
    // An unknown number leaves the tree as it is.
    if (!machines.locate(u"EvidCislo"_s, {number}))
        return;
    // The tree, when it is read, follows.
    m_side.followInTree(machines[u"ID"_s].value().toLongLong());
}

bool MachineCardAttachments::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by address: the window's last events come while it is destroyed.
    if (watched != static_cast<QObject *>(&m_card))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both events.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!droppedFiles(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        // Not accepting the drag here keeps a drop without local files from being offered to the
        // window.
        return false;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList files = droppedFiles(drop->mimeData());
        // The drop is accepted and consumed whichever page shows, so on a page without a handler
        // the files go nowhere.
        drop->acceptProposedAction();
        QWidget *shown = m_card.tabs()->currentWidget();
        if (shown == m_card.page(MachineTabs::Documents))
            m_documents->filesDropped(files);
        else if (shown == m_card.page(MachineTabs::Photo))
            m_photo->filesDropped(files);
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

} // namespace machines
