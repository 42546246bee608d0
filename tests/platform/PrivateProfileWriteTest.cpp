// Writing private-profile files: where a value goes, that every other byte stays, that the file
// keeps its encoding, and which writes are refused with the file left as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

#include "platform/PrivateProfile.h"
#include "platform/SystemFacts.h"
#include "tests/platform/ProfileFolder.h"

namespace {

// Writes one key with PrivateProfile::WriteString and compares the whole file byte by byte, along
// with the returned success. The table rows go through Check, which prepares the file, writes and
// also looks for leftover files in the folder. Later tests cover the size limit, permissions and
// symbolic links, where the state of the file system decides the outcome. The permission test
// writes from a child process, because root would pass the checks it is about.
constexpr int kKorean = 0x0412;
constexpr int kEnglish = 0x0409;
// Check compares this with what ProfileFolder::Read returns, so the text must be the one that Read
// gives for a missing file.
const std::string kNoFile = "<none>";

// One write with the file before and after it. The expected success is not stored but follows from
// whether the two differ.
struct WriteCase {
    const char* name;
    std::string before;  // kNoFile: no file
    const char16_t* key;
    const char16_t* value;
    std::string after;  // kNoFile: still no file; equal to `before`: refused
    int language = kEnglish;
};

class PrivateProfileWriteTest : public testing::Test {
protected:
    ~PrivateProfileWriteTest() override { SystemFacts::OverrideDefaultLanguage(std::nullopt); }

    // Prepares the file, sets the language and returns what WriteString reports. The language goes
    // first because it decides how unmarked bytes that are not UTF-8 are read and written back.
    bool Write(const std::string& before, std::u16string_view key, std::u16string_view value,
               int language = kEnglish, std::u16string_view section = u"ZenriDravel") {
        // Clears what the row before left, so that a kNoFile row really starts without a file.
        QFile::remove(QString::fromStdString(folder.Path()));
        if (before != kNoFile) {
            folder.Write(before);
        }
        SystemFacts::OverrideDefaultLanguage(language);
        return PrivateProfile::WriteString(section, key, value, folder.Path());
    }
    void Check(const WriteCase& c) {
        SCOPED_TRACE(c.name);
        // A refused write is a row whose `after` equals `before`. A write that succeeds without
        // changing a byte therefore cannot be expressed as a row.
        EXPECT_EQ(Write(c.before, c.key, c.value, c.language), c.after != c.before);
        EXPECT_EQ(folder.Read(), c.after);
        // Hidden files are listed too, so that a temporary file with a leading dot is also found.
        // The folder may hold the profile itself and nothing else.
        EXPECT_EQ(QDir(folder.Folder()).entryList(QDir::Files | QDir::Hidden).size(),
                  c.after == kNoFile ? 0 : 1)
            << "a temporary file was left behind";
    }

