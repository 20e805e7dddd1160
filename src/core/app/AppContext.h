#pragma once

#include "core/app/ContextServices.h"
#include "core/app/ShellValues.h"

#include <QString>

class QSettings;

namespace core {

namespace data {
class DataModules;
class ReadOnlyMode;
}
namespace db {
class Connection;
}
namespace services {
class SystemCritical;
}
namespace session {
class MessagingSession;
}
class Clock;
class Prompt;
class Texts;
} // namespace core

namespace core {

// The services every part of the program reaches: the one database
// connection, the workstation's settings store, the user's language, "now",
// the prompt, and the program-wide values fixed at start-up. Owned by the
// program's main(); passed by reference, never global.
struct AppContext
{
    db::Connection &connection;
    QSettings &registry; // the workstation's "\Software\Velmaris" key
    Texts &texts;
    const Clock &clock;
    Prompt &prompt;

    // Program-wide values fixed at start-up.
    QString baseFolder;   // ends with a separator
    QString lockOwner;    // the start-up lock's owner when the override name was typed
    bool JeLogin = false; // a user is logged in

    // The data modules of the logged user; rebuilt by a re-login, null
    // before the first login.
    data::DataModules *modules = nullptr;
    // The read-only mode over those modules (a read-only user's); made and
    // dropped with them.
    data::ReadOnlyMode *readOnly = nullptr;

    // Keeps the computer awake while a long job runs; for the whole run.
    services::SystemCritical *systemCritical = nullptr;
    // The services made above the core, by their type: printing
    // (`reporting::printsOf`, made again with the data modules, none while
    // they are rebuilt), the failure reports' notification channels
    // (`failures::notify::notificationsOf`, made with the data modules), the
    // lists' filter services (`ui::filters::filterServicesOf`) and the form
    // editor (`ui::kit::formEditorOf`), both made once with the main window.
    ContextServices services{};
    // This copy at the messaging server (its registration and the
    // registered clients); made once with the main window, null without it.
    session::MessagingSession *messaging = nullptr;
    // The screens' values the data rules read (the data context shares it).
    ShellValues shellValues{};
};

} // namespace core
