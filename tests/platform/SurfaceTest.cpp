// The board's transfers on true pixel values: copy with clipping, AND-combine, white fill, and
// a stretch that only ever repeats or drops whole pixels.
#include <gtest/gtest.h>

#include <QPainter>
#include <set>

#include "platform/Surface.h"

namespace {

constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kRed = 0xFFFF0000;

Surface Filled(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return Surface::FromImage(picture);
}

TEST(SurfaceTest, ANewSurfaceIsWhiteAndFillWhiteClearsIt) {
    Surface surface(4, 4);
    EXPECT_EQ(surface.Image().pixel(3, 3), kWhite);
    surface.Copy(Filled(2, 2, kRed), 1, 1);
    EXPECT_EQ(surface.Image().pixel(2, 2), kRed);
    surface.FillWhite();
    EXPECT_EQ(surface.Image().pixel(2, 2), kWhite);
}

TEST(SurfaceTest, CopyPlacesTheSourceAndClipsWhatFallsOutside) {
    Surface target(4, 4);
    target.Copy(Filled(2, 2, kRed), 3, 3);    // only its top-left pixel lands
    target.Copy(Filled(2, 2, kRed), -5, -5);  // wholly outside: nothing
    EXPECT_EQ(target.Image().pixel(3, 3), kRed);
    EXPECT_EQ(target.Image().pixel(2, 2), kWhite);
    EXPECT_EQ(target.Image().pixel(0, 0), kWhite);
}

TEST(SurfaceTest, AndCombineKeepsUnderWhiteAndTakesGreenOverYellowOrWhite) {
    // A marker-like source: white with a green left column.
    Surface marker = Filled(2, 1, kWhite);
    marker.Copy(Filled(1, 1, kGreen), 0, 0);
    Surface cells = Filled(2, 2, kYellow);
    cells.Copy(Filled(2, 1, kWhite), 0, 1);
    cells.AndCombine(marker, 0, 0);
    cells.AndCombine(marker, 0, 1);
    EXPECT_EQ(cells.Image().pixel(0, 0), kGreen);   // green AND yellow
    EXPECT_EQ(cells.Image().pixel(1, 0), kYellow);  // white AND yellow
    EXPECT_EQ(cells.Image().pixel(0, 1), kGreen);   // green AND white
    EXPECT_EQ(cells.Image().pixel(1, 1), kWhite);
    cells.AndCombine(marker, 0, 0);  // again: nothing further changes
    EXPECT_EQ(cells.Image().pixel(0, 0), kGreen);
    EXPECT_EQ(cells.Image().pixel(1, 0), kYellow);
}

TEST(SurfaceTest, StretchRepeatsOrDropsWholePixels) {
    // Alternating columns of red and yellow, 400 wide, shown in 398 and in 800.
    Surface stripes(400, 2);
    for (int x = 0; x < 400; x += 2) {
        stripes.Copy(Filled(1, 2, kRed), x, 0);
        stripes.Copy(Filled(1, 2, kYellow), x + 1, 0);
    }
    for (const int width : {398, 800}) {
        SCOPED_TRACE(width);
        QImage screen(width, 2, QImage::Format_RGB32);
        screen.fill(Qt::black);
        QPainter painter(&screen);
        stripes.StretchOnto(painter, QRect(0, 0, width, 2));
        painter.end();
        std::set<QRgb> colours;
        for (int x = 0; x < width; ++x) {
            colours.insert(screen.pixel(x, 1));
        }
        EXPECT_EQ(colours, (std::set<QRgb>{kRed, kYellow}));  // no blends, no background
    }
}

TEST(SurfaceTest, AMissingResourceGivesANullSurfaceThatDrawsNothing) {
    const Surface missing = Surface::FromResource(999999);
    EXPECT_TRUE(missing.IsNull());
    Surface target(2, 2);
    target.Copy(missing, 0, 0);
    target.AndCombine(missing, 0, 0);
    EXPECT_EQ(target.Image().pixel(0, 0), kWhite);
}

}  // namespace
