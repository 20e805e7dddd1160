#include "jobs/JobRegisterDeclaration.h"

#include "core/modules/TDMzak.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace jobs {

ui::kit::RegisterDeclaration jobRegisterDeclaration(core::modules::TDMzak &dm)
{
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmZakazky"_s;
    d.master = &dm.fftZakH;
    d.keyField = u"CisZak"_s;
    // The lower grids show under every tab, so no tab resets their data.
    d.tabs = {
        Tab{u"TabSheet1"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Detail")},
        Tab{u"TabSheet2"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Seznam")},
        Tab{u"TabSheet3"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Dokumenty"), {}, {&dm.fftDokumentyZak}},
        Tab{u"TabSheet5"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Poznámka")},
    };
    d.askedOnClose = {&dm.fftZakR, &dm.fftZakOp, &dm.fftZakVyk, &dm.nxZakMat};
    return d;
}

} // namespace jobs
