#pragma once

#include <QString>
#include <QVariant>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace machines {

// The failure reports of a machine to pick from (all the user may see when
// the machine has none), within the user's rights filter, standing on the
// current report. Answers the chosen report's number (PorHlas), null when
// nothing was chosen. The list's narrowing is taken off afterwards.
QVariant pickMachineReport(core::AppContext &context, shell::Shell &shell, const QString &machine,
                           const QVariant &current);

} // namespace machines
