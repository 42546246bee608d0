// The editor's document: which file it works on, and what New, Open, Save and Save As do to the
// rows and to the file. Every file lives in a temporary folder that is the current directory.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStringConverter>

#include <memory>

#include "editor/LanguagePackForm.h"
#include "platform/SystemFacts.h"
#include "tests/editor/PackFolder.h"

namespace {

// Drives the form as a person would, typing into its row edits and calling its new, load and save
// methods, then checks the rows and what is left on disk. The fixture gives each test a folder and
// a form of its own, so no test sees another's files. Saved values are read back through
// folder.Value, the way the game gets them, while folder.Read gives the raw bytes where order or
// layout matters. LoadPack, NewPack and a successful SavePackAs set the path that the next
// SavePack writes to, so the order of these calls matters.
const QString kPack = QStringLiteral("ZenriDravel.ini");

class LanguagePackFormTest : public ::testing::Test {
protected:
    PackFolder folder;  // first: the form reads the current directory when it is made
    // Destroyed before the folder, since members go in reverse order, so the form is gone when
    // PackFolder restores the earlier directory.
    LanguagePackForm form;

    void Type(int row, const QString& text) { form.RowEdit(row)->setText(text); }
    QString Row(int row) const { return form.RowEdit(row)->text(); }
};

// One line of the editor: its index from 0, its key in the pack and its label. The key is UTF-16
// because PackFolder::Value takes it so.
struct RowCase {
    int row;
    const char16_t* key;
    const char* caption;
};

// The editor's own order, which is not the order the game reads the keys in.
constexpr RowCase kRows[] = {
    {0, u"DRAVEL", "Zenri Dravel"},
    {1, u"START", "Start"},
    {2, u"CANCEL", "Cancel"},
    {3, u"WITHDRAW", "Withdraw"},
    {4, u"IQ", "Level"},
    {5, u"TIMELIMIT", "Time Limit"},
    {6, u"ERROR", "Error"},
    {7, u"PLAYER1", "Computer"},
    {8, u"PLAYER2", "Me"},
    {9, u"COMPUTERFIRST", "Computer First"},
    {10, u"WIN", "You beat your opponent at the score of # : #!"},
    {11, u"LOSE", "You were beaten by your opponent at the score of # : #!"},
    {12, u"DRAW", "You drew with your opponent at the score of # : #!"},
    {13, u"WINTIMELIMIT", "You beat your opponent due to time over!"},
    {14, u"LOSETIMELIMIT", "You were beaten by your opponent due to time over!"},
    {15, u"PASS", "Put your stone once again!"},
    {16, u"WAIT", "Wait!"},
    {17, u"NOPLACE", "The game is over since both sides have no place to put their stone!"},
};

TEST_F(LanguagePackFormTest, StartsEmptyInTheStartDirectoryWithTheDefaultName) {
    EXPECT_EQ(form.GetStartDirectory(), folder.Path());
    EXPECT_EQ(form.GetPackDirectory(), folder.Path());
    EXPECT_EQ(form.GetPackFileName(), kPack);
    for (int row = 0; row < LanguagePackForm::kRowCount; ++row) {
        EXPECT_EQ(Row(row), QString()) << "row " << row;
    }
    EXPECT_FALSE(QFile::exists(folder.File(kPack))) << "the editor reads and writes nothing alone";
}

TEST_F(LanguagePackFormTest, EachRowIsSavedUnderItsKeyInRowOrder) {
    for (const RowCase& c : kRows) {
        // Each row gets a text of its own, so two rows swapped on saving show up as a wrong value
        // under a key.
        Type(c.row, QStringLiteral("text of row %1").arg(c.row));
    }
    ASSERT_TRUE(form.SavePack());

    const QByteArray bytes = folder.Read(kPack);
    // The search below needs characters, not bytes, so the encoding is taken from the data where
    // it can be told and is UTF-8 otherwise.
    const QString text = QStringDecoder(
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
    // indexOf also gives -1 for a missing key, so even a missing first key fails: -1 is not
    // greater than -1.
    qsizetype previous = -1;
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.caption);
        const QString key = QString::fromUtf16(c.key);
        EXPECT_EQ(form.RowCaption(c.row)->text().toStdString(), c.caption);
        EXPECT_EQ(folder.Value(kPack, c.key), QStringLiteral("text of row %1").arg(c.row));
        // The newline and the equals sign pin the whole key. Without the newline, TIMELIMIT= would
        // also be found inside WINTIMELIMIT=; without the equals sign, WIN would match there too.
        const qsizetype at = text.indexOf(u'\n' + key + u'=');
        EXPECT_GT(at, previous) << "keys are written one by one in row order";
        previous = at;
    }
}

