#pragma once

namespace core {

// True when the command line only asks for --help or --version, which a
// program answers without opening a window (and so without a display).
bool asksOnlyForHelpOrVersion(int argc, char *argv[]);

// Lets such a request run where no display exists.
void answerHelpWithoutDisplay(int argc, char *argv[]);

} // namespace core
