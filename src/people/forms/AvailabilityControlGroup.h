#pragma once

#include "people/availability/AvailabilityControl.h"

#include <QGroupBox>

class QCheckBox;
class QDateEdit;

namespace core {
struct AppContext;
}

namespace people {

// The group "Kontrolní výpočet" of the screens that offer the control
// calculation: the period "od"/"do", "Plán", "Údržby" (always ticked: recorded
// work is always checked) and "Výpočet".
class AvailabilityControlGroup : public QGroupBox
{
    Q_OBJECT

public:
    AvailabilityControlGroup(core::AppContext &context, QWidget *parent);

    // The request of the period and choices shown, for these workers.
    availability::AvailabilityControl::Request request(QList<quint32> workers) const;
    // Runs the calculation with the wait cursor, then hands its log lines to
    // the shared log window and shows it when it holds any line.
    availability::AvailabilityControl::Outcome
    run(const availability::AvailabilityControl::Request &request, bool translated);

Q_SIGNALS:
    void runRequested();

private:
    core::AppContext &m_context;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QCheckBox *m_plan = nullptr;
};

} // namespace people
