/*
 * Describes the order series register as data: its master dataset, one tab with two dependent
 * datasets, and the navigator's buttons. The declaration holds addresses of datasets inside dm, so
 * dm must outlive it.
 */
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
    // Must equal the context in QT_TRANSLATE_NOOP below, which only marks the caption for
    // extraction and leaves the lookup to run time.
    d.context = "purchasing::TfrmRadyObj";
    d.tabs = {ui::kit::RegisterTab{
        .name = SeriesTabs::Series,
        .caption = QT_TRANSLATE_NOOP("purchasing::TfrmRadyObj", "Řady objednávek"),
        .datasets = {&dm.fftUisRadyObj, &dm.fftPostSchObj},
    }};
    d.askedOnClose = {&dm.fftUisRadyObj, &dm.fftPostSchObj};
    using Button = ui::kit::NavigatorActions::Button;
    d.detail = {.navigator = u"DBNavigator1"_s,
                .buttons = {Button::First, Button::Prior, Button::Next, Button::Last,
                            Button::Insert, Button::Delete, Button::Edit, Button::Post,
                            Button::Cancel, Button::Refresh}};
    return d;
}

} // namespace purchasing::series
