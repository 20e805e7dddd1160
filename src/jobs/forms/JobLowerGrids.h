#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::modules {
class TDMzak;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace jobs::forms {

class JobPickers;

// The job register's page below its tabs: the job's sub-assemblies with their
// material, operations and work reports, each grid with its navigator and
// count, and the commands those grids carry (the purchase order of a
// sub-assembly, the operations' plan commands and jumps, the material's
// issue slip). Its texts belong to the register's window.
class JobLowerGrids : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(jobs::forms::TfrmZakazky)

public:
    struct Services
    {
        // Posts whatever of the job is being edited.
        std::function<void()> saveEdits;
        // The drawing-number cell's button.
        std::function<void()> copyFromNorm;
    };

    JobLowerGrids(ui::forms::RegisterWindow &owner, core::AppContext &context,
                  const core::ScreenRegistry &screens, JobPickers &pickers, Services services);

    ui::forms::DatasetGrid *rows() const { return m_rows; }
    ui::forms::DatasetGrid *material() const { return m_material; }
    ui::forms::DatasetGrid *operations() const { return m_operations; }
    ui::forms::DatasetGrid *reports() const { return m_reports; }

    // "Výdejka": the sub-assembly's open material on a stock issue slip,
    // marked issued when the slip is fixed.
    void issueMaterial();
    // "Vystavení objednávky": a purchase order for the current sub-assembly.
    void orderSubAssembly();
    // "Zaplánovat operaci" and "Zaplánovat všechny operace".
    void planOperation();
    void planAllOperations();

    // Finished rows of a grid shown black on lime.
    static void colourFinished(ui::forms::DatasetGrid &grid, const QString &finishedField);

private:
    core::modules::TDMzak &dm() const;
    // The operations' plan commands where the installation plans operations.
    void buildOperationPlanCommands();
    // The jumps to the machine's plan and to performed maintenance.
    void buildNavigation();
    // The material's "Výdejka" at the same installation.
    void buildMaterialIssue();

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    Services m_services;
    ui::forms::DatasetGrid *m_rows = nullptr;
    ui::forms::DatasetGrid *m_material = nullptr;
    ui::forms::DatasetGrid *m_operations = nullptr;
    ui::forms::DatasetGrid *m_reports = nullptr;
};

} // namespace jobs::forms
