#pragma once

#include "core/data/TableDataset.h"
#include "core/modules/tdm/MachineLookUps.h"
#include "core/modules/tdm/PostTransaction.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

class MachineNumberSource;

// The rules of the current machine (TDM::fftStroje): numbering groups with
// their automatic numbers and counter, the required number and name, the
// change journal, the calculated diagnostic due readings and the names
// shown beside the machine's codes.
class MachineRules
{
public:
    explicit MachineRules(TDM &dm);

    void setNumberSource(MachineNumberSource *source) { m_numbers = source; }

private:
    void setUpCalculatedFields();
    void setUpCosts();
    void groupChanged(data::Field &group);
    void beforePost(data::Dataset &machine);
    void beforeDelete(data::Dataset &machine);
    bool journalOn();
    // One journal row: state "Insert"/"Edit"/"Delete", Stav "Old"/"New".
    void journal(const data::Dataset &machine, const QString &state, bool old);

    TDM &m_dm;
    MachineNumberSource *m_numbers = nullptr;
    data::TableDataset m_groups;
    data::TableDataset m_journal;
    data::TableDataset m_deleted;
    PostTransaction m_save;
    MachineLookUps m_lookUps;
};

} // namespace core::modules::tdm
