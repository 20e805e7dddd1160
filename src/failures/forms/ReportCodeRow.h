#pragma once

#include "failures/entry/ReportEntryMarks.h"

#include <QHash>
#include <QPointer>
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

// The code rows of one tab of the register, their editors by field painted
// by the tab's marks; a value picked clears its field's missing mark and
// shows itself.
class ReportCodeRows
{
public:
    ReportCodeRows(TfrmHlaseni &form, entry::ReportEntryMarks &marks);

    QWidget *add(QWidget *parent, const QString &field, const QString &editName,
                 std::function<void()> pick);
    ui::forms::FieldEditor *editor(const QString &field) const;
    // Every editor shows the current report again.
    void refresh() const;
    // The field a check named takes the focus.
    void focus(const QString &field) const;

private:
    TfrmHlaseni &m_form;
    entry::ReportEntryMarks &m_marks;
    QHash<QString, QPointer<ui::forms::FieldEditor>> m_editors;
};

} // namespace failures
