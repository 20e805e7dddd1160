/*
 * Builds a RegistryPicker for a setting that holds a movement kind, using DrP both to find the
 * current kind and as the value written back. The sign goes to the screen as its argument and is
 * compared again with Zn of the chosen row, before the picker touches the settings row.
 */
#include "admin/users/MovementKindPicker.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

QString signWanted(const QString &sign)
{
    if (sign == u"P"_s)
        return QCoreApplication::translate("admin::users::MovementKindPicker",
                                           "Vyberte druh pohybu příjmu (P)!");
    if (sign == u"M"_s)
        return QCoreApplication::translate("admin::users::MovementKindPicker",
                                           "Vyberte druh pohybu převodu (M)!");
    // Every sign other than P and M ends here, so V has no test of its own.
    return QCoreApplication::translate("admin::users::MovementKindPicker",
                                       "Vyberte druh pohybu výdeje (V)!");
}

} // namespace

MovementKindPicker::MovementKindPicker(const core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

RegistryPicker MovementKindPicker::operator()(const QString &field, const QString &sign) const
{
    // The lambdas refer to the modules and the prompt themselves, not to this object, so the
    // returned picker may outlive it but not those two. The dataset is looked up on each call, so
    // a module added later is found.
    RegistryPicker picker{
        field, u"TfrmVyberDrP"_s,
        [&modules = m_modules] { return moduleDataset(modules, u"fftDruhyPoh"_s); }, u"DrP"_s,
        u"DrP"_s};
    picker.argument = sign;
    picker.accepts = [&prompt = m_prompt, sign](const core::data::Dataset &chosen) {
        if (chosen.field(u"Zn"_s).asString() == sign)
            return true;
        prompt.warning(signWanted(sign));
        return false;
    };
    return picker;
}

} // namespace admin::users
