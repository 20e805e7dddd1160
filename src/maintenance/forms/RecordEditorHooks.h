#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class FieldEditor;
} // namespace ui::forms

namespace maintenance {

// The small hooks the record tabs of performed maintenance, live and
// archived, bind their rules with.

// Runs the handler once the editor has been left and has written what was
// typed; nothing without an editor.
void whenEditorLeft(ui::forms::FieldEditor *editor, std::function<void()> handler);

// A button that first writes what the focused editor holds, then runs clicked.
QPushButton *committingButton(QWidget *parent, const QString &name, const QString &text,
                              std::function<void()> clicked);

// A list of performed maintenance marks its repairs (TypUdr "Oprava") in the
// row indicator.
void markRepairs(ui::forms::DatasetGrid &list, const core::data::Dataset &rows);

// "Dotazník BRC": the checklist of the worker row (live or archived, by its
// five keys) to look at; a row the checklists' list does not know is
// "Dotazník nenalezen.".
void showBrcChecklist(core::AppContext &context, shell::Shell &shell,
                      const core::data::Dataset &rows);

} // namespace maintenance
