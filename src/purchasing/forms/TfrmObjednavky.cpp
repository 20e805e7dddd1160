/*
 * Runs the order window: a register whose tabs, row pane and buttons stand on the shared header
 * and row datasets of TDMobj, with much of the work handed to helper objects that call back into
 * the form. Control meets in DBEdit12Change, which reads the state of the current order and sets
 * locks, buttons, label and ticks from it; dataset signals and many of the form's actions end
 * there. An OrderContext shared with the callers carries the series filter, the picking mode and
 * the progress of an order started from a failure report. Construction order matters, because
 * later helpers are given widgets made by earlier ones. The datasets outlive the window, so
 * closing has to take its signals, grids and filter off them.
 */
#include "purchasing/forms/TfrmObjednavky.h"

#include "purchasing/approval/ApprovalUser.h"
#include "purchasing/approval/OrderStateBoxes.h"
#include "purchasing/approval/SendForApproval.h"
#include "purchasing/forms/OrderApprovalTab.h"
#include "purchasing/forms/OrderButtonBar.h"
#include "purchasing/forms/OrderCopyTools.h"
#include "purchasing/forms/OrderDetailTab.h"
#include "purchasing/forms/OrderHeaderPicking.h"
#include "purchasing/forms/OrderListTab.h"
#include "purchasing/forms/OrderMoreRows.h"
#include "purchasing/forms/OrderNoteTab.h"
#include "purchasing/forms/OrderServiceTools.h"
#include "purchasing/forms/OrderRowsPane.h"
#include "purchasing/forms/OrderFollowUpTools.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/services/CurlSmtpSender.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "purchasing/orders/Installation.h"
#include "core/requests/MachinePickerRequest.h"
#include "purchasing/orders/HeaderChoices.h"
#include "purchasing/orders/IssuerSignature.h"
#include "purchasing/orders/ListedOrdersRecalculation.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/forms/DocumentMailer.h"
#include "purchasing/forms/PartnerDocumentPrint.h"
#include "purchasing/forms/TransportNotePrint.h"
#include "purchasing/requests/DocumentMail.h"
#include "purchasing/orders/OrderListMenuRules.h"
#include "purchasing/orders/OrderListSort.h"
#include "purchasing/orders/OrderMail.h"
#include "purchasing/orders/SeriesListFilter.h"
#include "purchasing/orders/OrderContext.h"
#include "purchasing/orders/OrderDocumentSummary.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "purchasing/orders/OrderReopening.h"
#include "purchasing/orders/OrderTotals.h"
#include "purchasing/orders/TextRow.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintState.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/widgets/ProcessRunner.h"
#include "ui/widgets/TAngleLabel.h"
#include "ui/widgets/RichTextField.h"
#include "ui/widgets/TMAPIMail.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <array>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

using Button = ui::forms::DatasetNavigator::Button;
using orders::Installation;
using orders::OrderStateDisplay;

// The opener is made at the first call and lives until the program ends, so the reference handed
// to the documents tab cannot outlast it.
core::services::DesktopOpener &desktopOpener()
{
    static core::services::DesktopServicesOpener desktop;
    return desktop;
}

// None leaves the switch and gives an invalid QColor. There is no default branch, so a new
// enumerator without a case would end up there as well.
QColor colourOf(OrderStateDisplay::Colour colour)
{
    switch (colour) {
    case OrderStateDisplay::Colour::Blue: return Qt::blue;
    case OrderStateDisplay::Colour::Green: return Qt::darkGreen;
    case OrderStateDisplay::Colour::Red: return Qt::red;
    case OrderStateDisplay::Colour::White: return Qt::white;
    case OrderStateDisplay::Colour::None: break;
    }
    return {};
}

// The declaration with the list's filter: the user's text always within the
// series filter of the opening (FiltrRadyObj), as a condition of its own so
// that no "or" of the user's reaches past it.
ui::kit::RegisterDeclaration declaration(core::AppContext &context, orders::OrderContext &values)
{
    core::modules::TDMobj &obj = ui::forms::dataModules(context).get<core::modules::TDMobj>();
    ui::kit::RegisterDeclaration d = orders::orderRegisterDeclaration(obj);
    d.list.sort = orders::OrderListSort::columns(orders::isInstallation(
        ui::forms::dataModules(context).get<core::modules::TDM>(), Installation::AlternateIndex));
    d.list.cellsMoveLocate = true;
    // Both objects are held by reference and must outlive the window's filter. FiltrRadyObj is
    // read at each call, not when the declaration is made, so a series chosen later is respected
    // the next time the user filters.
    d.list.filter.recordFilter = [&obj, &values](const QString &user) {
        obj.fftObjH.setFilterText(orders::SeriesListFilter::joined(values.FiltrRadyObj, user));
        obj.fftObjH.setFiltered(true);
    };
    return d;
}

} // namespace

