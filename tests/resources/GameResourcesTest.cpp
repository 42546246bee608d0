// The resources of one game build, loaded by its own numbers as the board window and the shell
// load them: every number present and nothing else, the bitmaps' sizes, depths and exact colours
// where the drawing relies on them, the sounds' formats and lengths, and the icon.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtEndian>
#include <cmath>
#include <vector>

#include "platform/Resources.h"
#include "platform/WaveSound.h"
#include "tests/resources/GameNumbers.h"
#include "tests/resources/ResourceFiles.h"

namespace {

using namespace resources_test;

const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGreen = qRgb(0, 255, 0);

// Set equality fails on a missing number and on an extra one alike. NumbersOf turns every entry
// name into an int, so a name that is not a number shows up as an unexpected 0.
TEST(GameResourceTable, HoldsExactlyTheNumbersTheGameLoads) {
    const GameNumbers& n = ThisBuild();
    EXPECT_EQ(NumbersOf("bitmap"),
              (std::set<int>{n.board, n.redOnYellow, n.redOnWhite, n.blueOnYellow, n.blueOnWhite,
                             n.marker, n.aboutPicture}));
    EXPECT_EQ(NumbersOf("wave"), (std::set<int>{n.startSound, n.cancelSound, n.personStoneSound,
                                                n.computerStoneSound, n.flipSound}));
    EXPECT_EQ(NumbersOf("icon"), std::set<int>{n.icon});
}

struct BitmapCase {
    const char* role;
    int number;
    int width;
    int height;
    int bitsPerPixel;
};

TEST(GameBitmaps, LoadWithTheirSizesAndColourDepths) {
    const GameNumbers& n = ThisBuild();
    const BitmapCase cases[] = {
        {"board", n.board, 400, 400, 4},
        {"red on yellow", n.redOnYellow, 50, 50, 4},
        {"red on white", n.redOnWhite, 50, 50, 4},
        {"blue on yellow", n.blueOnYellow, 50, 50, 4},
        {"blue on white", n.blueOnWhite, 50, 50, 4},
        {"marker", n.marker, 50, 50, 4},
        {"about picture", n.aboutPicture, 75, 72, 24},
    };
    for (const BitmapCase& c : cases) {
        SCOPED_TRACE(c.role);
        // A resource that cannot be opened gives empty bytes, and the format then keeps its
        // defaults (width 0, compression -1), so the expectations fail without reading past the
        // data. The height is signed: a bitmap stored top-down, with a negative height, fails too.
        const BmpFormat format = ReadBmpFormat(RawResource("bitmap", c.number));
        EXPECT_EQ(format.bitsPerPixel, c.bitsPerPixel);
        EXPECT_EQ(format.compression, 0);
        EXPECT_EQ(format.width, c.width);
        EXPECT_EQ(format.height, c.height);
        EXPECT_EQ(Resources::Bitmap(c.number).size(), QSize(c.width, c.height));
    }
}

// Counts the pixels of `image` that differ from `expected(x, y)`, naming the first of them.
template <class Expected>
int CountWrongPixels(const QImage& image, Expected expected, QPoint* first) {
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The increment runs only for a differing pixel, so the first mismatch in row order is
            // the one kept. Mismatches at (7, 0) and (3, 1) return 2 and store (7, 0); with none,
            // the point is not written.
            if (!SameColour(image.pixel(x, y), expected(x, y)) && wrong++ == 0) {
                *first = {x, y};
            }
        }
    }
    return wrong;
}

TEST(GameBitmaps, BoardIsYellowAndWhiteSquaresWithYellowTopLeft) {
    const QImage board = Resources::Bitmap(ThisBuild().board);
    // A null image has no pixels and would count 0 wrong ones, so the size has to be settled
    // first.
    ASSERT_EQ(board.size(), QSize(400, 400));
    QPoint first;
    // Integer division gives the square's column and row: (49, 0) sums to 0 and is yellow, (50, 0)
    // sums to 1 and is white, (50, 50) sums to 2 and is yellow again.
    const int wrong = CountWrongPixels(
        board, [](int x, int y) { return (x / 50 + y / 50) % 2 == 0 ? kYellow : kWhite; }, &first);
    EXPECT_EQ(wrong, 0) << "first at " << first.x() << ", " << first.y();
}

