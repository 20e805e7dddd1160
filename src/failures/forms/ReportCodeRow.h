#pragma once

#include "failures/entry/ReportEntryMarks.h"

#include <QString>

#include <functional>

class QPalette;
class QWidget;

namespace ui::forms {
class FieldEditor;
}

namespace failures {

class TfrmHlaseni;

// One field of a report on a tab of the register: its editor and, with a
// picker, the "…" button beside it (the focused edit written first, the
// picker's errors shown).
struct ReportCodeRow
{
    QWidget *row = nullptr;
    ui::forms::FieldEditor *editor = nullptr;

    static ReportCodeRow make(TfrmHlaseni &form, QWidget *parent, const QString &field,
                              const QString &editName, std::function<void()> pick);
    // The editor painted in the marker colour of its field (formPalette: the
    // register's own colours).
    static void paint(ui::forms::FieldEditor &editor, entry::ReportEntryMarks::Mark mark,
                      const QPalette &formPalette);
};

} // namespace failures
