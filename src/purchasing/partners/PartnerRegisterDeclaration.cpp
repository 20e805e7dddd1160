#include "purchasing/partners/PartnerRegisterDeclaration.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::partners {

ui::kit::RegisterDeclaration partnerRegisterDeclaration(core::data::DataModules &modules)
{
    auto &dm2 = modules.get<core::modules::TDM2>();
    auto &obj = modules.get<core::modules::TDMobj>();
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPartneri"_s;
    d.master = &dm2.fftPartneri;
    d.keyField = u"Kod"_s;
    // The tabs' own cursors (machines, material, orders, kinds) join them
    // when the register makes them.
    d.tabs = {
        Tab{u"TabSheet1"_s,
            QT_TRANSLATE_NOOP("TfrmPartneri", "Detail"),
            {},
            {},
            {},
            true,
            false,
            {},
            {}},
        Tab{u"TabSheet2"_s,
            QT_TRANSLATE_NOOP("TfrmPartneri", "Seznam"),
            {},
            {},
            {},
            true,
            false,
            {},
            {}},
        Tab{u"TabSheet3"_s,
            QT_TRANSLATE_NOOP("TfrmPartneri", "Dokumenty"),
            {},
            {},
            {&dm2.nxDokumentyPar},
            false,
            true,
            {},
            {}},
        Tab{u"TabSheet4"_s,
            QT_TRANSLATE_NOOP("TfrmPartneri", "Stroje"),
            {},
            {},
            {},
            false,
            true,
            {},
            {}},
        Tab{u"TabSheet5"_s,
            QT_TRANSLATE_NOOP("TfrmPartneri", "Materiál"),
            {},
            {},
            {},
            false,
            false,
            {},
            {}},
        Tab{u"TabSheet6"_s,
            QT_TRANSLATE_NOOP("TfrmPartneri", "Objednávky"),
            {},
            {},
            {},
            false,
            false,
            {},
            {}},
        Tab{u"TabSheet7"_s,
            QT_TRANSLATE_NOOP("TfrmPartneri", "Hodnocení"),
            {},
            {},
            {&obj.nxPartHod, &obj.nxPartHodArch},
            false,
            true,
            {},
            {}},
        Tab{u"TabSheet8"_s,
            QT_TRANSLATE_NOOP("TfrmPartneri", "Druhy údržby"),
            {},
            {},
            {},
            false,
            false,
            {},
            {}},
    };
    d.firstTab = 1;
    return d;
}

} // namespace purchasing::partners
