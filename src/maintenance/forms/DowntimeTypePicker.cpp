#include "maintenance/forms/DowntimeTypePicker.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

const ui::forms::CodeListDialog::Definition downtimeTypes{
    "maintenance::TfrmTypyOprav",
    QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Typy prostojů"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Typ"), 6},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Název"), 40},
     {u"JePorucha"_s, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Porucha"), 8}},
};

} // namespace

core::data::Dataset *pickDowntimeType(core::AppContext &context,
                                      const core::ScreenRegistry *screens, const QVariant &current,
                                      QWidget *owner)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    if (screens && screens->contains(u"TfrmCisProstoje"_s)) {
        core::data::TableDataset &types = modules.get<core::modules::TDMdiag>().fftCisProstoj;
        core::data::runShowingErrors(&context.prompt, [&] {
            if (!types.isActive())
                types.open();
            if (current.isNull() || !types.locate(u"Typ"_s, {current}))
                types.first();
        });
        if (!screens->open(u"TfrmCisProstoje"_s) || types.isEmpty())
            return nullptr;
        return &types;
    }
    core::data::TableDataset &copy = modules.get<core::modules::TDMLookUp>().nxCisProstoj;
    ui::forms::LookupPicker picker(copy, downtimeTypes, context.prompt, owner);
    picker.setOpenedFromMenu(false);
    picker.positionOn(current);
    if (picker.exec() != QDialog::Accepted || picker.chosenKey().isNull())
        return nullptr;
    return &copy;
}

} // namespace maintenance