TEST_F(LanguagePackFormTest, SaveKeepsEveryByteItDoesNotOwn) {
    // START stands in two sections to show that saving edits the one under [ZenriDravel]. The
    // unknown key, the comments and the CRLF line ends must come through as they are.
    const QByteArray original =
        "; made by hand\r\n"
        "[Other]\r\n"
        "START=not ours\r\n"
        "\r\n"
        "[ZenriDravel]\r\n"
        "START=Begin\r\n"
        "UNKNOWN=kept\r\n"
        "; a comment inside the section\r\n"
        "WAIT=Hold on\r\n"
        "[Last]\r\n"
        "x=1\r\n";
    folder.Write(kPack, original);
    form.LoadPack(folder.File(kPack));
    ASSERT_EQ(Row(1), QStringLiteral("Begin"));
    ASSERT_EQ(Row(16), QStringLiteral("Hold on"));

    Type(1, QStringLiteral("Go"));
    ASSERT_TRUE(form.SavePack());

    QByteArray expected = original;
    // START=Begin occurs once, so this changes one line and leaves START=not ours in the other
    // section.
    expected.replace("START=Begin", "START=Go");
    EXPECT_EQ(folder.Read(kPack), expected);
}

TEST_F(LanguagePackFormTest, AClearedRowKeepsTheValueTheFileHolds) {
    folder.Write(kPack, "[ZenriDravel]\r\nWAIT=Hold on\r\nPASS=Again\r\n");
    form.LoadPack(folder.File(kPack));
    // An emptied row is not written, so the file keeps Hold on. The edit of PASS beside it proves
    // that the save did write.
    Type(16, QString());
    Type(15, QStringLiteral("Once more"));
    ASSERT_TRUE(form.SavePack());
    EXPECT_EQ(folder.Value(kPack, u"WAIT"), QStringLiteral("Hold on"));
    EXPECT_EQ(folder.Value(kPack, u"PASS"), QStringLiteral("Once more"));
    EXPECT_EQ(folder.Value(kPack, u"START"), QStringLiteral("<missing>"))
        << "a row that was empty on opening adds no key";
}

TEST_F(LanguagePackFormTest, SaveAsWritesExactlyTheNameGivenAndMovesThePack) {
    Type(0, QStringLiteral("Title"));
    ASSERT_TRUE(form.SavePackAs(folder.File(QStringLiteral("english"))));
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("english"))));
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("english.ini"))));
    EXPECT_EQ(form.GetPackFileName(), QStringLiteral("english"));

    Type(0, QStringLiteral("Second"));
    ASSERT_TRUE(form.SavePack());
    EXPECT_EQ(folder.Value(QStringLiteral("english"), u"DRAVEL"), QStringLiteral("Second"));
    EXPECT_FALSE(QFile::exists(folder.File(kPack))) << "Save stays with the Save As file";
}

TEST_F(LanguagePackFormTest, TextsLongerThan259CharactersAreCut) {
    // The limit counts UTF-16 units, not bytes: this character takes three bytes in UTF-8, yet 259
    // of the 300 come back.
    const QString typed = QString(300, u'가');
    Type(10, typed);
    ASSERT_TRUE(form.SavePack());
    EXPECT_EQ(folder.Value(kPack, u"WIN"), typed.left(259));

    // Opening cuts in the same way: the file holds 300 letters and the row shows 259.
    folder.Write(QStringLiteral("long.ini"), "[ZenriDravel]\nLOSE=" + QByteArray(300, 'x') + "\n");
    form.LoadPack(folder.File(QStringLiteral("long.ini")));
    EXPECT_EQ(Row(11), QString(259, u'x'));
}

