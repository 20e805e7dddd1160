/*
 * Shows the rows of all orders in a register window, coloured by how much has been received, with
 * printing, export, a repair action and a jump to the order. The rows live in the purchasing
 * module's shared fftObjRAll, which the constructor opens or refreshes and the methods fetch again
 * from the module when they need it. Filtering comes from the base class, and closing the window
 * drops a lit filter so that it does not stay on the shared dataset. Database work runs inside
 * runShowingErrors, which reports failures through the prompt.
 */
#include "purchasing/forms/TfrmEvidObjR.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "purchasing/followup/OrderRowRegister.h"
#include "purchasing/forms/OrderRowPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

#include <stdexcept>

using namespace Qt::StringLiterals;
using purchasing::followup::OrderRowRegister;

namespace purchasing {

namespace {

core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

} // namespace

TfrmEvidObjR::TfrmEvidObjR(core::AppContext &context, const core::ScreenRegistry &screens,
                           QWidget *owner)
    : RegisterWindow(OrderRowRegister::declaration(purchasingModule(context)), context, owner)
    , m_screens(screens)
{
    setObjectName(u"TfrmEvidObjR"_s);
    setWindowTitle(tr("Evidence řádků objednávek"));
    core::data::TableDataset &rows = purchasingModule(context).fftObjRAll;
    // The shared dataset may already be open from elsewhere. It is then refreshed, so the register
    // starts with current rows in either case.
    core::data::runShowingErrors(&context.prompt,
                                 [&rows] { rows.isActive() ? rows.refresh() : rows.open(); });
    // The positions are resolved once, after the open, and captured by value for the style
    // callback.
    const int ordered = rows[u"Mnozstvi"_s].index();
    const int received = rows[u"MnozPrij"_s].index();
    masterGrid()->setCellStyle([&rows, ordered, received](int row, int, int role) -> QVariant {
        // Text is black in every cell, whatever the theme, so it stays readable on the red, yellow
        // and green backgrounds set below.
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        if (role != Qt::BackgroundRole)
            return {};
        // The order of arguments matters: ordered quantity first, received quantity second. Both
        // are read from the painted row, not from the dataset's current record.
        switch (OrderRowRegister::receiptOf(rows.valueAt(row, ordered).toDouble(),
                                            rows.valueAt(row, received).toDouble())) {
        case OrderRowRegister::Receipt::Nothing: return QColor(Qt::red);
        case OrderRowRegister::Receipt::Partly: return QColor(Qt::yellow);
        case OrderRowRegister::Receipt::Fully: return QColor(Qt::green);
        }
        // Reached only for a value outside the three cases; the cell then keeps its default
        // background.
        return {};
    });

    QHBoxLayout *bar = listBarRow();
    m_order = new QPushButton(tr("Objednávka"), listBar());
    m_order->setObjectName(u"btnObjednavka"_s);
    m_order->setToolTip(tr("Odskok na objednávku"));
    connect(m_order, &QPushButton::clicked, this, &TfrmEvidObjR::jumpToOrder);
    bar->addWidget(m_order);
    auto *exporting = new QPushButton(tr("export"), listBar());
    exporting->setObjectName(u"btnExport"_s);
    exporting->setToolTip(tr("Export řádků objednávek do excelu"));
    connect(exporting, &QPushButton::clicked, this, &TfrmEvidObjR::exportRows);
    bar->addWidget(exporting);
    m_print = new QToolButton(listBar());
    m_print->setObjectName(u"btnTisk"_s);
    m_print->setText(tr("Tisk"));
    m_print->setPopupMode(QToolButton::InstantPopup);
    auto *printMenu = new QMenu(m_print);
    QAction *list = printMenu->addAction(tr("Evidence řádků objednávek"));
    printMenu->addSeparator();
    QAction *design = printMenu->addAction(tr("Editace vlastní šablony"));
    QAction *reset = printMenu->addAction(tr("Nastavit zpět původní šablonu"));
    m_print->setMenu(printMenu);
    // Printing depends on a reporting service that may be absent from the context. Without it
    // m_printing stays null, the print button is disabled, and the menu handlers test the pointer
    // as well.
    if (reporting::printsOf(context))
        m_printing = std::make_unique<OrderRowPrint>(*reporting::printsOf(context));
    m_print->setEnabled(m_printing != nullptr);
    // Capturing rows by reference is valid after the constructor ends, because it refers to the
    // module's dataset and not to a local object. The call is written this->context() since the
    // constructor's parameter hides the method of the same name.
    connect(list, &QAction::triggered, this, [this, &rows] {
        if (m_printing)
            core::data::runShowingErrors(&this->context().prompt, [&] {
                // The filter text is passed as a callback, so it is worked out when the print asks
                // for it and not when the menu is built.
                m_printing->print(rows, [this] { return printedFilter(); });
            });
    });
    connect(design, &QAction::triggered, this, [this] {
        if (m_printing)
            m_printing->editTemplate();
    });
    connect(reset, &QAction::triggered, this, [this] {
        if (m_printing)
            m_printing->resetTemplate();
    });
    bar->addWidget(m_print);
    auto *close = new QPushButton(tr("Zavřít"), listBar());
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(close);

    m_repair = new QAction(tr("Zpětné naplnění uložených údajů"), masterGrid());
    m_repair->setObjectName(u"Zptnnaplnnuloench1"_s);
    masterGrid()->popupMenu()->addAction(m_repair);
    connect(m_repair, &QAction::triggered, this, &TfrmEvidObjR::copyHeaderFlags);
    // A double click on a record takes the same path as the order button, including the check of
    // the user's rights.
    connect(masterGrid(), &ui::forms::TSMDBGrid::recordDoubleClicked, this,
            &TfrmEvidObjR::jumpToOrder);
    resize(1100, 620);
}

// Defined here, where OrderRowPrint is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfrmEvidObjR::~TfrmEvidObjR() = default;

QString TfrmEvidObjR::printedFilter() const
{
    // A filter that exists but is not lit counts as none, so the print does not name a condition
    // that is not in force.
    return filter() && filter()->lit() ? filter()->text() : QString();
}

void TfrmEvidObjR::closeEvent(QCloseEvent *event)
{
    // The base class goes first because it may refuse the close. The filter is dropped only if the
    // event is still accepted; otherwise the window stays open with its filter.
    RegisterWindow::closeEvent(event);
    // The shared list loses the register's filter with the window.
    if (event->isAccepted() && filter() && filter()->lit())
        core::data::runShowingErrors(&context().prompt, [this] { filter()->drop(true); });
}

void TfrmEvidObjR::jumpToOrder()
{
    core::data::TableDataset &rows = purchasingModule(context()).fftObjRAll;
    // Without a current row there is no order to jump to, so the click does nothing.
    if (!rows.isActive() || rows.isEmpty())
        return;
    const int user = ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode();
    // The right is checked for the order series of the current row and the logged user. A refusal
    // warns and leaves the order form unopened.
    if (!OrderRowRegister::mayOpenOrder(context().connection, rows[u"IDradyObjCalc"_s].value(),
                                        user)) {
        context().prompt.warning(tr("Nemáte právo na danou řadu objednávek!"));
        return;
    }
    // The argument is a filter expression on the order number: a row with CisObj 1042 gives
    // "[CisObj] = 1042".
    m_screens.open(u"TfrmObjednavky"_s,
                   u"[CisObj] = "_s + QString::number(rows[u"CisObj"_s].asLargeInt()));
}

void TfrmEvidObjR::copyHeaderFlags()
{
    core::data::TableDataset &rows = purchasingModule(context()).fftObjRAll;
    // The three steps run in this order: the dataset is brought to browse mode, the flags are
    // copied through the connection, and the refresh makes the grid show what was written. If one
    // of them throws, the rest are skipped and the OK message does not appear.
    if (core::data::runShowingErrors(&context().prompt, [&] {
            rows.checkBrowseMode();
            OrderRowRegister::copyHeaderFlags(context().connection);
            rows.refresh();
        }))
        context().prompt.message(u"OK"_s, core::Prompt::Icon::None);
}

void TfrmEvidObjR::exportRows()
{
    core::data::TableDataset &rows = purchasingModule(context()).fftObjRAll;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    core::data::runShowingErrors(&context().prompt, [&] {
        // The wizard gets the grid's columns along with the dataset. Its preset is the text format
        // and ObjR.txt in the user's documents folder, and the result is opened afterwards.
        ui::forms::ExportWizard::run(rows, masterGrid()->columns(),
                                     {.caption = tr("Export řádků objednávek do excelu"),
                                      .preset = {.format = ui::grid::GridExport::Format::Text,
                                                 .path = QDir(folder).filePath(u"ObjR.txt"_s)},
                                      .openAfter = true},
                                     context().prompt, this);
    });
}

} // namespace purchasing
