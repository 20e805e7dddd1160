#pragma once

#include "admin/users/RegistryPicker.h"

namespace core {
class Prompt;
}

namespace admin::users {

// The picker of a setting that names a stock movement kind: the kinds of one
// sign ("P" receipts, "V" issues, "M" transfers) in the stock list
// "TfrmVyberDrP", standing on the setting's kind; OK stores the kind's code.
// A kind of another sign (one the user added in the picker, say) is refused
// with a message naming the sign asked for, and nothing is written.
class MovementKindPicker
{
public:
    MovementKindPicker(const core::data::DataModules &modules, core::Prompt &prompt);

    RegistryPicker operator()(const QString &field, const QString &sign) const;

private:
    const core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace admin::users