TEST_F(LanguagePackFormTest, TextsComeBackExactlyAsTyped) {
    // Outer blanks and matching quotes are what a profile reader in the Windows manner strips, so
    // these are the texts at risk on the way through the file.
    const char16_t* const cases[] = {
        u" leading blank",
        u"trailing blank ",
        u"\"wholly quoted\"",
        u"'single quotes'",
        u"\"# : #\" ",
        u"\"unbalanced",
        u"'",
        u"   ",
        u"당신이 이겼습니다 ",
        u"plain text",
    };
    // Each case replaces the one before it under PASS. If three blanks counted as an empty row,
    // the file would still hold the lone quote of the previous case and the check would fail.
    for (const char16_t* typed : cases) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        Type(15, QString::fromUtf16(typed));
        ASSERT_TRUE(form.SavePack());
        EXPECT_EQ(folder.Value(kPack, u"PASS"), QString::fromUtf16(typed))
            << "as the game reads it";
        form.LoadPack(form.GetPackPath());
        EXPECT_EQ(Row(15), QString::fromUtf16(typed)) << "as the editor reads it";
    }
}

TEST_F(LanguagePackFormTest, OpeningAMissingFileEmptiesTheRowsAndSaveCreatesIt) {
    // Typed so that there is something for the load to clear.
    Type(3, QStringLiteral("left over"));
    const QString missing = folder.File(QStringLiteral("new.ini"));
    form.LoadPack(missing);
    EXPECT_EQ(Row(3), QString());
    EXPECT_EQ(form.GetPackPath(), missing);

    Type(2, QStringLiteral("Stop"));
    ASSERT_TRUE(form.SavePack());
    EXPECT_EQ(folder.Value(QStringLiteral("new.ini"), u"CANCEL"), QStringLiteral("Stop"));
}

TEST_F(LanguagePackFormTest, NewEmptiesTheRowsAndReturnsToTheStartDirectory) {
    // PackFolder::Write makes no folders, so this one must exist first.
    QDir(folder.Path()).mkdir(QStringLiteral("sub"));
    folder.Write(QStringLiteral("sub/korean.ini"), "[ZenriDravel]\nSTART=s\n");
    form.LoadPack(folder.File(QStringLiteral("sub/korean.ini")));
    ASSERT_EQ(form.GetPackDirectory(), folder.File(QStringLiteral("sub/")));

    form.NewPack();
    EXPECT_EQ(Row(1), QString());
    EXPECT_EQ(form.GetPackPath(), folder.File(kPack));
}

TEST_F(LanguagePackFormTest, AFailedSaveSaysWhyAndAFailedSaveAsKeepsThePack) {
    Type(0, QStringLiteral("Title"));
    const QString gone = folder.File(QStringLiteral("gone/pack.ini"));
    QString reason;
    EXPECT_FALSE(form.SavePackAs(gone, &reason));
    EXPECT_EQ(reason, QStringLiteral("The folder does not exist."));
    // The path has not moved to the failed target, so the next SavePack goes to ZenriDravel.ini,
    // which is why the folder made below blocks it.
    EXPECT_EQ(form.GetPackPath(), folder.File(kPack));

    QDir(folder.Path()).mkdir(kPack);  // a folder where the file should be
    reason.clear();
    EXPECT_FALSE(form.SavePack(&reason));
    EXPECT_EQ(reason, QStringLiteral("A folder of that name is in the way."));
}

TEST_F(LanguagePackFormTest, KoreanInAWesternCodePagePackIsRefusedWithItsReason) {
    SystemFacts::OverrideDefaultLanguage(0x0409);  // English: legacy packs are Windows-1252
    // Byte E9 is é in Windows-1252. In UTF-8 it would open a three-byte sequence, which a carriage
    // return cannot continue.
    const QByteArray western = "[ZenriDravel]\r\nSTART=Caf\xe9\r\n";  // not UTF-8
    folder.Write(kPack, western);
    form.LoadPack(folder.File(kPack));
    ASSERT_EQ(Row(1), QStringLiteral(u"Café"));
    Type(1, QStringLiteral(u"시작"));
    QString reason;
    EXPECT_FALSE(form.SavePack(&reason));
    EXPECT_EQ(reason,
              QStringLiteral("The file's character set cannot hold some of the characters typed."));
    // The refusal leaves the file byte for byte as it was, so the old text is not lost.
    EXPECT_EQ(folder.Read(kPack), western);
    // The override is set by a static call, not on the form, so it has to be lifted here or it
    // would outlast the form.
    SystemFacts::OverrideDefaultLanguage(std::nullopt);
}

}  // namespace
