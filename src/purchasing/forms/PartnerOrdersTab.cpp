/*
 * Lists the purchase orders of the partner current in the shared TDM2 partner dataset and keeps
 * their sum in the grid's footer. Showing the tab or choosing a filter leads to refreshTotal,
 * which opens the dataset if needed, walks its rows and stores the sum in the footer of the amount
 * column. The footer text is read back from that same column, so the sum has no copy elsewhere. A
 * double click checks the user's right to the order's series and then opens the order register on
 * that one order.
 */
#include "purchasing/forms/PartnerOrdersTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/FilterButtons.h"
#include "ui/grid/GridColumns.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// One name for both the check that the register exists and the call that opens it, so the two
// cannot drift apart.
const QString orderRegister = QStringLiteral("TfrmObjednavky");

} // namespace

PartnerOrdersTab::PartnerOrdersTab(core::AppContext &context, core::ScreenRegistry &screens,
                                   QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"PartnerOrders"_s);
    auto &modules = ui::forms::dataModules(context);
    m_orders = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"ObjH"_s), u"tblObjHPartner"_s);
    m_orders->setIndexName(u"byPartner"_s);
    m_orders->setFilterCompiler(modules.context().filterCompiler);
    m_orders->setMaster(&modules.get<core::modules::TDM2>().fftPartneri, u"Kod"_s);
    m_orders->setReadOnly(true);

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(*m_orders, context.prompt, this);
    m_grid->setObjectName(u"SMDBGridObj"_s);
    m_grid->setDesignReadOnly(true);
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter);
    layout->addWidget(m_grid, 1);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, &PartnerOrdersTab::openOrder);

    auto *bar = new QHBoxLayout;
    m_filters = new ui::forms::FilterButtons(
        context, this, {.lamp = u"btnFiltrObj"_s, .inputFiltersOffered = false});
    m_filters->setList(*m_orders, m_grid);
    // A new filter changes which rows count, so the sum has to follow it.
    connect(m_filters, &ui::forms::FilterButtons::filterChosen, this,
            &PartnerOrdersTab::refreshTotal);
    bar->addLayout(m_filters->row());
    bar->addStretch();
    layout->addLayout(bar);
}

PartnerOrdersTab::~PartnerOrdersTab() = default;

void PartnerOrdersTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshTotal();
}

void PartnerOrdersTab::refreshTotal()
{
    double total = 0;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The constructor leaves the dataset closed; the first showing of the tab opens it here.
        if (!m_orders->isActive())
            m_orders->open();
        m_orders->first();
        // Amounts of 100, 250.5 and 49.5 add up to 400. With no rows the loop is skipped and the
        // footer gets 0, not an empty value.
        while (!m_orders->eof()) {
            total += m_orders->field(u"KcNab"_s).asFloat();
            m_orders->next();
        }
        m_orders->last();
    });
    ui::grid::GridColumns &columns = m_grid->columns();
    // The column is found by field at each call, and a grid without it simply gets no footer.
    const int column = columns.indexOfField(u"KcNab"_s);
    if (column < 0)
        return;
    columns[column].footerText = u"sum : %"_s;
    columns[column].footerValue = total;
    m_grid->InvalidateFooter();
}

QString PartnerOrdersTab::totalText() const
{
    ui::grid::GridColumns &columns = m_grid->columns();
    const int column = columns.indexOfField(u"KcNab"_s);
    // The value stays null until refreshTotal has run once, and the text is empty until then.
    if (column < 0 || columns[column].footerValue.isNull())
        return {};
    return columns[column].footerDisplay(
        QLocale().toString(columns[column].footerValue.toDouble(), 'f', 2));
}

void PartnerOrdersTab::openOrder()
{
    // Orders open once their register exists.
    if (!m_orders->isActive() || m_orders->isEmpty() || !m_screens.contains(orderRegister))
        return;
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // The series is allowed when at least one row links it to the user's code. The query runs at
    // each opening, so a changed right counts at once.
    const bool allowed =
        m_context.connection
            .scalar(u"SELECT COUNT(*) FROM UisRadyObj WHERE IDradyObj = ? AND Uzivatel = ?"_s,
                    {m_orders->field(u"IDradyObj"_s).value(), dm.loggedUserCode()})
            .toInt()
        > 0;
    if (!allowed) {
        m_context.prompt.warning(tr("Nemáte právo na danou řadu objednávek!"));
        return;
    }
    // The argument is a filter expression: order 1234 is opened with "[CisObj] = 1234".
    m_screens.open(orderRegister, u"[CisObj] = "_s + m_orders->field(u"CisObj"_s).asString());
}

} // namespace purchasing
