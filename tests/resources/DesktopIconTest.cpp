// The larger PNG icons the programs install for the desktop: valid files that Qt reads, each at
// its own size, with transparent corners and a solid middle.
#include <gtest/gtest.h>

#include <QImage>

namespace {

struct DesktopIcon {
    const char* program;
    int size;
    const char* path;
};

constexpr DesktopIcon kIcons[] = {
    {"game", 48, DRAVEL_ICON_MFC_PNG_48},
    {"game", 64, DRAVEL_ICON_MFC_PNG_64},
    {"game", 128, DRAVEL_ICON_MFC_PNG_128},
    {"customizer", 48, DRAVEL_ICON_CUSTOMIZER_PNG_48},
    {"customizer", 64, DRAVEL_ICON_CUSTOMIZER_PNG_64},
    {"customizer", 128, DRAVEL_ICON_CUSTOMIZER_PNG_128},
};

TEST(DesktopIcons, AreReadableAtTheirSizeWithTransparentCorners) {
    for (const DesktopIcon& icon : kIcons) {
        SCOPED_TRACE(testing::Message() << icon.program << " " << icon.size);
        const QImage image(QString::fromUtf8(icon.path));
        ASSERT_EQ(image.size(), QSize(icon.size, icon.size));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(icon.size / 2, icon.size / 2)), 255);
    }
}

}  // namespace
