/*
 * Adds a node to the module tree for a module group as that group is saved. The node is written
 * within m_save, which ties the tree's dataset to the post of the group. Modules posted while a
 * copy group is set are put into that group.
 */
#include "core/modules/tdm/ModuleTreeRules.h"

#include "core/modules/TDM.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;

ModuleTreeRules::ModuleTreeRules(TDM &dm)
    : m_tree(dm.context().connection, dm.context().table(u"Moduly"_s), u"tblModulyStrom"_s)
    , m_save(dm.nxSkMod, dm.context().connection)
{
    dm.nxModuly.setIndexName(u"byDefault"_s);
    dm.nxModuly.setIdentificationFields(u"KodModul;NazevModul;SkMod"_s);
    dm.nxModuly.events.beforePost += [&dm](Dataset &module) {
        // During a copy the target group replaces whatever group the module carried; otherwise the
        // module keeps its own.
        if (!dm.moduleCopyGroup().isEmpty())
            module[u"SkMod"_s] = dm.moduleCopyGroup();
    };
    dm.nxSkMod.setIndexName(u"byDefault"_s);
    dm.nxSkMod.setIdentificationFields(u"SkMod;NazevSkMod"_s);
    dm.nxSkMod.events.beforePost += [this](Dataset &group) {
        m_save.run([&] { addGroupNode(group); }, {&m_tree});
    };
}

void ModuleTreeRules::addGroupNode(const Dataset &group)
{
    // A cursor of its own: the screens' tree keeps its filter and position.
    if (!m_tree.isActive())
        m_tree.open();
    m_tree.refresh();
    // A group's node needs a parent, so an empty tree first gets its root, marked by parent 0.
    if (m_tree.isEmpty()) {
        m_tree.append();
        m_tree[u"KodModul"_s] = u"X"_s;
        m_tree[u"NazevModul"_s] = u"Moduly"_s;
        m_tree[u"BodParent_ID"_s] = QVariant(0);
        m_tree.post();
    }
    // The root is the node without a parent, whatever number it was given.
    if (!m_tree.locate(u"BodParent_ID"_s, {0}))
        return;
    const QVariant root = m_tree[u"Bod_ID"_s].value();
    const QVariant code = group[u"SkMod"_s].value();
    // Posting an existing group again finds its node here, so no second one is added.
    if (m_tree.locate(u"SkMod;BodParent_ID"_s, {code, root}))
        return;
    m_tree.append();
    m_tree[u"SkMod"_s] = code;
    m_tree[u"KodModul"_s] = code;
    m_tree[u"NazevModul"_s] = group[u"NazevSkMod"_s].value();
    m_tree[u"BodParent_ID"_s] = root;
    m_tree.post();
}

} // namespace core::modules::tdm
