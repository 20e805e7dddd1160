#pragma once

#include <QStringList>

namespace admin::users {

// The desktop's own tool for adding and setting up printers, found on the
// search path; the program does not install printers itself.
class PrinterSettingsTool
{
public:
    // The program and its arguments; empty when the desktop has none.
    static QStringList command();
    // Starts it detached; false when there is none or it did not start.
    static bool start();
};

} // namespace admin::users
