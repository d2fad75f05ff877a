// The free-hero guide over the real common pool and game database: the hero and the level it was
// given at land together, a guided recruit drawn this way moves that guide on, a refused write gives
// nothing, and a run killed at any write of the guide leaves exactly one free hero once the level is
// played again.

#include "meta/guide/FreeHeroGuide.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/guide/GuideKeys.h"
#include "battle/guide/GuideManager.h"
#include "data/db/SaveWrites.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "tests/data/records/GameDbFixture.h"
#include "tests/data/records/KillingWatch.h"

namespace {

// The real service with the detail dialog left out (no screen here): what it would show is kept.
class ServiceWithoutScreen : public IFreeHeroGuide {
public:
    int GivenLevel() override { return real.GivenLevel(); }
    std::shared_ptr<HeroData> GiveFreeHero(int level) override { return real.GiveFreeHero(level); }
    void ShowNewHero(std::shared_ptr<HeroData> hero) override { shown.push_back(std::move(hero)); }
    FreeHeroGuideService real;
    std::vector<std::shared_ptr<HeroData>> shown;
};

class RefuseAll : public ISaveWriteWatch {
public:
    bool BeforeWrite(const std::string&) override { return false; }
};

class FreeHeroGuideTest : public GameDbFixture {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        GameDbFixture::SetUp();
        ASSERT_TRUE(ImportShippedData());
    }
    void TearDown() override {
        engine::Services::Uninstall<ISaveWriteWatch>();
        engine::Services::Uninstall<IFreeHeroGuide>();
        GameDbFixture::TearDown();
        engine::ProcessState::ResetAll();
    }
    // A new run: the records, the free-hero record and the preferences read again from the files.
    void NewRun() {
        Restart();
        FreeHeroRecord::ResetInstance();
        CPlayerPrefs::Open();
    }
    std::size_t Collected() { return AccountRecord::Instance().GetHeroStore().collectedHeroes.size(); }
};

TEST_F(FreeHeroGuideTest, TheHeroIsAddedAtLevelOneWithItsQualityAndTheLevelIsStoredWithIt) {
    FreeHeroGuideService service;
    const std::size_t before = Collected();
    const int rowsBefore = Count("HeroData");
    std::shared_ptr<HeroData> hero = service.GiveFreeHero(4);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Lv, 1);
    std::shared_ptr<Hero> row = DatabaseHelper::Instance().GetHeroById(hero->HeroId);
    ASSERT_TRUE(row);
    EXPECT_EQ(hero->Quality, row->Quality);
    EXPECT_EQ(Collected(), before + 1);
    EXPECT_EQ(AccountRecord::Instance().GetHeroStore().collectedHeroes.back(), hero);

    NewRun();
    EXPECT_EQ(Count("HeroData"), rowsBefore + 1);
    EXPECT_EQ(service.GivenLevel(), 4);
    EXPECT_EQ(FreeHeroRecord::Instance().LastFreeHeroLevel, 4);
}

TEST_F(FreeHeroGuideTest, AGuidedRecruitLeftIsTheFreeHeroAndMovesOnAfterThatTheLowPoolDraws) {
    FakeRecruitGuide recruits({34, 9});
    UseGuide(recruits);
    ASSERT_EQ(Collected(), 1u);  // the fresh collection took the first guided hero
    ASSERT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), 1);
    FreeHeroGuideService service;
    std::shared_ptr<HeroData> guided = service.GiveFreeHero(2);
    ASSERT_TRUE(guided);
    EXPECT_EQ(guided->HeroId, 9);
    EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), 2);
    std::shared_ptr<HeroData> drawn = service.GiveFreeHero(4);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), 2);
    EXPECT_EQ(drawn->Lv, 1);
    EXPECT_EQ(Collected(), 3u);
}

