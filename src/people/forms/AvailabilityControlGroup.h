#pragma once

#include "people/availability/AvailabilityControl.h"

#include <QGroupBox>

#include <memory>

class QCheckBox;
class QDateEdit;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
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
    ~AvailabilityControlGroup() override;

    // The request of the period and choices shown, for these workers.
    availability::AvailabilityControl::Request request(QList<quint32> workers) const;
    // Runs the calculation with the wait cursor, then prints the difference
    // reports ("ÚDRŽBY x Disponibilní čas", and with the plan "PLÁN x
    // Disponibilní čas") and hands the log lines to the shared log window,
    // shown when it holds any line. Translated: the user's language, else Czech.
    availability::AvailabilityControl::Outcome
    run(const availability::AvailabilityControl::Request &request, bool translated);

Q_SIGNALS:
    void runRequested();

private:
    static std::unique_ptr<core::data::MemDataset> differenceRows(const QString &name);
    // A difference report of its key over the windows, in the order of the
    // fields; the rows stay until the next run (the report reads them).
    void printDifferences(core::data::MemDataset &rows,
                          const QList<availability::AvailabilityControl::Window> &windows,
                          const QString &key, const QString &title, const QString &order);

    core::AppContext &m_context;
    std::unique_ptr<core::data::MemDataset> m_maintenanceRows; // rxMem
    std::unique_ptr<core::data::MemDataset> m_planRows;        // rxMemPlan
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QCheckBox *m_plan = nullptr;
};

} // namespace people
