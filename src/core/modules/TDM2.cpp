#include "core/modules/TDM2.h"

namespace core::modules {

TDM2::TDM2(data::DataModules &modules)
    : DataModule(modules)
{
    nxCisPrior.setIndexName(u"byDefault"_s);
    nxCisBezpList.setIndexName(u"byDefault"_s);
    fftCisZavPrVyk.setIndexName(u"byTyp"_s);
    for (data::TableDataset *types : {&fftTyp1, &fftTyp2, &fftTyp3, &fftTyp4})
        types->setIndexName(u"byTyp"_s);
}

} // namespace core::modules