TEST_F(FreeHeroGuideTest, ARefusedWriteGivesNoHeroAndLeavesTheLevelAsItWas) {
    FreeHeroGuideService service;
    ASSERT_TRUE(service.GiveFreeHero(2));
    const std::size_t before = Collected();
    const int rowsBefore = Count("HeroData");
    RefuseAll refuse;
    engine::Services::InstallBorrowed<ISaveWriteWatch>(&refuse);
    {
        engine::LogCapture quiet;
        EXPECT_FALSE(service.GiveFreeHero(4));
    }
    engine::Services::Uninstall<ISaveWriteWatch>();
    EXPECT_EQ(Collected(), before);
    EXPECT_EQ(service.GivenLevel(), 2);
    NewRun();
    EXPECT_EQ(Count("HeroData"), rowsBefore);
    EXPECT_EQ(service.GivenLevel(), 2);
}

TEST_F(FreeHeroGuideTest, ARunKilledAtAnyWriteOfTheGuideEndsWithExactlyOneFreeHeroOnceTheLevelIsPlayedAgain) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    AccountRecord::Instance();
    FreeHeroRecord::Instance();
    const int rowsBefore = Count("HeroData");
    ASSERT_TRUE(CPlayerPrefs::Save());
    NewRun();
    db.Close();

    const std::string file = folder.File("fixture.db"), kept = folder.File("baseline.db");
    const std::string prefs = CPlayerPrefs::Path(), keptPrefs = folder.File("baseline-prefs.json");
    std::filesystem::copy_file(file, kept);
    std::filesystem::copy_file(prefs, keptPrefs);
    // The guide at level 2 in a child killed before write `killAt` (0: never); its exit code is the
    // number of writes when it was not killed.
    auto guideInChild = [&](int killAt) {
        std::filesystem::copy_file(keptPrefs, prefs, std::filesystem::copy_options::overwrite_existing);
        ServiceWithoutScreen service;
        return RunKilledBeforeWrite(
            file, kept, killAt,
            [&] {
                ResetRecords();
                FreeHeroRecord::ResetInstance();
                CPlayerPrefs::Open();
                engine::Services::InstallBorrowed<IFreeHeroGuide>(&service);
            },
            [&] { return GuideManager::GuideFreeHeroes(2) && service.shown.size() == 1; });
    };

    const int reference = guideInChild(0);
    ASSERT_TRUE(WIFEXITED(reference));
    const int writes = WEXITSTATUS(reference);
    ASSERT_GE(writes, 2) << "the hero's commit and the preferences";
    ASSERT_LT(writes, 100);

    bool sawGivenBefore = false, sawGivenNow = false;
    for (int killAt = 1; killAt <= writes + 1; ++killAt) {
        SCOPED_TRACE("killed before write " + std::to_string(killAt));
        const int status = guideInChild(killAt);
        EXPECT_EQ(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, killAt <= writes);
        ASSERT_TRUE(db.Open(file, "fixture-key"));
        DatabaseHelper::UseConnection(&db);
        NewRun();
        ServiceWithoutScreen service;
        engine::Services::InstallBorrowed<IFreeHeroGuide>(&service);
        const bool givenNow = GuideManager::GuideFreeHeroes(2);  // the level played again
        (givenNow ? sawGivenNow : sawGivenBefore) = true;
        EXPECT_EQ(service.shown.size(), givenNow ? 1u : 0u);
        EXPECT_EQ(Count("HeroData"), rowsBefore + 1) << "one free hero, never none and never two";
        EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::FreeHeroLevel, 0), 2);
        EXPECT_EQ(FreeHeroRecord::Instance().LastFreeHeroLevel, 2);
        NewRun();
        EXPECT_FALSE(GuideManager::GuideFreeHeroes(2)) << "and not again";
        engine::Services::Uninstall<IFreeHeroGuide>();
        db.Close();
    }
    EXPECT_TRUE(sawGivenBefore);
    EXPECT_TRUE(sawGivenNow);
}

}  // namespace
