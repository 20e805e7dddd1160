#pragma once

#include "ActionLog.h"

#include <QString>

namespace loadtest {

// One handheld: logs in as hand<user> and until the deadline saves a receipt
// of `rows` rows into store S1 by the device's own "ULOŽIT" path
// ("handheld_save"), each followed by the think time.
class HandheldLoad
{
public:
    struct Settings
    {
        QString address; // the service's address ending in the database alias
        QString caFile;
        int user = 1;
        int rows = 20;
        int seconds = 60;
        int thinkMs = 1000;
    };

    static int run(const Settings &settings, ActionLog &log);
};

} // namespace loadtest