    ProfileFolder folder;
};

TEST_F(PrivateProfileWriteTest, PutsTheValueWhereTheReaderFindsItAndKeepsEveryOtherByte) {
    // The line written ends in CRLF whatever the file uses, and an update replaces the whole line:
    // "  start =  Old " becomes "START=Go". A new key goes right after the section's last key,
    // ahead of comments and blank lines that follow it. If the last line of the file has no break,
    // it gets one before anything is added.
    const WriteCase cases[] = {
        {"new file", kNoFile, u"START", u"Go", "[ZenriDravel]\r\nSTART=Go\r\n"},
        {"new section at the end", "; pack\n[Other]\nX=1\n\n", u"START", u"Go",
         "; pack\n[Other]\nX=1\n\n[ZenriDravel]\r\nSTART=Go\r\n"},
        {"new section after a last line without break", "[Other]\nX=1", u"START", u"Go",
         "[Other]\nX=1\r\n[ZenriDravel]\r\nSTART=Go\r\n"},
        {"update in place",
         "; made by hand\n[ZenriDravel]\n  start =  Old \nCANCEL = Stop\n\n[Other]\nSTART=keep\n",
         u"START", u"Go",
         "; made by hand\n[ZenriDravel]\nSTART=Go\r\nCANCEL = Stop\n\n[Other]\nSTART=keep\n"},
        {"update of the last line", "[ZenriDravel]\rSTART=Old", u"START", u"Go",
         "[ZenriDravel]\rSTART=Go\r\n"},
        {"new key after the section's last key", "[ZenriDravel]\nA=1\n; note\n\n[Other]\nB=2\n",
         u"START", u"Go", "[ZenriDravel]\nA=1\nSTART=Go\r\n; note\n\n[Other]\nB=2\n"},
        {"new key in a section without keys", "[zenridravel]", u"START", u"Go",
         "[zenridravel]\r\nSTART=Go\r\n"},
        {"only the first copy of a section", "[ZenriDravel]\nA=1\n[ZenriDravel]\nSTART=x\n",
         u"START", u"Go", "[ZenriDravel]\nA=1\nSTART=Go\r\n[ZenriDravel]\nSTART=x\n"},
        {"only the first copy of a key", "[ZenriDravel]\nSTART=1\nSTART=2\n", u"START", u"Go",
         "[ZenriDravel]\nSTART=Go\r\nSTART=2\n"},
        {"an empty value", "[ZenriDravel]\nSTART=1\n", u"START", u"", "[ZenriDravel]\nSTART=\r\n"},
        {"UTF-8 mark kept", "\xEF\xBB\xBF[ZenriDravel]\nSTART=x\n", u"START", u"시작",
         "\xEF\xBB\xBF[ZenriDravel]\nSTART=시작\r\n"},
        {"Korean into a new file is UTF-8", kNoFile, u"START", u"시작",
         "[ZenriDravel]\r\nSTART=시작\r\n", kKorean},
        {"UTF-16 stays UTF-16", Utf16File(u"[ZenriDravel]\r\nSTART=x\r\n; 주석\r\n"), u"CANCEL",
         u"취소", Utf16File(u"[ZenriDravel]\r\nSTART=x\r\nCANCEL=취소\r\n; 주석\r\n")},
        {"UTF-16 new section", Utf16File(u"[Other]"), u"START", u"시작",
         Utf16File(u"[Other]\r\n[ZenriDravel]\r\nSTART=시작\r\n")},
        {"CP949 stays CP949", "[ZenriDravel]\r\nSTART=\xBD\xC3\xC0\xDB\r\n", u"CANCEL", u"취소",
         "[ZenriDravel]\r\nSTART=\xBD\xC3\xC0\xDB\r\nCANCEL=\xC3\xEB\xBC\xD2\r\n", kKorean},
        {"Windows-1252 stays Windows-1252", "[ZenriDravel]\nSTART=D\xE9marrer\n", u"CANCEL",
         u"Arrêt", "[ZenriDravel]\nSTART=D\xE9marrer\nCANCEL=Arr\xEAt\r\n"},
    };
    for (const WriteCase& c : cases) {
        Check(c);
    }
}

TEST_F(PrivateProfileWriteTest, RefusesWhatWouldNotReadBackAndLeavesTheFileAsItWas) {
    const std::string pack = "[ZenriDravel]\nSTART=Go\n";
    const char16_t kLoneSurrogate[] = {u'a', 0xD800, u'b', 0};
    // A line break in a value would start a line of its own, and a key such as "A=B" would be
    // split at its first "=". The last row is subtler: in CP949 징 is the bytes C2 A1, which are
    // also valid UTF-8 for "¡". With the old value replaced, nothing else would mark the file as
    // CP949, and the new value would read back wrong.
    const WriteCase cases[] = {
        {"CR in a value", pack, u"START", u"a\rSTART=forged", pack},
        {"LF in a value", pack, u"START", u"a\n[Other]", pack},
        {"LF in a key", pack, u"START\nX", u"v", pack},
        {"= in a key", pack, u"A=B", u"v", pack},
        {"a key starting with [", pack, u"[A", u"v", pack},
        {"a key starting with ;", pack, u";A", u"v", pack},
        {"an empty key", pack, u"", u"v", pack},
        {"a key with outer blanks", pack, u" START", u"v", pack},
        {"no file is made for a refused write", kNoFile, u"A=B", u"v", kNoFile},
        {"Korean into a Windows-1252 file", "[ZenriDravel]\nSTART=D\xE9marrer\n", u"CANCEL",
         u"취소", "[ZenriDravel]\nSTART=D\xE9marrer\n"},
        {"an unpaired surrogate into UTF-8", pack, u"START", kLoneSurrogate, pack},
        {"a CP949 file that would turn into UTF-8", "[ZenriDravel]\nSTART=\xBD\xC3\n", u"START",
         u"징", "[ZenriDravel]\nSTART=\xBD\xC3\n", kKorean},
    };
    for (const WriteCase& c : cases) {
        Check(c);
    }
    // The section name follows rules like those for a key, but a WriteCase has no field for it, so
    // these rows call Write directly.
    const struct {
        const char* name;
        const char16_t* section;
    } sections[] = {{"CR in a section", u"Zenri\rDravel"}, {"outer blanks", u"ZenriDravel "}};
    for (const auto& s : sections) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(Write(pack, u"START", u"v", kEnglish, s.section));
        EXPECT_EQ(folder.Read(), pack);
    }
}

