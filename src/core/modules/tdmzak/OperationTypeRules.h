#pragma once

#include <QCoreApplication>

#include <memory>

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDMzak;
namespace tdm {
class LookupSources;
}
} // namespace core::modules

namespace core::modules::tdmzak {

class JobSave;

// Job series users, operation types with their workers and machines, the
// shop-floor combinations, the planning calendar and the capacity tables:
// their names and capacities; a type in use cannot be deleted, an unused one
// goes with its workers and machines; a new type code moves its workers and
// machines in the type's save; a daily capacity row takes its period.
class OperationTypeRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    OperationTypeRules(TDMzak &dm, tdm::LookupSources &lookUps);
    ~OperationTypeRules();

private:
    void addFields(tdm::LookupSources &lookUps);
    void renameType(data::Dataset &type);
    void deleteType(data::Dataset &type);

    TDMzak &m_dm;
    std::unique_ptr<JobSave> m_save;
};

} // namespace core::modules::tdmzak
