/*
 * Registers a command that opens the grid editor as a modal dialog; the layout root is worked out
 * on each run, so a changed language takes effect.
 */
#include "ui/forms/GridEditorCommand.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/CommandRegistry.h"
#include "ui/forms/TfrmGridEditor.h"
#include "ui/grid/GridLayoutFolder.h"

namespace ui::forms {

void registerGridEditorCommand(shell::CommandRegistry &commands, QWidget *mainWindow, core::AppContext &context)
{
    // The context is captured by reference and must outlive the command.
    commands.add(QStringLiteral("Grideditor1"), [mainWindow, &context] {
        const QString root = grid::GridLayoutFolder(context.baseFolder, context.texts.language(), {}).root();
        TfrmGridEditor form(context.connection, context.prompt, root, mainWindow);
        form.exec();
    });
}

} // namespace ui::forms
