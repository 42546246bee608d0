// DravelCustomizer's resources by its own numbers: nothing but its icon, toolbar strip and about
// picture; the strip's seven images on the grey the frame treats as transparent.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "platform/Resources.h"
#include "tests/resources/ResourceFiles.h"

namespace {

using namespace resources_test;

// The icon and the toolbar strip share number 128: a number is unique only within its kind, so
// each lookup names the kind as well.
constexpr int kIcon = 128;
constexpr int kToolbar = 128;
constexpr int kAboutPicture = 101;
constexpr int kImages = 7;
constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;
const QRgb kButtonFace = qRgb(192, 192, 192);

// Whole sets are compared, so an added resource fails the test just as a missing one does.
TEST(CustomizerResourceTable, HoldsExactlyTheNumbersTheEditorLoads) {
    EXPECT_EQ(NumbersOf("bitmap"), (std::set<int>{kToolbar, kAboutPicture}));
    EXPECT_EQ(NumbersOf("icon"), std::set<int>{kIcon});
    EXPECT_EQ(NumbersOf("wave"), std::set<int>{});
}

TEST(CustomizerBitmaps, LoadWithTheirSizesAndColourDepths) {
    // The colour depth is read from the file's raw bytes and the size from the loaded picture, so
    // both the stored format and the loading are checked. The strip must measure 7 * 16 = 112 by
    // 15 pixels.
    const BmpFormat strip = ReadBmpFormat(RawResource("bitmap", kToolbar));
    EXPECT_EQ(strip.bitsPerPixel, 4);
    EXPECT_EQ(Resources::Bitmap(kToolbar).size(), QSize(kImages * kImageWidth, kImageHeight));
    const BmpFormat about = ReadBmpFormat(RawResource("bitmap", kAboutPicture));
    EXPECT_EQ(about.bitsPerPixel, 24);
    EXPECT_EQ(Resources::Bitmap(kAboutPicture).size(), QSize(75, 72));
}

// Cuts out one button's image; index 2 covers columns 32 to 47. Converting to RGB32 makes the
// later comparisons work on colours rather than palette entries.
QImage ToolbarImage(const QImage& strip, int index) {
    return strip.copy(index * kImageWidth, 0, kImageWidth, kImageHeight)
        .convertToFormat(QImage::Format_RGB32);
}

TEST(CustomizerToolbar, SevenDistinctImagesOnTheButtonFace) {
    const QImage strip = Resources::Bitmap(kToolbar);
    // Checked before cutting, since a copy reaching past the strip's edge would be filled up with
    // blank pixels instead of failing.
    ASSERT_EQ(strip.width(), kImages * kImageWidth);
    std::vector<QImage> images;
    for (int i = 0; i < kImages; ++i) {
        SCOPED_TRACE(i);
        const QImage image = ToolbarImage(strip, i);
        int drawn = 0;
        for (int y = 0; y < kImageHeight; ++y) {
            for (int x = 0; x < kImageWidth; ++x) {
                drawn += SameColour(image.pixel(x, y), kButtonFace) ? 0 : 1;
            }
        }
        EXPECT_TRUE(SameColour(image.pixel(0, kImageHeight - 1), kButtonFace));
        EXPECT_TRUE(SameColour(image.pixel(kImageWidth - 1, 0), kButtonFace));
        // An image has 16 * 15 = 240 pixels, so between 41 and 199 of them must differ from the
        // button face.
        EXPECT_GT(drawn, 40) << "an image that is mostly empty";
        EXPECT_LT(drawn, kImageWidth * kImageHeight - 40) << "an image with no background";
        // Comparing with all the earlier images covers every pair, so a repeated image is caught
        // wherever it stands in the strip.
        for (const QImage& earlier : images) {
            EXPECT_NE(image, earlier);
        }
        images.push_back(image);
    }
}

TEST(CustomizerIcon, HasSixteenColourImagesAt32And16WithTransparentCorners) {
    const std::vector<IconEntry> entries = ReadIconEntries(RawResource("icon", kIcon));
    // The entries are indexed below, so their number must be certain first. Their order counts
    // too: the 32-pixel image comes before the 16-pixel one.
    ASSERT_EQ(entries.size(), 2U);
    for (const IconEntry& entry : entries) {
        EXPECT_EQ(entry.colours, 16);
        EXPECT_EQ(entry.bitsPerPixel, 4);
    }
    EXPECT_EQ(entries[0].width, 32);
    EXPECT_EQ(entries[1].width, 16);
    const QIcon icon = Resources::Icon(kIcon);
    ASSERT_FALSE(icon.isNull());
    for (const int size : {32, 16}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage();
        // Alpha 0 in the corner and 255 at the centre show that the icon's transparency survives
        // loading at both sizes.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

}  // namespace
