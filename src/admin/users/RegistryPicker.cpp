/*
 * Runs a registered list screen as a picker for one field of a row. The list is opened and
 * positioned before the screen shows, and the row is written only after the screen was confirmed
 * and the choice accepted.
 */
#include "admin/users/RegistryPicker.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/DataModule.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"

namespace admin::users {

bool RegistryPicker::available(const core::ScreenRegistry &screens) const
{
    // The function is tested before it is called, because calling an empty std::function throws.
    return screens.contains(formName) && list && list() != nullptr;
}

bool RegistryPicker::pick(const core::ScreenRegistry &screens, core::data::Dataset &row) const
{
    if (!available(screens))
        return false;
    core::data::Dataset &choices = *list();
    if (!choices.isActive())
        choices.open();
    const QVariant current = row.field(field).value();
    // An unset field is not searched for; the list then starts on its first row.
    if (current.isNull() || current.toString().isEmpty() || !choices.locate(keyField, {current}))
        choices.first();
    if (!screens.open(formName, argument))
        return false;
    if (choices.isEmpty() || (accepts && !accepts(choices)))
        return false;
    const QVariant chosen = choices.field(resultField).value();
    // A row already in edit keeps its other unsaved changes.
    if (!row.isEditing())
        row.edit();
    row.field(field).setValue(chosen);
    if (postAtOnce)
        row.post();
    return true;
}

core::data::Dataset *moduleDataset(const core::data::DataModules &modules, const QString &name)
{
    // The first module that has the name wins, so the order of the modules decides between equal
    // names.
    for (const auto &module : modules.all())
        if (core::data::Dataset *found = module->find(name))
            return found;
    return nullptr;
}

} // namespace admin::users
