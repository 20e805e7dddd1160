#include "maintenance/register/MaintenanceRegisterDeclaration.h"

#include "core/modules/TDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

ui::kit::RegisterDeclaration maintenanceRegisterDeclaration(core::modules::TDM &dm)
{
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmUdrzby"_s;
    d.master = &dm.fftUdrzbyAll;
    d.keyField = u"ProfPC"_s;
    d.tabs = {
        Tab{u"TabSeznam"_s,
            QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Seznam"),
            {},
            {},
            {},
            true,
            false,
            {},
            {}},
        Tab{u"TabDetail"_s,
            QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Detail"),
            {},
            {},
            {},
            true,
            false,
            {},
            {}},
    };
    d.firstTab = 0;
    return d;
}

} // namespace maintenance::performed
