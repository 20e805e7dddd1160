#pragma once

#include <QtGlobal>

namespace core::messaging {

// Numbers of the messages exchanged with the messaging server.
enum class MessageNumber : quint32 {
    RegisterClient = 5356,
    RemoveClient = 5357,
    Relay = 5358,
    RelayedMessage = 5359, // pushed by the server
    ListClients = 5360,
    RegisterSoftware = 5361,
    ListSoftware = 5362,
    FileAttributes = 5363,
    ClearArchiveAttribute = 5364,
    UniqueNumber = 5365,
    UploadFile = 5366,
    DownloadFile = 5367,
    FileAge = 5368,
    OwnSessionId = 5369,
};

// Result codes of a request; 0 is success.
namespace result {
inline constexpr qint32 ok = 0;
inline constexpr qint32 uploadFailed = 60000;
inline constexpr qint32 notInStore = 60001;
// Codes of our own transport: the server did not handle the message number, the
// request was shorter than its layout, the client had no session, the reply did
// not come in time or could not be read, a local file could not be written, a
// bound of the session was reached (too many registrations, a request too large).
inline constexpr qint32 unknownMessage = 61000;
inline constexpr qint32 badRequest = 61001;
inline constexpr qint32 notConnected = 61002;
inline constexpr qint32 timedOut = 61003;
inline constexpr qint32 badReply = 61004;
inline constexpr qint32 localFileError = 61005;
inline constexpr qint32 limitReached = 61006;
// The result of a welcome that refuses the client's proof of the secret.
inline constexpr qint32 refused = 61007;
} // namespace result

// Fixed sizes of the short texts in requests (characters, without the length byte).
inline constexpr int descriptionLength = 255;
inline constexpr int fileNameLength = 255;
inline constexpr int softwareTextLength = 32;
inline constexpr int ipAddressLength = 15;

} // namespace core::messaging
