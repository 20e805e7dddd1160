#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QToolButton;
class QWidget;

namespace core {
class AppContext;
}
namespace core::data {
class TableDataset;
}
namespace reporting {
class ReportingServices;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
}

namespace machines {

class MachineTreeSide;
class WeeklyOverviewPrint;

// The machine list's "Export" and print buttons: the list to an Excel
// workbook by its visible columns ("Seznam") or with every field ("Soubor");
// the machine card of the list's or the tree's machine, the list and the
// labels of exactly the machines the list shows in its order, the tree as
// shown, and the weekly overview.
class MachineListOutputs : public QObject
{
    Q_OBJECT

public:
    MachineListOutputs(core::AppContext &context, shell::Shell &shell,
                       ui::forms::RegisterWindow &machines, MachineTreeSide &side,
                       ui::forms::DatasetGrid &list, QWidget *bar);
    ~MachineListOutputs() override;

    QMenu *PopupMenuExport() const { return m_exportMenu; }
    QMenu *pmTisk() const { return m_printMenu; }
    WeeklyOverviewPrint &weekly() const { return *m_weekly; }
    // Asks where an export writes (a save dialog unless replaced); an empty
    // answer cancels.
    void setExportFileChooser(std::function<QString()> choose) { m_choose = std::move(choose); }

    // The menus prepared for what shows now.
    void PopupMenuExportPopup();
    void New1Click();
    void abulku1Click();
    void KartaStroje1Click();
    void Seznamstroj1Click();
    void Etikety1Click();
    void Hierarchie1Click();

private:
    bool listShown() const;
    bool treeShown() const;
    QString exportFile();
    void exportWith(const std::function<void(const QString &)> &write);
    // Prints the print list while it shows the list's machines in its order.
    void printFollowingList(const std::function<void(reporting::ReportingServices &,
                                                     core::data::TableDataset &)> &print);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    ui::forms::RegisterWindow &m_machines;
    MachineTreeSide &m_side;
    ui::forms::DatasetGrid &m_list;
    std::unique_ptr<WeeklyOverviewPrint> m_weekly;
    std::function<QString()> m_choose;
    QMenu *m_exportMenu = nullptr;
    QMenu *m_printMenu = nullptr;
    QMenu *m_weeklyMenu = nullptr;
};

} // namespace machines
