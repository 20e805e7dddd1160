#pragma once

#include "ui/forms/DocumentsTab.h"

namespace core {
struct AppContext;
}

namespace maintenance::forms {

// The kinds register's documents: the current kind's rows in
// "<store>/DrUdr/DrUdr_<kind>/", read-only for a locked kind or a read-only
// user.
ui::forms::DocumentsTab::Owner kindDocumentsOwner(core::AppContext &context);

} // namespace maintenance::forms
