#pragma once

#include <QDate>
#include <QString>

class QDateEdit;
class QWidget;

namespace machines {

// The date edits of the MTBF tab: emptied by deleting their text, a blank
// while empty; today to start with.
QDateEdit *mtbfDateEdit(const QString &name, QDate today, QWidget *parent);
// The edit's date; invalid while it is empty.
QDate mtbfDate(const QDateEdit *edit);
// A date as the tab's questions show it.
QString mtbfDateText(QDate date);

} // namespace machines
