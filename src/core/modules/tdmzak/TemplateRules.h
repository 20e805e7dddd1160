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

// Job templates: numbering of rows and operations, the row's drawing number
// from its position, a new template name or drawing number carried through
// every record in the record's own save, the operation-type rules of job
// operations, and deletes that take a row's or a template's records with them
// or nothing. Post errors go to the caller as the database raised them.
class TemplateRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    TemplateRules(TDMzak &dm, tdm::LookupSources &lookUps);
    ~TemplateRules();

private:
    void renameTemplate(data::Dataset &header);
    void renameRow(data::Dataset &row);
    void deleteRow(data::Dataset &row);
    void deleteTemplate(data::Dataset &header);

    TDMzak &m_dm;
    std::unique_ptr<JobSave> m_headerSave;
    std::unique_ptr<JobSave> m_rowSave;
};

} // namespace core::modules::tdmzak
