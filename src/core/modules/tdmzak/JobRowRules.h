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

// Job rows (fftZakR): numbering and drawing number, a new drawing number
// carried into the row's operations, reports and material, a new deadline
// carried to the planned reports, all in the row's save; the header roll-up
// after a save or delete; a delete takes the row's records with it or nothing.
class JobRowRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    JobRowRules(TDMzak &dm, tdm::LookupSources &lookUps);
    ~JobRowRules();

private:
    void newRow(data::Dataset &row);
    void beforePost(data::Dataset &row);
    void beforeDelete(data::Dataset &row);
    void afterDelete();

    TDMzak &m_dm;
    std::unique_ptr<JobSave> m_save;
};

} // namespace core::modules::tdmzak
