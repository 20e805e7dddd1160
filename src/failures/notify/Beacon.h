#pragma once

#include "failures/notify/ChannelSettings.h"

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::services {
class HttpClient;
}

namespace failures::notify {

// The signal beacon on the shop floor, switched by one HTTP request: on when a
// report of a pager type is saved, off when no open report of such a type
// remains. An installation without a beacon host sends nothing; a failed
// request is shown and stops nothing.
class Beacon
{
    Q_DECLARE_TR_FUNCTIONS(failures::forms::TfrmHlaseni)

public:
    Beacon(const core::db::Connection &connection, core::Prompt &prompt,
           core::services::HttpClient &http, const ChannelSettings &settings);

    // One GET; throws std::runtime_error when it fails or is refused.
    void MajakHTTP(const QString &url);

    void switchOn();
    // After a resolve: off unless a new report of a pager type remains.
    void switchOffUnlessOpen();

    // "http://" + host + the path and query; empty without a usable host.
    QString url(const QString &query) const;

private:
    void request(const QString &query, const QString &failureText);

    const core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::services::HttpClient &m_http;
    const ChannelSettings &m_settings;
};

} // namespace failures::notify
