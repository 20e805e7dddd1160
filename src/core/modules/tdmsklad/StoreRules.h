#pragma once

#include <QString>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDM;
class TDMsklad;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdmsklad {

// The stores a user may work with, the users of a store, the locations and
// the default location of a material group: the store filter, the look-ups and
// the new default location of a single-group receipt.
class StoreRules
{
public:
    StoreRules(TDMsklad &dm, tdm::LookupSources &lookUps);

    // An administrator may use every store, anyone else the stores of his
    // rights rows; for the panel-worker installation, while a worker is
    // identified at a work panel, only the stores of that worker's rows.
    bool mayUse(const QString &store);

private:
    bool hasRight(const QString &store, int user);
    void newDefaultLocation(data::Dataset &row);

    TDMsklad &m_dm;
    TDM &m_main;
};

} // namespace core::modules::tdmsklad
