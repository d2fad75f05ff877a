/*
 * Exercises the file helpers on real files in a temporary folder. The write tests show that
 * content is replaced as a whole by way of a neighbouring ".tmp" file, and that a failure there
 * leaves the old content alone. The read tests separate a missing file, a readable one and one
 * above the size limit through the exists, ok and error fields.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/engine/TempFolder.h"

namespace engine {
namespace {

TEST(AtomicFileTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
    testing::TempFolder dir;
    const std::string path = dir.File("data.bin");
    ASSERT_TRUE(AtomicFile::Write(path, "first version, longer than the second"));
    // The explicit length of 13 keeps the embedded zero byte and what follows it (6 + 1 + 6); a
    // plain literal would end at "second". Being shorter than the first text, it would also reveal
    // leftover bytes.
    ASSERT_TRUE(AtomicFile::Write(path, std::string("second\0binary", 13), 0600));
    FileReadResult read = AtomicFile::Read(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, std::string("second\0binary", 13));
    EXPECT_FALSE(AtomicFile::Exists(path + ".tmp"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask strips the file type bits; the mode given with the second write has to win over
    // that of the existing file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AtomicFileTest, MissingFileIsNotAnErrorButAFailedWriteKeepsTheOldContent) {
    testing::TempFolder dir;
    FileReadResult missing = AtomicFile::Read(dir.File("nothing"));
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.ok);
    // With no error text, a caller can tell "not there yet" from "there but unreadable".
    EXPECT_TRUE(missing.error.empty());

    const std::string path = dir.File("keep");
    ASSERT_TRUE(AtomicFile::Write(path, "old"));
    // A folder where the temporary file must go makes the write fail before anything is replaced.
    ASSERT_TRUE(AtomicFile::MakeFolders(path + ".tmp"));
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(path, "new", 0644, &error));
    EXPECT_NE(error.find("keep.tmp"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::Read(path).bytes, "old");
}

TEST(AtomicFileTest, RemoveAndMakeFolders) {
    testing::TempFolder dir;
    const std::string nested = dir.File("a/b/c");
    ASSERT_TRUE(AtomicFile::MakeFolders(nested));
    const std::string path = nested + "/f";
    ASSERT_TRUE(AtomicFile::Write(path, "x"));
    EXPECT_TRUE(AtomicFile::Remove(path));
    EXPECT_FALSE(AtomicFile::Exists(path));
    EXPECT_TRUE(AtomicFile::Remove(path));  // already gone
    // Nothing was created at this path: the answer comes from the text alone, and a bare name
    // yields the current folder.
    EXPECT_EQ(AtomicFile::FolderOf("/x/y/z"), "/x/y");
    EXPECT_EQ(AtomicFile::FolderOf("name"), ".");
}

}  // namespace
TEST(AtomicFileTest, ReadsAreCappedAndALargerFileIsRefusedByName) {
    testing::TempFolder dir;
    const std::string path = dir.File("big");
    ASSERT_TRUE(AtomicFile::Write(path, std::string(100, 'a')));
    // The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99, where no partial
    // content is handed out.
    FileReadResult exact = AtomicFile::Read(path, 100);
    EXPECT_TRUE(exact.ok);
    EXPECT_EQ(exact.bytes.size(), 100u);
    FileReadResult over = AtomicFile::Read(path, 99);
    EXPECT_TRUE(over.exists);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.bytes.empty());
    EXPECT_NE(over.error.find(path), std::string::npos) << over.error;
    EXPECT_NE(over.error.find("100 bytes"), std::string::npos) << over.error;
}

}  // namespace engine
