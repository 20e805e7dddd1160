#pragma once

#include "stock/cardtabs/forms/SupplierPanel.h"
#include "ui/forms/WidgetsFirst.h"

#include <QHash>
#include <QWidget>

#include <memory>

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

namespace stock::cardtabs {

// "Objednávky" of the material card: the order lines of the current material,
// read-only, each with the state of its order; lines of rejected orders on
// red, of cancelled ones struck out too. A double click or "Objednávka" opens
// the line's order in the order register for a user with a row in its series;
// "Vytvořit objednávku" opens the supplier panel for a new order.
class MaterialOrdersTab : public QWidget
{
    Q_OBJECT

public:
    MaterialOrdersTab(core::AppContext &context, const core::ScreenRegistry &screens,
                      SupplierPanel::ListMaterials listMaterials, QWidget *parent = nullptr);
    ~MaterialOrdersTab() override;

    core::data::TableDataset &lines() const { return *m_lines; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    SupplierPanel *suppliers() const { return m_panel; }

    void openOrder();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_lines;
    // The phase names by code, read when the tab shows.
    QHash<QString, QString> m_phases;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    SupplierPanel *m_panel = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace stock::cardtabs