// The initialiser list may call dm(), which goes through context(), because the base window is
// built before the members. The body then has a fixed order: m_pickers needs m_choices,
// buildDetail needs m_pickers, buildList needs the pane's navigators, and the follow-up and copy
// tools need the list's grid and the copy button.
TfrmObjednavky::TfrmObjednavky(core::AppContext &context, shell::Shell &shell,
                               orders::OrderContext &orders, approval::ApprovalMail &mail,
                               QWidget *owner)
    : RegisterWindow(declaration(context, orders), context, owner)
    , m_shell(shell)
    , m_orders(orders)
    , m_choices(std::make_unique<orders::HeaderChoices>(dm(), context.prompt))
    , m_mail(std::make_unique<ui::widgets::TMAPIMail>(mailProgram()))
    , m_approvalMail(mail)
{
    setWindowTitle(tr("Objednávky"));
    setMinimumSize(1006, 645);
    // The window starts as an ordinary register; pick() raises the flag just for the time of its
    // own exec().
    m_orders.JeVyberObj = false;
    openData();

    // The second callback reads LzeEditRadky when it is asked, so the pane sees the lock that
    // DBEdit12Change set last and not the value at construction.
    m_pane = new OrderRowsPane(
        *this, context, shell.screens, dm(), [this] { navigatorInsert(); },
        [this] { return m_orders.LzeEditRadky; });
    m_full = m_pane->full();
    m_reduced = m_pane->reduced();
    m_rows = m_pane->rows();
    m_rowsNavigator = m_pane->rowsNavigator();
    m_stateLabel = m_pane->stateLabel();
    splitBelowTabs(m_pane->pane());
    m_pickers = std::make_unique<OrderHeaderPicking>(*this, context, shell.screens, dm(),
                                                     *m_choices, [this] { DBEdit12Change(); });
    buildDetail();
    buildList();
    m_note = new OrderNoteTab(
        *this, context, dm().fftObjH, [this] { storePendingEdits(); },
        [this] { DBEdit12Change(); });
    buildButtons();
    m_approvalTab =
        new OrderApprovalTab(*this, context, shell.screens, mail, [this] { DBEdit12Change(); });
    m_followUp = new OrderFollowUpTools(*this, *m_list, context, shell.screens,
                                        [this] { DBEdit12Change(); });
    m_copyTools = new OrderCopyTools(
        *this, *m_list, context, *m_copy, [this] { storePendingEdits(); },
        [this] { DBEdit12Change(); });
    buildDocuments();
    buildTools();
    applyOverrides(u"frmObjednavky"_s, u"feObjednavky"_s);
    // Insert adds a row in the order's grids, so only the list's item starts it.
    m_designer =
        ui::forms::addScreenDesigner(*this, context,
                                     {.formName = u"frmObjednavky"_s,
                                      .switchField = u"feObjednavky"_s,
                                      .listPage = orders::OrderTabs::List,
                                      .list = m_list,
                                      .administrator = [this] { return isAdministrator(); },
                                      .insertKey = false,
                                      .storesSizeAfterDesign = false});

    core::modules::TDMobj &obj = dm();
    // The cursor signals are connected only after the widgets exist, so that moves made while the
    // window is being built do not reach DBEdit12Change through them. The explicit call further
    // down makes up for what was missed.
    connect(&obj.fftObjH, &core::data::Dataset::currentChanged, this,
            &TfrmObjednavky::DBEdit12Change);
    // A post under a hold of the views (a bulk action) is shown once, when the
    // hold ends and tells the form of the current order.
    connect(&obj.fftObjH, &core::data::Dataset::posted, this, [this] {
        if (!dm().fftObjH.viewsHeld())
            DBEdit12Change();
    });
    connect(&obj.fftObjH, &core::data::Dataset::resetDone, this, &TfrmObjednavky::DBEdit12Change);
    // The rule depends on the row, not on the order, and so has to run again with each move in the
    // rows.
    connect(&obj.fftObjR, &core::data::Dataset::currentChanged, this,
            &TfrmObjednavky::receivedQuantityRule);
    DBEdit12Change();
    showTab(orders::OrderTabs::Detail);
}

// Detaches the window step by step from datasets that go on living: first the event subscriptions,
// then the signals, then the grids, and last the filter. Taking the filter off while grids or
// slots were still attached would send cursor changes into a window that is half gone.
TfrmObjednavky::~TfrmObjednavky()
{
    m_subscriptions.clear();
    // The shared cursors no longer reach the form while it goes.
    core::modules::TDMobj &obj = dm();
    disconnect(&obj.fftObjH, nullptr, this, nullptr);
    disconnect(&obj.fftObjR, nullptr, this, nullptr);
    // Children go after the form's own members: their signals no longer reach it.
    for (RichTextField *text : {m_textBefore, m_textAfter})
        if (text)
            disconnect(text, nullptr, this, nullptr);
    // The grids leave the shared cursors before their filter goes.
    releaseWidgets();
    // The grids are released by now. Methods that test these pointers, such as
    // receivedQuantityRule and seriesTaken, then leave them alone.
    m_list = nullptr;
    m_rows = nullptr;
    releaseList();
}

bool TfrmObjednavky::installation(orders::Installation installation) const
{
    return orders::isInstallation(ui::forms::dataModules(context()).get<core::modules::TDM>(),
                                  installation);
}

core::modules::TDMobj &TfrmObjednavky::dm() const
{
    return ui::forms::dataModules(context()).get<core::modules::TDMobj>();
}

// Opens what the window reads and leaves alone a view that is already active, so the position
// another user of the shared datasets has reached is kept. The index is set before the opening and
// only when it differs. The first error ends the loop and is shown.
void TfrmObjednavky::openData()
{
    core::modules::TDMobj &obj = dm();
    core::data::runShowingErrors(&context().prompt, [&obj] {
        if (obj.fftObjH.indexName() != u"byDefault"_s)
            obj.fftObjH.setIndexName(u"byDefault"_s);
        for (core::data::TableDataset *view :
             {&obj.fftObjH, &obj.fftObjR, &obj.fftSchvalObjF, &obj.nxObjUctyRady})
            if (!view->isActive())
                view->open();
    });
}

void TfrmObjednavky::buildDetail()
{
    const core::ScreenRegistry &screens = m_shell.screens;
    OrderHeaderPicking &p = *m_pickers;
    // Turns a method of OrderHeaderPicking into a plain callback:
    // to(&OrderHeaderPicking::pickPartner) gives a function that calls p.pickPartner(). The
    // callbacks refer to the object behind m_pickers, so it must not be replaced while the detail
    // tab lives.
    const auto to = [&p](void (OrderHeaderPicking::*pick)()) {
        return [&p, pick] { (p.*pick)(); };
    };
    // Enquiries, tool movements, cost centres and invoices open once their
    // screens are registered.
    m_detail = new OrderDetailTab(
        *this, context(), dm().fftObjH,
        {{u"Partner"_s, to(&OrderHeaderPicking::pickPartner)},
         {u"CisPopt"_s, to(&OrderHeaderPicking::pickEnquiry), screens.contains(u"TfrmPoptavky"_s)},
         {u"PorHlas"_s, to(&OrderHeaderPicking::pickFailureReport),
          screens.contains(u"TfrmHlaseniVyber"_s)},
         {u"TypObj"_s, to(&OrderHeaderPicking::pickOrderType)},
         {u"PorPoh"_s, to(&OrderHeaderPicking::pickMovement), screens.contains(u"TfrmPohNastr"_s)},
         {u"EvidCislo"_s, to(&OrderHeaderPicking::pickMachine),
          screens.contains(core::requests::machinePickerName)},
         {u"Doprava"_s, to(&OrderHeaderPicking::pickTransport)},
         {u"TypOperace"_s, to(&OrderHeaderPicking::pickOperationType)},
         {u"FazeReseniObj"_s, to(&OrderHeaderPicking::pickPhase)},
         {u"NaklStred"_s, to(&OrderHeaderPicking::pickCostCentre),
          screens.contains(u"TfrmVyberNS"_s)},
         {u"ICF"_s, to(&OrderHeaderPicking::pickInvoice), screens.contains(u"TfrmExtNakl"_s)},
         {u"Priorita"_s, to(&OrderHeaderPicking::pickPriority)},
         {u"Skupina"_s, to(&OrderHeaderPicking::pickGroup)},
         {u"Projekt"_s, to(&OrderHeaderPicking::pickProject)},
         {u"PCisZak"_s, to(&OrderHeaderPicking::jumpToJob)}},
        installation(Installation::JobLink), [this] { Prepocet(); }, [this] { Label9DblClick(); });
    m_textBefore = m_detail->textBefore();
    m_textAfter = m_detail->textAfter();
}

