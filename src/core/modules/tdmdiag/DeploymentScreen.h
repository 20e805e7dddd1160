#pragma once

#include <QDate>

namespace core::modules::tdmdiag {

// The deployment screen as the deployment rules see it: a new fixing takes the
// day the screen shows.
class DeploymentScreen
{
public:
    virtual ~DeploymentScreen() = default;
    // The selected day; an invalid date when none is selected.
    virtual QDate selectedDay() const = 0;
};

} // namespace core::modules::tdmdiag
