// The save survives a kill at any instant: the main road of a fresh save is killed (SIGKILL, in a forked
// child) just before each of its durable writes in turn, from the first start-up through the first
// recruit and the first battle's end; the next run must open the save, hold exactly the one guide
// hero, and count the first battle's payout once.
//
// Also: a write refused in the middle of the road stops it with the message, and the save keeps what
// was committed before.

#include <csignal>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameServices.h"
#include "content/HeadlessRoad.h"
#include "content/MainRoadDirector.h"
#include "data/db/SaveWrites.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/TempFolder.h"

namespace {

constexpr float STEP = 1.f / 60.f;
constexpr uint64_t SEED = 7;
constexpr int NEVER = 0;

// Counts the durable writes; kills the process just before write `killAt`, refuses every write from
// `refuseFrom` on.
class WriteCounter : public ISaveWriteWatch {
public:
    int killAt = NEVER;
    int refuseFrom = NEVER;
    int writes = 0;
    bool BeforeWrite(const std::string& file) override {
        (void)file;
        ++writes;
        if (writes == killAt) ::raise(SIGKILL);
        return refuseFrom == NEVER || writes < refuseFrom;
    }
};

struct RoadRun {
    bool booted = false;
    bool failed = false;
    std::string failure;
    std::vector<std::string> lines;
    int coins = 0;
    int level = 0;
    std::size_t heroes = 0;
    std::size_t onBoard = 0;
};

// The headless road's loop (HeadlessRoad::Run) with the watch installed once the game has booted.
RoadRun Drive(const std::string& dir, int levels, WriteCounter* watch) {
    RoadRun run;
    std::string error;
    if (!GameServices::Boot(BootOptions{dir}, &error)) {
        run.failed = true;
        run.failure = error;
        return run;
    }
    if (watch) engine::Services::InstallBorrowed<ISaveWriteWatch>(watch);
    engine::Engine::SetFixedStep(true, STEP);
    engine::Random::SeedAll(SEED);
    MainRoadDirector* made = MainRoadDirector::Create(levels);
    made->onBattle = [&run](const MainRoadDirector::BattleLine& line) { run.lines.push_back(line.Text()); };
    const engine::Ref<MainRoadDirector> director(made);
    while (director && !director->Done()) engine::Engine::Tick(STEP);
    if (director) {
        run.booted = director->Booted();
        run.failed = director->GetPhase() == MainRoadDirector::Phase::Failed;
        run.failure = director->FailureMessage();
    }
    if (run.booted) {
        AccountRecord& account = AccountRecord::Instance();
        run.coins = account.Coins;
        run.level = account.CurrentLevel;
        run.heroes = account.GetHeroStore().collectedHeroes.size();
        run.onBoard = account.GetHeroStore().fightHeroInfos.size();
    }
    KVStorage::Flush();
    CPlayerPrefs::Save();
    GameServices::Shutdown();
    return run;
}

struct Line {
    std::string tag;
    bool win = false;
    int coins = 0;
};

Line Parse(const std::string& text) {
    static const std::regex battle(R"(battle (\d+-\d+) (win|loss) \d+\.\ds coins=\+(\d+))");
    std::smatch m;
    Line line;
    if (std::regex_match(text, m, battle)) {
        line.tag = m[1];
        line.win = m[2] == "win";
        line.coins = std::stoi(m[3]);
    }
    return line;
}

// Runs the road in a child killed before write `killAt`. True when the kill happened (false: the road
// ended before reaching that write).
bool KilledRun(const std::string& dir, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        WriteCounter watch;
        watch.killAt = killAt;
        Drive(dir, 1, &watch);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetMinLevel(engine::LogLevel::Error); }
    void TearDown() override { engine::Log::SetMinLevel(engine::LogLevel::Info); }
};

}  // namespace

