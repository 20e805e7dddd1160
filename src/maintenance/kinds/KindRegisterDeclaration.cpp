/*
 * Builds the description from which the kinds register is set up: its dataset, its tabs, its list
 * with the navigator, and the datasets asked about on closing. Nothing is opened or read here; the
 * function only fills a value and returns it. Names inside it refer to each other, so the page of
 * the list has to be the name of the first tab, and a renamed tab must be changed in both places.
 */
#include "maintenance/kinds/KindRegisterDeclaration.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

ui::kit::RegisterDeclaration kindRegisterDeclaration(core::data::DataModules &modules)
{
    // Taken by reference because the declaration keeps the addresses of datasets inside these
    // modules. The modules must therefore outlive the returned declaration.
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmStupneUdrzby"_s;
    d.master = &dm.fftStupneUdrzby;
    // The list below locates by this same field, so the key and the quick search both work on the
    // kind's name.
    d.keyField = u"Nazev"_s;
    // No tab needs a right of its own: "Právo" and "Správci" are shown to
    // administrators only, locked kinds disable the lists of their tabs.
    d.tabs = {
        Tab{.name = u"tsDruhUdrzby"_s,
            .caption = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Druh údržby")},
        Tab{.name = u"tabProfese"_s,
            .caption = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Profese/Prac.")},
        Tab{.name = u"tabMaterial"_s,
            .caption = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", " Materiál ")},
        Tab{.name = u"tabUkony"_s,
            .caption = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Úkony")},
        Tab{.name = KindTabs::Machines,
            .caption = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby",
                                         "Stroje s druhem údržby")},
        Tab{.name = u"tabOsobniKod"_s,
            .caption =
                QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Osobní kód opravy")},
        Tab{.name = u"tabPravo"_s,
            .caption = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Právo")},
        Tab{.name = u"tabSpravci"_s,
            .caption = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Správci")},
        Tab{.name = KindTabs::Documents,
            .caption = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Dokumenty")},
    };
    // Both datasets belong to the second module, while the master comes from the first; only their
    // addresses are stored.
    d.askedOnClose = {&dm2.fftStupneUdrzbyPrac, &dm2.fftStupneUdrzbyMat};
    // QT_TRANSLATE_NOOP merely marks the captions and leaves them as source text, so they still
    // have to be translated when shown. This context has to equal the one given in the macros,
    // because Qt looks a text up by context and source together.
    d.context = "maintenance::forms::TfrmStupneUdrzby";
    using Button = ui::kit::NavigatorActions::Button;
    // The register adds the columns.
    d.list = {
        .page = u"tsDruhUdrzby"_s,
        .grid = u"RxDBGrid2"_s,
        .locateField = u"Nazev"_s,
        .locateTitle = QT_TRANSLATE_NOOP("maintenance::forms::TfrmStupneUdrzby", "Název"),
        .cellsMoveLocate = true,
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Insert,
                    Button::Delete, Button::Edit, Button::Post, Button::Cancel, Button::Refresh},
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace maintenance::kinds
