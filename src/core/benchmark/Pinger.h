#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace core::benchmark {

// One echo answered: who answered and how long it took.
struct EchoReply
{
    QString address;
    int roundTripMs = 0;
};

// A ping that could not be sent (unknown host, no permission, no network).
class PingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Sends one echo request and waits for its answer.
class Pinger
{
public:
    virtual ~Pinger() = default;
    // Empty when no answer came within timeoutMs; throws PingError when the
    // request cannot be sent.
    virtual std::optional<EchoReply> echo(const QString &host, int timeoutMs) = 0;
};

} // namespace core::benchmark
