#pragma once

#include <QObject>
#include <QVariant>

namespace core {
struct AppContext;
}
namespace ui::forms {
class FieldEditor;
}

namespace failures {

// A date editor of "Vyřešit do" on a tab of the register whose chosen date
// is journaled when it is typed or picked from its calendar: on "Detail" the
// report is posted at once, on "Vyřízení" it stays in edit for the tab's
// save.
class DeadlineJournal : public QObject
{
    Q_OBJECT

public:
    DeadlineJournal(ui::forms::FieldEditor &editor, core::AppContext &context, bool post);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chosen();
    // Journals a date picked from the editor's calendar.
    void watchCalendar(QObject *watched);

    ui::forms::FieldEditor &m_editor;
    core::AppContext &m_context;
    bool m_post;
    QVariant m_before;
    bool m_calendarWatched = false;
};

} // namespace failures
