#pragma once

namespace shell {

class ProgressPanel;

// The main window's height is its strips: the menu, the toolbar strip when it
// shows, the progress panel when it shows and the status strip. The window measures its strips
// and sets the height this returns.
struct WindowHeight
{
    int frame = 0; // title bar and borders
    int menu = 0;
    int toolbar = 0; // the toolbar strip's own height
    bool toolbarVisible = true;
    int status = 0; // the database, version and logged-users labels

    int NastavVyskuOkna(const ProgressPanel &progress) const;
};

} // namespace shell
