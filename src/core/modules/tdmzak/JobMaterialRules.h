#pragma once

#include <memory>

namespace core::data {
class Field;
}
namespace core::modules {
class TDMzak;
namespace tdm {
class LookupSources;
}
} // namespace core::modules

namespace core::modules::tdmzak {

class JobSave;

// Material of a job row (nxZakMat): the amount from the quantity and the
// catalogue price; a save or delete rolls the row up, a save in its own
// transaction.
class JobMaterialRules
{
public:
    JobMaterialRules(TDMzak &dm, tdm::LookupSources &lookUps);
    ~JobMaterialRules();

private:
    void quantityChanged(data::Field &quantity);

    TDMzak &m_dm;
    std::unique_ptr<JobSave> m_save;
};

} // namespace core::modules::tdmzak
