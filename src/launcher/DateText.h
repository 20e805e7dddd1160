#pragma once

#include <QDateTime>
#include <QString>

namespace launcher {

// A date-time as the launcher shows it: "dd.MM.yyyy hh:mm" in local time,
// the time left out at exactly midnight; seconds are never shown.
QString dateText(const QDateTime &dateTime);

} // namespace launcher
