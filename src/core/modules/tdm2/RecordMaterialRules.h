#pragma once

#include "core/data/TableDataset.h"
#include "core/modules/tdm2/RecordGuards.h"

#include <QStringList>

namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The material of a maintenance record: presets from the record, the code
// from the catalogue, issued and requisitioned rows frozen, the VAT rate from
// its list, a warning for an empty quantity, and a second row of the same
// material and module kept apart by a filler module "X<n>".
class RecordMaterialRules
{
public:
    RecordMaterialRules(TDM2 &dm, tdm::LookupSources &lookUps);

    // The lowest filler module "X0" ... "X98" not among used; empty when all
    // are taken.
    static QString freeFillerModule(const QStringList &used);

private:
    void addLookUps(data::TableDataset &rows, tdm::LookupSources &lookUps);
    void newRow(data::Dataset &row);
    void codeChanged(data::Field &code);
    void checkNotTied(data::Dataset &row, bool deleting);
    void beforePost(data::Dataset &row);
    void keepApart(data::Dataset &row);

    TDM2 &m_dm;
    TDM &m_main;
    RecordGuards m_guards;
    // The record's rows of one material, for the filler module.
    data::TableDataset m_sameMaterial;
};

} // namespace core::modules::tdm2
