#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/modules/tdm2/ChangeJournal.h"

#include <functional>
#include <memory>
#include <vector>

namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules

namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The rules every partner screen meets: who and when created a partner, the
// short name taken from the name when the partner has none, the change journal,
// and the partner's address and contacts beside each machine partner.
class PartnerRules
{
public:
    PartnerRules(TDM2 &dm, tdm::LookupSources &lookUps);
    ~PartnerRules();

    // Whether the machine register shows a machine with its sub-machines; a
    // new machine partner then belongs to the register's current machine.
    void setSubMachinesShown(std::function<bool()> shown) { m_subMachinesShown = std::move(shown); }

private:
    // The journal and the transaction of one partner cursor.
    struct Journaled
    {
        Journaled(TDM &main, data::TableDataset &partners);
        ChangeJournal journal;
        std::unique_ptr<data::PostScope> save;
    };

    void attach(data::TableDataset &partners);
    void setUpMachinePartners(tdm::LookupSources &lookUps);
    bool journalOn(bool forChange);

    TDM2 &m_dm;
    TDM &m_main;
    std::vector<std::unique_ptr<Journaled>> m_journaled;
    data::TableDataset m_deletes;
    std::function<bool()> m_subMachinesShown;
};

} // namespace core::modules::tdm2
