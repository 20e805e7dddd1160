/*
 * Gives the record tabs shared helpers for acting on an editor, a button, a grid and a checklist.
 * The first two tie a handler to the moment typed text counts: leaving the editor, or pressing a
 * button that commits the focused one. The other two read a dataset of performed maintenance, one
 * to mark rows and one to open a screen for the current row.
 */
#include "maintenance/forms/RecordEditorHooks.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "maintenance/register/BrcChecklist.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FocusWatch.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/StandardIcons.h"

#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace maintenance {

// The watch belongs to the FieldEditor and is deleted with it. An editor without an inner widget
// is skipped just like a null one.
void whenEditorLeft(ui::forms::FieldEditor *editor, std::function<void()> handler)
{
    if (QWidget *inner = editor ? editor->editor() : nullptr)
        inner->installEventFilter(
            new ui::forms::FocusWatch(editor, QEvent::FocusOut, std::move(handler)));
}

QPushButton *committingButton(QWidget *parent, const QString &name, const QString &text,
                              std::function<void()> clicked)
{
    auto *pressed = new QPushButton(text, parent);
    pressed->setObjectName(name);
    // Clicking need not take the focus from an editor, so without the commit the handler could
    // work with the old field value.
    QObject::connect(pressed, &QPushButton::clicked, pressed, [clicked = std::move(clicked)] {
        ui::forms::FieldEditor::commitFocused();
        clicked();
    });
    return pressed;
}

// The decoration keeps a reference to rows, so the dataset must live as long as the list can ask
// for it. Each call looks the field up again; a dataset without TypUdr simply shows no icons.
void markRepairs(ui::forms::DatasetGrid &list, const core::data::Dataset &rows)
{
    list.layout().options.indicator = true;
    list.applyLayout();
    list.setRowDecoration([&rows](int at) -> QVariant {
        const core::data::Field *type = rows.findField(u"TypUdr"_s);
        if (!type || rows.valueAt(at, type->index()).toString() != u"Oprava"_s)
            return {};
        return ui::forms::standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16);
    });
}

// Looks the row up first and opens the screen only when it is known. A lookup that throws leaves
// known false, so nothing is opened then either.
void showBrcChecklist(core::AppContext &context, shell::Shell &shell,
                      const core::data::Dataset &rows)
{
    if (!rows.isActive() || rows.isEmpty())
        return;
    const performed::BrcChecklist::Key key = performed::BrcChecklist::Key::of(rows);
    bool known = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        known = performed::BrcChecklist(ui::forms::dataModules(context), context.prompt)
                    .workerRowExists(key);
    });
    if (!known) {
        context.prompt.message(performed::BrcChecklist::tr("Dotazník nenalezen.", "IDS_79"));
        return;
    }
    // The argument is the word "view", a tab character and the key; the tab keeps the two parts
    // apart.
    core::data::runShowingErrors(&context.prompt, [&] {
        shell.screens.open(u"TfrmDotazBRC"_s, u"view\t"_s + key.toArgument());
    });
}

} // namespace maintenance
