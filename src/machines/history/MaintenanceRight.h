#pragma once

namespace core {
struct AppContext;
}

namespace machines::history {

// Whether the logged user's role may open the performed maintenance
// (right mniUdrzba); without it the user is told whom to ask.
bool mayOpenMaintenance(core::AppContext &context);

} // namespace machines::history
