#include "machines/MachineRegisterDeclaration.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines {

ui::kit::RegisterDeclaration machineRegisterDeclaration(core::data::DataModules &modules,
                                                        std::function<void()> repairsLeft)
{
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    auto &diag = modules.get<core::modules::TDMdiag>();
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmStroje"_s;
    d.master = &dm.fftStroje;
    d.keyField = u"EvidCislo"_s;
    // In the order of the tabs; tabs whose contents come later still open
    // and close the data they will show.
    d.tabs = {
        Tab{u"TabSheet1"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Detail"), u"tsDetail"_s, {}, {},
            true, true, {u"Nazev"_s, u"Zkratka"_s, u"JeNastroj"_s}, {}},
        Tab{u"TabSheet15"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Seznam"), u"tsSeznam"_s, {}, {},
            true, false, {}, {}},
        Tab{u"TabSheet20"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Doplňky"), u"tsDoplnky"_s, {}, {},
            false, false, {}, {}},
        Tab{u"TabSheet12"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Ext"), u"tsExt"_s,
            {&diag.nxStrExUd}, {}, false, false, {}, {}},
        Tab{u"TabSheet8"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Nestupň. údržby"), u"tsNestup"_s,
            {&dm2.fftStrojeProf}, {}, false, false, {}, {}},
        Tab{u"TabSheet22"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Opravy"), u"tsOpravy"_s,
            {&dm2.fftStrojeProf, &dm.nxStrojeOpr}, {}, false, false, {},
            std::move(repairsLeft)},
        Tab{u"TabSheet16"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Diag."), u"tsDiag"_s,
            {&diag.fftDenikDg, &diag.fftPohNastr, &diag.nxDGoStavy, &diag.nxDGoOdectyS}, {},
            false, false, {}, {}},
        Tab{u"TabSheet19"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Hlášení"), u"tsHlaseni"_s,
            {&diag.fftHlaseni}, {}, false, false, {}, {}},
        Tab{u"TabSheet6"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Plán údržeb"), u"tsPlan"_s,
            {&dm.fftPlanDetail, &dm.fftPlanProfsForm, &dm.fftPlanPracForm, &dm.fftPlanMatForm},
            {}, false, false, {}, {}},
        Tab{u"TabSheet4"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Provedené údržby"), u"tsUdrzby"_s,
            {&dm.fftUdrzby}, {}, false, false, {}, {}},
        Tab{u"TabSheet11"_s, QT_TRANSLATE_NOOP("TfrmStroje", "MTBF"), u"tsMTBF"_s,
            {&diag.fftStrDispCas, &diag.fftStrSledPro}, {}, false, false, {}, {}},
        Tab{u"TabSheet2"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Díly"), u"tsDily"_s,
            {&dm.fftSoucasti}, {}, false, false, {}, {}},
        Tab{u"TabSheet13"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Partneři"), u"tsPartneri"_s,
            {&dm2.fftStrojePartneri}, {}, false, false, {}, {}},
        Tab{u"TabSheet7"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Dokumenty"), u"tsDokumenty"_s,
            {&dm.fftDokumenty}, {}, false, false, {}, {}},
        Tab{u"TabSheet3"_s, QT_TRANSLATE_NOOP("TfrmStroje", "Foto"), u"tsFoto"_s, {}, {}, false,
            false, {}, {}},
        Tab{u"TabBOZP"_s, QT_TRANSLATE_NOOP("TfrmStroje", "BOZP"), u"tsBOZP"_s, {&dm.nxBOZP}, {},
            false, false, {}, {}},
    };
    d.firstTab = 1; // "Seznam"
    return d;
}

} // namespace machines
