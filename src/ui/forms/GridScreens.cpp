/*
 * Registers the grid editor as a dialog screen, with a factory that builds a new window for each
 * call.
 */
#include "ui/forms/GridScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Texts.h"
#include "ui/forms/TfrmGridEditor.h"
#include "ui/grid/GridLayoutFolder.h"

using namespace Qt::StringLiterals;

namespace ui::forms {

void registerGridScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    core::Screen editor;
    editor.formName = u"TfrmGridEditor"_s;
    editor.kind = core::ScreenKind::Dialog;
    editor.menuItem = u"Grideditor1"_s;
    // The context is captured by reference and must outlive the registered screen. The layout root
    // is worked out inside the call because the language can change after registration.
    editor.create = [&context](const core::ScreenCall &call) -> QWidget * {
        const QString root =
            grid::GridLayoutFolder(context.baseFolder, context.texts.language(), {}).root();
        return new TfrmGridEditor(context.connection, context.prompt, root, call.owner);
    };
    screens.add(std::move(editor));
}

} // namespace ui::forms
