#include "core/modules/TDMobj.h"

namespace core::modules {

TDMobj::TDMobj(data::DataModules &modules)
    : DataModule(modules)
{
    fftTypyObj.setIndexName(u"byDefault"_s);
    nxCisTypOpePozad.setIndexName(u"byTyp"_s);
}

} // namespace core::modules
