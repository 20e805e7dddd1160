#pragma once

#include "purchasing/orders/OrderColumnRights.h"
#include "purchasing/orders/OrderListColours.h"

#include <QObject>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace core {
struct AppContext;
}
namespace core::modules {
class TDMobj;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace purchasing {

// The order form's tab "Seznam" over the declared list: each order's row in
// its state's colours, the number column marked ascending at opening,
// "Najít" (also Ctrl+F in the list), "Export" of the visible columns, "Přepočet" of the listed orders, and in
// the invoicing-totals installation the offered and the invoiced amounts
// summed under the list and the approved amounts of the invoiced and the
// other listed orders. A
// dropped filter goes back to the series' list on its newest order.
class OrderListTab : public QObject
{
    Q_OBJECT

public:
    // recalculateListed: the list menu's "Přepočet"; pickCode: the group,
    // priority or phase picker of the current order, by the cell's field.
    OrderListTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                 core::modules::TDMobj &dm, orders::OrderColumnRights rights,
                 std::function<void()> recalculateListed,
                 std::function<void(const QString &field)> pickCode);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *findButton() const { return m_find; }
    QAction *recalculateAction() const { return m_recalc; }
    QLabel *invoicedSum() const { return m_invoiced; }
    QLabel *notInvoicedSum() const { return m_notInvoiced; }

    // btnExportClick: the export wizard on the visible columns; an empty
    // list is told.
    void btnExportClick();
    // SumyFakturace: the two sums of the listed orders into their labels and
    // the offered and invoiced amounts under the list.
    void SumyFakturace();

    // NastavEditSloupcu: only the columns of the rights take typing, and
    // those with a picker show its button; again after the layout changed.
    void NastavEditSloupcu();
    // SMDBGrid1EditButtonClick: the estimate takes what is left to invoice;
    // the group, priority and phase open their pickers.
    void pickInCell(int position);

    // The newest order current: the first by descending number, else the last.
    void showNewest();

protected:
    // The window's showing restores the user's layout: the rights again
    // after it. Ctrl+F in the list finds. The list's paint starts sums that
    // wait for it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintStates();
    void buildSums();
    void sumsOutOfDate();

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    core::modules::TDMobj &m_dm;
    orders::OrderColumnRights m_rights;
    std::function<void(const QString &)> m_pickCode;
    orders::OrderListColours m_colours;
    QAction *m_recalc = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_find = nullptr;
    QLabel *m_invoiced = nullptr;
    QLabel *m_notInvoiced = nullptr;
    QTimer *m_sumsDue = nullptr;
    bool m_sumsWaiting = false; // blanked, to be summed once the list has painted
};

} // namespace purchasing
