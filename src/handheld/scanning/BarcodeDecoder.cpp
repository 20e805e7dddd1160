#include "handheld/scanning/BarcodeDecoder.h"

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <array>

namespace handheld::scanning {

namespace {

using ZXing::BarcodeFormat;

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
    constexpr int eanExtension = 17;

    ZXing::DecodeHints hints;
    if (choice == eanExtension) {
        hints.setFormats(BarcodeFormat::EAN8 | BarcodeFormat::EAN13 | BarcodeFormat::UPCA
                         | BarcodeFormat::UPCE);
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
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    const auto result = ZXing::ReadBarcode(view, hintsFor(m_formatChoice));
    if (!result.isValid())
        return {};
    return QString::fromStdString(result.text());
}

} // namespace handheld::scanning
