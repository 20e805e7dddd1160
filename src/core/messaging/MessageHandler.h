#pragma once

namespace core::messaging {

struct RelayedMessage;

// A receiver of relayed messages registered with MessagingClient; it answers true
// when it has handled the message, which then goes to no one else.
class MessageHandler
{
public:
    virtual ~MessageHandler() = default;
    virtual bool handleMessage(const RelayedMessage &message) = 0;
};

} // namespace core::messaging
