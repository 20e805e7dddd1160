#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace purchasing {

// "Objednávky" of the partner register: the partner's purchase orders,
// read-only, with the filter lamp, stored filters and the total offered
// amount in the footer ("sum : " #,##0.00). Opening an order goes through the
// order register once it is registered and the user may use the order's series.
class PartnerOrdersTab : public QWidget
{
    Q_OBJECT

public:
    PartnerOrdersTab(core::AppContext &context, core::ScreenRegistry &screens,
                     QWidget *parent = nullptr);
    ~PartnerOrdersTab() override;

    core::data::TableDataset &orders() const { return *m_orders; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // The footer's text under the offered amounts.
    QString totalText() const;

    void openOrder();
    // To the last order, the total computed again.
    void refreshTotal();

protected:
    void showEvent(QShowEvent *event) override;

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_orders;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace purchasing
