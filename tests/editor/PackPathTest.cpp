// Splitting the file dialog's path into the pack directory and the pack file name.
#include <gtest/gtest.h>

#include "editor/PackPath.h"

namespace {

// Runs PackPath::Split over Windows and Unix style paths and checks both parts; directory and file
// name joined again give the path unchanged.
struct SplitCase {
    const char* path;
    const char* directory;
    const char* fileName;
};

TEST(PackPathTest, SplitsAtTheLastSeparatorKeepingDriveAndExtension) {
    // Either slash counts as a separator, whichever comes last. With no slash, the drive's colon
    // ends the directory: C:pack.ini gives C: and pack.ini. Either part may be empty.
    const SplitCase cases[] = {
        {"/home/me/packs/english.ini", "/home/me/packs/", "english.ini"},
        {"C:\\Games\\ZenriDravel.ini", "C:\\Games\\", "ZenriDravel.ini"},
        {"C:/mixed\\seps/pack.ini", "C:/mixed\\seps/", "pack.ini"},
        {"\\\\server\\share\\korean.ini", "\\\\server\\share\\", "korean.ini"},
        {"C:pack.ini", "C:", "pack.ini"},
        {"pack.ini", "", "pack.ini"},
        {"/dir.with.dots/noextension", "/dir.with.dots/", "noextension"},
        {"/archive.tar.ini", "/", "archive.tar.ini"},
        {"/ends/in/separator/", "/ends/in/separator/", ""},
        {"", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.path);
        const PackPath split = PackPath::Split(QString::fromUtf8(c.path));
        EXPECT_EQ(split.directory.toStdString(), c.directory);
        EXPECT_EQ(split.fileName.toStdString(), c.fileName);
    }
}

TEST(PackPathTest, KeepsNonAsciiNamesWhole) {
    // The cut falls after the third slash, with Hangul on both sides of it.
    const PackPath split = PackPath::Split(u"/홈/언어팩/한국어.ini");
    EXPECT_EQ(split.directory, QStringLiteral(u"/홈/언어팩/"));
    EXPECT_EQ(split.fileName, QStringLiteral(u"한국어.ini"));
}

}  // namespace
