#pragma once

#include <QDate>
#include <QString>

class QDateEdit;
class QWidget;

namespace people {

// A date editor of a range ("od", "do") that starts empty and may be left so.
QDateEdit *rangeDateEditor(const QString &name, QWidget *parent);
// Its date; none while it is empty.
QDate rangeDate(const QDateEdit *edit);

} // namespace people