RichTextField *TfrmObjednavky::richEditor() const
{
    return m_detail->richEditor();
}

void TfrmObjednavky::buildButtons()
{
    // The callbacks look up members such as m_listTab and m_orders when a button is used, not now.
    // The find callback presses the list tab's own button, so both buttons go through the same
    // code.
    m_buttons = new OrderButtonBar(
        *this, context(),
        {.close = [this] { reject(); },
         .ok = [this] { accept(); },
         .send = [this] { PoslatKeSchvaleni(); },
         .textRow = [this] { addTextRow(); },
         .storePending = [this] { storePendingEdits(); },
         .find = [this] { m_listTab->findButton()->click(); },
         .mail = [this](bool withCopy) { ZaslatMail(withCopy); },
         .mailClient = [this] { Mailklient1Click(); },
         .printOrder = [this] { Objednvka1Click(); },
         .printTransportNote = [this](bool toRepair) { printTransportNote(toRepair); },
         .finishedClicked = [this] { DBCheckBox1MouseUp(); },
         .sentClicked = [this](bool sent) { DBCheckBox3MouseUp(sent); }});
    m_mailButton = m_buttons->mail();
    m_template = m_buttons->templates();
    m_send = m_buttons->send();
    m_copy = m_buttons->copy();
    m_text = m_buttons->text();
    m_finished = m_buttons->finished();
    m_sent = m_buttons->sent();
    layout()->addWidget(m_buttons->bar());
    // Has to follow the assignments above, since the menu is hung on m_finished.
    buildFinishedMenu();
}

void TfrmObjednavky::buildFinishedMenu()
{
    auto *menu = new QMenu(m_finished);
    menu->setObjectName(u"pmJeKon"_s);
    m_reopen = menu->addAction(tr("Odomknúť"));
    m_reopen->setObjectName(u"Odemknout"_s);
    connect(m_reopen, &QAction::triggered, this, &TfrmObjednavky::OdemknoutClick);
    m_finished->setContextMenuPolicy(Qt::CustomContextMenu);
    // Visibility is worked out just before the menu would open. With its only item hidden there is
    // nothing to offer, so no empty menu pops up.
    connect(m_finished, &QWidget::customContextMenuRequested, this, [this, menu](QPoint at) {
        pmJeKonPopup();
        if (m_reopen->isVisible())
            menu->popup(m_finished->mapToGlobal(at));
    });
}

// Reopening is offered in the MultiPartner installation on a finished order. The tests for an
// active, non-empty dataset stand before the field access, which needs a current record.
void TfrmObjednavky::pmJeKonPopup()
{
    const core::data::TableDataset &orders = dm().fftObjH;
    m_reopen->setVisible(installation(Installation::MultiPartner) && orders.isActive()
                         && !orders.isEmpty() && orders[u"JeKon"_s].asBool());
}

// Reopens the order straight through the connection by its number, past the dataset. That is why a
// header under edit is turned away, and why the dataset has to be refreshed before the form reads
// JeKon again.
void TfrmObjednavky::OdemknoutClick()
{
    core::data::TableDataset &orders = dm().fftObjH;
    if (!orders.isActive() || orders.isEmpty() || orders.isEditing())
        return;
    const qint64 order = orders[u"CisObj"_s].asLargeInt();
    core::data::runShowingErrors(&context().prompt, [&] {
        orders::reopenOrder(context().connection, order);
        orders.refresh();
    });
    DBEdit12Change();
}

void TfrmObjednavky::pickPartner()
{
    m_pickers->pickPartner();
}

void TfrmObjednavky::pickFailureReport()
{
    m_pickers->pickFailureReport();
}

void TfrmObjednavky::pickPhase()
{
    m_pickers->pickPhase();
}

void TfrmObjednavky::pickGroup()
{
    m_pickers->pickGroup();
}

void TfrmObjednavky::pickRowCell(int position)
{
    m_pane->pickRowCell(position);
}

void TfrmObjednavky::DBDateEdit4Exit()
{
    m_detail->DBDateEdit4Exit();
}

// Builds the list tab and extends its popup menu. It has to run after the row pane, because with
// invoicing totals it hooks onto the refresh buttons of both navigators.
void TfrmObjednavky::buildList()
{
    const bool totals = installation(Installation::InvoicingTotals);
    // InvoicingTotals includes the right to the invoicing columns: with it both rights are true,
    // with InvoiceAmount alone only invoicing is true, and with neither both are false.
    const orders::OrderColumnRights rights{.invoicing =
                                               totals || installation(Installation::InvoiceAmount),
                                           .invoicingTotals = totals};
    m_listTab = new OrderListTab(
        *this, context(), dm(), rights, [this] { recalculateListed(); },
        [this](const QString &field) {
            // Any field other than the two named here goes to the phase picker, so a further
            // pickable column in the list needs a branch of its own.
            if (field == u"Skupina"_s)
                m_pickers->pickGroup();
            else if (field == u"Priorita"_s)
                m_pickers->pickPriority();
            else
                m_pickers->pickPhase();
        });
    m_list = m_listTab->grid();
    m_markTemplate = m_list->popupMenu()->addAction(tr("JeVzor"));
    m_markTemplate->setObjectName(u"JeVzor1"_s);
    m_markTemplate->setCheckable(true);
    connect(m_markTemplate, &QAction::triggered, this, &TfrmObjednavky::JeVzor1Click);
    connect(m_list->popupMenu(), &QMenu::aboutToShow, this, &TfrmObjednavky::PopupMenu4Popup);
    // Refreshing the dataset does not by itself renew the footer sums here, so a click on either
    // refresh button also recalculates them. The grid is the context object of the connection,
    // which therefore ends with the grid.
    if (totals)
        for (ui::forms::DatasetNavigator *navigator : {m_full, m_reduced})
            connect(navigator->button(Button::Refresh), &QToolButton::clicked, m_list,
                    [this] { m_list->CalculateTotals(false); });
}

// The offer is worked out at each opening of the menu, since it depends on the current order and
// the logged user. Ticking the template item here does not store anything: setChecked does not
// emit triggered, to which JeVzor1Click is connected.
void TfrmObjednavky::PopupMenu4Popup()
{
    const core::modules::TDM &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    // Declared outside the guarded call so that after an error the menu is still set, from the
    // values of a default offer and not from those of the order shown before.
    orders::OrderListMenuRules::Offer offer;
    core::data::runShowingErrors(&context().prompt, [&] {
        offer = orders::OrderListMenuRules(context().connection, main.loggedUserCode(),
                                           main.loggedUserIsAdministrator())
                    .offer(dm().fftObjH);
    });
    if (m_followUp)
        m_followUp->stornoAction()->setVisible(offer.cancel);
    m_markTemplate->setEnabled(offer.templateEnabled);
    m_markTemplate->setChecked(offer.templateTicked);
    m_listTab->recalculateAction()->setEnabled(offer.recalculate);
}

