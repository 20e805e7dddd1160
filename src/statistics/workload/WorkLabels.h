#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace statistics::workload {

// The period labels the work statistics print beside their figures.
class WorkLabels
{
    Q_DECLARE_TR_FUNCTIONS(statistics::WorkLabels)

public:
    // "5.týden24": the ISO week without a leading zero and the two-digit year
    // the week belongs to, so 30 December 2024 is "1.týden25" and 1 January
    // 2021 "53.týden20"; every day of a week carries the same label.
    static QString week(QDate day);
    // "leden24": the month's name in the workstation's language and the
    // two-digit year.
    static QString month(QDate day);
};

} // namespace statistics::workload
