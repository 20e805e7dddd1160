#include "core/modules/TDMdiag.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdmdiag/ToolMovementFields.h"
#include "core/modules/tdmdiag/ToolMovementRules.h"

namespace core::modules {

TDMdiag::TDMdiag(data::DataModules &modules)
    : DataModule(modules)
{
    fftTypyPrace.setIndexName(u"byDefault"_s);
    nxCisDPH.setIndexName(u"byDefault"_s);

    fftCisDrPnastr.setIndexName(u"byDefault"_s);
    fftPohNastr.setIndexName(u"byDefault"_s);
    fftPohNastr.setMaster(&this->modules().get<TDM>().fftStroje, u"EvidCislo"_s);
    fftPohNastrAll.setIndexName(u"byPorPoh"_s);
    fftPohNastrAll.setIdentificationFields(u"EvidCislo"_s);
    m_lookUps = std::make_unique<tdm::LookupSources>(context());
    m_toolMovements = std::make_unique<tdmdiag::ToolMovementRules>(*this);
    m_toolMovementFields = std::make_unique<tdmdiag::ToolMovementFields>(*this);
}

TDMdiag::~TDMdiag() = default;

} // namespace core::modules