// Stores the template mark at once. When the header is already being edited, that edit is used and
// the post stores its other changes too.
void TfrmObjednavky::JeVzor1Click(bool ticked)
{
    core::data::TableDataset &orders = dm().fftObjH;
    if (!orders.isActive() || orders.isEmpty())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!orders.isEditing())
            orders.edit();
        orders[u"JeVzor"_s] = ticked;
        orders.post();
    });
}

void TfrmObjednavky::buildDocuments()
{
    core::modules::TDMobj &obj = dm();
    addDocumentsTab(context(), *this, desktopOpener(), orders::OrderTabs::Documents,
                    obj.fftDokumentyObj, obj.fftObjH, u"CisObj"_s, u"OBJ"_s, tr("č."));
    // The header's FilePath follows the first file and the last removal.
    const auto summary = [&obj] {
        return orders::OrderDocumentSummary(obj.fftObjH, obj.fftDokumentyObj);
    };
    m_subscriptions.push_back(obj.fftDokumentyObj.events.afterPost.attach(
        [summary](core::data::Dataset &) { summary().stored(); }));
    m_subscriptions.push_back(obj.fftDokumentyObj.events.afterDelete.attach(
        [summary](core::data::Dataset &) { summary().removed(); }));
}

void TfrmObjednavky::buildTools()
{
    // Further rows are offered only on an order that has a partner, the same condition addTextRow
    // applies. The test runs when it is asked, so it follows the current order.
    m_moreRows = new OrderMoreRows(*this, *m_pane, *m_buttons->moreRows(), [this] {
        const core::data::TableDataset &orders = dm().fftObjH;
        return orders.isActive() && !orders.isEmpty()
            && OrderStateDisplay::flagsOf(orders).hasPartner;
    });
    m_serviceTools =
        new OrderServiceTools(*this, context(), m_shell, *m_list, *m_rows,
                              {.storePending = [this] { storePendingEdits(); },
                               .rowsEditable = [this] { return m_orders.LzeEditRadky; },
                               .jumpToJob = [this] { m_pickers->jumpToJob(); },
                               .changed = [this] { DBEdit12Change(); },
                               .jobLinkInstallation = installation(Installation::JobLink)});
    // The unlink button is a child of the movement editor and sits in its layout. When the detail
    // has no such editor, no button is made.
    if (ui::forms::FieldEditor *movement = detailEditor(u"PorPoh"_s)) {
        auto *unlink = new QToolButton(movement);
        unlink->setObjectName(u"LMDButton10"_s);
        unlink->setText(u"X"_s);
        unlink->setToolTip(tr("Výmaz napojení na pohyb nástroje"));
        movement->layout()->addWidget(unlink);
        connect(unlink, &QToolButton::clicked, this, [this] {
            core::data::runShowingErrors(&context().prompt,
                                         [this] { m_choices->unlinkMovement(); });
            DBEdit12Change();
        });
    }
}

// Posts the header before the rows, so that the order is stored before anything that belongs to
// it; when the header's post fails the rows are not reached. Errors are shown but not returned, so
// a caller that needs to know the outcome has to look at the dataset states.
void TfrmObjednavky::storePendingEdits()
{
    core::modules::TDMobj &obj = dm();
    core::data::runShowingErrors(&context().prompt, [&obj] {
        for (core::data::TableDataset *table : {&obj.fftObjH, &obj.fftObjR})
            if (table->isActive() && table->state() != core::data::Dataset::State::Browse)
                table->post();
    });
}

// Prints the current order into a PDF and returns where it is; ZaslatMail and Mailklient1Click
// take an empty string as "no copy" and stop. The header fields are read without a test, so the
// caller must already have made sure that there is a current order.
QString TfrmObjednavky::orderCopy()
{
    core::modules::TDMobj &obj = dm();
    PartnerDocumentPrint print(context(), PartnerDocumentPrint::Kind::Order);
    return printedCopy(
        context(), print, obj.fftObjH[u"CisObj"_s].asLargeInt(),
        requests::DocumentMail::pdfName(obj.fftObjH[u"PCisObj"_s].asString(),
                                        obj.fftObjH[u"ZkratkaPartnerLookUp"_s].asString()));
}

// Prints the current order. CisObj has to be filled, as the print finds the order by that number
// and not through the dataset.
void TfrmObjednavky::Objednvka1Click()
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty() || obj.fftObjH[u"CisObj"_s].isNull())
        return;
    const qint64 order = obj.fftObjH[u"CisObj"_s].asLargeInt();
    // The name the print dialog's PDF file can be given by pasting.
    QGuiApplication::clipboard()->setText(requests::DocumentMail::pdfName(
        obj.fftObjH[u"PCisObj"_s].asString(),
        obj.fftObjH[u"ZkratkaPartnerLookUp"_s].asString() + obj.fftObjH[u"Zkratka"_s].asString()));
    bool printed = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        printed = PartnerDocumentPrint(context(), PartnerDocumentPrint::Kind::Order).print(order);
    });
    // Only a print that really took place counts. For an order started from a failure report this
    // is what keeps reject() from asking whether to close without printing.
    if (printed && m_orders.JeObjZHlaseni)
        m_orders.JeObjVytistena = true;
}

void TfrmObjednavky::printTransportNote(bool toRepair)
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty() || obj.fftObjH[u"CisObj"_s].isNull())
        return;
    const qint64 order = obj.fftObjH[u"CisObj"_s].asLargeInt();
    core::data::runShowingErrors(&context().prompt, [&] {
        // An opener set in m_opener takes the place of the desktop one.
        TransportNotePrint(context(), m_opener ? *m_opener : desktopOpener())
            .print(order, toRepair);
    });
}

