// The shipped content under res/ against the rules the game relies on, and the lint itself against copies
// of it with one fault planted.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/content/ContentLint.h"

namespace fs = std::filesystem;

namespace {

// Runs ContentLint on the res/ folder of the source tree and on temporary copies of it. A
// parameterized suite calls one check at a time on the real folder and expects no problems, while
// a size test reads rows through Load. The ContentCopy fixture puts a private copy into root_,
// which the functions made by Replace, Append and DropTextKey edit. A lint loads a table on first
// use, so an edit has to be on disk before the checks run. The report is then searched for the
// expected piece of text.
const std::string RES = std::string(IDLEHERO_SOURCE_DIR) + "/res";

// Binary mode keeps line ends as they are, so a file rewritten through WriteAll differs from its
// source by the planted edit alone. A file that cannot be opened gives an empty string, which
// Replace then reports as text not found.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// [SECTION] the shipped content

struct CheckCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold letters,
    // digits or underscores.
    const char* name;
    void (ContentLint::*check)();
};

class ShippedContent : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ShippedContent, HasNoProblems) {
    // Each parameter gets a new lint, because problems pile up in the object and a failure of one
    // check would otherwise show under the next.
    ContentLint lint(RES);
    (lint.*GetParam().check)();
    EXPECT_TRUE(lint.Problems().empty()) << lint.Report();
}

INSTANTIATE_TEST_SUITE_P(DataLint, ShippedContent,
                         ::testing::Values(CheckCase{"Tables", &ContentLint::CheckTables},
                                           CheckCase{"References", &ContentLint::CheckReferences},
                                           CheckCase{"FixedIds", &ContentLint::CheckFixedIds},
                                           CheckCase{"Chapters", &ContentLint::CheckChapters},
                                           CheckCase{"Levels", &ContentLint::CheckLevels},
                                           CheckCase{"Languages", &ContentLint::CheckLanguages},
                                           CheckCase{"Curves", &ContentLint::CheckCurves}),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The table shapes the rules name, read straight from the files (not through the lint), so a lint that
// reads nothing cannot pass for one that finds nothing.
TEST(DataLint, ShippedTablesHaveTheExpectedSize) {
    ContentLint lint(RES);
    struct Row {
        const char* file;
        // A lower bound, so content may gain rows without a change here, while a table that loads
        // empty or cut short fails.
        std::size_t atLeast;
    };
    const Row rows[] = {{"CSV/Imports/Hero.csv", 34},         {"CSV/Imports/Skill.csv", 67},
                        {"CSV/Imports/StoreItem.csv", 103},   {"CSV/Imports/EquipmentEnhance.csv", 11},
                        {"CSV/Imports/UpgradeHeroCost.csv", 120}, {"CSV/Imports/LevelRewards.csv", 280},
                        {"CSV/Imports/ChapterRewards.csv", 9}, {"CSV/Imports/OfflineRewards.csv", 9},
                        {"CSV/Imports/Campaign_CompleteStage.csv", 1}, {"CSV/HeroRoster.csv", 34}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const ContentLint::Table* t = lint.Load(row.file);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->rows.size(), row.atLeast);
    }
    const ContentLint::Table* skill = lint.Load("CSV/Imports/Skill.csv");
    ASSERT_NE(skill, nullptr);
    // Cell counts rows from 0: index 60 is row 61, the same row the "group skill row moved" fault
    // edits. Index 66 is row 67, the last one the lower bound above guarantees.
    EXPECT_EQ(skill->Cell(60, "HeroId"), "11");
    EXPECT_EQ(skill->Cell(66, "HeroId"), "12");
    std::size_t levels = 0;
    // The comparison adds 1 for a .csv file and 0 for anything else. The count below is exact, so
    // a surplus level file fails as well as a lost one.
    for (const auto& entry : fs::directory_iterator(RES + "/Levels/CSV")) levels += entry.path().extension() == ".csv";
    EXPECT_EQ(levels, 280u);
    std::size_t languages = 0;
    for (const auto& entry : fs::directory_iterator(RES + "/Languages")) languages += entry.path().extension() == ".json";
    EXPECT_EQ(languages, 14u);
}

// [SECTION] planted faults

class ContentCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/idlehero-content-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root_ = made;
        for (const char* dir : {"CSV", "Config", "Levels", "Languages"}) {
            // Copying is recursive and creates the target folder. The four folders are the ones
            // the lint's constructor comment asks of its root.
            fs::copy(fs::path(RES) / dir, root_ / dir, fs::copy_options::recursive);
        }
    }
    void TearDown() override {
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root_;
};

