#pragma once

#include <QCoreApplication>
#include <QWidget>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}

namespace machines {

// The "Diag." tab's page "Nástroj -> Výrobek": the products the tool makes,
// with their note; the ellipsis of the code picks a product.
class ToolProductsPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineDiagnosticsTab)

public:
    ToolProductsPage(core::AppContext &context, const core::ScreenRegistry &screens,
                     core::data::TableDataset &products, QWidget *parent);

    void pickProduct();

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_products;
};

} // namespace machines
