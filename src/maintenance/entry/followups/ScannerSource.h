#pragma once

#include <QString>

namespace maintenance::entry::followups {

// The scanner behind the sketch of a breakdown analysis: one page scanned
// into a file. The program's own is SaneScanner; tests use a fake.
class ScannerSource
{
public:
    // The logged user's scanning settings (UisParam.TWAIN…).
    struct Settings
    {
        int resolution = 300;
        QString fileType = QStringLiteral("BMP");  // BMP, JPG, TIF or PNG
        QString pixelType = QStringLiteral("RGB"); // BW or RGB
    };
    enum class Outcome { Scanned, Cancelled, NotInstalled, Failed };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        int code = 0;   // the scanner's error code
        int detail = 0; // its additional code
    };

    virtual ~ScannerSource() = default;
    // Scans an A4 page into target, in the format of settings.fileType.
    virtual Result scan(const Settings &settings, const QString &target) = 0;
};

} // namespace maintenance::entry::followups
