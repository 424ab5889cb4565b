/*
 * Encodes small one-colour pictures in several formats and checks which of them decodePicture()
 * turns back into an image and which it answers with an empty result.
 */
#include "platform/vector/Bitmap.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace vec {
namespace {

QByteArray encoded(const QImage& picture, const char* format)
{
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

TEST(Bitmap, DecodesPngAndJpeg)
{
    const QImage red = makeBitmap({5, 3}, Qt::red);
    // PNG is lossless, so the pixels must match; JPEG is not, so only the size is compared.
    EXPECT_EQ(decodePicture(encodePng(red)), red);
    EXPECT_EQ(decodePicture(encoded(red, "jpeg")).value().size(), red.size());
}

TEST(Bitmap, RefusesOtherDamagedAndOversizedPictures)
{
    const QImage red = makeBitmap({50, 30}, Qt::red);
    EXPECT_FALSE(decodePicture({}));
    EXPECT_FALSE(decodePicture(encoded(red, "bmp")));
    // The first 60 bytes still begin like a PNG, but the picture breaks off.
    EXPECT_FALSE(decodePicture(encodePng(red).left(60)));
    // One pixel over the limit on one side is enough to be refused, however small the area.
    EXPECT_FALSE(decodePicture(encodePng(makeBitmap({MAX_PICTURE_SIDE + 1, 1}))));
}

} // namespace
} // namespace vec
