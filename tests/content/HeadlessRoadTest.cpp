// The headless main road: K battles from a save folder, one line per battle and a summary, the same
// lines for the same seed and save, and a save that carries the progress to the next run.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/TempFolder.h"

#include "battle/level/LevelManager.h"
#include "content/GameServices.h"
#include "content/HeadlessRoad.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Engine.h"
#include "meta/startup/Launcher.h"
#include "skills/hud/ControlStrip.h"
#include "ui/scene/SceneMag.h"
#include "engine/core/Log.h"

namespace {

// A fresh folder under /tmp, removed when the test ends.
class TempDir : public engine::testing::TempFolder {
public:
    TempDir() : TempFolder("road") {}
    const std::string path = Path();
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct RoadRun {
    int status = -1;
    std::string out;
    std::string err;
};

RoadRun Play(const std::string& dir, uint64_t seed, int levels) {
    HeadlessOptions options;
    options.seed = seed;
    options.levels = levels;
    options.dataDir = dir;
    std::ostringstream out, err;
    RoadRun run;
    run.status = HeadlessRoad::Run(options, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace

TEST(HeadlessRoadTest, PlaysTheFirstLevelsFromAFreshSaveWithOneLinePerBattle) {
    TempDir dir;
    const std::string save = dir.path + "/save";  // made by the road
    const RoadRun run = Play(save, 11, 3);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    const std::regex battle(R"(battle (\d+)-(\d+) (win|loss) (\d+\.\d)s coins=\+(\d+))");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[static_cast<std::size_t>(i)]);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[static_cast<std::size_t>(i)], m, battle));
        const double seconds = std::stod(m[4]);
        EXPECT_GT(seconds, 0.0);
        EXPECT_LE(seconds, 90.1);
        if (m[3] == "win") {
            EXPECT_GT(std::stoi(m[5]), 0);
        }
    }
    // The starting hero against the weakened first formation wins it.
    EXPECT_EQ(lines[0].rfind("battle 1-1 win ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[3].rfind("summary battles=3 ", 0), 0u) << lines[3];
}

TEST(HeadlessRoadTest, SameSeedAndSaveGiveTheSameLinesAndTheSaveCarriesOn) {
    TempDir a, b;
    const RoadRun first = Play(a.path, 5, 2);
    const RoadRun second = Play(b.path, 5, 2);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.out, second.out);

    // Both saves stand at the same place now: the next runs agree too, and start where the summary said.
    const std::string next = Lines(first.out).back().substr(Lines(first.out).back().find("next=") + 5);
    const RoadRun third = Play(a.path, 9, 1);
    const RoadRun fourth = Play(b.path, 9, 1);
    ASSERT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(third.out, fourth.out);
    EXPECT_EQ(Lines(third.out).front().rfind("battle " + next + " ", 0), 0u) << third.out;
}

TEST(HeadlessRoadTest, AFolderThatCannotBeMadeIsAnError) {
    TempDir dir;
    const std::string file = dir.path + "/plain-file";
    { std::ofstream(file) << "x"; }
    const RoadRun run = Play(file + "/save", 1, 1);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("data folder"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

// The road starts fights as a player does: from chapter 2 a line-up of 3 out of 7 owned heroes asks
// whether to start, and the road answers yes; the auto-skill switch it chose stays stored.
TEST(HeadlessRoadTest, TheRoadConfirmsAShortFormationAndKeepsItsAutoSkillChoice) {
    TempDir dir;
    ASSERT_EQ(Play(dir.path, 4, 1).status, 0);
    {
        ASSERT_TRUE(GameServices::Boot(BootOptions{dir.path}));
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        LaunchScene::Load();
        for (int i = 0; i < 600 && SceneMag::CurrentName() != Scenes::Home; ++i) engine::Engine::Tick(1.f / 60.f);
        ASSERT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
        EXPECT_TRUE(CPlayerPrefs::GetBool(ControlStrip::AUTO_ON, false)) << "stored by the road";
        AccountRecord& account = AccountRecord::Instance();
        int chapter = 0, level = 0, overall = 1;
        for (; overall < 280; ++overall) {
            AccountRecord::TotalLevelToChapterLevel(overall, chapter, level);
            if (chapter == 2) break;
        }
        account.SetCurrentLevel(overall);
        HeroStore& store = account.GetHeroStore();
        for (const int id : {23, 2, 3, 4, 5, 7}) ASSERT_TRUE(store.AddDefaultQualityHeroSilently(id, 20));
        for (int p = 0; p < 9; ++p) store.RemoveFightHero(p);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(store.UpdateFightHero(i, store.collectedHeroes[static_cast<std::size_t>(i)]->Id));
        ASSERT_EQ(store.collectedHeroes.size(), 7u);
        KVStorage::Flush();
        CPlayerPrefs::Save();
        GameServices::Shutdown();
    }
    const RoadRun run = Play(dir.path, 4, 1);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0].rfind("battle 2-1 ", 0), 0u) << "the fight started after the question: " << lines[0];
}
