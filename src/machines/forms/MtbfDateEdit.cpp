/*
 * Creates the tab's date edits and reads them back, with the minimum date standing for an empty
 * edit.
 */
#include "machines/forms/MtbfDateEdit.h"

#include "ui/forms/NullableDateTimeEdit.h"

#include <QDateEdit>

using namespace Qt::StringLiterals;

namespace machines {

QDateEdit *mtbfDateEdit(const QString &name, QDate today, QWidget *parent)
{
    auto *edit = new ui::forms::NullableDateTimeEdit<QDateEdit>(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(u"dd.MM.yyyy"_s);
    edit->setCalendarPopup(true);
    edit->setMinimumDate(QDate(1899, 12, 30));
    edit->setDate(today);
    return edit;
}

QDate mtbfDate(const QDateEdit *edit)
{
    // 30.12.1899 is the minimum set above, so it comes back as an invalid QDate that callers test
    // with isValid().
    return edit->date() == edit->minimumDate() ? QDate() : edit->date();
}

QString mtbfDateText(QDate date)
{
    return date.toString(u"d.M.yyyy"_s);
}

} // namespace machines
