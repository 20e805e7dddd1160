#pragma once

#include <QString>
#include <QTime>

#include <optional>

namespace core::session {

// The text a running copy registers under with the messaging server: the user
// code, "/", the database alias, the workstation's address in square brackets,
// then what the copy is busy with, if anything. Handheld sessions register
// descriptions containing "Handova".
class ClientDescription
{
public:
    static QString base(int userCode, const QString &alias, const QString &ipAddress);
    // Suffix while a stock document is entered or cancelled.
    static QString stockSuffix(const QTime &now);
    // Suffix while the repair of a failure report is edited.
    static QString repairSuffix(qint64 reportNumber, const QTime &now);

    // The text before the first "/" as a number; none when it is not one.
    static std::optional<int> userCode(const QString &description);
    // The text between the first "/" and the first "[" (empty when missing).
    static QString alias(const QString &description);
    static bool isHandheld(const QString &description);
    // Aliases compare in upper case.
    static bool onAlias(const QString &description, const QString &alias);
};

} // namespace core::session
