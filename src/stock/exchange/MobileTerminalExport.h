#pragma once

#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock::exchange {

// "Export Mobilní skladník": the terminal's six files into the folder of
// Param.PathMobilniSkladnikCis, then the program that hands them on to the
// terminal. That program is the absolute path an administrator sets in
// Param.PredaniMobilniSkladnik (by default "velmaris.bat" in the folder),
// started without a shell and waited for; "OK" only when every file was
// written and the program ended with exit code 0.
class MobileTerminalExport
{
public:
    MobileTerminalExport(core::db::Connection &connection, core::Prompt &prompt);

    // How long the hand-over program may run.
    void setHandOverTimeout(int ms) { m_timeoutMs = ms; }

    // True when everything went through ("OK" was shown); nothing happens
    // without a folder.
    bool run();

    // The program that hands the files on: the setting, else the folder's
    // "velmaris.bat".
    static QString handOverProgram(const QString &folder, const QString &setting);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    int m_timeoutMs = 120000;
};

} // namespace stock::exchange