TEST_F(PrivateProfileWriteTest, AFileTooLargeToBeAPackIsNeitherWrittenNorGrownPastTheLimit) {
    // A file of exactly this size is still accepted; one byte more is not.
    constexpr std::size_t kLimit = 1024 * 1024;
    const std::string header = "[ZenriDravel]\n";
    const std::string tooLarge = header + std::string(kLimit, ';') + "\n";
    EXPECT_FALSE(Write(tooLarge, u"START", u"Go"));
    EXPECT_EQ(folder.Read(), tooLarge);

    // The 14 bytes of the header, the filler and the line break add up to kLimit - 10.
    const std::string nearlyFull = header + std::string(kLimit - header.size() - 11, ';') + "\n";
    EXPECT_TRUE(Write(nearlyFull, u"START", u"Go"));  // 10 bytes more: at the limit
    EXPECT_EQ(folder.Read().size(), kLimit);
    // "START=Gone" with its CRLF takes 12 bytes and would end 2 past the limit, so the file must
    // stay as it was.
    EXPECT_FALSE(Write(nearlyFull, u"START", u"Gone"));
    EXPECT_EQ(folder.Read(), nearlyFull);
}

// Runs `write` in a child process that does not have root's privileges, which would ignore the
// permissions under test; nullopt when the child cannot shed them or cannot reach `folder`.
std::optional<bool> WriteUnprivileged(const std::string& folder,
                                      const std::function<bool()>& write) {
    // The child works on a copy of the memory, so only its exit status and the files on disk reach
    // the parent. Status 1 stands for a successful write, 0 for a failed one and 2 for a child
    // that could not run the check.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group has to change first: after setuid the process no longer has the right to do
        // so. A child that is not root keeps its own user.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            // _exit skips exit handlers and the flushing of buffers inherited from the parent,
            // which would otherwise run a second time in the child.
            _exit(2);
        }
        if (access(folder.c_str(), R_OK | X_OK) != 0) {
            _exit(2);
        }
        _exit(write() ? 1 : 0);
    }
    int status = 0;
    // A child that was killed by a signal counts as no answer and not as a failed write.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 2) {
        return std::nullopt;
    }
    return WEXITSTATUS(status) == 1;
}

TEST_F(PrivateProfileWriteTest, AFolderOrFileThatIsNotWritableFailsWithTheOldFileIntact) {
    const std::string pack = "[ZenriDravel]\r\nSTART=Go\r\n";
    // Both permissions count. A writable file in a read-only folder is refused, and so is a
    // read-only file in a folder where it could be replaced.
    const struct {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
        bool written;
    } cases[] = {
        {"writable", 0777, 0666, true},
        {"read-only folder", 0555, 0666, false},
        {"read-only file", 0777, 0444, false},
    };
    const std::string folderPath = folder.Folder().toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set explicitly so that another user may enter the folder; chmod is not narrowed by the
        // umask.
        chmod(folderPath.c_str(), 0777);
        folder.Write(pack);
        // The modes are set only after the pack is written, since they would hinder the
        // preparation itself.
        chmod(folder.Path().c_str(), c.fileMode);
        chmod(folderPath.c_str(), c.folderMode);
        const std::optional<bool> written = WriteUnprivileged(folderPath, [this] {
            return PrivateProfile::WriteString(u"ZenriDravel", u"START", u"Stop", folder.Path());
        });
        // Comes before the skip below, so that the folder is writable again on each way out and
        // can be cleaned up.
        chmod(folderPath.c_str(), 0777);
        if (!written) {
            GTEST_SKIP() << "cannot reach the folder without root's privileges here";
        }
        EXPECT_EQ(*written, c.written);
        EXPECT_EQ(folder.Read(), c.written ? "[ZenriDravel]\r\nSTART=Stop\r\n" : pack);
        // A write that fails halfway must not leave its temporary file behind either.
        EXPECT_EQ(QDir(folder.Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST_F(PrivateProfileWriteTest, ReplacingTheFileKeepsItsPermissionsAndWritesThroughALink) {
    folder.Write("[ZenriDravel]\nSTART=Go\n", "real.ini");
    // 0640 differs from the 0600 that temporary files usually get and from the common 0644, so a
    // replacement that did not copy the mode would show.
    chmod(folder.Path("real.ini").c_str(), 0640);
    // The target is a relative name, resolved from the folder that holds the link.
    ASSERT_TRUE(QFile::link("real.ini", QString::fromStdString(folder.Path("link.ini"))));

    ASSERT_TRUE(
        PrivateProfile::WriteString(u"ZenriDravel", u"START", u"Stop", folder.Path("link.ini")));

    EXPECT_EQ(folder.Read("real.ini"), "[ZenriDravel]\nSTART=Stop\r\n");
    struct stat info {};
    // lstat describes the link itself, while stat below follows it. A write that replaced the link
    // with a plain file would fail here even though the text read through it would be right.
    ASSERT_EQ(lstat(folder.Path("link.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(stat(folder.Path("real.ini").c_str(), &info), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
