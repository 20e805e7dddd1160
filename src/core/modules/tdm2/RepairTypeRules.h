#pragma once

#include "core/data/TableDataset.h"

#include <QVariant>

namespace core::modules {
class TDM2;
}

namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The rules of the repair-type levels: each row of levels 2 to 6 shows its
// parent's name, and with Param.JeTypOprVazby the level-2 and level-3 lists
// offer only the types linked to the choice above them. The links are looked
// up by key with the chosen codes as bound values, never through filter text.
class RepairTypeRules
{
public:
    RepairTypeRules(TDM2 &dm, tdm::LookupSources &lookUps);

    // Offers the level-2 types linked to typ1 (opens the link cursor and
    // reads the switch as it is now).
    void narrowLevel2(const QVariant &typ1);
    // Offers the level-3 types linked to typ1 and typ2.
    void narrowLevel3(const QVariant &typ1, const QVariant &typ2);

private:
    void narrow(data::TableDataset &links, data::TableDataset &types);
    // True when the row's code is linked: a closed link cursor, or links not
    // in force, decide nothing.
    bool linked(data::TableDataset &links, const QVariantList &key) const;

    TDM2 &m_dm;
    QVariant m_typ1;
    QVariant m_typ2;
    bool m_linksOn = false;
};

} // namespace core::modules::tdm2
