#pragma once

#include "machines/diagnostics/BatchImport.h"
#include "machines/diagnostics/BatchSource.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSettings;

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace machines::diagnostics {

// The runs that feed a reading batch from the batch folder (Param.CestaDG):
// the text sources turned into the work file Qvxdgdav.dbf, their tidy-up
// after a clean import, and the nightly unattended run, which loads and
// imports the batch and leaves an internal message "<date> OK" or
// "<date> Chyba!!!" (and a mail on error).
class BatchRuns
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    enum class Installation { Standard, MultiFile, Spreadsheet };
    struct Settings
    {
        QString folder;          // CestaDG
        bool fromText = false;   // JeDavkaTxt
        bool deleteText = false; // DeleteDGtxt
        int errorRecipient = 0;  // UisDiagErr
        QString errorMail;       // Eparam.MailDiagErr
        Installation installation = Installation::Standard;
        // The installation that writes a reading again when its batch comes
        // again (no test for readings imported already).
        bool noRepeatTest = false;
        // The import's settings with this installation's.
        BatchImport::Settings importSettings(const core::db::Connection &connection) const;
        static Settings read(const core::db::Connection &connection, const QSettings &registry);
    };
    // Sends the program's own mail (recipients, subject, body); false when
    // it could not.
    using Mail = std::function<bool(const QString &, const QString &, const QString &)>;

    BatchRuns(core::db::Connection &connection, const core::Clock &clock, Settings settings);

    static inline const QString workFileName = QStringLiteral("Qvxdgdav.dbf");
    static inline const QString textFileName = QStringLiteral("Qvxdgdav.txt");

    const Settings &settings() const { return m_settings; }
    // Turns the text sources into the emptied work file; answers the work
    // file's path, or the problem (a missing source, a conversion error) as
    // the run tells it.
    struct Prepared
    {
        QString workFile;
        QString problem;
    };
    // The attended run's preparation: with the batch from text sources the
    // work file to load, or the problem; without, neither (the user picks a
    // batch file).
    Prepared prepareAttended(const std::function<void(int, int)> &progress = {}) const;
    // The unattended run's preparation: nothing to read (and no problem)
    // without text sources or without the multi-file installation's work
    // file.
    Prepared prepareUnattended(const std::function<void(int, int)> &progress = {}) const;
    // Puts the text sources aside or deletes them after a clean import;
    // answers the problems.
    QStringList tidyUp() const;

    // The whole unattended run; answers the log lines it reported.
    QStringList runUnattended(const QString &userName, int userCode, const Mail &mail,
                              std::function<void(const QString &)> logFailure = {});
    // The internal message of an unattended run: "OK" without log lines,
    // otherwise "Chyba!!!" with them, to the user (and the second recipient),
    // and the error mail.
    void report(const QStringList &log, int userCode, const Mail &mail,
                const std::function<void(const QString &)> &logFailure) const;

private:
    QString readSources(const QStringList &names, BatchSource::Variant variant,
                        const std::function<void(int, int)> &progress,
                        const QString &errorPrefix) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    Settings m_settings;
};

} // namespace machines::diagnostics
