#pragma once

#include <QString>

namespace handheld::scanning {

// The text of a read code taken apart: the code is its first line, the rest
// (a web address on a machine label, say) starts at the first line break.
class ScanText
{
public:
    struct Parts
    {
        QString code;
        QString rest;
    };

    // The text without NUL characters, cut before its first line break.
    static QString firstLine(const QString &text);
    // The code trimmed of blanks and control characters, and the rest.
    static Parts split(const QString &text);
    // One customer's labels carry a prefix: "X_Y_1234" reads as "1234" there.
    static QString applyLabelRule(const QString &code, const QString &companyName);
    // The login code "user/password"; without "/" the whole code is the password.
    struct Login
    {
        QString user;
        QString password;
    };
    static Login login(const QString &code);
};

} // namespace handheld::scanning
