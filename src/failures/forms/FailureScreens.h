#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace failures {

// Registers the screens of the failure-report area.
void registerFailureScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace failures
