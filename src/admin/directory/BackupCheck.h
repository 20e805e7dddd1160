#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <array>
#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace admin::directory {

// The backup check: is there a ZIP file in the backup folder written on the
// last weekday a backup runs? Holds the settings it shows (the folder and the
// weekdays of `Param`, the user's start-up switch of `UisParam`).
class BackupCheck
{
    Q_DECLARE_TR_FUNCTIONS(TfrmZaloha)

public:
    using Weekdays = std::array<bool, 7>; // Monday first

    BackupCheck(core::db::Connection &connection, const core::Clock &clock, core::Prompt &prompt,
                int kodUis);

    // Days back to the last weekday with a backup, 1 (yesterday) to 7 (the
    // same weekday a week ago); 0 when no weekday is set.
    static int daysBack(QDate today, const Weekdays &weekdays);
    // The calendar day a file counts for: the local date of its last write.
    static QDate fileDay(const QDateTime &lastWrite);
    static QStringList zipFiles(const QString &folder);

    // Runs the check on the stored settings; warns (sound, then message) when
    // no backup was found. An empty folder setting checks nothing.
    void check();
    bool found() const { return m_found; }
    QDate expectedDate() const { return m_expected; }
    const QStringList &files() const { return m_files; }

    const QString &folder() const { return m_folder; }
    // Stored at once; the list follows, the check is not run again.
    void setFolder(const QString &folder);
    Weekdays weekdays;
    bool checkAtStart = false;
    // Stores the weekdays and the user's start-up switch.
    void save();

    // Whether the start-up runs the check for this user: his switch is on
    // and he is an administrator.
    bool runsAtStart() const;

    std::function<void()> beep;

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    int m_kodUis;
    QString m_folder;
    QStringList m_files;
    bool m_found = false;
    QDate m_expected;
};

} // namespace admin::directory
