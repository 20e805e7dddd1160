#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDMobj;
}

namespace purchasing::series {

// The register's one tab by the name the declaration gives it.
struct SeriesTabs
{
    static inline const QString Series = QStringLiteral("TabSheet1");
};

// "Řady objednávek" on the register piece: the series of TDMobj with their
// users and approval chains, asked about on closing with the series.
ui::kit::RegisterDeclaration seriesRegisterDeclaration(core::modules::TDMobj &dm);

} // namespace purchasing::series
