#pragma once

#include <QString>

namespace core {
struct AppContext;
}

namespace statistics::workerprints {

inline const QString onlineWorkPrintKey = QStringLiteral("OnlinePrac");

// "Online práce (odsunutá hlášení)": the work every maintenance worker
// recorded in the period the print dialog asks for, by worker, with his hours
// and their day and night shift sums. It needs a period: without one the
// user is told to choose it and nothing prints.
void printOnlineWork(core::AppContext &context);

} // namespace statistics::workerprints
