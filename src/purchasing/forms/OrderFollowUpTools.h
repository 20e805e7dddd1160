#pragma once

#include <QObject>

#include <functional>

class QAction;

class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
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
                       core::AppContext &context, const core::ScreenRegistry &screens,
                       std::function<void()> changed);

    QAction *stornoAction() const { return m_storno; }
    QPushButton *breakdownButton() const { return m_breakdown; }
    InvoiceLinksPanel *invoices() const { return m_invoices; }

    // Which commands the current order offers.
    void refresh();
    // "STORNO" of the current order.
    void StornoClick();
    // "Jednoduchý rozpis": the order's invoice taken and broken down onto a
    // new repair record of the order's machine, then shown in the invoice
    // form ("TfrmExtNakl", the invoice's number as the argument) once that
    // form is registered.
    void btnRozpisClick();

private:
    qint64 currentOrder() const;
    void tabChanged(int index);

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::function<void()> m_changed;
    QPushButton *m_breakdown = nullptr;
    QAction *m_storno = nullptr;
    InvoiceLinksPanel *m_invoices = nullptr;
    int m_invoiceTab = -1;
    bool m_onInvoices = false;
};

} // namespace purchasing
