#pragma once

#include <QLoggingCategory>

namespace core::messaging {
Q_DECLARE_LOGGING_CATEGORY(lcMessaging)
}
