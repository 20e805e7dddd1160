#include "core/modules/TDMsklad.h"

namespace core::modules {

TDMsklad::TDMsklad(data::DataModules &modules)
    : DataModule(modules)
{
    for (data::TableDataset *list : {&nxCisMJ, &nxKategorie1, &nxKategorie2, &nxKategorie3})
        list->setIndexName(u"byDefault"_s);
}

} // namespace core::modules
