#pragma once

class QString;

namespace core::db {
class Connection;
}

namespace maintenancetest {

// The report tables beside the handheld's seed: report types POR (mail),
// STOP (stop flag, mail) and TICHY (no mail), machine type 1 LIS, machine A1
// with responsible worker 11, safety worker 12 and a warning, workers 11 to 13
// with addresses; below-minimum mails off.
void seedReportTables(core::db::Connection &c);

// A PNG of noise, so its file keeps about width × height × 3 bytes; false
// when it cannot be written.
bool writeNoisePicture(const QString &path, int width, int height);

} // namespace maintenancetest
