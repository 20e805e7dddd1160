#pragma once

#include "core/benchmark/Pinger.h"

namespace core::benchmark {

// Echo requests through a datagram ICMP socket (IPv4): no raw socket, no
// program started. The kernel allows it to the groups of
// net.ipv4.ping_group_range; elsewhere echo throws PingError.
class IcmpPinger : public Pinger
{
public:
    std::optional<EchoReply> echo(const QString &host, int timeoutMs) override;

private:
    quint16 m_sequence = 0;
};

} // namespace core::benchmark
