#pragma once

#include <QWidget>

#include <functional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
} // namespace ui::forms

namespace failures {

// The page "Materiál" of the failure-report register: the material the
// current report needs (DMdiag.nxHlaseniMat, grid SMDBGrid10), typed in the
// grid, its code picked from the material card (the "…" of "KodMat", only
// while no card is open elsewhere) and whole lists imported from a workbook
// ("Import XLSX" of the grid's pop-up, and the hidden "Import" wizard).
class ReportMaterialPage : public QWidget
{
    Q_OBJECT

public:
    ReportMaterialPage(core::AppContext &context, const core::ScreenRegistry &screens,
                       QWidget *parent);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // The workbook chosen for an import; empty: none. A file dialog unless replaced.
    void setFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }

    void GridHlaseniMatEditButtonClick();
    void ImportXLSXClick();
    // The hidden "Import": the wizard's workbook and mapping, no material added.
    void Import1Click();

private:
    core::data::TableDataset &material() const;
    // The page's rows read again after an import.
    void showImported();
    int currentReport() const;

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    ui::forms::DatasetGrid *m_grid = nullptr;
    std::function<QString()> m_chooseFile;
};

} // namespace failures
