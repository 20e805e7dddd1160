#include "core/modules/TDMdiag.h"

namespace core::modules {

TDMdiag::TDMdiag(data::DataModules &modules)
    : DataModule(modules)
{
    fftTypyPrace.setIndexName(u"byDefault"_s);
    nxCisDPH.setIndexName(u"byDefault"_s);
}

} // namespace core::modules
