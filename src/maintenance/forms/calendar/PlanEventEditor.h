#pragma once

#include "maintenance/planview/calendar/PlanEventData.h"

#include <QDialog>

class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QTextBrowser;
class QWidget;

namespace core::data {
class DataModules;
}

namespace maintenance::forms {

// The event editor of the plan calendar: the event's caption, start, finish
// and message and, opened from the calendar, "Popis údržby", the kind's
// description (read-only; a click reads it again). It edits a copy: the
// caller saves the values once it is closed.
class PlanEventEditor : public QDialog
{
    Q_OBJECT

public:
    PlanEventEditor(core::data::DataModules &modules,
                    const planview::calendar::PlanEventData::Values &values,
                    QWidget *parent = nullptr);

    planview::calendar::PlanEventData::Values values() const;
    QWidget *descriptionItem() const { return m_descriptionItem; }
    QTextBrowser *description() const { return m_description; }
    void DBRichEdit1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::data::DataModules &m_modules;
    planview::calendar::PlanEventData::Values m_values;
    QLineEdit *m_caption = nullptr;
    QDateTimeEdit *m_start = nullptr;
    QDateTimeEdit *m_finish = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QWidget *m_descriptionItem = nullptr;
    QTextBrowser *m_description = nullptr;
};

} // namespace maintenance::forms
