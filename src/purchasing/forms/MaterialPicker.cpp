/*
 * Two pickers for a purchasing row, both answering with a QVariant that is null when nothing was
 * picked. The material comes from another screen, the unit from a code list dialog over the shared
 * TDMsklad dataset.
 */
#include "purchasing/forms/MaterialPicker.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

const ui::forms::CodeListDialog::Definition units{
    "purchasing::UnitPicker",
    QT_TRANSLATE_NOOP("purchasing::UnitPicker", "Číselník MJ"),
    u"MJ"_s,
    {{u"MJ"_s, QT_TRANSLATE_NOOP("purchasing::UnitPicker", "MJ"), 10}},
};

} // namespace

QVariant pickMaterial(core::AppContext &context, const core::ScreenRegistry &screens,
                      const QVariant &current)
{
    // The pick can return several codes; a row holds one, so the first counts. A null current code
    // becomes an empty string.
    const QStringList chosen =
        core::pickMaterials(screens, context.shellValues, current.toString()).chosen;
    return chosen.isEmpty() ? QVariant() : QVariant(chosen.first());
}

QVariant pickUnit(core::AppContext &context, const QVariant &current, QWidget *owner)
{
    core::data::TableDataset &list =
        ui::forms::dataModules(context).get<core::modules::TDMsklad>().nxCisMJ;
    // The list is opened on first use and stays open for later picks. A failed open ends in null,
    // as a cancel does.
    if (!core::data::runShowingErrors(&context.prompt, [&list] {
            if (!list.isActive())
                list.open();
        }))
        return {};
    ui::forms::CodeListDialog picker(list, units, context.prompt, owner);
    picker.positionOn(current);
    // An accepted dialog over an empty list has no row to read MJ from.
    if (picker.exec() != QDialog::Accepted || list.isEmpty())
        return {};
    return list[u"MJ"_s].value();
}

} // namespace purchasing
