#pragma once

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QString>

namespace core::modules {

using namespace Qt::StringLiterals;

// The stock data module: stores, stock levels, stock documents and the code
// lists they share (units of measure).
class TDMsklad : public data::DataModule
{
public:
    explicit TDMsklad(data::DataModules &modules);

    // Code list of units of measure.
    data::TableDataset &nxCisMJ = table(u"nxCisMJ"_s, u"CisMJ"_s);
    // The material category lists, the choices of the catalogue's category fields.
    data::TableDataset &nxKategorie1 = table(u"nxKategorie1"_s, u"Kategorie1"_s);
    data::TableDataset &nxKategorie2 = table(u"nxKategorie2"_s, u"Kategorie2"_s);
    data::TableDataset &nxKategorie3 = table(u"nxKategorie3"_s, u"Kategorie3"_s);
};

} // namespace core::modules
