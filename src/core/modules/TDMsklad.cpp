#include "core/modules/TDMsklad.h"

namespace core::modules {

TDMsklad::TDMsklad(data::DataModules &modules)
    : DataModule(modules)
{
    nxCisMJ.setIndexName(u"byDefault"_s);
}

} // namespace core::modules