// Mails the current order, with its print when vPriloha is true, through one of three channels:
// SMTP, the mail program, or a mailto link. The returns inside the guarded part leave only the
// lambda, so DBEdit12Change at the end runs in each case once there is a current order.
void TfrmObjednavky::ZaslatMail(bool vPriloha)
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty())
        return;
    core::services::CurlSmtpSender sender;
    orders::OrderMail mail(context().connection, context().clock, context().prompt, sender,
                           context().registry.value(u"SMTP/CAFile"_s).toString());
    const int user = ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode();
    core::data::runShowingErrors(&context().prompt, [&] {
        core::services::WaitCursor wait;
        const QString pdf = vPriloha ? orderCopy() : QString();
        // A wanted but missing print, for instance a cancelled one, ends the mail; without this
        // the order would go out without its attachment. With vPriloha false an empty path is
        // expected.
        if (vPriloha && pdf.isEmpty())
            return;
        // Read after the print, whose layout choice names the Larmet subject.
        const orders::OrderMailVariant variant = mailVariant();
        mail.setVariant(variant);
        const orders::OrderMail::Channel channel = mail.channel();
        // A mail program or Simple MAPI has the mail once it opens; a send
        // the server refused leaves the order unsent.
        bool handedOver = true;
        if (channel == orders::OrderMail::Channel::Smtp) {
            // From here the user may be asked something, so the wait cursor goes first.
            wait.restore();
            // The order's own files go with its print when sent at once; a
            // queued mail holds one file.
            const bool offersFiles = variant.larmet || installation(Installation::DocumentMail);
            // Files are asked for only when the print goes along, the installation offers them and
            // the mail is sent at once. With a queued mail the list stays empty even if the first
            // two hold.
            const QStringList files = vPriloha && offersFiles && !mail.queued()
                ? mail.askForDocumentFiles(obj.fftObjH[u"CisObj"_s].asLargeInt())
                : QStringList();
            handedOver = mail.sendBySmtp(obj.fftObjH, user, pdf, files);
        } else {
            const orders::OrderMail::Letter letter = mail.letter(obj.fftObjH, user, channel);
            if (channel == orders::OrderMail::Channel::Mapi) {
                // The mail program gets the print as an attachment. A mailto link cannot carry a
                // file, which is why the other branch tells the user where the PDF lies before it
                // opens the link.
                handOver(*m_mail, letter, pdf);
            } else {
                wait.restore();
                if (!pdf.isEmpty())
                    context().prompt.message(tr("Přílohu vložte do mailu ručně z umístění:")
                                             + u"\n\r"_s + QDir::toNativeSeparators(pdf));
                QDesktopServices::openUrl(orders::OrderMail::mailtoLink(letter));
            }
        }
        // Being marked as sent takes both a hand-over and the CloseMail installation. A refused
        // SMTP send gives false and leaves the mark alone; the other two channels keep the initial
        // true.
        if (handedOver && installation(Installation::CloseMail))
            orders::OrderMail::markSent(obj.fftObjH, loggedFullName(), context().clock.today());
    });
    DBEdit12Change();
}

// Unlike ZaslatMail this does not ask for the channel and always attaches the print. The letter is
// written for the Mapi channel, so the SMTP sender passed to OrderMail is not used for sending and
// gets no CA file.
void TfrmObjednavky::Mailklient1Click()
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty())
        return;
    core::services::CurlSmtpSender sender;
    orders::OrderMail mail(context().connection, context().clock, context().prompt, sender, {});
    mail.setVariant(mailVariant());
    core::data::runShowingErrors(&context().prompt, [&] {
        core::services::WaitCursor wait;
        const QString pdf = orderCopy();
        if (pdf.isEmpty())
            return;
        // Always through the mail program, to the partner or to the
        // placeholder the user overwrites.
        orders::OrderMail::Letter letter = mail.letter(
            obj.fftObjH,
            ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode(),
            orders::OrderMail::Channel::Mapi);
        // An address of blanks counts as missing: "  " trims to an empty string and the
        // placeholder from the registry replaces the recipients.
        if (obj.fftObjH[u"Mail"_s].asString().trimmed().isEmpty())
            letter.recipients = {mail.channelAddress(
                context().registry.value(u"Purchasing/MailClientPlaceholder"_s).toString(),
                orders::OrderMail::Channel::Mapi)};
        handOver(*m_mail, letter, pdf);
        // In these two installations handing the letter to the mail program counts as sending the
        // order.
        if (installation(Installation::StockRelease) || installation(Installation::InvoiceAmount))
            orders::OrderMail::markSent(obj.fftObjH, loggedFullName(), context().clock.today());
    });
    DBEdit12Change();
}

// Collects what decides the wording of a mail. The layout used last is known only when printing
// services are present, and only after the print has run, so callers that print must do so before
// they use this.
orders::OrderMailVariant TfrmObjednavky::mailVariant() const
{
    orders::OrderMailVariant variant = orders::OrderMailVariant::read(
        ui::forms::dataModules(context()).get<core::modules::TDM>(), context().registry);
    if (const reporting::ReportingServices *prints = reporting::printsOf(context()))
        variant.lastLayout = prints->printState().AktTemplate;
    return variant;
}

// Adds a text row to the current order. Without a current order or without a partner it returns
// silently, as a row makes no sense there yet.
void TfrmObjednavky::addTextRow()
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty()
        || !OrderStateDisplay::flagsOf(obj.fftObjH).hasPartner)
        return;
    core::data::runShowingErrors(&context().prompt, [&obj] { orders::appendTextRow(obj.fftObjR); });
}

// Asks the database whether the logged user has a record with JeVyst set in the current series.
// The values are bound in the order of the question marks: series, user, true. It costs a query at
// each call, so DBEdit12Change calls it only for a locked order.
bool TfrmObjednavky::userIssuesInSeries() const
{
    const int user = ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode();
    return context()
               .connection
               .scalar(u"SELECT COUNT(*) FROM UisRadyObj WHERE IDradyObj = ? AND Uzivatel = ? "
                       u"AND JeVyst = ?"_s,
                       {m_orders.AktRadaObj(), user, true})
               .toInt()
        > 0;
}

