#pragma once

#include "core/benchmark/Pinger.h"

#include <QList>

#include <optional>

namespace benchmarktest {

// Answers from a script: a round trip in ms, or nothing (timed out); when
// failure is set every request fails.
class FakePinger : public core::benchmark::Pinger
{
public:
    QList<std::optional<int>> replies;
    QString failure;
    QStringList hosts;

    std::optional<core::benchmark::EchoReply> echo(const QString &host, int) override
    {
        hosts.append(host);
        if (!failure.isEmpty())
            throw core::benchmark::PingError(failure.toStdString());
        const std::optional<int> reply =
            replies.isEmpty() ? std::optional<int>(4) : replies.takeFirst();
        if (!reply)
            return std::nullopt;
        return core::benchmark::EchoReply{QStringLiteral("10.0.0.7"), *reply};
    }
};

} // namespace benchmarktest
