#pragma once

#include "failures/imports/AlarmListReader.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace failures::imports {

// The import of the ERP alarm file into failure reports: a new alarm number
// becomes a report and sets its machine's stop or warning flag, a later line
// of the same alarm ends the stop or warning, or cancels it, in the report's
// journal. The whole file is one transaction, and no line is written while
// any line names an unknown machine or report type. Each alarm remembers the
// last line applied to it, so a file read again applies only what is new.
class AlarmListImport
{
public:
    enum class Mode {
        TypeAware,        // machines by their other number, report types decide the flag
        StopOnlyByOther,  // machines by their other number, every line a stop
        StopOnlyByNumber, // machines by their register number, every line a stop
    };

    struct Settings
    {
        QString folder; // Param.CestaAlarmyTXT
        bool deleteFile = false;
        Mode mode = Mode::TypeAware;
    };

    struct User
    {
        QString login;
        QString fullName;
    };

    struct Outcome
    {
        enum class Status { FileMissing, FileUnreadable, Problems, Imported };
        Status status = Status::FileMissing;
        QList<AlarmListLine> lines;
        QStringList problems; // one log line for each
        int created = 0;
        int updated = 0;
        bool deleteFailed = false;
        int ioError = 0; // the system's error number when the file did not open
    };

    static inline const QString fileName = QStringLiteral("Alarmy.txt");
    // A file larger than this is not an alarm list: it is refused unread.
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;
    static constexpr qsizetype maxLineLength = 64 * 1024;

    AlarmListImport(core::db::Connection &connection, const core::Clock &clock, User user);

    // Throws core::data::DatasetError (the file rolled back whole) when a
    // line cannot be applied: a column 1 that is not a whole number, a date
    // that does not read, a missing stop state.
    Outcome run(const Settings &settings);

    // Told the share of the file's lines applied, 0-100, before each line.
    std::function<void(int percent)> progress;

    // The settings as Param holds them; stopOnlyInstallation: the
    // installation (Param.AdrKod) takes every line as a stop.
    static Settings storedSettings(const core::db::Connection &connection,
                                   bool stopOnlyInstallation);

private:
    struct TypeFlags
    {
        bool stop = false;
        bool warning = false;
    };

    QStringList validate(const QList<AlarmListLine> &lines, const Settings &settings) const;
    void apply(const QList<AlarmListLine> &lines, Mode mode, Outcome &outcome);
    void applyLine(const AlarmListLine &line, Mode mode, Outcome &outcome);
    QList<bool> alreadyApplied(const QList<AlarmListLine> &lines) const;
    void remember(quint32 alarm, const QString &line);
    void setMachineFlag(const QString &machineColumn, const QString &keyField, const QString &flag,
                        bool value);
    TypeFlags typeFlags(const QString &type) const;
    QDateTime readKdy(const QString &text, Mode mode) const;
    QString takenOverEntry(const QDateTime &when) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    User m_user;
};

} // namespace failures::imports