// Replaces the first occurrence of `from` (which must be there) by `to`.
std::function<void(const fs::path&)> Replace(std::string file, std::string from, std::string to) {
    // Captures by value, since the strings passed to Replace are gone when the fault is planted.
    // The ASSERT inside leaves just this lambda: the failure is recorded, and the caller goes on
    // to run the lint.
    return [=](const fs::path& root) {
        std::string text = ReadAll(root / file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        text.replace(at, from.size(), to);
        WriteAll(root / file, text);
    };
}

std::function<void(const fs::path&)> Append(std::string file, std::string tail) {
    // The old text is read completely before WriteAll is entered and truncates the same file.
    return [=](const fs::path& root) { WriteAll(root / file, ReadAll(root / file) + tail); };
}

std::function<void(const fs::path&)> DropTextKey(std::string file, std::string key) {
    return [=](const fs::path& root) {
        // The file is parsed and written out again, so its layout may change along with the
        // dropped key. Text that is not JSON makes parse throw.
        nlohmann::json doc = nlohmann::json::parse(ReadAll(root / file));
        ASSERT_TRUE(doc.contains(key));
        doc.erase(key);
        WriteAll(root / file, doc.dump(2));
    };
}

struct Fault {
    const char* what;
    std::function<void(const fs::path&)> plant;
    const char* expected;  // a piece of the problem the lint must report
};

TEST_F(ContentCopy, EachPlantedFaultIsReported) {
    // A pattern starting with a line break ties the match to the start of a line: "\n5,5,1,45,"
    // cannot match inside a row numbered 15. Most entries change one cell, as "\n9,2," to
    // "\n9,99," gives skill 9 the hero 99. The upgrade cost entry instead puts a cheap row 50 in
    // place and pushes the rest of the old row onto a line starting with #. The third member must
    // be a piece of the lint's wording, so rewording a problem means editing it here too.
    const std::vector<Fault> faults = {
        {"skill of a missing hero", Replace("CSV/Imports/Skill.csv", "\n9,2,", "\n9,99,"), "HeroId 99 is not a hero"},
        {"group skill row moved", Replace("CSV/Imports/Skill.csv", "\n61,11,", "\n61,10,"), "row 61 must be skill 1 of hero 11"},
        {"hero key out of step", Replace("CSV/Imports/Hero.csv", "\n3,", "\n4,"), "Id 4 but the database numbers this row 3"},
        {"hero leads a missing soldier", Replace("CSV/Imports/Hero.csv", ",1,1,101,", ",1,1,999,"), "SoldierId 999 is not a soldier"},
        {"campaign ids restart per file", Replace("CSV/Imports/Campaign_CompleteChapter.csv", "\n32,1,", "\n1,1,"),
         "Id 1 but the database numbers this row 32"},
        {"reward of a missing item", Replace("CSV/Imports/ChapterRewards.csv", "\"7,6,101,102\"", "\"777,6,101,102\""),
         "ItemId 777 is not an item"},
        {"reward amounts short", Replace("CSV/Imports/ChapterRewards.csv", "\"5,1,1,1\"", "\"5,1,1\""),
         "ItemQuantity has fewer entries than ItemId"},
        {"level file with a line break at the end", Append("Levels/CSV/280.csv", "\n"), "4 lines"},
        {"level cell without a level", Replace("Levels/CSV/50.csv", "32-22", "32-x"), "cell '32-x' is not <heroId>-<level>"},
        {"level cell of a missing hero", Replace("Levels/CSV/50.csv", "32-22", "77-22"), "hero 77 is not a hero"},
        {"level row of four cells", Replace("Levels/CSV/2.csv", "25-1", "25-1,25-1"), "4 cells"},
        {"chapter files disagree", Replace("Levels/level_config.json", "\"Count\": 20", "\"Count\": 21"),
         "list different chapters"},
        {"language without a key", DropTextKey("Languages/fr.json", "time_hour"), "fr.json: no text for 'time_hour'"},
        {"language file not JSON", Append("Languages/de.json", "{"), "Languages/de.json:"},
        {"translation loses its placeholder", Replace("Languages/es.json", ": {0}", ":"), "does not carry {0}"},
        {"upgrade cost falls", Replace("CSV/Imports/UpgradeHeroCost.csv", "\n50,", "\n50,1,1\n#"),
         "level 50 costs fewer coins than level 49"},
        {"no cost row for the top level", Replace("CSV/Imports/UpgradeHeroCost.csv", "\n120,", "\n#120,"),
         "no cost for level 120"},
        {"enhancement points fall", Replace("CSV/Imports/EquipmentEnhance.csv", "\n5,5,1,45,", "\n5,5,1,1,"),
         "quality 5 has fewer material points than quality 4"},
        {"roster misses a hero", Replace("CSV/HeroRoster.csv", "\n33,", "\n#33,"), "hero 33 has no row"},
        {"main skill unlocked late", Replace("CSV/Imports/Skill.csv", "\n1,1,Plague Flask,0,1,1,1,", "\n1,1,Plague Flask,0,1,1,5,"),
         "hero 1 has no skill 1 from level 1"},
        {"skill rows for a skeletal hero", Replace("CSV/HeroRoster.csv", "\n34,Shelob,IronGuideHero,Animator,", "\n34,Shelob,IronGuideHero,Skeletal,"),
         "hero 34 is skeletal and cannot use skill rows"},
        {"skeletal attack without its hit event", Replace("CSV/HeroSkeletons.csv", ",knight_atk,1,hit,", ",knight_atk,1,,"),
         "the attack has no hit event"},
        {"skeletal hit after its attack", Replace("CSV/HeroSkeletons.csv", ",knight_atk,1,hit,0.45", ",knight_atk,1,hit,1.5"),
         "EventTime outside the attack"},
        {"skeletal hero without an animation", Replace("CSV/HeroSkeletons.csv", "\n33,AtkAim,", "\n#33,AtkAim,"),
         "skeletal hero 33 has no AtkAim row"},
        {"skeleton rows of an animator hero", Replace("CSV/HeroSkeletons.csv", "\n31,Idle,", "\n30,Idle,"),
         "hero 30 is not a skeletal hero"},
        {"roster names a class that does not exist", Replace("CSV/HeroRoster.csv", ",OgreHero,", ",OgerHero,"),
         "UnitClass 'OgerHero' is not a unit class"},
        {"a unit class nobody fields", Replace("CSV/HeroRoster.csv", ",OgreHero,", ",IronGuideHero,"),
         "no hero fields the unit class OgreHero"},
        {"skeletal class on the animator wrapper", Replace("CSV/HeroRoster.csv", ",GunmanHero,SkeletalGunman,", ",GunmanHero,Skeletal,"),
         "GunmanHero binds to the SkeletalGunman wrapper, not Skeletal"},
        {"soldier hero of the wrong type", Replace("CSV/Imports/Hero.csv", "\n12,Risen Ranks,Bone Legion,1,", "\n12,Risen Ranks,Bone Legion,0,"),
         "hero 12 must be of type Solider"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Called by hand to swap in a new copy for each fault. Without this the faults would add
        // up, and a problem planted earlier could satisfy a later entry. The copy of the last turn
        // is removed by the framework's own TearDown.
        TearDown();
        SetUp();
        fault.plant(root_);
        ContentLint lint(root_.string());
        lint.CheckAll();
        const std::string report = lint.Report();
        // Looks for one piece of text and tolerates other problems, as one edit can break several
        // rules at once.
        EXPECT_NE(report.find(fault.expected), std::string::npos) << "report:\n" << report;
    }
}

// The control for the planted faults: if the bare copy already had problems, finding one after an
// edit would prove little. It also shows that the four copied folders are enough for CheckAll.
TEST_F(ContentCopy, UntouchedCopyIsClean) {
    ContentLint lint(root_.string());
    lint.CheckAll();
    EXPECT_TRUE(lint.Problems().empty()) << lint.Report();
}

TEST_F(ContentCopy, MissingFilesAreReportedNotSkipped) {
    fs::remove(root_ / "CSV/Imports/Skill.csv");
    fs::remove(root_ / "Levels/CSV/137.csv");
    fs::remove(root_ / "Languages/th.json");
    ContentLint lint(root_.string());
    lint.CheckAll();
    // One report has to name all three files, which shows that a missing file does not end the run
    // before the later checks.
    const std::string report = lint.Report();
    for (const char* expected : {"Skill.csv: missing", "Levels/CSV/137.csv: missing", "Languages/th.json:"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(report.find(expected), std::string::npos) << report;
    }
}

}  // namespace
