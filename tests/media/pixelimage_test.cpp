#include "media/pixelimage.h"

#include <gtest/gtest.h>

// A new picture is white in one pass: every pixel white (at 32 bits with a
// zero fourth byte), the padding of each row and the whole mask zero.
TEST(PixelImage, NewPlanesAreWhiteWithZeroPaddingAndMask)
{
    for (int32_t bits : {8, 16, 24, 32}) {
        cPixelImage image;
        ASSERT_TRUE(image.CreatePlanes(3, 2, bits, true)) << bits;
        const PixelPlane plane = image.ImagePlane();
        const PixelPlane mask = image.MaskPlane();
        const int32_t bytes = bits / 8;
        for (int32_t y = 0; y < 2; ++y) {
            for (int64_t i = 0; i < plane.pitch; ++i) {
                uint8_t expected = 0;
                if (i < 3 * bytes)
                    expected = (bytes == 4 && i % 4 == 3) ? 0 : 0xFF;
                EXPECT_EQ(plane.Row(y)[i], expected) << bits << " " << y << " " << i;
                EXPECT_EQ(mask.Row(y)[i], 0) << bits;
            }
        }
    }
}
