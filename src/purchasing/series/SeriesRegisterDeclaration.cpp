#include "purchasing/series/SeriesRegisterDeclaration.h"

#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::series {

ui::kit::RegisterDeclaration seriesRegisterDeclaration(core::modules::TDMobj &dm)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmRadyObj"_s;
    d.master = &dm.fftRadyObj;
    d.keyField = u"ID"_s;
    d.context = "purchasing::TfrmRadyObj";
    d.tabs = {ui::kit::RegisterTab{
        .name = u"TabSheet1"_s,
        .caption = QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Řady objednávek"),
        .datasets = {&dm.fftUisRadyObj, &dm.fftPostSchObj},
    }};
    d.askedOnClose = {&dm.fftUisRadyObj, &dm.fftPostSchObj};
    return d;
}

} // namespace purchasing::series
