#pragma once

#include <QCoreApplication>
#include <QString>

namespace handheld::scanning {

// The messages of a code nothing was found for: word "code" word.
class ScanMessages
{
    Q_DECLARE_TR_FUNCTIONS(ScanMessages)

public:
    static QString machineNotFound(const QString &code);
    static QString materialNotFound(const QString &code);
    static QString toolNotFound(const QString &code);
    static QString taskNotFound(const QString &code);
    static QString reportTypeNotFound(const QString &code);
    static QString locationNotFound(const QString &code);
    static QString invalidUri(const QString &code);
};

} // namespace handheld::scanning
