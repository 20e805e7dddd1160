#pragma once

#include <QCoreApplication>

#include <functional>

class QAction;
class QToolButton;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace stock::sap {
class SapRfc;
}

namespace stock {

// The material card's button "SAP": "Refresh stavu akt.materiálu" takes the
// current material's stock from the ERP system, "Import hybridní sklad SAP"
// (with Param.JeHybrSklad, looked up each time the menu opens) replaces the
// stock levels with the hybrid store's file. Both re-read the card's lists.
class MaterialSapMenu
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    // mayImport: the user may replace the catalogue's stock figures.
    MaterialSapMenu(core::AppContext &context, shell::Shell &shell, sap::SapRfc &rfc,
                    core::data::TableDataset &catalogue, std::function<bool()> mayImport);

    QToolButton *attach(QWidget *parent);

    void refreshCurrent();
    void importHybridStore();

private:
    void reread();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    sap::SapRfc &m_rfc;
    core::data::TableDataset &m_catalogue;
    std::function<bool()> m_mayImport;
};

} // namespace stock