TEST_F(SaveKillTest, AKillBeforeAnyWriteOfTheFirstRunLeavesASaveThatResumesWithOnePayoutAndTheHero) {
    // The writes of a whole first run of one battle, and what it leaves.
    engine::testing::TempFolder reference("kill-ref");
    WriteCounter counted;
    const RoadRun first = Drive(reference.Path(), 1, &counted);
    ASSERT_TRUE(first.booted) << first.failure;
    ASSERT_FALSE(first.failed) << first.failure;
    ASSERT_EQ(first.lines.size(), 1u);
    const Line firstLine = Parse(first.lines[0]);
    ASSERT_EQ(firstLine.tag, "1-1");
    ASSERT_TRUE(firstLine.win);
    ASSERT_GT(firstLine.coins, 0);
    const int startCoins = first.coins - firstLine.coins;
    ASSERT_GT(counted.writes, 5);

    for (int killAt = 1; killAt <= counted.writes; ++killAt) {
        SCOPED_TRACE("killed before write " + std::to_string(killAt));
        engine::testing::TempFolder dir("kill");
        if (!KilledRun(dir.Path(), killAt)) break;  // the road wrote less this time: all points covered
        const RoadRun resumed = Drive(dir.Path(), 1, nullptr);
        ASSERT_TRUE(resumed.booted) << resumed.failure;
        ASSERT_FALSE(resumed.failed) << resumed.failure;
        ASSERT_EQ(resumed.lines.size(), 1u);
        const Line line = Parse(resumed.lines[0]);
        EXPECT_EQ(resumed.heroes, 1u) << "exactly the one guide hero";
        EXPECT_EQ(resumed.onBoard, 1u);
        EXPECT_TRUE(line.win) << resumed.lines[0];
        if (line.tag == "1-1") {
            // The first battle had not been saved: it is played again and paid once.
            EXPECT_EQ(resumed.coins, startCoins + line.coins);
            EXPECT_EQ(resumed.level, 2);
        } else {
            // It had been saved whole: the next level is played on top of its payout.
            EXPECT_EQ(line.tag, "1-2");
            EXPECT_EQ(resumed.coins, first.coins + line.coins);
            EXPECT_EQ(resumed.level, 3);
        }
    }
}

TEST_F(SaveKillTest, ARefusedWriteStopsTheRoadWithItsMessageAndTheSaveKeepsWhatWasCommitted) {
    engine::testing::TempFolder dir("refuse");
    const RoadRun first = Drive(dir.Path(), 1, nullptr);
    ASSERT_FALSE(first.failed) << first.failure;
    ASSERT_EQ(first.level, 2);

    // Where the next battle's end writes: a run of one battle on a copy of the save ends with that
    // commit, then the settings and the preferences.
    engine::testing::TempFolder copy("refuse-copy");
    std::filesystem::copy(dir.Path(), copy.Path(), std::filesystem::copy_options::recursive |
                                                       std::filesystem::copy_options::overwrite_existing);
    WriteCounter counted;
    ASSERT_FALSE(Drive(copy.Path(), 1, &counted).failed);
    ASSERT_GT(counted.writes, 2);

    // From the battle's end on every write is refused: the road stops there and prints no win.
    WriteCounter refuse;
    refuse.refuseFrom = counted.writes - 2;
    const RoadRun refused = Drive(dir.Path(), 3, &refuse);
    EXPECT_TRUE(refused.failed);
    EXPECT_NE(refused.failure.find("could not be saved"), std::string::npos) << refused.failure;
    EXPECT_NE(refused.failure.find(dir.File("main2")), std::string::npos) << refused.failure;
    EXPECT_TRUE(refused.lines.empty());
    EXPECT_EQ(refused.level, 2) << "the game's state follows the save";
    EXPECT_EQ(refused.coins, first.coins);

    const RoadRun after = Drive(dir.Path(), 1, nullptr);
    ASSERT_FALSE(after.failed) << after.failure;
    ASSERT_EQ(after.lines.size(), 1u);
    EXPECT_EQ(Parse(after.lines[0]).tag, "1-2");
}

// The headless road on a save that cannot be trusted or written: a message naming the file, a
// non-zero exit, no battle played, and the files as they were.
TEST_F(SaveKillTest, TheHeadlessRoadRefusesADamagedOrReadOnlySaveWithAMessageAndAnError) {
    struct Case {
        const char* name;
        const char* file;
        void (*spoil)(const std::string& path);
        const char* expected;
    };
    const Case cases[] = {
        {"database read-only", "main2",
         [](const std::string& p) {
             std::filesystem::permissions(p, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
         },
         "read-only"},
        {"database emptied", "main2", [](const std::string& p) { std::filesystem::resize_file(p, 0); },
         "missing or empty"},
        {"database deleted", "main2", [](const std::string& p) { std::filesystem::remove(p); }, "missing or empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TempFolder dir("damaged");
        HeadlessOptions options;
        options.seed = SEED;
        options.levels = 1;
        options.dataDir = dir.Path();
        std::ostringstream firstOut, firstErr;
        ASSERT_EQ(HeadlessRoad::Run(options, firstOut, firstErr), 0) << firstErr.str();
        c.spoil(dir.File(c.file));
        const bool existed = std::filesystem::exists(dir.File(c.file));
        const std::string bytes = existed ? engine::AtomicFile::Read(dir.File(c.file)).bytes : std::string();

        std::ostringstream out, err;
        EXPECT_EQ(HeadlessRoad::Run(options, out, err), 1);
        EXPECT_NE(err.str().find(dir.File(c.file)), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.expected), std::string::npos) << err.str();
        EXPECT_EQ(out.str().find("battle "), std::string::npos) << out.str();
        EXPECT_EQ(std::filesystem::exists(dir.File(c.file)), existed);
        if (existed) {
            EXPECT_EQ(engine::AtomicFile::Read(dir.File(c.file)).bytes, bytes);
        }
    }
}
