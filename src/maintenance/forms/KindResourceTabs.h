#pragma once

class QWidget;

namespace core {
struct AppContext;
}

namespace maintenance::forms {

class KindListTab;

// The kinds register's tabs of the kind's resources.
KindListTab *professionsTab(core::AppContext &context, QWidget *parent); // "Profese/Prac."
KindListTab *materialTab(core::AppContext &context, QWidget *parent);    // " Materiál "

} // namespace maintenance::forms
