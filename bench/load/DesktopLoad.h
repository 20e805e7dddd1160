#pragma once

#include "ActionLog.h"

#include "core/db/ConnectionParams.h"

namespace loadtest {

// One desktop workstation: the start-up of the logged user with the program's
// data modules, then until the deadline, each followed by the think time:
// open the machine register's list ("open_list"), read a screenful of it
// ("read_screen"), change a machine's note and save it ("save_record"), read
// a code list ("code_list").
class DesktopLoad
{
public:
    struct Settings
    {
        core::db::ConnectionParams database;
        int user = 1; // load<user>
        int seconds = 60;
        int thinkMs = 1000;
    };

    static int run(const Settings &settings, ActionLog &log);
};

} // namespace loadtest
