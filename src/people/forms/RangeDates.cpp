/*
 * An empty date is stood for by the editor's minimum date: the editor starts there, and reading it
 * back on that day yields a null QDate.
 */
#include "people/forms/RangeDates.h"

#include "ui/forms/NullableDateTimeEdit.h"

#include <QDateEdit>

namespace people {

QDateEdit *rangeDateEditor(const QString &name, QWidget *parent)
{
    auto *edit = new ui::forms::NullableDateTimeEdit<QDateEdit>(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDate(edit->minimumDate());
    return edit;
}

QDate rangeDate(const QDateEdit *edit)
{
    return edit->date() == edit->minimumDate() ? QDate() : edit->date();
}

} // namespace people
