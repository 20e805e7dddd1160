#pragma once

class QWidget;

namespace core {
struct AppContext;
}
namespace shell {
class CommandRegistry;
}

namespace ui::forms {

// The main menu's "Grid editor copy" (item Grideditor1): the layout copier,
// modal over the main window, on the layouts of the language active when it
// opens.
void registerGridEditorCommand(shell::CommandRegistry &commands, QWidget *mainWindow, core::AppContext &context);

} // namespace ui::forms
