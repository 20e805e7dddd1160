#pragma once

#include <QByteArray>

namespace core::messaging {

// Where the engine sends relayed messages: the connection of a session. A push
// to a session that is gone or cannot take more is dropped.
class PushTarget
{
public:
    virtual ~PushTarget() = default;
    virtual void push(quint32 sessionId, const QByteArray &relayedMessage) = 0;
};

} // namespace core::messaging
