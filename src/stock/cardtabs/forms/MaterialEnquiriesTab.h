#pragma once

#include "ui/forms/WidgetsFirst.h"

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
}

namespace stock::cardtabs {

// "Poptávky" of the material card: the enquiry lines of the current material,
// read-only, with whether their enquiry is closed; a double click opens the
// enquiry once the enquiry register is registered.
class MaterialEnquiriesTab : public QWidget
{
    Q_OBJECT

public:
    MaterialEnquiriesTab(core::AppContext &context, const core::ScreenRegistry &screens,
                         QWidget *parent = nullptr);
    ~MaterialEnquiriesTab() override;

    core::data::TableDataset &lines() const { return *m_lines; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }

    void openEnquiry();

protected:
    void showEvent(QShowEvent *event) override;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_lines;
    ui::forms::DatasetGrid *m_grid = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace stock::cardtabs
