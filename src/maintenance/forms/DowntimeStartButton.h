#pragma once

#include <QString>

#include <functional>

class QToolButton;
class QWidget;

namespace maintenance {

// The "F" button of a maintenance record's downtime: its menu takes the
// downtime start from the linked failure report, by the report's time of
// entry (fromEntry) or by when the machine stood.
QToolButton *downtimeStartButton(const QString &name, QWidget *parent,
                                 std::function<void(bool fromEntry)> take);

} // namespace maintenance
