#pragma once

#include <initializer_list>

namespace core {

// True when the command line only asks for --help or --version, which a
// program answers without opening a window (and so without a display).
bool asksOnlyForHelpOrVersion(int argc, char *argv[]);

// Lets such a request, or one of the program's own windowless options
// (e.g. "--create-administrator"), run where no display exists.
void answerHelpWithoutDisplay(int argc, char *argv[], std::initializer_list<const char *> windowless = {});

} // namespace core
