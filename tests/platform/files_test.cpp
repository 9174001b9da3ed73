/*
 * Checks file operations and INI files on a real file system, above all that a failure leaves the
 * earlier contents alone. A file size limit stands for a full disk, and directories, links and
 * pipes take the place of ordinary files. The INI tests write through one object and mostly read
 * back through another, or compare the bytes on disk.
 */
#include "platform/files.h"
#include "platform/ini_file.h"
#include "support/file_size_limit.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>

namespace talvo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Files, AReplacedFileIsPrivateAndSurvivesAFullDisk) {
    ASSERT_TRUE(ReplaceFile("list", "old"));
    EXPECT_EQ(fs::status("list").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // "old" fits into 5 bytes and the new text does not. The old contents must stay, and the
    // directory listing shows that no half-written helper file is left behind.
    const TFileSizeLimit fullDisk(5);
    EXPECT_THAT(ReplaceFile("list", "much too long").Error, StartsWith("Unable to write to list"));
    EXPECT_EQ(ReadFile("list").Bytes, "old");
    EXPECT_THAT(ListFiles("."), ElementsAre("list"));
}

TEST(Files, CopyAndMoveGoIntoADirectory) {
    fs::create_directory("box");
    const std::string bytes(8192, 'x');
    ASSERT_TRUE(ReplaceFile("a", bytes));
    EXPECT_TRUE(CopyFileTo("a", "b"));
    // A trailing slash and the name of an existing directory both mean "into it", under the file's
    // own name.
    EXPECT_TRUE(CopyFileTo("a", "box/"));
    EXPECT_TRUE(MoveFileTo("b", "box"));
    EXPECT_EQ(ReadFile("box/a").Bytes, bytes);
    EXPECT_EQ(ReadFile("box/b").Bytes, bytes);
    // A size of -1 means that there is no such file, here because it was moved away.
    EXPECT_EQ(FileSizeOf("b"), -1);
    EXPECT_EQ(CopyFileTo("b", "c").Error, "Cannot open file b");
}

TEST(Files, AFailedCopyOrOneOntoItselfLosesNothing) {
    ASSERT_TRUE(ReplaceFile("a", "precious"));
    ASSERT_TRUE(ReplaceFile("b", "old"));
    fs::create_symlink("a", "link");
    // The first three destinations all lead back to "a": by name, through its directory, and
    // through a link. The last names a directory that does not exist.
    for (const auto* destination : {"a", ".", "link", "missing/"}) {
        EXPECT_FALSE(CopyFileTo("a", destination)) << destination;
        EXPECT_FALSE(MoveFileTo("a", destination)) << destination;
    }
    // The 8 bytes of "precious" exceed the limit, so the copy fails midway and "b" must still hold
    // its old text.
    const TFileSizeLimit fullDisk(5);
    EXPECT_EQ(CopyFileTo("a", "b").Error, "Cannot create file b");
    EXPECT_EQ(ReadFile("a").Bytes, "precious");
    EXPECT_EQ(ReadFile("b").Bytes, "old");
}

TEST(Files, ANamedPipeIsNotWaitedFor) {
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    EXPECT_TRUE(ReadFile("pipe").Unreadable());
}

TEST(IniFile, KeepsWhatItDoesNotKnowAndWhatOthersWrote) {
    // Names match regardless of case, blanks around key and value are dropped, and "0x10" reads as
    // 16. A value that is no number, such as "old", gives the caller's default.
    ASSERT_TRUE(ReplaceFile("x.ini", "; mine\n[One]\nodd line\n Key = old \n\n[Two]\nn=0x10\n"));
    TIniFile first("x.ini");
    TIniFile second("x.ini");
    EXPECT_EQ(first.ReadString("ONE", "key"), "old");
    EXPECT_EQ(first.ReadInteger("Two", "n", 0), 16);
    EXPECT_EQ(first.ReadInteger("One", "Key", 7), 7);

    // Both objects loaded the file before either changed it. Saving must apply just the object's
    // own changes to what is on disk now, or the second save would undo the first.
    first.WriteString("one", "Key", "a,\"b\"\\");
    second.WriteBool("One", "new", true);
    ASSERT_TRUE(first.Save());
    ASSERT_TRUE(second.Save());
    EXPECT_THAT(SplitLines(ReadFile("x.ini").Bytes),
                ElementsAre("; mine", "[One]", "odd line", "Key=a,\"b\"\\", "new=1", "", "[Two]", "n=0x10"));
}

TEST(IniFile, ListsComeBackWhole) {
    const std::string longItem(1000, 'x');
    TIniFile file("x.ini");
    file.WriteString("List", "stale", "1");
    // Writing a list replaces the whole section, which removes "stale". Empty items are left out,
    // and a line break becomes a space because an entry has to fit on one line.
    file.WriteIniList("List", "it", {" padded ", "", "\"quoted\"", longItem, "two\n[lines]"});
    ASSERT_TRUE(file.Save());

    const TIniFile read("x.ini");
    EXPECT_THAT(read.ReadIniList("List", "it"),
                ElementsAre(" padded ", "\"quoted\"", longItem, "two [lines]"));
    EXPECT_EQ(read.ReadString("List", "stale"), "");

    // The stored count is far too large and item 2 is absent. Reading must not depend on that
    // count, and it returns the items by number, not by their order in the file.
    ASSERT_TRUE(ReplaceFile("y.ini", "[L]\nit3=c\nit1=a\nitCount=2000000000\n"));
    EXPECT_THAT(TIniFile("y.ini").ReadIniList("L", "it"), ElementsAre("a", "c"));
}

TEST(IniFile, IsNotSavedOverContentsThatItNeverSaw) {
    fs::create_directory("x.ini");
    TIniFile file("x.ini");
    EXPECT_FALSE(file.LoadStatus());

    fs::remove("x.ini");
    ASSERT_TRUE(ReplaceFile("x.ini", "[L]\nit1=a\nitCount=1\n"));
    // The object failed to load, so it cannot know of the entries now on disk. Saving an empty
    // list would wipe them out, and so Save refuses.
    file.WriteIniList("L", "it", {});
    EXPECT_FALSE(file.Save());
    EXPECT_THAT(TIniFile("x.ini").ReadIniList("L", "it"), ElementsAre("a"));
}

} // namespace
} // namespace talvo
