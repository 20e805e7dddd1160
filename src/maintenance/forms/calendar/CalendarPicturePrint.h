#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace core {
struct AppContext;
}

namespace maintenance::forms {

// "Print1" / "Print2" of the plan calendar: a picture of a widget as it is
// shown, fitted on an A4 landscape page, previewed through the print
// services. A picture has no stored layouts.
class CalendarPicturePrint
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    // key: the report's name ("PlanKalendar1", "PlanKalendar2").
    static void print(core::AppContext &context, QWidget &shown, const QString &key,
                      const QString &caption);
};

} // namespace maintenance::forms
