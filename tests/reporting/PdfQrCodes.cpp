/*
 * Has pdftoppm render the PDF's pages as images into the work folder and reads the QR codes of
 * each with ZXing.
 */
#include "PdfQrCodes.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <ZXing/ReadBarcode.h>

using namespace Qt::StringLiterals;

namespace reportingtest {

QStringList qrCodesOf(const QString &pdfFile, const QString &workFolder)
{
    const QDir folder(workFolder);
    QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-png"_s, pdfFile, folder.filePath(u"page"_s)});
    QStringList codes;
    for (const QString &file : folder.entryList({u"page*.png"_s})) {
        // One byte a pixel, as the Lum format below expects.
        const QImage page = QImage(folder.filePath(file)).convertToFormat(QImage::Format_Grayscale8);
        // The line length is passed because QImage pads lines to four bytes: 2481 pixels take
        // 2484. The view borrows the pixels, so page must outlive it.
        const ZXing::ImageView view(page.constBits(), page.width(), page.height(),
                                    ZXing::ImageFormat::Lum, int(page.bytesPerLine()));
        for (const ZXing::Result &result :
             ZXing::ReadBarcodes(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode)))
            codes.append(QString::fromStdWString(result.text()));
    }
    return codes;
}

} // namespace reportingtest