// Holds for 0, 1, 48 and 49 on either axis, so it fits only 50 by 50 images, whose interior runs
// from 2 to 47.
bool InFrame(int x, int y) {
    return x < 2 || y < 2 || x >= 48 || y >= 48;
}

TEST(GameBitmaps, MarkerIsATwoPixelGreenFrameAroundPureWhite) {
    const QImage marker = Resources::Bitmap(ThisBuild().marker);
    ASSERT_EQ(marker.size(), QSize(50, 50));
    QPoint first;
    // White has every colour bit set, so its AND with a tile leaves the tile's interior unchanged,
    // while green over yellow, (0, 255, 0) AND (255, 255, 0), stays (0, 255, 0).
    const int wrong = CountWrongPixels(
        marker, [](int x, int y) { return InFrame(x, y) ? kGreen : kWhite; }, &first);
    EXPECT_EQ(wrong, 0) << "first at " << first.x() << ", " << first.y();
}

struct TileCase {
    const char* role;
    int number;
    QRgb square;
    bool red;
};

std::vector<TileCase> Tiles() {
    const GameNumbers& n = ThisBuild();
    return {{"red on yellow", n.redOnYellow, kYellow, true},
            {"red on white", n.redOnWhite, kWhite, true},
            {"blue on yellow", n.blueOnYellow, kYellow, false},
            {"blue on white", n.blueOnWhite, kWhite, false}};
}

// The marker is AND-combined onto a tile: only an exact square colour under its frame gives a
// pure green frame, and a tile repaints the whole cell, corners included.
TEST(GameTiles, ShowTheirSquareColourWhereTheMarkerFrameFalls) {
    for (const TileCase& tile : Tiles()) {
        SCOPED_TRACE(tile.role);
        const QImage image = Resources::Bitmap(tile.number);
        ASSERT_EQ(image.size(), QSize(50, 50));
        QPoint first;
        // Inside the frame each pixel is compared with itself and cannot count as wrong, so only
        // the two outermost rows and columns on each edge are tested.
        const int wrong = CountWrongPixels(
            image, [&](int x, int y) { return InFrame(x, y) ? tile.square : image.pixel(x, y); },
            &first);
        EXPECT_EQ(wrong, 0) << "first at " << first.x() << ", " << first.y();
    }
}

// The side's channel must beat the stronger of the other two by more than 40. That keeps both
// square colours out, since yellow and white have green at 255. For red, (200, 100, 0) passes as
// 200 > 140, and (200, 170, 0) fails against 210.
bool OfSide(QRgb pixel, bool red) {
    const int own = red ? qRed(pixel) : qBlue(pixel);
    const int other = std::max(qGreen(pixel), red ? qBlue(pixel) : qRed(pixel));
    return own > other + 40;
}

TEST(GameTiles, ShowARoundDiscOfTheirSide) {
    for (const TileCase& tile : Tiles()) {
        SCOPED_TRACE(tile.role);
        const QImage image = Resources::Bitmap(tile.number);
        int outside = 0;
        int missing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double r = std::hypot(x - 24.5, y - 24.5);
                const bool side = OfSide(image.pixel(x, y), tile.red);
                // The ring between radius 12 and 20.5 may have either colour, which leaves room
                // for the disc's edge. On row 24, a pixel of the side's colour at x = 4 (r about
                // 20.51) counts as outside, and x = 13 (about 11.51) must have that colour.
                outside += side && r > 20.5 ? 1 : 0;
                missing += !side && r < 12 ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0) << "pixels of the disc's colour outside its circle";
        EXPECT_EQ(missing, 0) << "pixels of another colour in the disc's middle";
    }
}

struct WaveCase {
    const char* role;
    int number;
    int channels;
    int bits;
    int rate;
    double seconds;
};

std::vector<WaveCase> Waves() {
    const GameNumbers& n = ThisBuild();
    return {{"start", n.startSound, 1, 8, 22050, 3.85},
            {"cancel", n.cancelSound, 2, 16, 22050, 0.39},
            {"person's stone", n.personStoneSound, 1, 8, 22050, 0.25},
            {"computer's stone", n.computerStoneSound, 1, 8, 11025, 0.25},
            {"flip", n.flipSound, 1, 8, 22050, 0.20}};
}

