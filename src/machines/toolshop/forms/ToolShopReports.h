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

} // namespace machines::toolshop::forms
