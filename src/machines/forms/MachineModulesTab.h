#pragma once

#include <QWidget>

#include <memory>

class QPushButton;
class QTreeView;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

class MachineTreeModel;

// "Moduly" of the machine register's "Díly": the machine's module group
// (Stroje.SkMod, picked from the module groups), that group's module tree
// read on request, and the machine's parts of the module chosen in it
// (active and inactive).
class MachineModulesTab : public QWidget
{
    Q_OBJECT

public:
    MachineModulesTab(core::AppContext &context, shell::Shell &shell, QWidget *parent = nullptr);
    ~MachineModulesTab() override;

    QTreeView *tree() const { return m_tree; }
    MachineTreeModel *treeModel() const { return m_model; }
    core::data::TableDataset &tblSoucasti() const { return *m_parts; }

    // The group picker of "Skupina modulu".
    void JvDBComboEdit3ButtonClick();
    // "Zobrazit hierarchii ": the group's module tree.
    void LMDButton59Click();
    // The parts of the module selected in the tree.
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString group() const;
    QString machine() const;
    void hideTree();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::unique_ptr<core::data::TableDataset> m_modules; // the group's modules
    std::unique_ptr<core::data::TableDataset> m_parts;   // tblSoucasti
    MachineTreeModel *m_model = nullptr;
    QTreeView *m_tree = nullptr;
    QPushButton *m_showTree = nullptr;
    QPushButton *m_showParts = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace machines
