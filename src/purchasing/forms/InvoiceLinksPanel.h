#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
} // namespace ui::forms
namespace purchasing::followup {
class InvoiceLinks;
}

namespace purchasing {

// The invoices linked to one order ("Faktury"): a grid of them, a picker of
// the invoices without an order on the number's "..." and unlinking instead
// of deleting. Each change writes the order's invoice summary at once and
// tells the owner, which reads the order again.
class InvoiceLinksPanel : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceLinksPanel(core::AppContext &context, QWidget *parent = nullptr);
    ~InvoiceLinksPanel() override;

    // The order's invoices; none for an order that is not stored. A
    // read-only order's invoices are only shown.
    void showOrder(qint64 order, bool readOnly);
    // Closes the invoices (the tab or group is left).
    void leave();

    // The picker of invoices without an order, then the link.
    void pickInvoice();
    // The current invoice leaves the order.
    void unlinkCurrent();

    core::data::TableDataset &invoices() const { return *m_invoices; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::DatasetNavigator *navigator() const { return m_navigator; }
    // The picker asks for the invoice to link; a test or the invoice screen
    // may answer instead (an empty answer links nothing).
    void setInvoiceChooser(std::function<QString()> choose) { m_choose = std::move(choose); }
    // The invoice screen "TfrmExtNakl" picks, over the invoices without an order.
    void useInvoiceScreen(const core::ScreenRegistry &screens);

Q_SIGNALS:
    void summaryChanged();

private:
    QString chooseInvoice();

    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_invoices;
    std::unique_ptr<followup::InvoiceLinks> m_links;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
    std::function<QString()> m_choose;
    qint64 m_order = 0;
    bool m_readOnly = true;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace purchasing
