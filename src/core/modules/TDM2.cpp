#include "core/modules/TDM2.h"

#include "core/modules/tdm2/WorkingTimeRules.h"

namespace core::modules {

TDM2::TDM2(data::DataModules &modules)
    : DataModule(modules)
{
    nxCisPrior.setIndexName(u"byDefault"_s);
    nxCisBezpList.setIndexName(u"byDefault"_s);
    fftCisZavPrVyk.setIndexName(u"byTyp"_s);
    for (data::TableDataset *types : {&fftTyp1, &fftTyp2, &fftTyp3, &fftTyp4})
        types->setIndexName(u"byTyp"_s);

    for (data::TableDataset *time : {&nxPracDispCas, &tblPracDispCasKontrola, &nxTeamDispCas, &nxTeamDispCasVzory,
                                     &nxCisTeam})
        time->setIndexName(u"byDefault"_s);
    fftKalVyj.setIndexName(u"byDatum"_s);
    nxPlanOdstavLin.setIndexName(u"byBodOdstavky"_s);
    nxPlanOdstavLinA.setIndexName(u"byBodOdstavky"_s);
    m_workingTime = std::make_unique<tdm2::WorkingTimeRules>(*this);
}

TDM2::~TDM2() = default;

} // namespace core::modules
