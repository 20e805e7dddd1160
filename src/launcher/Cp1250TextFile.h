#pragma once

#include <QString>

#include <optional>

namespace launcher {

// The launcher's text files ("Fetchlet.ini", "Fetchlet.log"): code page 1250,
// lines ended by CR LF (a bare LF is accepted when reading).
class Cp1250TextFile
{
public:
    // The last line of the file, without its line end; none for a file without
    // lines. A line end at the very end of the file does not start another line.
    // Throws FileError when the file cannot be read.
    static std::optional<QString> lastLine(const QString &path);

    // Replaces the file whole with the one line; on failure the old file stays as
    // it was. Throws FileError when it cannot be written, or when the line holds a character outside the code page (it
    // would be recorded as another path).
    static void writeLine(const QString &path, const QString &line);
};

} // namespace launcher
