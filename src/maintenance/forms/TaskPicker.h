#pragma once

#include <QStringList>
#include <QVariant>

class QWidget;

namespace core {
struct AppContext;
}

namespace maintenance::forms {

// The task code list TfrmCisUkony (TDM.nxCisUkony, seeded from the kinds'
// tasks when empty) as a picker standing on a task's code (its first row for
// a code it lacks, case aside), several rows tickable. After a choice the list stands on the chosen
// row; ticked holds the ticked codes in the order ticked.
struct TaskChoice
{
    bool chosen = false;
    QStringList ticked;
};
TaskChoice pickTasks(core::AppContext &context, const QVariant &current, QWidget *owner);

} // namespace maintenance::forms
