/*
 * Switches the order form between its usual layout and a large grid of the order's rows on a tab
 * of its own. btnViceRadkuClick records which widgets it hid and the splitter's sizes, and
 * VratRadky puts exactly those back. m_shown says which layout is on and guards both methods
 * against running twice, also when their own tab changes emit currentChanged.
 */
#include "purchasing/forms/OrderMoreRows.h"

#include "purchasing/forms/OrderRowsPane.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/RegisterWindow.h"

#include <QAbstractItemModel>
#include <QLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace purchasing {

OrderMoreRows::OrderMoreRows(ui::forms::RegisterWindow &form, OrderRowsPane &pane,
                             QPushButton &button, std::function<bool()> hasPartner)
    : QObject(&form)
    , m_form(form)
    , m_pane(pane)
    , m_button(button)
    , m_hasPartner(std::move(hasPartner))
{
    QWidget *page = form.page(orders::OrderTabs::Rows);
    m_grid = pane.rowsGrid(page, u"SMDBGrid4"_s);
    page->layout()->addWidget(m_grid);
    setTabVisible(false);
    button.setToolTip(tr("Přepnout do záložky s více řádky obj. "));
    connect(&button, &QPushButton::clicked, this, &OrderMoreRows::btnViceRadkuClick);
    connect(form.tabs(), &QTabWidget::currentChanged, this, [this, page] {
        if (m_shown && m_form.tabs()->currentWidget() != page)
            VratRadky();
    });
}

void OrderMoreRows::btnViceRadkuClick()
{
    if (m_shown || !m_hasPartner())
        return;
    // Set before the tab is shown; the currentChanged this causes finds the large tab current and
    // leaves the layout alone.
    m_shown = true;
    setTabVisible(true);
    m_form.showTab(orders::OrderTabs::Rows);
    // The first data column, past the row number.
    if (QAbstractItemModel *model = m_grid->model(); model && model->columnCount() > 1)
        m_grid->setCurrentIndex(model->index(std::max(m_grid->currentIndex().row(), 0), 1));
    m_hidden.clear();
    // Only widgets visible now are remembered, so one that was already hidden stays hidden after
    // the return.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pane.rows(), m_pane.full(),
                                                            m_pane.reduced(), &m_button})
        if (widget->isVisible()) {
            m_hidden.push_back(widget);
            widget->hide();
        }
    // The tabs take the room the rows below them gave up.
    if (auto *split = qobject_cast<QSplitter *>(m_form.tabs()->parentWidget());
        split && split->count() == 2) {
        m_sizes = split->sizes();
        const int below = split->widget(1)->minimumSizeHint().height();
        // The total height is kept: sizes 300 and 500 with a minimum of 40 below become 760 and
        // 40.
        split->setSizes({m_sizes[0] + m_sizes[1] - below, below});
    }
    m_grid->setFocus();
}

void OrderMoreRows::VratRadky()
{
    if (!m_shown)
        return;
    // Cleared first, because hiding the current tab at the end makes another one current, and that
    // signal must not start a second return.
    m_shown = false;
    for (QWidget *widget : m_hidden)
        widget->show();
    m_hidden.clear();
    // The sizes are empty if no two-part splitter was found on the way in, and then there is
    // nothing to set back.
    if (auto *split = qobject_cast<QSplitter *>(m_form.tabs()->parentWidget());
        split && !m_sizes.isEmpty())
        split->setSizes(m_sizes);
    m_sizes.clear();
    setTabVisible(false);
}

void OrderMoreRows::setTabVisible(bool visible)
{
    QTabWidget *tabs = m_form.tabs();
    tabs->setTabVisible(tabs->indexOf(m_form.page(orders::OrderTabs::Rows)), visible);
}

} // namespace purchasing