// Brings the whole window in line with the current order. It sets everything anew from the
// datasets and the context and keeps no memory of the previous order, so it can be called after
// any change. A new control that depends on the order's state belongs here.
void TfrmObjednavky::DBEdit12Change()
{
    // releaseList sets m_closing before it touches the filter, and a late callback must not reach
    // widgets that are going away.
    if (m_closing)
        return;
    core::modules::TDMobj &obj = dm();
    const bool korvel = installation(Installation::Korvel);
    OrderStateDisplay::Flags flags = OrderStateDisplay::flagsOf(obj.fftObjH);
    // The permission belongs to one order number, with 0 for none. If it was given for order 12,
    // the flag holds on 12, drops on a move to 13 and returns on the way back to 12.
    flags.editableAfterApproval = m_editableAfterApproval != 0 && obj.fftObjH.isActive()
        && !obj.fftObjH.isEmpty()
        && obj.fftObjH[u"CisObj"_s].asLargeInt() == m_editableAfterApproval;
    m_state = OrderStateDisplay::of(flags, korvel);
    const bool locked = m_state.locked;
    tabs()->setTabEnabled(behaviour().indexOfTab(orders::OrderTabs::Detail), !locked);
    page(orders::OrderTabs::Detail)->setEnabled(!locked);
    // The row pane and the service tools ask for this value through their callbacks, so it must be
    // set together with the grid's own lock below.
    m_orders.LzeEditRadky = !locked;
    m_rows->setReadOnly(locked || obj.fftObjR.isReadOnly());
    m_rows->setEnabled(m_state.rowsEnabled);
    m_rowsNavigator->setEnabled(m_state.rowsEnabled && !locked);
    // Exactly one of the two navigators is visible: the full one on an open order, the reduced one
    // on a locked order.
    m_full->setVisible(!locked);
    m_reduced->setVisible(locked);
    // After approval the order may be changed but no new one started from this navigator, so
    // Insert is left out. The other branch has to give all buttons back, because the set stays on
    // the widget from one order to the next.
    if (m_state.afterApproval)
        m_full->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                   Button::Edit, Button::Post, Button::Cancel, Button::Refresh});
    else
        m_full->setVisibleButtons({std::begin(ui::kit::NavigatorActions::allButtons),
                                   std::end(ui::kit::NavigatorActions::allButtons)});
    if (locked) {
        // A user who issues orders in the series can start a new one even while standing on a
        // locked order; others get the same bar without Insert.
        if (userIssuesInSeries())
            m_reduced->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                          Button::Insert, Button::Post, Button::Refresh});
        else
            m_reduced->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                          Button::Post, Button::Refresh});
    }
    m_stateLabel->setVisible(!m_state.label.isEmpty());
    m_stateLabel->setText(m_state.label);
    QPalette palette = m_stateLabel->palette();
    palette.setColor(QPalette::WindowText, colourOf(m_state.colour));
    m_stateLabel->setPalette(palette);
    // The series buttons follow the series and the state.
    const bool series = m_orders.seriesButtons == orders::OrderContext::SeriesButtons::Enabled;
    for (QPushButton *b : {m_send, m_mailButton, m_copy, m_template})
        b->setVisible(m_orders.seriesButtons != orders::OrderContext::SeriesButtons::Hidden);
    // The "allowed" property holds the rule of series and state alone, while setEnabled below may
    // add further conditions. The template button, for example, is allowed in an enabled series
    // but stays disabled without printing services, and the text button also needs writable rows.
    m_send->setProperty("allowed", series && m_state.sendEnabled);
    m_mailButton->setProperty("allowed", series && m_state.mailEnabled);
    m_copy->setProperty("allowed", series);
    m_template->setProperty("allowed", series);
    m_text->setProperty("allowed", m_state.textEnabled);
    m_copy->setEnabled(series);
    m_template->setEnabled(series && reporting::printsOf(context()) != nullptr);
    m_send->setEnabled(series && m_state.sendEnabled);
    m_mailButton->setEnabled(series && m_state.mailEnabled);
    m_text->setEnabled(m_state.textEnabled && !obj.fftObjR.isReadOnly());
    const bool onOrder = obj.fftObjH.isActive() && !obj.fftObjH.isEmpty();
    // onOrder is tested first in each expression, so the fields are not read without a current
    // record; without one both boxes are cleared and disabled.
    m_finished->setChecked(onOrder && obj.fftObjH[u"JeKon"_s].asBool());
    m_sent->setChecked(onOrder && obj.fftObjH[u"JeOdeslano"_s].asBool());
    for (QCheckBox *box : {m_finished, m_sent})
        box->setEnabled(onOrder && !obj.fftObjH.isReadOnly());
    // "Poznámka" in capitals while the order carries a special note.
    const int note = behaviour().indexOfTab(orders::OrderTabs::Note);
    // A note of blanks only is trimmed to nothing and does not count.
    const bool hasNote = obj.fftObjH.isActive() && !obj.fftObjH.isEmpty()
        && !obj.fftObjH[u"ZvlPozn"_s].asString().trimmed().isEmpty();
    const QString caption = tr("Poznámka");
    tabs()->setTabText(note, hasNote ? caption.toUpper() : caption.toLower());
    // An invalid QColor gives the tab back its normal text colour.
    tabs()->tabBar()->setTabTextColor(note, hasNote ? QColor(Qt::red) : QColor());
    if (m_followUp)
        m_followUp->refresh();
}

// Decides for the current row whether its received quantity may be typed. The column may be absent
// from the grid's layout, in which case the index is negative and there is nothing to set.
void TfrmObjednavky::receivedQuantityRule()
{
    if (!m_rows)
        return;
    core::data::TableDataset &rows = dm().fftObjR;
    const int index = m_rows->columns().indexOfField(u"MnozPrij"_s);
    if (index < 0 || !rows.isActive() || rows.isEmpty())
        return;
    // A non-stock row's received quantity is typed; stock rows get theirs
    // from the receipts (in the stock-release installation only catalogue
    // materials do).
    bool editable = rows[u"JeNeskl"_s].asBool();
    // In the StockRelease installation a row outside the catalogue (JeZMatCis false) is editable,
    // as is a catalogue row with JeNeskl true; only a catalogue row with JeNeskl false is closed.
    if (installation(Installation::StockRelease))
        editable = !rows[u"JeZMatCis"_s].asBool() || rows[u"JeNeskl"_s].asBool();
    // readOnly belongs to the column and not to the cell, so the value is right only for the
    // current row and has to be set again after each move.
    m_rows->columns()[index].readOnly = !editable;
}

// Adapts the window to the series now held in the context: caption, account list, footer sums and
// column filter. A filter left in the bar was chosen for the earlier list and is cleared.
void TfrmObjednavky::seriesTaken()
{
    if (!m_orders.caption.isEmpty())
        setWindowTitle(m_orders.caption);
    // The account list follows the series' cost centre.
    core::modules::TDMobj &obj = dm();
    core::data::runShowingErrors(&context().prompt, [&obj] {
        // The conditional is used for its effect only: an active list is read again, a closed one
        // is opened.
        obj.nxObjUctyRady.isActive() ? obj.nxObjUctyRady.refresh() : obj.nxObjUctyRady.open();
    });
    if (m_list && m_list->hasExOption(ui::forms::TSMDBGrid::eoShowFooter))
        m_list->CalculateTotals(false);
    if (m_list && !m_list->filterBar().FilterIsEmpty())
        m_list->ClearFilter();
    DBEdit12Change();
}

