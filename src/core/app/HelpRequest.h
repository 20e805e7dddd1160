#pragma once

#include <initializer_list>

class QCommandLineParser;

namespace core {

// True when the command line only asks for --help or --version, which a
// program answers without opening a window (and so without a display).
bool asksOnlyForHelpOrVersion(int argc, char *argv[]);

// Lets such a request, or one of the program's own windowless options
// (e.g. "--create-administrator"), run where no display exists.
void answerHelpWithoutDisplay(int argc, char *argv[],
                              std::initializer_list<const char *> windowless = {});

// Checks the command line against the parser's options before any display is
// needed; a wrong one is reported on standard error with the usage, and the
// answer is false (the program then ends with 1).
bool commandLineValid(QCommandLineParser &parser, int argc, char *argv[]);

} // namespace core
