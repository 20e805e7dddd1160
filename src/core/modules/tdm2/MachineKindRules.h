#pragma once

namespace core::data {
class Dataset;
class Field;
} // namespace core::data
namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The maintenance kinds of a machine: the kind right, the interval rules of
// repairs and calendar kinds, locked rows, and a repair's next plan row kept
// on its last date (deleted with the repair kind).
class MachineKindRules
{
public:
    MachineKindRules(TDM2 &dm, tdm::LookupSources &lookUps);

private:
    void addFields(tdm::LookupSources &lookUps);
    void beforePost(data::Dataset &kind);
    void lastDateChanged(data::Field &date);
    void checkLock(data::Dataset &kind);
    // The plan row of the next repair after the row's last one; false when
    // the plan has none.
    bool locateNextRepair(const data::Dataset &kind);

    TDM2 &m_dm;
    TDM &m_main;
};

} // namespace core::modules::tdm2
