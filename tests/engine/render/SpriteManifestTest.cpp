/*
 * Checks when the sprite manifest is read and when it is forgotten. It is loaded from the resource
 * root on first use and then kept, so changing the root has no effect until
 * ProcessState::ResetAll. Two folders with different sprites show which manifest is in force.
 */
#include "engine/render/SpriteManifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Two resource folders, each with a manifest naming one sprite of its own.
class SpriteManifestTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        base = fs::temp_directory_path() / ("sprite_manifest_" + std::to_string(::getpid()));
        Write(base / "a", "only_in_a", 32);
        Write(base / "b", "only_in_b", 64);
        ProcessState::ResetAll();
    }
    void TearDown() override {
        Resources::SetRoot({});
        ProcessState::ResetAll();
        fs::remove_all(base);
    }
    static void Write(const fs::path& root, const std::string& sprite, int width) {
        fs::create_directories(root / "Sprites");
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be read right after. For folder a it describes only_in_a with file
        // only_in_a.png, width 32 and height 8, and makes it entry "1" of group "faction".
        std::ofstream(root / "Sprites" / "manifest.json")
            << R"({"sprites": {")" << sprite << R"(": {"file": ")" << sprite << R"(.png", "width": )" << width
            << R"(, "height": 8}}, "groups": {"faction": {"1": ")" << sprite << R"("}}})";
    }
    fs::path base;
};

TEST_F(SpriteManifestTest, TheOneResetMakesTheNextUseReadTheFolderThenInForce) {
    Resources::SetRoot(base / "a");
    ASSERT_TRUE(SpriteManifest::Find("only_in_a").has_value());
    SpriteInfo registered;
    registered.name = "made_at_run_time";
    SpriteManifest::Register(registered);
    ASSERT_TRUE(SpriteManifest::Find("made_at_run_time").has_value());

    // Without a reset the manifest read first stays in force.
    Resources::SetRoot(base / "b");
    EXPECT_TRUE(SpriteManifest::Find("only_in_a").has_value());
    EXPECT_FALSE(SpriteManifest::Find("only_in_b").has_value());

    // The reset drops the loaded manifest and the sprite registered at run time, but the root set
    // above stays in force, so the next Find reads folder b.
    ProcessState::ResetAll();
    const auto b = SpriteManifest::Find("only_in_b");
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->size.x, 64.f);
    EXPECT_EQ(b->file, base / "b" / "Sprites" / "only_in_b.png");
    EXPECT_FALSE(SpriteManifest::Find("only_in_a").has_value());
    EXPECT_FALSE(SpriteManifest::Find("made_at_run_time").has_value());
    EXPECT_EQ(SpriteManifest::GroupSprite("faction", "1"), "only_in_b");
    EXPECT_TRUE(SpriteManifest::WarnMissing("gone"));  // the warned set went with the reset too
    // WarnMissing returns true only for the first report of a name, which lets a caller log it
    // once.
    EXPECT_FALSE(SpriteManifest::WarnMissing("gone"));
}

}  // namespace
}  // namespace engine
