/*
 * Fills the approval page of the order register with a read-only grid over the shared approval
 * rows and gives it a context menu. The order acted on is the one on which the module's header
 * dataset stands, read afresh at each popup and click. Opening the menu settles which items show
 * and stores the quick level, which the quick approval later needs above zero. Both actions change
 * the approval first, then reread the header and the approval rows, and at last call the form back
 * so it can redraw its state.
 */
#include "purchasing/forms/OrderApprovalTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "purchasing/approval/OrderApprovalActions.h"
#include "purchasing/forms/DecisionColours.h"
#include "purchasing/forms/TfrmSchvaleniObj.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

QString text(const char *source)
{
    return QCoreApplication::translate("purchasing::TfrmObjednavky", source);
}

} // namespace

// The approval page of the owner must already exist and have a layout, since the grid is added to
// it here. The captions are only marked for translation in the column table; the context they
// belong to is passed as its last argument.
OrderApprovalTab::OrderApprovalTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                                   const core::ScreenRegistry &screens,
                                   approval::ApprovalMail &mail, std::function<void()> changed)
    : QObject(&owner)
    , m_owner(owner)
    , m_context(context)
    , m_screens(screens)
    , m_mail(mail)
    , m_changed(std::move(changed))
{
    QWidget *page = owner.page(orders::OrderTabs::Approval);
    core::data::TableDataset &rows = purchasingModule(context).fftSchvalObjF;
    m_grid = new ui::forms::DatasetGrid(rows, context.prompt, page);
    m_grid->setObjectName(u"SMDBGrid4"_s);
    m_grid->setColumns(
        {{u"DoKdySchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Do kdy schválit"), 12},
         {u"SchUis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Uživatel"), 6},
         {u"UISceleJmenoLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Jméno"), 20},
         {u"PoradiRozh"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Pořadí rozhodnutí"), 6},
         {u"JeSchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Schváleno?"), 6},
         {u"KdySchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kdy Schváleno"), 12},
         {u"JeNeschv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zamítnuto?"), 6},
         {u"KdyNeschv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kdy  zamítnutno"), 12},
         {u"Duvod"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Důvod"), 30},
         {u"TypRozh"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Typ rozhodnutí"), 6}},
        "purchasing::TfrmObjednavky");
    m_grid->setReadOnly(true);
    paintDecisions(*m_grid, rows);
    page->layout()->addWidget(m_grid);
    m_menu = new QMenu(m_grid);
    m_menu->setObjectName(u"pmSchvalovani"_s);
    m_refresh = m_menu->addAction(text("Refresh"));
    m_refresh->setObjectName(u"Refresh"_s);
    m_menu->addSeparator();
    m_quick = m_menu->addAction(text("Zrychlené schválení"));
    m_quick->setObjectName(u"ZrychleneSchvaleni"_s);
    // Hidden until a popup has found a quick level above zero for the current order.
    m_quick->setVisible(false);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The items are set before the menu is shown, so it opens with the right ones. The position
    // comes in viewport coordinates, as in Qt's scroll areas, so it is mapped through the viewport
    // and not the grid itself.
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        pmSchvalovaniPopup();
        m_menu->popup(m_grid->viewport()->mapToGlobal(at));
    });
    connect(m_refresh, &QAction::triggered, this, &OrderApprovalTab::RefreshClick);
    connect(m_quick, &QAction::triggered, this, &OrderApprovalTab::ZrychleneSchvaleniClick);
}

OrderApprovalTab::~OrderApprovalTab() = default;

// Zero stands for "no current order": the header dataset is closed or has no rows. The callers
// test for it before they do anything with the number.
qint64 OrderApprovalTab::currentOrder() const
{
    const core::data::TableDataset &orders = purchasingModule(m_context).fftObjH;
    if (!orders.isActive() || orders.isEmpty())
        return 0;
    return orders[u"CisObj"_s].asLargeInt();
}

int OrderApprovalTab::user() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
}

// Works out the two menu items for the current order. Both answers start at "not offered", so
// without an order, or when the first query fails, neither item shows.
void OrderApprovalTab::pmSchvalovaniPopup()
{
    const qint64 order = currentOrder();
    m_quickLevel = 0;
    bool refresh = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        approval::OrderApprovalActions actions(m_context.connection, m_context.clock,
                                               m_context.prompt, user());
        refresh = order != 0 && actions.refreshOffered(order);
        m_quickLevel = order != 0 ? actions.quickLevel(order) : 0;
    });
    m_refresh->setVisible(refresh);
    m_quick->setVisible(m_quickLevel > 0);
}

// Asks the approval actions to refresh the order and follows with the datasets only if they report
// that something was done. An order that has become approved by this takes the user to the detail
// tab.
void OrderApprovalTab::RefreshClick()
{
    const qint64 order = currentOrder();
    if (order == 0)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        approval::OrderApprovalActions actions(m_context.connection, m_context.clock,
                                               m_context.prompt, user());
        // This leaves the lambda only: m_changed below still runs, as it does after an error.
        if (!actions.refresh(order, m_mail))
            return;
        core::modules::TDMobj &dm = purchasingModule(m_context);
        // The header is reread first, because JeSchvaleno is tested below and must show the new
        // state.
        dm.fftObjH.refresh();
        if (dm.fftSchvalObjF.isActive())
            dm.fftSchvalObjF.refresh();
        if (dm.fftObjH[u"JeSchvaleno"_s].asBool())
            m_owner.showTab(orders::OrderTabs::Detail);
    });
    m_changed();
}

// Approves the current order through the approval queue form. m_quickLevel comes from the last
// popup, so the action does nothing until the menu has been opened on an order that offers it.
void OrderApprovalTab::ZrychleneSchvaleniClick()
{
    const qint64 order = currentOrder();
    if (order == 0 || m_quickLevel == 0)
        return;
    // For order 123 the question ends in "č.123?".
    if (!m_context.prompt.confirm(text("Opravdu schválit celou objednávku č.")
                                  + QString::number(order) + u"?"_s))
        return;
    // The queue decides; it is shown over this form, so the minute timer
    // sees it open.
    {
        // The block ends the queue form's life before the datasets are reread. Order and budget
        // are set up before exec, which returns once the form is closed; its result is not used,
        // so the rereading follows however it was closed.
        TfrmSchvaleniObj queue(m_context, m_screens, m_mail, &m_owner);
        queue.quickApproval(order);
        queue.Budget();
        queue.exec();
    }
    core::data::runShowingErrors(&m_context.prompt, [this, order] {
        core::modules::TDMobj &dm = purchasingModule(m_context);
        dm.fftObjH.refresh();
        // Rereading may leave the header on another row, so the order is looked up again by the
        // number taken before the queue opened. The approval rows follow after that.
        dm.fftObjH.locate(u"CisObj"_s, {order});
        if (dm.fftSchvalObjF.isActive())
            dm.fftSchvalObjF.refresh();
    });
    m_changed();
}

} // namespace purchasing
