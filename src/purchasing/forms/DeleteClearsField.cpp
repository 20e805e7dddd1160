/*
 * Catches the Delete key on an editor and clears the bound field in the record instead, without
 * posting it.
 */
#include "purchasing/forms/DeleteClearsField.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"

#include <QKeyEvent>
#include <QWidget>

namespace purchasing {

DeleteClearsField::DeleteClearsField(QWidget *editor, core::data::TableDataset &record,
                                     const QString &field, core::Prompt &prompt)
    : QObject(editor)
    , m_record(record)
    , m_field(field)
    , m_prompt(prompt)
{
}

void DeleteClearsField::install(QWidget *editor, core::data::TableDataset &record,
                                const QString &field, core::Prompt &prompt)
{
    // The editor is the filter's parent, so Qt deletes both together. A null editor is skipped.
    if (editor)
        editor->installEventFilter(new DeleteClearsField(editor, record, field, prompt));
}

bool DeleteClearsField::eventFilter(QObject *, QEvent *event)
{
    // False lets other events go on to the editor.
    if (event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
        return false;
    core::data::runShowingErrors(&m_prompt, [this] {
        if (!m_record.isActive() || m_record.isEmpty())
            return;
        if (!m_record.isEditing())
            m_record.edit();
        m_record[m_field].clear();
    });
    // The key is consumed even when there was no record or clearing failed, so the editor never
    // handles it.
    return true;
}

} // namespace purchasing
