#pragma once

#include "core/modules/tdm2/SmsAddress.h"

namespace core::modules {
class TDM2;
}

namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The per-user tables: the settings rows with their SMS address and role, the
// record filters, menu and worker rights, and the manual failure-report import
// whose rows are deleted only after two questions (none while the import runs).
// Tables a read-only user still writes carry tag 1.
class UserSettingsRules
{
public:
    UserSettingsRules(TDM2 &dm, tdm::LookupSources &lookUps);

private:
    SmsAddress m_sms;
};

} // namespace core::modules::tdm2
