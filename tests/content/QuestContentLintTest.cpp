// The shipped campaign chains and theme list are clean, and each planted fault is reported.

#include "tests/content/QuestContentLint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/quest/QuestContent.h"
#include "engine/core/ProcessState.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/SpriteManifest.h"
#include "engine/resources/Resources.h"
#include "meta/theme/ThemeDisplayModel.h"
#include "meta/theme/ThemeDisplayUI.h"
#include "tests/engine/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The source tree's own resource folder, found through a path set by the build, so the tests do
// not depend on the working directory. They only read it; faults are planted in copies.
const std::string RES = std::string(IDLEHERO_SOURCE_DIR) + "/res";

// Puts the problems into one string, used both as the failure message and as the text that is
// searched for an expected problem.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(QuestContentLint, ShippedChainsAndThemesAreClean) {
    QuestContentLint lint(RES);
    lint.CheckCampaign();
    lint.CheckThemes();
    EXPECT_TRUE(lint.Problems().empty()) << Joined(lint.Problems());
    // Compares order as well as content: the lint lists types as they first appear, so moving a
    // snow theme ahead of the first grass theme in the list would fail here.
    EXPECT_EQ(lint.ThemeTypes(), (std::vector<std::string>{"GrassArena", "SnowArena"}));
}

// Each row makes one edit to a fresh copy of the shipped files and expects the lint to name it. As
// the shipped files give no problems, what is reported comes from the edit.
TEST(QuestContentLint, EachPlantedFaultIsReported) {
    struct Fault {
        const char* what;
        const char* file;
        // Text that must occur in the shipped file; only its first occurrence is replaced. The
        // newline in the CSV rows ties the match to the start of a row, so "\n41,2," cannot hit a
        // row starting with 141, and the comma in "\"id\": 1," keeps it from matching id 10.
        const char* from;
        const char* to;
        const char* expected;
    } faults[] = {
        {"repeated step", "CSV/Imports/Campaign_CompleteChapter.csv", "\n33,2,", "\n33,1,", "quest type 1"},
        {"gap in the steps", "CSV/Imports/Campaign_AcquireHeroes.csv", "\n41,2,", "\n41,7,", "quest type 2"},
        {"no theme 1", "Config/tme_actcfg.json", "\"id\": 1,", "\"id\": 10,", "theme 1 is missing"},
        {"repeated theme", "Config/tme_actcfg.json", "\"id\": 3,", "\"id\": 2,", "theme 2 is listed twice"},
        {"unknown type", "Config/tme_actcfg.json", "\"SnowArena\"", "\"Lava\"", "unknown type \"Lava\""},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Made anew for each fault so that edits do not pile up. Only CSV and Config are copied,
        // because the lint reads nothing else.
        engine::testing::TempFolder dir("quest-lint");
        fs::copy(fs::path(RES) / "CSV", fs::path(dir.Path()) / "CSV", fs::copy_options::recursive);
        fs::copy(fs::path(RES) / "Config", fs::path(dir.Path()) / "Config", fs::copy_options::recursive);
        const fs::path path = fs::path(dir.Path()) / fault.file;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        in.close();
        std::string body = text.str();
        const std::size_t at = body.find(fault.from);
        // Fails when the shipped data has changed so far that the fault can no longer be planted;
        // replace() at npos would throw instead. The row then needs a new `from` text.
        ASSERT_NE(at, std::string::npos);
        body.replace(at, std::string(fault.from).size(), fault.to);
        // The temporary stream closes at the end of this statement, so the edited text is on disk
        // before the lint opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << body;
        QuestContentLint lint(dir.Path());
        lint.CheckCampaign();
        lint.CheckThemes();
        // Looks for the expected words anywhere in the report, so further problems caused by the
        // same edit do not matter.
        EXPECT_NE(Joined(lint.Problems()).find(fault.expected), std::string::npos) << Joined(lint.Problems());
    }
}

}  // namespace

namespace {

// Every theme type the shipped list names has its scenery template and its picture.
TEST(QuestContentLint, EveryShippedThemeTypeHasItsSceneryAndPicture) {
    // This test works on process-wide registries, so it resets them here and again at the end,
    // apart from the lint tests above, which need only files.
    engine::ProcessState::ResetAll();
    engine::Resources::SetRoot(RES);
    engine::SpriteManifest::Reload();
    QuestContent::Register();
    QuestContentLint lint(RES);
    lint.CheckThemes();
    // With no types the loop below would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(lint.ThemeTypes().empty());
    for (const std::string& type : lint.ThemeTypes()) {
        SCOPED_TRACE(type);
        // The type string from the JSON is itself the last part of both resource names, so a new
        // type needs a template and a sprite named exactly like it, each under its own folder
        // prefix.
        EXPECT_TRUE(engine::TemplateRegistry::Has(std::string(ThemeDisplayModel::FOLDER) + type));
        EXPECT_TRUE(engine::SpriteManifest::Find(std::string(ThemeDisplayUI::FOLDER) + type).has_value());
    }
    engine::ProcessState::ResetAll();
}

}  // namespace
