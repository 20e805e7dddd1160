/*
 * Sets up six repair-type tables and limits what levels 2 and 3 offer. A narrow call stores the
 * codes chosen above, reads the link switch and then refreshes the list, whose filter handler uses
 * those codes to look for a link row. The handlers keep a pointer to this object, so it must
 * outlive their use.
 */
#include "core/modules/tdm2/RepairTypeRules.h"

#include "core/data/DataContext.h"
#include "core/data/Field.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;

RepairTypeRules::RepairTypeRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
{
    data::TableDataset *levels[] = {&dm.fftTypOpr1, &dm.fftTypOpr2, &dm.fftTypOpr3,
                                    &dm.fftTypOpr4, &dm.fftTypOpr5, &dm.fftTypOpr6};
    for (int level = 1; level <= 6; ++level)
        levels[level - 1]->setIndexName(u"byTyp"_s);
    // Parent names come from private cursors, so no screen's position in the
    // level above moves.
    for (int level = 2; level <= 6; ++level) {
        // For level 3 the parent is TypOpr2: the field TypOpr2calc takes the row's TypOpr2 code,
        // finds it by byTyp in table TypOpr2 and shows its Nazev.
        const QString parent = u"TypOpr%1"_s.arg(level - 1);
        lookUps.addLookup(*levels[level - 1], parent + u"calc"_s, parent, u"byTyp"_s, parent,
                          u"Nazev"_s);
    }

    dm.fftTypOpr2.events.onFilterRecord += [this](const Dataset &type) {
        return linked(m_dm.nxTypOpr1v2Find, {type.field(u"Typ2"_s).value(), m_typ1});
    };
    // The key runs from the row's own code up to level 1, and the values must stay in that order.
    dm.fftTypOpr3.events.onFilterRecord += [this](const Dataset &type) {
        return linked(m_dm.nxTypOpr1v2v3Find, {type.field(u"Typ3"_s).value(), m_typ2, m_typ1});
    };
}

void RepairTypeRules::narrowLevel2(const QVariant &typ1)
{
    // Stored before the refresh in narrow, because the filter handler compares against it.
    m_typ1 = typ1;
    narrow(m_dm.nxTypOpr1v2Find, m_dm.fftTypOpr2);
}

void RepairTypeRules::narrowLevel3(const QVariant &typ1, const QVariant &typ2)
{
    m_typ1 = typ1;
    m_typ2 = typ2;
    narrow(m_dm.nxTypOpr1v2v3Find, m_dm.fftTypOpr3);
}

void RepairTypeRules::narrow(data::TableDataset &links, data::TableDataset &types)
{
    data::TableDataset &param = m_dm.modules().get<TDM>().fftParam;
    if (!param.isActive())
        param.open();
    param.refresh();
    // Without a settings row the links count as switched off, so the lists stay whole.
    m_linksOn = !param.isEmpty() && param[u"JeTypOprVazby"_s].asBool();
    if (!links.isActive())
        links.open();
    if (types.isActive())
        types.refresh();
}

bool RepairTypeRules::linked(data::TableDataset &links, const QVariantList &key) const
{
    if (!links.isActive() || !m_linksOn)
        return true;
    return links.findKey(key);
}

} // namespace core::modules::tdm2
