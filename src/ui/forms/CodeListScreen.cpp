/*
 * Turns a code list's definition into a registry entry whose function builds the dialog when the
 * screen is called for.
 */
#include "ui/forms/CodeListScreen.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "ui/forms/ScreenServices.h"

namespace ui::forms {

core::Screen codeListScreen(const CodeListDialog::Definition &definition, const QString &menuItem,
                            core::AppContext &context,
                            std::function<core::data::Dataset &(core::data::DataModules &)> dataset)
{
    // The definition and the dataset function are copied into the lambda, so the caller's own may
    // go after this call. The context is held by reference and has to outlive the entry.
    return {QString::fromLatin1(definition.formName).section(QStringLiteral("::"), -1),
            core::ScreenKind::CodeList,
            menuItem,
            [definition, &context, dataset](const core::ScreenCall &call) {
                auto *list = new CodeListDialog(dataset(dataModules(context)), definition,
                                                context.prompt, call.owner);
                list->setOpenedFromMenu(call.fromMenu);
                return list;
            },
            {}};
}

} // namespace ui::forms
