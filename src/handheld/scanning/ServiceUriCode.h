#pragma once

#include <QString>

#include <optional>

namespace handheld::scanning {

// A settings code: "http://<server>:2001/<service>/<database>".
struct ServiceUriCode
{
    QString url;
    QString ip;
    QString name;
    QString database;

    // Nothing when the code lacks "http://" or the port ":2001".
    static std::optional<ServiceUriCode> parse(const QString &code);
};

} // namespace handheld::scanning
