#pragma once

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

namespace tdm {
class LookupSources;
}
namespace tdmdiag {
class ToolMovementFields;
class ToolMovementRules;
} // namespace tdmdiag

// The data module of failure reports, diagnostics, machine time and downtime,
// tool movements, and the code lists they share (work types, VAT rates).
class TDMdiag : public data::DataModule
{
    Q_DECLARE_TR_FUNCTIONS(TDMdiag)

public:
    explicit TDMdiag(data::DataModules &modules);
    ~TDMdiag() override;

    data::TableDataset &fftTypyPrace = table(u"fftTypyPrace"_s, u"TypyPrace"_s);
    data::TableDataset &nxCisDPH = table(u"nxCisDPH"_s, u"CisDPH"_s);

    // ---- tool movements (rules: tdmdiag::ToolMovementRules) -------------------

    // State codes, key KodStav.
    data::TableDataset &fftCisDrPnastr = table(u"fftCisDrPnastr"_s, u"CisDrPnastr"_s);
    // The movements of the current tool of TDM::fftStroje.
    data::TableDataset &fftPohNastr = table(u"fftPohNastr"_s, u"PohNastr"_s);
    // Every movement in the order written (PorPoh).
    data::TableDataset &fftPohNastrAll = table(u"fftPohNastrAll"_s, u"PohNastr"_s);

    // The private cursors the module's look-up fields read.
    tdm::LookupSources &lookUpSources() { return *m_lookUps; }

private:
    std::unique_ptr<tdm::LookupSources> m_lookUps;
    std::unique_ptr<tdmdiag::ToolMovementRules> m_toolMovements;
    std::unique_ptr<tdmdiag::ToolMovementFields> m_toolMovementFields;
};

} // namespace core::modules
