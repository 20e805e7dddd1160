#pragma once

#include <QString>
#include <QStringList>

namespace handheld::remote {

// Files holding the server's secrets (its settings with the database's and
// the messaging's passwords, the TLS key) that users other than the file's
// owner and group may read: such a file gives the secrets to anyone logged in
// on the machine, so the server says so when it starts.
class SecretFiles
{
public:
    // The files of the list others may read, each with its mode.
    static QStringList readableByOthers(const QStringList &files);
    // One warning per such file, for the log.
    static QStringList warnings(const QStringList &files);
};

} // namespace handheld::remote
