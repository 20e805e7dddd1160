#include "core/messaging/Logging.h"

namespace core::messaging {
Q_LOGGING_CATEGORY(lcMessaging, "velmaris.messaging", QtInfoMsg)
}