// Positions the window for the way it was called. From the menu it takes the series and goes to
// the last order; with an argument it shows just the orders that filter finds; with neither it
// leaves the filter as it stands.
void TfrmObjednavky::opened(const core::ScreenCall &call)
{
    // A change after approval holds for the opening that asked for it only.
    m_editableAfterApproval = std::exchange(m_orders.editAfterApproval, 0);
    if (call.fromMenu) {
        seriesTaken();
        core::modules::TDMobj &obj = dm();
        core::data::runShowingErrors(&context().prompt, [&obj] {
            obj.fftObjH.last();
            obj.fftObjR.last();
        });
    } else if (!call.argument.isEmpty()) {
        // Another screen opens one order ("[CisObj] = 12").
        core::modules::TDMobj &obj = dm();
        core::data::runShowingErrors(&context().prompt, [&] {
            // The argument takes the place of the series filter on the dataset, while FiltrRadyObj
            // itself stays unchanged and is used again when the user next filters the list.
            obj.fftObjH.setFilterText(call.argument);
            obj.fftObjH.setFiltered(true);
        });
        showTab(orders::OrderTabs::Detail);
    }
    // The user's entry filter applies unless the list holds exactly one order.
    // The menu's list stands on its last order, which is its only one when
    // it is also the first: a long list is not counted through.
    core::ScreenCall entry = call;
    core::data::TableDataset &list = dm().fftObjH;
    // After last() on the menu's list, bof() is true only if the last order is also the first: one
    // order gives true, 500 give false without being counted. An opening by argument has a narrow
    // filter, so counting is cheap there.
    const bool one = list.isActive()
        && (call.fromMenu ? !list.isEmpty() && list.bof() : list.recordCount() == 1);
    // The base window gets a changed copy of the call. Clearing fromMenu in it keeps the entry
    // filter away while picking or when a single order is shown.
    if (m_orders.JeVyberObj || one)
        entry.fromMenu = false;
    RegisterWindow::opened(entry);
    DBEdit12Change();
}

// Follows an insert made through the navigator and fills in the partner. If the dataset is not in
// Insert, no new order came about and there is nothing to complete.
void TfrmObjednavky::navigatorInsert()
{
    core::data::TableDataset &order = dm().fftObjH;
    if (order.state() != core::data::Dataset::State::Insert)
        return;
    // A lit list filter first gives way to the series filter; the unchanged
    // new order goes with it and a new one takes its place.
    if (filter() && filter()->lit()) {
        // The new order must be cancelled before the filter changes and appended again afterwards,
        // since a dataset cannot change its filter and keep an unsaved record. Resetting the bar,
        // the filter object and the dataset leaves just the series filter, within which the new
        // order is made.
        core::data::runShowingErrors(&context().prompt, [&] {
            order.cancel();
            if (m_list && !m_list->filterBar().FilterIsEmpty())
                m_list->ClearFilter();
            filter()->drop(true);
            order.setFilterOptions({});
            order.setFilterText(m_orders.FiltrRadyObj);
            order.setFiltered(true);
            order.append();
        });
    }
    if (installation(Installation::InvoiceAmount) && m_orders.PartnerRadyObj > 0) {
        core::modules::TDM2 &dm2 = ui::forms::dataModules(context()).get<core::modules::TDM2>();
        core::data::runShowingErrors(&context().prompt, [&] {
            // The partner list is read again before the search, so that a partner added since it
            // was opened can be found.
            dm2.fftPartneri.isActive() ? dm2.fftPartneri.refresh() : dm2.fftPartneri.open();
            if (dm2.fftPartneri.locate(u"Kod"_s, {m_orders.PartnerRadyObj}))
                m_choices->takePartner(dm2.fftPartneri);
        });
        // A series with a partner of its own does not open the picker, whether or not the search
        // found the partner.
        return;
    }
    if (!installation(Installation::NoPartnerPrompt))
        pickPartner();
}

// Hands the current order to the approval process, which does its own asking and mailing, and then
// shows the result.
void TfrmObjednavky::PoslatKeSchvaleni()
{
    core::modules::TDMobj &obj = dm();
    core::data::DataModules &modules = ui::forms::dataModules(context());
    auto &main = modules.get<core::modules::TDM>();
    approval::SendForApproval sending(obj, main, context().prompt, context().clock, m_approvalMail,
                                      main.loggedUserCode());
    bool sent = false;
    core::data::runShowingErrors(&context().prompt, [&] { sent = sending.PoslatKeSchvaleni(); });
    // The caption is taken over whether or not the order was sent.
    if (!sending.caption().isEmpty())
        setWindowTitle(sending.caption());
    if (sent)
        m_send->setEnabled(false);
    DBEdit12Change();
}

QString TfrmObjednavky::loggedFullName() const
{
    core::data::DataModules &modules = ui::forms::dataModules(context());
    return approval::ApprovalUser::read(context().connection,
                                        modules.get<core::modules::TDM>().loggedUserCode())
        .fullName;
}

// Finishes the order on a click on the box. The box is not the source of truth: DBEdit12Change
// sets the tick from JeKon again, so a finish that failed does not leave it ticked.
void TfrmObjednavky::DBCheckBox1MouseUp()
{
    const QString name = loggedFullName();
    core::data::runShowingErrors(&context().prompt, [&] {
        approval::OrderStateBoxes(dm(), context().prompt, name,
                                  installation(Installation::MultiPartner))
            .finish();
    });
    DBEdit12Change();
}

// Works like the finishing box, but passes on the wanted value, so the sent mark can be taken back
// as well as set.
void TfrmObjednavky::DBCheckBox3MouseUp(bool sent)
{
    const QString name = loggedFullName();
    core::data::runShowingErrors(&context().prompt, [&] {
        approval::OrderStateBoxes(dm(), context().prompt, name, false).markSent(sent);
    });
    DBEdit12Change();
}

// Recalculates the totals of the current order; on a read-only header nothing could be stored, so
// it returns before any work.
void TfrmObjednavky::Prepocet()
{
    core::modules::TDMobj &obj = dm();
    if (obj.fftObjH.isReadOnly())
        return;
    core::data::runShowingErrors(&context().prompt,
                                 [&] { orders::OrderTotals(obj, context().prompt).Prepocet(); });
    DBEdit12Change();
}

// Recalculates the orders in the list under a progress panel. Errors are caught inside the guarded
// call, so the cursor and the panel are put back in each case.
void TfrmObjednavky::recalculateListed()
{
    core::modules::TDMobj &obj = dm();
    m_shell.progress.ProgressPanelShow();
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt, [&] {
        orders::ListedOrdersRecalculation(obj, context().prompt)
            .run([this] { return m_shell.gates.ServisniProcedura(u"frmObjednavky.Prepocet"_s); },
                 [this](int percent) {
                     m_shell.progress.setPosition(percent);
                     // Lets the panel repaint during the long loop. It delivers other waiting
                     // events as well, so slots of this window can run between two steps.
                     QCoreApplication::processEvents();
                 });
    });
    wait.restore();
    m_shell.progress.ProgressPanelHide();
    DBEdit12Change();
}

