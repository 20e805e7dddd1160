#pragma once

#include "machines/codetrees/CodeTree.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeView;

namespace core {
class Prompt;
}

namespace machines {

class MachineTreeModel;

// The tree of a hierarchical code list with its commands: add a sibling or a
// child, delete the selected nodes with their subtrees (asked twice), move by
// drag once "Přesunout" armed it, expand and collapse. Selecting a node puts
// the list's shared dataset on it, so the editors beside follow. The root
// cannot be deleted, moved or given a sibling.
class CodeTreePanel : public QWidget
{
    Q_OBJECT

public:
    CodeTreePanel(core::data::TableDataset &nodes, codetrees::TreeTable table, core::Prompt &prompt,
                  QWidget *parent = nullptr);
    ~CodeTreePanel() override;

    codetrees::CodeTree &tree() { return m_tree; }
    QTreeView *view() const { return m_view; }
    MachineTreeModel *model() const { return m_model; }
    qint64 currentId() const;
    QList<qint64> selectedIds() const;
    // Reads the tree again and selects the node (the first root when absent).
    void reload(qint64 select = -1);
    void select(qint64 id);

    void addSibling();
    void addChild();
    void removeSelected();
    void armMove();
    // The next drag copies instead (the module tree's "Kopírovat").
    void armCopy();
    // When set, asked before a subtree is deleted; false keeps it.
    std::function<bool(const QList<qint64> &ids)> confirmRemoval;

Q_SIGNALS:
    void currentNodeChanged(qint64 id);
    // A drop while the copy is armed.
    void copyRequested(const QList<qint64> &ids, qint64 target);

private:
    void nodeSelected();
    void dropped(const QList<qint64> &ids, qint64 target);
    void add(bool child);
    void disarm();

    core::Prompt &m_prompt;
    codetrees::CodeTree m_tree;
    MachineTreeModel *m_model = nullptr;
    QTreeView *m_view = nullptr;
    QLabel *m_level = nullptr;
    QPushButton *m_sibling = nullptr;
    QPushButton *m_child = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_move = nullptr;
    bool m_copy = false;
};

} // namespace machines
