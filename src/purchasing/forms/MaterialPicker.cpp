#include "purchasing/forms/MaterialPicker.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

const ui::forms::CodeListDialog::Definition materials{
    "purchasing::MaterialPicker",
    QT_TRANSLATE_NOOP("purchasing::MaterialPicker", "Číselník materiálu"),
    u"KodMat"_s,
    {{u"KodMat"_s, QT_TRANSLATE_NOOP("purchasing::MaterialPicker", "Kód materiálu"), 16},
     {u"NazevMat"_s, QT_TRANSLATE_NOOP("purchasing::MaterialPicker", "Název"), 40},
     {u"Jednotka"_s, QT_TRANSLATE_NOOP("purchasing::MaterialPicker", "MJ"), 6}},
};

const ui::forms::CodeListDialog::Definition units{
    "purchasing::UnitPicker",
    QT_TRANSLATE_NOOP("purchasing::UnitPicker", "Číselník MJ"),
    u"MJ"_s,
    {{u"MJ"_s, QT_TRANSLATE_NOOP("purchasing::UnitPicker", "MJ"), 10}},
};

} // namespace

QVariant pickMaterial(core::AppContext &context, const QVariant &current, QWidget *owner)
{
    core::modules::TDM2 &dm2 = ui::forms::dataModules(context).get<core::modules::TDM2>();
    core::data::TableDataset &catalogue = dm2.fftMatCis;
    if (!core::data::runShowingErrors(&context.prompt, [&catalogue] {
            if (!catalogue.isActive())
                catalogue.open();
        }))
        return {};
    ui::forms::LookupPicker picker(catalogue, materials, context.prompt, owner);
    picker.positionOn(current);
    return picker.exec() == QDialog::Accepted ? picker.chosenKey() : QVariant();
}

QVariant pickUnit(core::AppContext &context, const QVariant &current, QWidget *owner)
{
    core::data::TableDataset &list =
        ui::forms::dataModules(context).get<core::modules::TDMsklad>().nxCisMJ;
    if (!core::data::runShowingErrors(&context.prompt, [&list] {
            if (!list.isActive())
                list.open();
        }))
        return {};
    ui::forms::CodeListDialog picker(list, units, context.prompt, owner);
    picker.positionOn(current);
    if (picker.exec() != QDialog::Accepted || list.isEmpty())
        return {};
    return list[u"MJ"_s].value();
}

} // namespace purchasing
