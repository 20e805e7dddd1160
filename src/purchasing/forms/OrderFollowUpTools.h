#pragma once

#include <QObject>

#include <functional>

class QAction;

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace purchasing {

class InvoiceLinksPanel;

// What the order form offers after approval: "STORNO" in the list's menu
// and the tab "Faktury" with the order's invoices, whose summary is written
// when the tab is left on a writable order.
class OrderFollowUpTools : public QObject
{
    Q_OBJECT

public:
    // changed: the current order was written (the form's state display).
    OrderFollowUpTools(ui::forms::RegisterWindow &owner, ui::forms::DatasetGrid &list,
                       core::AppContext &context, std::function<void()> changed);

    QAction *stornoAction() const { return m_storno; }
    InvoiceLinksPanel *invoices() const { return m_invoices; }

    // Which commands the current order offers.
    void refresh();
    // "STORNO" of the current order.
    void StornoClick();

private:
    qint64 currentOrder() const;
    void tabChanged(int index);

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    std::function<void()> m_changed;
    QAction *m_storno = nullptr;
    InvoiceLinksPanel *m_invoices = nullptr;
    int m_invoiceTab = -1;
    bool m_onInvoices = false;
};

} // namespace purchasing
