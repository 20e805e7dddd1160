#pragma once

#include "core/data/TableDataset.h"

namespace core::modules {
class TDM;
class TDMsklad;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdmsklad {

// Stock document headers: the period, writer and time of a new header, the
// rate of a chosen currency, dimensions handed down to the rows, the names
// shown beside the header, its sums, and a delete that takes the rows along.
class DocumentHeaderRules
{
public:
    DocumentHeaderRules(TDMsklad &dm, tdm::LookupSources &lookUps);

private:
    void addFields(data::TableDataset &headers, tdm::LookupSources &lookUps);
    void setUpSums();
    void newHeader(data::Dataset &header);
    void currencyChanged(data::Dataset &header);
    void dimensionChanged(data::Dataset &header, const QString &dimension);
    void deleteWithRows(const data::Dataset &header);

    TDMsklad &m_dm;
    TDM &m_main;
    tdm::LookupSources &m_lookUps;
    // The header a delete removes together with its rows.
    data::TableDataset m_header;
};

} // namespace core::modules::tdmsklad
