// Every text key the game looks up, in code or on a template, has a text in all fourteen languages.
#include "tests/content/TextKeyLint.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/GameServices.h"
#include "tests/content/ContentLint.h"
#include "tests/content/SourceTree.h"
#include "tests/engine/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = IDLEHERO_SOURCE_DIR;

class TextKeyLintTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A failed ASSERT here keeps the test body from running, so no keys are collected from a
        // game that did not boot.
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}, &error)) << error;
    }
    void TearDown() override { GameServices::Shutdown(); }

    static std::map<std::string, std::string> Collected() {
        // Templates go in first and emplace keeps what is there, so a key used by both a template
        // and the code is reported with the template's path.
        std::map<std::string, std::string> keys = textkeys::FromTemplates();
        for (auto& [key, where] : textkeys::FromSources(kRoot, sourcetree::ReadLayers(kRoot / "tools/layers.txt"))) {
            keys.emplace(key, where);
        }
        return keys;
    }

    // As a member, the folder exists before SetUp boots on its path and is removed only after
    // TearDown has shut the services down.
    engine::testing::TempFolder folder{"textkeys"};
};

TEST_F(TextKeyLintTest, EveryKeyUsedByCodeOrTemplatesHasATextInEveryLanguage) {
    const std::map<std::string, std::string> keys = Collected();
    // The collection finds what it should: a template's title and a call in the code.
    EXPECT_EQ(keys.count("bag_title"), 1u);
    EXPECT_EQ(keys.count("common_ok"), 1u);
    // An ASSERT, because at() on the next line throws when the key is absent.
    ASSERT_EQ(keys.count("unknown_error"), 1u);
    // The place must be a source line, not a template path, which shows that the source scan fed
    // the map too.
    EXPECT_NE(keys.at("unknown_error").find("ui/dialog/TipsDialog.cpp:"), std::string::npos);
    ContentLint lint((kRoot / "res").string());
    lint.RequireTextKeys(keys);
    lint.CheckLanguages();
    EXPECT_EQ(lint.Report(), "");
}

TEST_F(TextKeyLintTest, AKeyMissingFromALanguageIsReportedWithItsUse) {
    engine::testing::TempFolder copy{"textkeys-res"};
    // Without the recursive option, fs::copy takes the files directly inside Languages and does
    // not descend into subfolders. The lint is then pointed at the copy's root, so the path in its
    // report still begins with Languages/.
    fs::copy(kRoot / "res/Languages", fs::path(copy.Path()) / "Languages");
    ContentLint lint(copy.Path());
    std::map<std::string, std::string> keys = Collected();
    // The real keys stay in, so the planted one is checked among them and not alone.
    keys.emplace("no_such_key", "ui/Planted.cpp:3");
    lint.RequireTextKeys(keys);
    lint.CheckLanguages();
    // Searched for as a substring, so other lines in the report do not disturb the check.
    EXPECT_NE(lint.Report().find("Languages/ar.json: no text for 'no_such_key' (used by ui/Planted.cpp:3)"),
              std::string::npos)
        << lint.Report();
}

TEST(TextKeyScanTest, CallsWithLiteralKeysAreFoundAndCommentsSkipped) {
    const std::string text =
        "auto a = LocalizedText::Text(\"first\");\n"
        "  // LocalizedText::Text(\"commented\")\n"
        "auto b = LocalizedText::Format( \"second\", {n});\n"
        "auto c = LanguageManager::Instance().Get(\"third\") + LocalizedText::Text(variable);\n";
    const auto keys = textkeys::FromText(text, "x.cpp");
    EXPECT_EQ(keys, (std::map<std::string, std::string>{{"first", "x.cpp:1"}, {"second", "x.cpp:3"}, {"third", "x.cpp:4"}}));
}

}  // namespace
