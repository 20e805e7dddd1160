#pragma once

#include <QDate>

// Month and holiday dates the screens share.
namespace shell {

QDate FirstDayCurrMon(QDate date);
QDate LastDayCurrMon(QDate date);
QDate FirstDayPriorMon(QDate date);
QDate LastDayPriorMon(QDate date);
QDate FirstDayNextMon(QDate date);
QDate LastDayNextMon(QDate date);

// The first Sunday of Advent: the last Sunday on or before 24 December, less
// three weeks.
QDate AdventStart(int year);

} // namespace shell