quint32 U32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

TEST(GameWaves, HaveTheirExactFormatsAndLengths) {
    for (const WaveCase& c : Waves()) {
        SCOPED_TRACE(c.role);
        const QByteArray riff = Resources::Wave(c.number);
        const std::optional<WaveSound> wave = WaveSound::Parse(riff);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->channels, c.channels);
        EXPECT_EQ(wave->bitsPerSample, c.bits);
        EXPECT_EQ(wave->sampleRate, c.rate);
        // The RIFF size field leaves out the 4-byte tag before it and its own 4 bytes.
        EXPECT_EQ(U32(riff, 4), static_cast<quint32>(riff.size() - 8));
        // Skips the chunk's 4-byte name and 4-byte size. In the body, the byte rate is at offset 8
        // and the block alignment at 12; for the cancel sound they must be 22050 * 4 = 88200 and 2
        // * 16 / 8 = 4.
        const qsizetype format = riff.indexOf("fmt ") + 8;
        const int blockAlign = c.channels * c.bits / 8;
        EXPECT_EQ(U32(riff, format + 8), static_cast<quint32>(c.rate * blockAlign));
        EXPECT_EQ(qFromLittleEndian<quint16>(riff.constData() + format + 12), blockAlign);
        ASSERT_EQ(wave->samples.size() % blockAlign, 0);
        const double frames = static_cast<double>(wave->samples.size() / blockAlign);
        // The tolerance covers lengths that are not a whole number of frames: 0.25 seconds at
        // 22050 is 5512.5, so 5512 and 5513 both pass.
        EXPECT_NEAR(frames, c.seconds * c.rate, 0.5);
    }
}

// Every sample of the wave on a scale of -1 to 1, and whether any sits at the format's limit.
std::vector<double> Samples(const WaveSound& wave, bool* clipped) {
    std::vector<double> samples;
    *clipped = false;
    // Unsigned, because 8-bit samples run from 0 to 255 with silence at 128, and a signed char
    // would make byte 200 negative. The 16-bit samples are signed already.
    const auto* bytes = reinterpret_cast<const unsigned char*>(wave.samples.constData());
    for (qsizetype i = 0; i < wave.samples.size(); i += wave.bitsPerSample / 8) {
        const int value =
            wave.bitsPerSample == 8 ? bytes[i] - 128 : qFromLittleEndian<qint16>(bytes + i);
        // Either extreme counts as clipped: bytes 0 and 255 in 8 bits, -32768 and 32767 in 16.
        const int limit = wave.bitsPerSample == 8 ? 128 : 32768;
        *clipped = *clipped || value <= -limit || value >= limit - 1;
        samples.push_back(static_cast<double>(value) / limit);
    }
    return samples;
}

TEST(GameWaves, AreAudibleUnclippedAndStartAndEndInSilence) {
    for (const WaveCase& c : Waves()) {
        SCOPED_TRACE(c.role);
        const std::optional<WaveSound> wave = WaveSound::Parse(Resources::Wave(c.number));
        ASSERT_TRUE(wave.has_value());
        bool clipped = false;
        const std::vector<double> samples = Samples(*wave, &clipped);
        ASSERT_FALSE(samples.empty());
        double peak = 0;
        for (const double s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_FALSE(clipped);
        EXPECT_GT(peak, 0.25);
        // Near silence is enough: in 8 bits a deviation of 2 gives 0.0156 and passes, while 3
        // gives 0.0234 and fails.
        EXPECT_LT(std::abs(samples.front()), 0.02);
        EXPECT_LT(std::abs(samples.back()), 0.02);
    }
}

TEST(GameIcon, IsOne32By32SixteenColourImageWithTransparentCorners) {
    const int number = ThisBuild().icon;
    const std::vector<IconEntry> entries = ReadIconEntries(RawResource("icon", number));
    // Bytes that are not an icon, or an image header that disagrees with its entry, give an empty
    // list and stop the test here.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].width, 32);
    EXPECT_EQ(entries[0].height, 32);
    EXPECT_EQ(entries[0].colours, 16);
    EXPECT_EQ(entries[0].bitsPerPixel, 4);
    const QIcon icon = Resources::Icon(number);
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
}

}  // namespace
