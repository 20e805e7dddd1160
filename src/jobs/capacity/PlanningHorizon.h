#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace core::db {
class Connection;
}

namespace jobs::capacity {

// The planning horizon of "Plánování zakázek": the N-th working day of the
// calendar KalPrac counting from today (today itself when it is a working
// day), N being Param.PocPracDnuPlanZak. A calendar holding fewer working days
// refuses the planning rather than planning a shorter horizon.
class PlanningHorizon
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::PlanningHorizon)

public:
    struct Result
    {
        QDate end;       // invalid when refused
        QString refusal; // the warning to show, else empty
        int workingDays = 0;
        QString period; // Param.ZakUco

        bool refused() const { return !refusal.isEmpty(); }
        // "Plán se spočítá na 5 pracovních dnů až do 2.4.2024".
        QString text() const;
    };

    static Result compute(const core::db::Connection &connection, const QDate &today);
};

} // namespace jobs::capacity
