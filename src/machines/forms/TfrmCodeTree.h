#pragma once

#include "core/app/ScreenRegistry.h"
#include "machines/codetrees/TreeTable.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}
namespace core::log {
class VypisLog;
}

namespace machines {

class CodeTreePanel;

// The window of a plant-wide code tree the machines point to (shutdown
// points, locations): the tree with its commands and the node's editors, and
// a tab with the machines of the node or of its whole subtree, from which a
// machine's card opens. Closing with an unposted change asks whether to save.
class TfrmCodeTree : public QWidget, public core::OpenedRegister
{
    Q_OBJECT

public:
    struct Texts
    {
        const char *caption;
        const char *treeTab;
        const char *machinesChoice; // the machines tab and its first choice
        const char *allMachines;    // the header of all machines
        const char *machineColumn = QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Bod odstávky");
    };
    struct Services
    {
        std::function<void(const QString &number)> openMachine; // null: no right
        // Prints the listed machines (caption, number and name); null: no prints.
        std::function<void(const QString &caption, const QList<QStringList> &rows)> print;
        core::log::VypisLog *log = nullptr; // the log window's lines; null: a message
    };

    TfrmCodeTree(core::data::TableDataset &nodes, codetrees::TreeTable table, const Texts &texts,
                 core::Prompt &prompt, Services services, QWidget *parent = nullptr);

    // Each opening from the menu reads the tree again (other workstations
    // may have changed it) and stays on the node.
    void opened(const core::ScreenCall &call) override;

    CodeTreePanel *panel() const { return m_panel; }
    QTabWidget *tabs() const { return m_tabs; }
    QTableWidget *machineList() const { return m_machines; }
    // Lists the machines of the current node, or of its whole subtree.
    void showMachines(bool wholeSubtree);
    // Opens the card of the listed machine in the row.
    void openMachineAt(int row);
    // Prints the machines listed, when there are any.
    void printMachines();

protected:
    void closeEvent(QCloseEvent *event) override;
    core::Prompt &prompt() const { return m_prompt; }
    core::data::TableDataset &nodes() const { return m_nodes; }
    // Shows the lines in the log window (or a message without one).
    void showLog(const QStringList &lines);
    QWidget *treeTab() const { return m_treeTab; }

private:
    void refreshMachines();

    core::data::TableDataset &m_nodes;
    codetrees::TreeTable m_table;
    Texts m_texts;
    core::Prompt &m_prompt;
    Services m_services;
    CodeTreePanel *m_panel = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_treeTab = nullptr;
    QLabel *m_header = nullptr;
    QRadioButton *m_node = nullptr;
    QRadioButton *m_subtree = nullptr;
    QTableWidget *m_machines = nullptr;
    QPushButton *m_card = nullptr;
    QPushButton *m_print = nullptr;
    QString m_reportCaption;
};

} // namespace machines
