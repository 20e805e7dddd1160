#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QMenu;
class QToolButton;
class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}

namespace stock {

// The material card's other file transfers: the list's popup "Export
// Barcode1.dbf" (the listed materials into the label data file) and the
// button "ABRA" with "přidat" and "refresh" (the ERP imports dialog on its
// store cards with the pick or the refresh focused) and "Import Ravella"
// (with Param.RavellaImport), which runs the spare-parts import of the imports
// form through the registry; all stay off while no such form is registered.
class MaterialFileTransfers
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    static inline const QString importsForm = QStringLiteral("TfmImports");

    MaterialFileTransfers(core::AppContext &context, const core::ScreenRegistry &screens,
                          core::data::TableDataset &catalogue);

    // The popup item and the button (placed by the card).
    void attachExport(QMenu &listPopup, QWidget *parent);
    QToolButton *attachImport(QWidget *parent);

    // The folder of the label data file; the folder dialog when unset.
    void setFolderChooser(std::function<QString()> choose) { m_chooseFolder = std::move(choose); }

    void exportLabelFile();
    void importSpareParts();
    // The ERP imports dialog on the store cards with "pick" or "refresh" focused.
    void openImports(const QString &page);

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_catalogue;
    std::function<QString()> m_chooseFolder;
};

} // namespace stock
