/*
 * Checks how resource paths turn into files: which paths are accepted, which extensions are tried,
 * and which folder is the root. The fixture builds a private root inside a temporary folder and
 * leaves room beside it for files that must stay out of reach. Both the root override and the
 * environment variable affect lookups, so the fixture controls both and puts the variable back
 * afterwards. Absent assets give an empty optional silently, while refused ones also leave a log
 * line.
 */
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A resource root in a fresh /tmp folder, with the root override and IDLEHERO_RES restored after.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.Path().empty());
        base = dir.FsPath();
        root = base / "res";
        fs::create_directories(root);
        const char* env = std::getenv("IDLEHERO_RES");
        // The value is copied because the pointer from getenv may stop being valid once the
        // environment is changed below.
        if (env) savedEnv = env;
        // Kept apart from the text so that TearDown can tell a variable set to nothing from one
        // that was not set.
        hadEnv = env != nullptr;
        ::unsetenv("IDLEHERO_RES");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::SetRoot({});
        if (hadEnv) ::setenv("IDLEHERO_RES", savedEnv.c_str(), 1);
        else ::unsetenv("IDLEHERO_RES");
    }
    // Writes under the root unless another folder is given, creating parent folders as needed.
    // Binary mode keeps the bytes exactly as passed.
    void Write(const fs::path& relative, const std::string& content, const fs::path& under = {}) {
        fs::path file = (under.empty() ? root : under) / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    engine::testing::TempFolder dir{"res"};  // removed after TearDown
    fs::path base, root;
    std::string savedEnv;
    bool hadEnv = false;
};

TEST(ResourcePaths, OnlyPlainRelativePathsAreAccepted) {
    struct Row {
        // A std::string and not a char pointer, because two rows contain a zero byte. With its
        // length of 12 given, "Config\0/../x" keeps the part after the zero; as a C string it
        // would shrink to "Config" and look valid.
        std::string path;
        bool valid;
    };
    const Row rows[] = {
        {"Config/ChapterConfig", true},
        {"a", true},
        {"Levels/CSV/1-1", true},
        {"Languages/zh-Hans", true},
        {"a..b/c.d", true},  // dots inside a name are fine
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../secret", false},
        {"Config/../../secret", false},
        {"Config/..", false},
        {"Config\\ChapterConfig", false},
        {"..\\secret", false},
        {"Config//ChapterConfig", false},
        {"Config/", false},
        {std::string("Config\0/../x", 12), false},
        {std::string("Config/Chapter\0Config", 21), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("path \"" + row.path + "\"");
        EXPECT_EQ(Resources::IsValidPath(row.path), row.valid);
    }
}

TEST_F(ResourcesTest, TextAssetsLoadByPathWithoutExtensionInExtensionOrder) {
    Write("Config/ChapterConfig.json", "{\"a\":1}");
    Write("Config/ChapterConfig.csv", "csv loses to json");
    Write("CSV/Imports/Hero.csv", "Id,Name\n1,Ana\n");
    Write("Notes/readme.txt", "text");
    // The explicit length of 4 keeps the zero byte; without it the string would end after the
    // first byte. The load below must return all four bytes unchanged.
    std::string bytes("\x01\x00\xff\n", 4);
    Write("Blob/data.bytes", bytes);

    struct Row {
        const char* path;
        std::string content;
    };
    const Row rows[] = {
        {"Config/ChapterConfig", "{\"a\":1}"},
        {"CSV/Imports/Hero", "Id,Name\n1,Ana\n"},
        {"Notes/readme", "text"},
        {"Blob/data", bytes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        std::optional<std::string> text = Resources::LoadText(row.path);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, row.content);
        EXPECT_TRUE(Resources::Exists(row.path));
    }
    // The extension is not part of the name.
    EXPECT_FALSE(Resources::LoadText("Config/ChapterConfig.json").has_value());
}

TEST_F(ResourcesTest, MissingResourcesAreAbsentWithoutAnyMessage) {
    fs::create_directories(root / "Folder.json");  // a folder is not an asset
    Write("Other/thing.png", "not a text asset");
    LogCapture capture;
    EXPECT_FALSE(Resources::LoadText("Nope/Nothing").has_value());
    EXPECT_FALSE(Resources::LoadText("Folder").has_value());
    EXPECT_FALSE(Resources::Exists("Other/thing"));
    // Absence is an ordinary answer, so probing for an optional asset leaves the log untouched.
    EXPECT_TRUE(capture.Lines().empty());

    Write("Empty/file.txt", "");
    std::optional<std::string> empty = Resources::LoadText("Empty/file");
    // An empty file is present with empty text, which differs from the empty optional of a missing
    // one. Callers must test has_value, not the length.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST_F(ResourcesTest, ATextAssetLargerThanTheCapIsRefusedByName) {
    {
        std::ofstream out(root / "Big.bytes", std::ios::binary);
        // Writing one byte at offset MAX_TEXT_BYTES makes the file MAX_TEXT_BYTES + 1 long without
        // filling the space before it. The enclosing block closes the stream before the load.
        out.seekp(static_cast<std::streamoff>(Resources::MAX_TEXT_BYTES));  // one byte over, sparse
        out.put('x');
    }
    LogCapture capture;
    EXPECT_FALSE(Resources::LoadText("Big").has_value());
    EXPECT_TRUE(capture.Contains("resource \"Big\" refused", LogLevel::Error));
    EXPECT_TRUE(Resources::Exists("Big")) << "there, but not read";
}

TEST_F(ResourcesTest, RefusedPathsNeverReachFilesOutsideTheRoot) {
    Write("secret.txt", "outside", base);
    // Proves the target is really there, so the failures below come from the refusal and not from
    // a missing file.
    ASSERT_TRUE(fs::exists(base / "secret.txt"));
    LogCapture capture;
    // Four ways out of the root: a parent step, an absolute path, a climb hidden behind a
    // subfolder ("x/../../secret" reduces to "../secret"), and a backslash.
    const std::string attempts[] = {"../secret", (base / "secret").string(), "x/../../secret", "..\\secret"};
    for (const std::string& path : attempts) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_FALSE(Resources::Exists(path));
    }
    EXPECT_TRUE(capture.Contains("refused", LogLevel::Warning));
}

TEST_F(ResourcesTest, RootComesFromSetRootThenTheEnvironmentThenTheSourceTree) {
    // The same resource path gets different text in the two roots, so the loaded text tells which
    // root was used.
    Write("Config/Where.txt", "set root");
    fs::path envRoot = base / "env";
    Write("Config/Where.txt", "environment", envRoot);

    EXPECT_EQ(Resources::LoadText("Config/Where").value_or(""), "set root");

    ::setenv("IDLEHERO_RES", envRoot.c_str(), 1);
    EXPECT_EQ(Resources::Root(), root);  // the override still wins
    // An empty path removes the override, and the environment variable set earlier takes effect
    // without any reload.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), envRoot);
    EXPECT_EQ(Resources::LoadText("Config/Where").value_or(""), "environment");

    ::setenv("IDLEHERO_RES", "", 1);  // empty counts as unset
    // With neither override nor variable, the root is the res folder of the source tree. Both
    // sides are normalised so that spelling differences such as extra separators do not matter.
    EXPECT_EQ(Resources::Root().lexically_normal(), (fs::path(IDLEHERO_SOURCE_DIR) / "res").lexically_normal());
    ::unsetenv("IDLEHERO_RES");
    EXPECT_EQ(Resources::DefaultRoot().lexically_normal(), (fs::path(IDLEHERO_SOURCE_DIR) / "res").lexically_normal());
}

}  // namespace
