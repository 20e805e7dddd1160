#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace ui::forms {

// The screens of the grid kit: "Grid editor copy" (TfrmGridEditor, main-menu
// item Grideditor1), a modal dialog on the layouts of the language active
// when it opens.
void registerGridScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace ui::forms
