#pragma once

#include "core/modules/tdmdiag/MachineRegisterView.h"

#include <QtGlobal>

class QTabWidget;
class QTreeView;

namespace machines {

class MachineTreeModel;
class SubtreeView;

// What the machine register's own tabs and outputs reach beyond the register
// piece: the list tab's sub-tabs with the machine tree, and the subtree whose
// records the other tabs may show (whether one shows, as the downtime rules
// ask it too).
class MachineTreeSide : public core::modules::tdmdiag::MachineRegisterView
{
public:
    // The list tab's sub-tabs: the list, then the tree ("Hierarchie").
    virtual QTabWidget *PageControl7() const = 0;
    virtual QTreeView *tree() const = 0;
    virtual MachineTreeModel *treeModel() const = 0;
    // Selects the machine of that ID in the tree once the tree has been read.
    virtual void followInTree(qint64 id) = 0;
    virtual const SubtreeView &subtreeView() const = 0;
};

} // namespace machines
