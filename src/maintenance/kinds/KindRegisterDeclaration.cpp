#include "maintenance/kinds/KindRegisterDeclaration.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

ui::kit::RegisterDeclaration kindRegisterDeclaration(core::data::DataModules &modules)
{
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmStupneUdrzby"_s;
    d.master = &dm.fftStupneUdrzby;
    d.keyField = u"Nazev"_s;
    // No tab needs a right of its own: "Právo" and "Správci" are shown to
    // administrators only, locked kinds disable the lists of their tabs.
    d.tabs = {
        Tab{u"tsDruhUdrzby"_s, QT_TRANSLATE_NOOP("TfrmStupneUdrzby", "Druh údržby")},
        Tab{u"tabProfese"_s, QT_TRANSLATE_NOOP("TfrmStupneUdrzby", "Profese/Prac.")},
        Tab{u"tabMaterial"_s, QT_TRANSLATE_NOOP("TfrmStupneUdrzby", " Materiál ")},
        Tab{u"tabUkony"_s, QT_TRANSLATE_NOOP("TfrmStupneUdrzby", "Úkony")},
        Tab{u"tabOsobniKod"_s, QT_TRANSLATE_NOOP("TfrmStupneUdrzby", "Osobní kód opravy")},
        Tab{u"tabPravo"_s, QT_TRANSLATE_NOOP("TfrmStupneUdrzby", "Právo")},
        Tab{u"tabSpravci"_s, QT_TRANSLATE_NOOP("TfrmStupneUdrzby", "Správci")},
        Tab{u"tabDokumenty"_s, QT_TRANSLATE_NOOP("TfrmStupneUdrzby", "Dokumenty")},
    };
    d.askedOnClose = {&dm2.fftStupneUdrzbyPrac, &dm2.fftStupneUdrzbyMat};
    return d;
}

} // namespace maintenance::kinds
