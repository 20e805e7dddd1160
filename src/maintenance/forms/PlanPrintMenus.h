#pragma once

#include "maintenance/planprints/PlanPrintRoute.h"

#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QPushButton;
class QWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance {

// The plan view's print drop-down ("Jednořádkový" ... "Souhrnný prac.příkaz")
// and its export drop-down ("Seznam", "Soubor", "Excel") over the list's
// grid. The prints go through the context's print services when they exist.
class PlanPrintMenus : public QObject
{
    Q_OBJECT

public:
    using Print = planprints::PlanPrintRoute::Print;

    PlanPrintMenus(core::AppContext &context, shell::Shell &shell, ui::forms::DatasetGrid &grid,
                   std::function<QString()> filterDescription, QWidget *parent);
    ~PlanPrintMenus() override;

    QPushButton *printButton() const { return m_printButton; }
    QPushButton *exportButton() const { return m_exportButton; }
    QMenu *printMenu() const { return m_printMenu; }
    QMenu *exportMenu() const { return m_exportMenu; }

    void print(Print print);
    // "Editace vlastní šablony plánu", "Nastavit zpět původní šablonu plánu".
    void editOwnTemplate();
    void resetOwnTemplate();

    // "Seznam" and "Soubor" open the written file; "Excel" asks first.
    enum class Export { Shown, AllFields, PlanExcel };
    void exportList(Export what);
    // Asks for the export's file (a save dialog unless replaced).
    void setFileChooser(std::function<QString()> choose);
    // Opens the exported file (the desktop's unless replaced).
    void setOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }

    // The view's own one-line plan "Plan1r", registered with the print services.
    static const QString ownReportName;

private:
    void build(QWidget *parent);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    ui::forms::DatasetGrid &m_grid;
    std::function<QString()> m_filterDescription;
    std::function<QString()> m_chooseFile;
    std::unique_ptr<core::services::DesktopOpener> m_desktop;
    core::services::DesktopOpener *m_opener = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QMenu *m_printMenu = nullptr;
    QMenu *m_exportMenu = nullptr;
};

} // namespace maintenance
