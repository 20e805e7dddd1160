#include "failures/forms/DeadlineJournal.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "failures/takeover/DeadlineChange.h"
#include "ui/forms/FieldEditor.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QEvent>

namespace failures {

DeadlineJournal::DeadlineJournal(ui::forms::FieldEditor &editor, core::AppContext &context,
                                 bool post)
    : QObject(&editor)
    , m_editor(editor)
    , m_context(context)
    , m_post(post)
{
    auto *date = qobject_cast<QDateTimeEdit *>(editor.editor());
    if (!date)
        return;
    date->installEventFilter(this);
    // After the editor's own write, which was connected first.
    connect(date, &QAbstractSpinBox::editingFinished, this, &DeadlineJournal::chosen);
}

bool DeadlineJournal::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_before = m_editor.field().value();
        watchCalendar(watched);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress: watchCalendar(watched); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void DeadlineJournal::watchCalendar(QObject *watched)
{
    // Asking the editor for its calendar makes it: done before the pop-up can
    // open (the press or key that opens it comes here first), not for every
    // report register opened.
    if (m_calendarWatched)
        return;
    auto *date = qobject_cast<QDateTimeEdit *>(watched);
    if (!date || !date->calendarPopup())
        return;
    m_calendarWatched = true;
    if (QCalendarWidget *calendar = date->calendarWidget())
        connect(calendar, &QCalendarWidget::clicked, this, &DeadlineJournal::chosen,
                Qt::QueuedConnection);
}

void DeadlineJournal::chosen()
{
    if (!m_editor.isEnabled() || !m_editor.commit())
        return;
    const QVariant now = m_editor.field().value();
    if (now == m_before)
        return;
    if (core::data::runShowingErrors(
            &m_context.prompt, [&] { takeover::DeadlineChange(m_context).journalChosen(m_post); }))
        m_before = now;
    m_editor.refresh();
}

} // namespace failures
