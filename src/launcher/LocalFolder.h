#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace launcher {

// The folder that holds the workstation's copy of the program, as named by the
// last line of "Fetchlet.ini".
class LocalFolder
{
public:
    // The user's profile folder: the variable USERPROFILE, or the home folder
    // where it is unset or empty.
    static QString profileFolder(const QProcessEnvironment &environment);

    // The folder for the settings line, ending in '/': the line itself (used
    // unchanged, not trimmed) or, for the exact keyword "USERPROFILE", the
    // product folder under `profileFolder`. Empty for an empty line.
    static QString resolve(const QString &settingsLine, const QString &profileFolder);
};

} // namespace launcher
