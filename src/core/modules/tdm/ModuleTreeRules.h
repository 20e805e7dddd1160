#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// Keeps the module tree (Moduly) in step with the module groups (SkMod): a
// stored group gets its node under the root, the root itself is created on
// an empty tree; both are written with the group. Modules stored while a
// subtree is copied take the copy's group.
class ModuleTreeRules
{
public:
    explicit ModuleTreeRules(TDM &dm);

private:
    void addGroupNode(const data::Dataset &group);

    data::TableDataset m_tree;
    data::PostScope m_save;
};

} // namespace core::modules::tdm
