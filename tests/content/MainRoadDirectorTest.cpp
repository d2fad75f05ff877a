// The main road director driven frame by frame as a window does, against the headless road.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/TempFolder.h"

#include "battle/manager/IBattleResultView.h"
#include "content/GameServices.h"
#include "content/HeadlessRoad.h"
#include "content/MainRoadDirector.h"
#include "data/db/Database.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"

namespace {

// A fresh folder under /tmp, removed when the test ends.
class TempDir : public engine::testing::TempFolder {
public:
    TempDir() : TempFolder("director") {}
    const std::string path = Path();
};

struct DirectorRun {
    std::vector<std::string> lines;
    MainRoadDirector::Phase phase = MainRoadDirector::Phase::Booting;
    int played = 0;
    int linesAfterDone = 0;
};

// Ticks a director of `levels` battles until it is done, with frame times taken in turn from `steps`
// (none: the fixed 1/60 s step), then a few frames more.
DirectorRun Drive(const std::string& dir, uint64_t seed, int levels, const std::vector<float>& steps) {
    DirectorRun run;
    std::string error;
    EXPECT_TRUE(GameServices::Boot(BootOptions{dir}, &error)) << error;
    if (steps.empty()) engine::Engine::SetFixedStep(true, 1.f / 60.f);
    engine::Random::SeedAll(seed);
    MainRoadDirector* made = MainRoadDirector::Create(levels);
    made->onBattle = [&run](const MainRoadDirector::BattleLine& line) { run.lines.push_back(line.Text()); };
    const engine::Ref<MainRoadDirector> director(made);
    std::size_t frame = 0;
    for (; director && !director->Done() && frame < 200000; ++frame) {
        engine::Engine::Tick(steps.empty() ? 0.f : steps[frame % steps.size()]);
    }
    if (director) {
        run.phase = director->GetPhase();
        run.played = director->Played();
        const std::size_t before = run.lines.size();
        for (int i = 0; i < 120; ++i) engine::Engine::Tick(steps.empty() ? 0.f : steps[0]);
        run.linesAfterDone = static_cast<int>(run.lines.size() - before);
    }
    GameServices::Shutdown();
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(MainRoadDirectorTest, TickedAtTheFixedStepItGivesTheHeadlessRoadsLinesAndStopsAfterItsBattles) {
    TempDir a, b;
    HeadlessOptions options;
    options.seed = 6;
    options.levels = 2;
    options.dataDir = a.path;
    std::ostringstream out, err;
    ASSERT_EQ(HeadlessRoad::Run(options, out, err), 0) << err.str();
    std::vector<std::string> expected = Lines(out.str());
    ASSERT_EQ(expected.size(), 3u) << out.str();
    expected.pop_back();  // the summary is the headless road's own

    const DirectorRun run = Drive(b.path, 6, 2, {});
    EXPECT_EQ(run.phase, MainRoadDirector::Phase::Finished);
    EXPECT_EQ(run.played, 2);
    EXPECT_EQ(run.lines, expected);
    EXPECT_EQ(run.linesAfterDone, 0) << "a finished road plays no more battles";
}

TEST(MainRoadDirectorTest, UnevenWindowFramesPlayTheBattlesToo) {
    TempDir dir;
    // Frame times of a window that stutters: 60 Hz, a long frame, 144 Hz.
    const DirectorRun run = Drive(dir.path, 3, 2, {1.f / 60.f, 1.f / 20.f, 1.f / 144.f, 1.f / 144.f});
    ASSERT_EQ(run.phase, MainRoadDirector::Phase::Finished);
    ASSERT_EQ(run.lines.size(), 2u);
    const std::regex battle(R"(battle (\d+)-(\d+) (win|loss) (\d+\.\d)s coins=\+(\d+))");
    for (const std::string& line : run.lines) {
        SCOPED_TRACE(line);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, battle));
        EXPECT_GT(std::stod(m[4]), 0.0);
        EXPECT_LE(std::stod(m[4]), 90.2);
    }
    EXPECT_EQ(run.lines[0].rfind("battle 1-1 win ", 0), 0u) << "the first level is won at any frame rate";
}

TEST(MainRoadDirectorTest, AFolderThatCannotBeMadeIsRefused) {
    TempDir dir;
    const std::string file = dir.path + "/plain-file";
    { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    std::string error;
    EXPECT_FALSE(GameServices::Boot(BootOptions{file + "/save"}, &error));
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
    EXPECT_FALSE(GameServices::Boot(BootOptions{""}, &error));
    EXPECT_NE(error.find("data folder"), std::string::npos) << error;
}

// What the road needs of the boot and of its own object fails it with a message, not a crash: the
// result view is gone before it starts, or the launch scene's database component goes while the start-up
// waits for it.
TEST(MainRoadDirectorTest, AMissingResultViewOrAVanishedDatabaseFailsTheRoad) {
    struct Case {
        const char* name;
        bool dropView;
        bool dropDatabase;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no result view", true, false, "no result view installed"},
        {"database gone while booting", false, true, "the game database component went away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string error;
        ASSERT_TRUE(GameServices::Boot(BootOptions{dir.path}, &error)) << error;
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        if (c.dropView) engine::Services::Uninstall<IBattleResultView>();
        engine::LogCapture log;
        const engine::Ref<MainRoadDirector> director(MainRoadDirector::Create(1));
        engine::Engine::Tick(0.f);  // the director starts and waits for the database
        if (c.dropDatabase) {
            ASSERT_TRUE(director);
            Database* database = nullptr;  // the launch scene's
            for (engine::SceneObject* root : engine::SceneObject::Roots()) {
                if (database == nullptr) database = root->GetComponentInChildren<Database>(true);
            }
            ASSERT_NE(database, nullptr);
            engine::SceneObject::Destroy(database);
        }
        for (int i = 0; i < 10 && director && !director->Done(); ++i) engine::Engine::Tick(0.f);
        ASSERT_TRUE(director);
        EXPECT_EQ(director->GetPhase(), MainRoadDirector::Phase::Failed);
        EXPECT_NE(director->FailureMessage().find(c.message), std::string::npos) << director->FailureMessage();
        GameServices::Shutdown();
    }
}
