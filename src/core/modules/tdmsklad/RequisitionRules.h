#pragma once

#include "core/data/TableDataset.h"

#include <memory>

namespace core::data {
class PostScope;
}
namespace core::modules {
class TDM;
class TDMsklad;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdmsklad {

// Stock requisitions: the number of a new requisition from its series, the
// defaults a new one takes from the maintenance record and the series picker,
// the counter advanced in the requisition's own saving transaction, and the
// names shown beside requisitions, their rows and imported lines.
class RequisitionRules
{
public:
    RequisitionRules(TDMsklad &dm, tdm::LookupSources &lookUps);
    ~RequisitionRules();

    // Prefix + DalsiIntCis written with at least `digits` digits.
    static QString compose(const QString &prefix, int digits, int next);
    QString PriradIntCisZad(const QString &rada);

private:
    void addFields(tdm::LookupSources &lookUps);
    void newRequisition(data::Dataset &header);
    void beforePost(data::Dataset &header);
    void assignNumber(data::Dataset &header);

    TDMsklad &m_dm;
    TDM &m_main;
    // The series row a save reads after locking it.
    data::TableDataset m_series;
    // The saving transaction of a new requisition, from beforePost to afterPost.
    std::unique_ptr<data::PostScope> m_save;
};

} // namespace core::modules::tdmsklad
