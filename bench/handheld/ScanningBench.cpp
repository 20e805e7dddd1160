// The live view's decoding step on a camera-sized frame, beside ZXing reading
// the same pixels already in grey (the floor: no conversion, no wrapper).
#include "CodeImages.h"

#include "handheld/scanning/BarcodeDecoder.h"

#include <ZXing/ReadBarcode.h>

#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A 1280 x 720 frame as the camera gives it, with a label in its middle or
// without one.
QImage frame(bool withCode)
{
    // A new QImage holds undefined pixels, so the fill must come before anything is painted or
    // decoded.
    QImage image(1280, 720, QImage::Format_RGB32);
    image.fill(QColor(180, 170, 160));
    if (withCode) {
        // The painter lives only in this block: it has to finish before the image it paints on is
        // returned.
        QPainter painter(&image);
        // This corner centres a picture of 300 x 300: (1280 - 300) / 2 = 490 and (720 - 300) / 2 =
        // 210.
        painter.drawImage(490, 210,
                          handheldtest::codeImage(ZXing::BarcodeFormat::QRCode,
                                                  u"A1\r\nhttps://example.com/stroje/A1"_s));
    }
    return image;
}

void decode(benchmark::State &state, bool withCode, int choice)
{
    // The frame and the decoder are made once, outside the loop, so a round times decode() alone.
    const QImage image = frame(withCode);
    const handheld::scanning::BarcodeDecoder decoder(choice);
    for (auto _ : state)
        benchmark::DoNotOptimize(decoder.decode(image));
}

void floor(benchmark::State &state, bool withCode, ZXing::BarcodeFormats formats)
{
    const QImage grey = frame(withCode).convertToFormat(QImage::Format_Grayscale8);
    // The view borrows grey's pixels without copying them, so grey must outlive it. The line
    // length is passed because QImage may pad its rows.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    for (auto _ : state)
        benchmark::DoNotOptimize(ZXing::ReadBarcode(view, hints));
}

} // namespace

BENCHMARK_CAPTURE(decode, qr_frame_qr, true, 12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floor, qr_frame_qr, true, ZXing::BarcodeFormat::QRCode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, empty_frame_qr, false, 12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floor, empty_frame_qr, false, ZXing::BarcodeFormat::QRCode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, qr_frame_auto, true, 0)->Unit(benchmark::kMillisecond);
// An empty format set makes ZXing try every format it knows, which sets this floor beside the case
// decoded with choice 0.
BENCHMARK_CAPTURE(floor, qr_frame_auto, true, ZXing::BarcodeFormat::None)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, empty_frame_auto, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floor, empty_frame_auto, false, ZXing::BarcodeFormat::None)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
