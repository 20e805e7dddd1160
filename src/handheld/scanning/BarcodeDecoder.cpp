/*
 * Turns a camera frame into the text of a barcode with ZXing. The format choice kept by the
 * constructor becomes ZXing hints on each decode() call, and the frame is passed as a view on its
 * own pixels, converted only when its layout is neither 8-bit grey nor 32-bit RGB. An empty string
 * stands for a null frame as well as for no valid result.
 */
#include "handheld/scanning/BarcodeDecoder.h"

// Has to stand before the ZXing headers: it makes text() return a UTF-8 std::string, which
// QString::fromStdString() below expects.
#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <array>

namespace handheld::scanning {

namespace {

using ZXing::BarcodeFormat;

// Choice 12 gives QRCode. Choice 0, a negative one, and 18 or above set no format, which leaves
// ZXing looking for all it knows.
ZXing::DecodeHints hintsFor(int choice)
{
    // Indexed by the settings' item; None stands for "every format".
    static constexpr std::array formats{
        BarcodeFormat::None,        BarcodeFormat::Aztec,      BarcodeFormat::Codabar,
        BarcodeFormat::Code39,      BarcodeFormat::Code93,     BarcodeFormat::Code128,
        BarcodeFormat::DataMatrix,  BarcodeFormat::EAN8,       BarcodeFormat::EAN13,
        BarcodeFormat::ITF,         BarcodeFormat::MaxiCode,   BarcodeFormat::PDF417,
        BarcodeFormat::QRCode,      BarcodeFormat::DataBar,    BarcodeFormat::DataBarExpanded,
        BarcodeFormat::UPCA,        BarcodeFormat::UPCE,       BarcodeFormat::None,
    };
    // The table's entry 17 just fills the place; this choice is caught before the table is read.
    constexpr int eanExtension = 17;

    ZXing::DecodeHints hints;
    if (choice == eanExtension) {
        hints.setFormats(BarcodeFormat::EAN8 | BarcodeFormat::EAN13 | BarcodeFormat::UPCA
                         | BarcodeFormat::UPCE);
        // An EAN or UPC code without its add-on symbol is then not accepted.
        hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Require);
    } else if (choice > 0 && choice < int(formats.size())) {
        hints.setFormats(formats[size_t(choice)]);
    }
    return hints;
}

} // namespace

BarcodeDecoder::BarcodeDecoder(int formatChoice)
    : m_formatChoice(formatChoice)
{
}

QString BarcodeDecoder::decode(const QImage &frame) const
{
    if (frame.isNull())
        return {};
    // The decoder reads 32-bit pixels as they are: Qt's conversion to grey
    // goes through a colour transform that costs more than the decoding.
    QImage image = frame;
    ZXing::ImageFormat format = ZXing::ImageFormat::Lum;
    if (image.format() != QImage::Format_Grayscale8) {
        if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
            image = image.convertToFormat(QImage::Format_RGB32);
        // Qt keeps such a pixel as one 32-bit number 0xAARRGGBB, so its bytes lie in memory as B,
        // G, R, A on a little-endian machine and in the reverse order on a big-endian one.
        format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ZXing::ImageFormat::BGRX
                                                               : ZXing::ImageFormat::XRGB;
    }
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), format,
                                int(image.bytesPerLine()));
    const auto result = ZXing::ReadBarcode(view, hintsFor(m_formatChoice));
    if (!result.isValid())
        return {};
    return QString::fromStdString(result.text());
}

} // namespace handheld::scanning
