#pragma once

#include "reporting/engine/ReportLayout.h"

#include <functional>

namespace core {
struct AppContext;
}
namespace reporting {
class Report;
}

namespace machines::toolshop::forms {

// The print catalogue's report of a key, registered with its built-in layout
// the first time; none while the print services are not running.
reporting::Report *toolShopReport(core::AppContext &context, const QString &key,
                                  const std::function<reporting::ReportLayout()> &builtIn);
// The yes/no columns of these fields printed as "Yes" or "No"; answers the
// elements whose events go once the print is done.
QStringList printYesNo(reporting::Report &report, const QStringList &fields);

} // namespace machines::toolshop::forms
