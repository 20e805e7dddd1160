/*
 * Builds the editor rows of a report tab and recolours the editors as the tab's entry marks
 * change. ReportCodeRows::add() wraps the caller's picker so that the mark and the editor follow a
 * pick, and ReportCodeRow::make() creates the widgets and shows the picker's errors. In the other
 * direction the marks object calls the handler set in the constructor, which finds the editor by
 * field and paints it.
 */
#include "failures/forms/ReportCodeRow.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "failures/forms/TfrmHlaseni.h"
#include "ui/forms/FieldEditor.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

using Mark = entry::ReportEntryMarks::Mark;

ReportCodeRow ReportCodeRow::make(TfrmHlaseni &form, QWidget *parent, const QString &field,
                                  const QString &editName, std::function<void()> pick)
{
    ReportCodeRow made;
    made.row = new QWidget(parent);
    auto *line = new QHBoxLayout(made.row);
    line->setContentsMargins(0, 0, 0, 0);
    made.editor = form.addEditor(made.row, field);
    made.editor->setObjectName(editName);
    line->addWidget(made.editor, 1);
    if (pick) {
        auto *button = new QToolButton(made.row);
        button->setObjectName(editName + u"Button"_s);
        button->setText(u"…"_s);
        // The button takes no focus, so a click does not make the edited box lose it; the handler
        // therefore commits the focused editor itself before the picker runs.
        button->setFocusPolicy(Qt::NoFocus);
        line->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, made.row, [&form, pick] {
            ui::forms::FieldEditor::commitFocused();
            core::data::runShowingErrors(&form.appContext().prompt, pick);
        });
    }
    return made;
}

void ReportCodeRow::paint(ui::forms::FieldEditor &editor, Mark mark, const QPalette &formPalette)
{
    // The info background of required boxes, light red for a required box
    // found empty, the window colour otherwise.
    QWidget *inner = editor.editor();
    QPalette palette = inner->palette();
    // The base colour starts from the form's palette, not the editor's, so a box going from
    // Missing to Plain loses its red.
    QColor colour = formPalette.color(QPalette::Base);
    if (mark == Mark::Required)
        colour = formPalette.color(QPalette::ToolTipBase);
    else if (mark == Mark::Missing)
        colour = QColor(255, 230, 230);
    palette.setColor(QPalette::Base, colour);
    if (mark == Mark::Required)
        palette.setColor(QPalette::Text, formPalette.color(QPalette::WindowText));
    inner->setPalette(palette);
}

ReportCodeRows::ReportCodeRows(TfrmHlaseni &form, entry::ReportEntryMarks &marks)
    : m_form(form)
    , m_marks(marks)
{
    // The handler captures this object's address, so the object must stay in place while the marks
    // can still call it. Marks of fields without a row are ignored.
    m_marks.changed = [this](const QString &field, Mark mark) {
        if (ui::forms::FieldEditor *edit = editor(field))
            ReportCodeRow::paint(*edit, mark, m_form.palette());
    };
}

QWidget *ReportCodeRows::add(QWidget *parent, const QString &field, const QString &editName,
                             std::function<void()> pick)
{
    // Without a picker this stays empty, and make() then adds no button.
    std::function<void()> picked;
    if (pick)
        picked = [this, pick = std::move(pick), field] {
            // If the picker throws, the missing mark stays and the editor is not refreshed.
            pick();
            m_marks.clearMissing(field, Mark::Plain);
            if (ui::forms::FieldEditor *edit = editor(field))
                edit->refresh();
        };
    const ReportCodeRow made = ReportCodeRow::make(m_form, parent, field, editName, picked);
    m_editors.insert(field, made.editor);
    return made.row;
}

ui::forms::FieldEditor *ReportCodeRows::editor(const QString &field) const
{
    // Null for an unknown field and, through QPointer, for an editor already destroyed.
    return m_editors.value(field);
}

void ReportCodeRows::refresh() const
{
    for (ui::forms::FieldEditor *edit : m_editors)
        if (edit)
            edit->refresh();
}

void ReportCodeRows::focus(const QString &field) const
{
    if (ui::forms::FieldEditor *edit = editor(field))
        edit->editor()->setFocus();
}

} // namespace failures
