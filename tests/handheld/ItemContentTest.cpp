// What the service accepts as a device's photo or voice note, by content.
#include "CodeImages.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/ItemContent.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A real picture in the named format, so the accepted cases hold what an encoder writes and not
// hand-made bytes.
QByteArray encoded(const char *format)
{
    return handheldtest::pictureBytes(Qt::darkCyan, {64, 48}, format);
}

// Empty means accepted. An exception of another type is not caught and fails the test.
QString refusalOf(const QByteArray &bytes)
{
    try {
        handheld::remote::ItemContent::requirePicture(bytes);
    } catch (const handheld::remote::RemoteError &error) {
        return error.text();
    }
    return {};
}

TEST(ItemContentTest, APhotoIsAPictureByItsContent)
{
    const QString refused = u"Fotografie není čitelný obrázek."_s;
    const QByteArray png = encoded("PNG");
    // A PNG's signature is its first 8 bytes, and 20 bytes end inside the header, just after the
    // width. Both look like a PNG at the start, so recognising the signature is not enough to
    // accept a photo.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString refusal;
    } cases[] = {
        {"a PNG", png, {}},
        {"a JPEG", encoded("JPEG"), {}},
        {"a BMP, whose reader decodes it", encoded("BMP"), {}},
        {"text", QByteArray("not a picture"), refused},
        {"nothing", QByteArray(), refused},
        {"a PNG's signature alone", png.left(8), refused},
        {"a PNG cut inside its header", png.left(20), refused},
        {"a JPEG's start of image alone", QByteArray("\xFF\xD8\xFF", 3), refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusalOf(c.bytes), c.refusal);
    }
}

} // namespace
