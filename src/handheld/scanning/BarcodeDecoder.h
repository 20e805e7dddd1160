#pragma once

#include <QImage>
#include <QString>

namespace handheld::scanning {

// Reads one code from a camera frame in the format chosen in the settings.
// The choice's indices are those stored in the settings file: 0 "Auto", then
// AZTEC ... UPC_EAN_EXTENSION, MSI, PLESSEY. The decoder knows neither MSI nor
// PLESSEY: those two read as "Auto".
class BarcodeDecoder
{
public:
    explicit BarcodeDecoder(int formatChoice = 12);

    // The decoded text; empty when the frame holds no code of the format.
    QString decode(const QImage &frame) const;

private:
    int m_formatChoice;
};

} // namespace handheld::scanning
