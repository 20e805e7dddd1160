#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

namespace core::data {
class Dataset;
}

namespace failures::permits {

// The permits register's one tab, by the name the declaration gives it.
struct PermitTabs
{
    static inline const QString List = QStringLiteral("TabSheet1");
};

// "Hromadné povolenky hlášení" as the register piece sees it: the permits
// (DMdiag.nxPovolenkyHlas) on one page, their reports, workers and partners
// below. Only Poznamka is typed; a permit is never inserted or deleted here.
// The list has the filter lamp with the stored filters and "Najít".
ui::kit::RegisterDeclaration permitRegisterDeclaration(core::data::Dataset &permits,
                                                       std::vector<core::data::Dataset *> details);

} // namespace failures::permits
