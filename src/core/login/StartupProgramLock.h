#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::login {

class ProgramUnlockUi;

// The start-up's check of the global program lock: while `ZamekG` holds a row
// only the lock's login lets the start-up go on, and the timer `ZadejZamek`
// ends the program when that login has not passed within 30 seconds.
class StartupProgramLock : public QObject
{
    Q_OBJECT

public:
    static constexpr int ZadejZamekInterval = 30000;

    StartupProgramLock(db::Connection &connection, Prompt &prompt, ProgramUnlockUi &unlockUi,
                       QString baseFolder, QString alias, QObject *parent = nullptr);

    // True when the program is not locked or the lock's login passed in time.
    bool check();

    // The timer's job.
    void ZadejZamekTimer();

    const QTimer &ZadejZamek() const { return m_zadejZamek; }

Q_SIGNALS:
    void endProgram();

private:
    db::Connection &m_connection;
    Prompt &m_prompt;
    ProgramUnlockUi &m_unlockUi;
    QString m_baseFolder;
    QString m_alias;
    QTimer m_zadejZamek;
    bool m_expired = false;
};

} // namespace core::login
