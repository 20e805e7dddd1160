#pragma once

#include <QString>

namespace machines::tools {

// The step log of the tool movement save ("Gridy/Error.log" under the base
// folder): one line per step reached, appended and never truncated, so that
// the log shows where an interrupted save stopped. A log that cannot be
// written does not stop the save.
class ToolMovementLog
{
public:
    explicit ToolMovementLog(QString baseFolder);

    // ZapisKrok: appends the line.
    void write(const QString &line) const;
    QString path() const;

private:
    QString m_baseFolder;
};

} // namespace machines::tools
