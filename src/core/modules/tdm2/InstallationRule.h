#pragma once

#include <QString>

namespace core::modules {
class TDM;
}

namespace core::modules::tdm2 {

// Whether a rule kept for one installation holds here: the workstation setting
// of that name holds this database's installation code (Param.AdrKod), or a
// list of codes separated by commas for a rule of several installations. An
// empty setting, or no settings store, names no installation.
bool installationRule(TDM &main, const QString &setting);

} // namespace core::modules::tdm2
