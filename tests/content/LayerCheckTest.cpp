// The layers of the code: no file includes one of a later layer (tools/layers.txt), and inside the
// engine no module includes one it does not link. Each check is also run on a copy of one file with a
// climbing include planted, to see it fail.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content/SourceTree.h"
#include "tests/engine/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = IDLEHERO_SOURCE_DIR;

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// Copies `relative` from the tree into `root` and appends `line` to the copy; returns the copy's
// number of lines.
int PlantCopy(const fs::path& root, const std::string& relative, const std::string& line) {
    fs::create_directories((root / relative).parent_path());
    fs::copy_file(kRoot / relative, root / relative, fs::copy_options::overwrite_existing);
    std::ifstream in(root / relative);
    int lines = 0;
    for (std::string text; std::getline(in, text);) ++lines;
    std::ofstream(root / relative, std::ios::app) << line << "\n";
    return lines + 1;
}

TEST(LayerCheckTest, TheTableHoldsTheLayersInOrder) {
    EXPECT_EQ(sourcetree::ReadLayers(kRoot / "tools/layers.txt"),
              (std::vector<std::string>{"engine", "foundation", "data", "ui", "battle", "skills", "platform", "meta",
                                        "content", "app"}));
}

TEST(LayerCheckTest, NoIncludeClimbsALayer) {
    const std::vector<std::string> layers = sourcetree::ReadLayers(kRoot / "tools/layers.txt");
    ASSERT_FALSE(layers.empty());
    ASSERT_GT(sourcetree::Sources(kRoot, layers).size(), 300u) << "the scan found the tree";
    EXPECT_EQ(Joined(sourcetree::ClimbingIncludes(kRoot, layers)), "");
}

TEST(LayerCheckTest, EachLibraryLinksOnlyLowerLayers) {
    const std::vector<std::string> layers = sourcetree::ReadLayers(kRoot / "tools/layers.txt");
    EXPECT_EQ(Joined(sourcetree::ClimbingLinks(kRoot / "CMakeLists.txt", layers)), "");
    // The same check on a copy of the build file where the data layer links the battle layer.
    engine::testing::TempFolder copy("links");
    const fs::path planted = fs::path(copy.Path()) / "CMakeLists.txt";
    fs::copy_file(kRoot / "CMakeLists.txt", planted);
    std::ofstream(planted, std::ios::app) << "idlehero_library(data DEPS foundation battle PkgConfig::SQLCIPHER)\n";
    EXPECT_EQ(Joined(sourcetree::ClimbingLinks(planted, layers)), "data links battle\n");
}

TEST(LayerCheckTest, NoEngineModuleIncludesOneItDoesNotLink) {
    EXPECT_EQ(Joined(sourcetree::EngineModuleViolations(kRoot, kRoot / "CMakeLists.txt")), "");
}

TEST(LayerCheckTest, APlantedClimbingIncludeIsFound) {
    const std::vector<std::string> layers = sourcetree::ReadLayers(kRoot / "tools/layers.txt");
    struct Case {
        const char* file;
        const char* include;
        const char* expected;  // "" : none
    };
    const std::vector<Case> cases = {
        {"battle/unit/BattleProgress.h", "#include \"content/GameServices.h\"",
         ": battle includes content/GameServices.h (content)"},
        {"engine/core/Ref.h", "#include \"foundation/Reg.h\"", ": engine includes foundation/Reg.h (foundation)"},
        {"data/DatabaseHelper.h", "  #  include \"meta/Anything.h\"", ": data includes meta/Anything.h (meta)"},
        // Downward and sideways includes, and library includes, are fine.
        {"content/GameServices.h", "#include \"battle/unit/HeroBase.h\"", ""},
        {"battle/unit/BattleProgress.h", "#include <content/GameServices.h>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(" + ") + c.include);
        engine::testing::TempFolder copy("layers");
        const int line = PlantCopy(copy.Path(), c.file, c.include);
        const std::vector<std::string> found = sourcetree::ClimbingIncludes(copy.Path(), layers);
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(Joined(found), "");
        } else {
            EXPECT_EQ(Joined(found), std::string(c.file) + ":" + std::to_string(line) + c.expected + "\n");
        }
    }
}

TEST(LayerCheckTest, APlantedEngineIncludeOfAModuleNotLinkedIsFound) {
    engine::testing::TempFolder copy("modules");
    fs::copy_file(kRoot / "CMakeLists.txt", fs::path(copy.Path()) / "CMakeLists.txt");
    // render does not link ui (ui sits on render); ui links render, so the other way is fine.
    const int line = PlantCopy(copy.Path(), "engine/render/Camera.h", "#include \"engine/ui/Canvas.h\"");
    PlantCopy(copy.Path(), "engine/ui/Canvas.h", "#include \"engine/render/Camera.h\"");
    EXPECT_EQ(Joined(sourcetree::EngineModuleViolations(copy.Path(), fs::path(copy.Path()) / "CMakeLists.txt")),
              "engine/render/Camera.h:" + std::to_string(line) +
                  ": engine/render includes engine/ui/Canvas.h (engine/ui, not linked)\n");
}

}  // namespace