// An error is shown and leaves found at false, so the caller cannot tell it from a missing
// signature.
bool TfrmObjednavky::PripravPodpisVyst()
{
    bool found = false;
    core::data::runShowingErrors(
        &context().prompt, [&] { found = orders::IssuerSignature(dm()).PripravPodpisVyst(); });
    return found;
}

void TfrmObjednavky::UvolniPodpisVyst()
{
    core::data::runShowingErrors(&context().prompt,
                                 [&] { orders::IssuerSignature(dm()).UvolniPodpisVyst(); });
}

// Uses the window as a modal picker. The result is true only after OK and the order's number is
// then in VybranaObj; reject() fills that number too, so callers must go by the return value.
bool TfrmObjednavky::pick()
{
    m_orders.JeVyberObj = true;
    // The window must survive its own closing, because members are still used after exec()
    // returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    showTab(orders::OrderTabs::List);
    const bool chosen = exec() == QDialog::Accepted;
    m_orders.JeVyberObj = false;
    return chosen;
}

// Reads the header again and tells how long it took. 1250 ms is shown as 1.25 with the locale's
// decimal sign, and 2000 ms as 2, since the 'g' format drops trailing zeros.
void TfrmObjednavky::Label9DblClick()
{
    core::data::TableDataset &order = dm().fftObjH;
    QElapsedTimer clock;
    clock.start();
    if (!core::data::runShowingErrors(&context().prompt, [&order] { order.refresh(); }))
        return;
    context().prompt.message(u"DMobj.fftObjH Refresh "_s
                                 + QLocale().toString(double(clock.elapsed()) / 1000, 'g', 15)
                                 + u" s"_s,
                             core::Prompt::Icon::None);
}

// Starts a new order for a failure report. The two flags make reject() ask about a missing print
// and let the closing settle the report. The report's data goes into the new header before the
// partner is picked; if that fails, the picker does not open.
void TfrmObjednavky::startFromFailureReport(qint64 report)
{
    m_orders.JeObjZHlaseni = true;
    m_orders.JeObjVytistena = false;
    core::modules::TDMobj &obj = dm();
    showTab(orders::OrderTabs::Detail);
    if (!core::data::runShowingErrors(&context().prompt, [&] {
            obj.fftObjH.append();
            m_choices->takeFailureReport(report);
        }))
        return;
    pickPartner();
}

// Stores everything and closes. The order of steps matters: editor texts go into the fields, the
// header is posted, then the row, and the totals are written last so that they include the row
// just stored. Any failure on the way keeps the window open.
void TfrmObjednavky::accept()
{
    ui::forms::FieldEditor::commitFocused();
    if (!RichTextField::commitAll(std::array{m_textBefore, m_textAfter}))
        return;
    core::modules::TDMobj &obj = dm();
    const bool stored = core::data::runShowingErrors(&context().prompt, [&] {
        if (obj.fftObjH.isEditing())
            obj.fftObjH.post();
        if (obj.fftObjR.isEditing())
            obj.fftObjR.post();
        const orders::OrderStateDisplay::Flags flags = OrderStateDisplay::flagsOf(obj.fftObjH);
        // Totals are written only for an order that is neither approved, in approval nor rejected,
        // so the sums of an order someone has decided on, or is deciding on, do not change with an
        // OK.
        if (!obj.fftObjH.isEmpty() && !flags.JeSchvaleno && !flags.JeSchvRizeni
            && !flags.JeZamitnuto && !obj.fftObjH.isReadOnly())
            orders::OrderTotals(obj, context().prompt).writeTotals();
    });
    if (!stored)
        return;
    if (m_orders.JeVyberObj && !obj.fftObjH.isEmpty())
        m_orders.VybranaObj = obj.fftObjH[u"CisObj"_s].asLargeInt();
    if (m_orders.JeVyberObj) {
        // Picking ends the modal loop directly and bypasses the register's own closing and the
        // settling of a failure report.
        QDialog::accept();
        return;
    }
    RegisterWindow::accept();
    // The base window may have declined to close. The failure report is settled only once the
    // window is really gone, or a later close would find its flags already cleared.
    if (!isVisible())
        postponeFailureReport();
}

// The question comes only for an order made from a failure report and not printed since; any
// answer other than Yes keeps the window open. The pending edit is left to the base window.
void TfrmObjednavky::reject()
{
    core::modules::TDMobj &obj = dm();
    if (m_orders.JeObjZHlaseni && !m_orders.JeObjVytistena && obj.fftObjH.isActive()
        && !obj.fftObjH.isEmpty()
        && context().prompt.ask(tr("Objednávka nebyla vytištěna!") + u"\n\r"_s
                                    + tr("Chcete opravdu zavřít?"),
                                core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
            != core::Prompt::Answer::Yes)
        return;
    if (m_orders.JeVyberObj && !obj.fftObjH.isEmpty())
        m_orders.VybranaObj = obj.fftObjH[u"CisObj"_s].asLargeInt();
    RegisterWindow::reject();
    if (!isVisible())
        postponeFailureReport();
}

// Settles the failure report behind the order once the window has closed. It does nothing unless
// startFromFailureReport set the flag.
void TfrmObjednavky::postponeFailureReport()
{
    if (!m_orders.JeObjZHlaseni)
        return;
    core::modules::TDMobj &obj = dm();
    // Report and order number are taken while the header still stands on the order; 0 means there
    // is no report to postpone.
    const qint64 report = obj.fftObjH.isActive() && !obj.fftObjH.isEmpty()
        ? obj.fftObjH[u"PorHlas"_s].asLargeInt()
        : 0;
    const QString number = report ? obj.fftObjH[u"PCisObj"_s].asString() : QString();
    // The flags are cleared before the report is written and also when there is none, so a second
    // close does not postpone it again.
    m_orders.JeObjZHlaseni = false;
    m_orders.JeObjVytistena = false;
    if (!report)
        return;
    core::modules::TDM &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    core::data::runShowingErrors(&context().prompt, [&] {
        m_choices->postponeReport(report, number, main.loggedUserCode(), main.loggedUserName());
    });
}

// Takes the window's filter off the shared header dataset. m_closing comes first because these
// changes may move the cursor, and DBEdit12Change must not answer. The destructor calls this, so
// exceptions are caught here and do not leave it.
void TfrmObjednavky::releaseList()
{
    m_closing = true;
    core::modules::TDMobj &obj = dm();
    try {
        // The form's filter goes with it; the series filter's text stays in
        // FiltrRadyObj for the next opening.
        obj.fftObjH.setFiltered(false);
        obj.fftObjH.setFilterText({});
        obj.fftObjH.setFilterOptions({});
    } catch (const std::exception &) {
        // The headers are read again by their next user.
    }
}

} // namespace purchasing
