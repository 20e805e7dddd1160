#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace core::startup {

// What the main window's status bar names: the database, the schema version
// and the previous login. Kept as values so that the labels can be written
// again in whatever language is active.
struct StatusLine
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    QString alias;
    bool databaseLocked = false;
    QString version;
    QDate versionDate;
    QDateTime lastLogin; // invalid when none is recorded

    QString databaseText() const;
    // Empty before the start-up has read the version.
    QString versionText() const;
    // Empty when no previous login is recorded.
    QString lastLoginText() const;
};

} // namespace core::startup
