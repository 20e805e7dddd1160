#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace core {
class ScreenRegistry;
}
namespace core::data {
class Dataset;
class DataModules;
} // namespace core::data

namespace admin::users {

// A picker of another area for a field of a settings row: the list screen
// registered under formName over its dataset. Before it opens, the list stands
// on the row whose keyField holds the field's value (the first row when none
// does); after OK the chosen row's resultField is written into the field and
// the row is posted (or left in edit, for pickers saved by OK). Cancel
// changes nothing.
struct RegistryPicker
{
    RegistryPicker(QString field, QString formName, std::function<core::data::Dataset *()> list,
                   QString keyField, QString resultField, bool postAtOnce = true)
        : field(std::move(field))
        , formName(std::move(formName))
        , list(std::move(list))
        , keyField(std::move(keyField))
        , resultField(std::move(resultField))
        , postAtOnce(postAtOnce)
    {
    }

    QString field;
    QString formName;
    // The list the screen shows; null while its module is not built.
    std::function<core::data::Dataset *()> list;
    QString keyField;
    QString resultField;
    bool postAtOnce = true;
    // What the screen is opened with (the sign of the movement kinds shown).
    QString argument;
    // A choice this refuses changes nothing (a repair kind of another type, say).
    std::function<bool(const core::data::Dataset &chosen)> accepts;

    // Whether the screen is registered and its list exists.
    bool available(const core::ScreenRegistry &screens) const;
    // True when a choice was written.
    bool pick(const core::ScreenRegistry &screens, core::data::Dataset &row) const;
};

// The dataset of that name in any data module; null while no module has one
// (the module of an area not built yet).
core::data::Dataset *moduleDataset(const core::data::DataModules &modules, const QString &name);

} // namespace admin::users
