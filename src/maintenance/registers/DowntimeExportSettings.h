#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace core::db {
class Connection;
}

namespace maintenance::registers {

// The user's settings of the automatic downtime export (UisParam), which
// the main window's export timer reads: the folder, stored as soon as it is
// chosen, and the first production day and the two times of day, stored on
// OK. A user without a settings row gets one.
class DowntimeExportSettings
{
public:
    struct Values
    {
        QString folder;
        QDate from;
        QTime first;
        QTime second;
    };

    DowntimeExportSettings(core::db::Connection &connection, int kodUis);

    Values read() const;
    void storeFolder(const QString &folder);
    void storeDayAndTimes(QDate from, QTime first, QTime second);

private:
    void ensureRow();

    core::db::Connection &m_connection;
    int m_kodUis;
};

} // namespace maintenance::registers
