// A new hero's arrival: where ToBoard sends it (lowest free, reserved positions skipped, the barrack when
// the board is full), and when its units land.

#include <gtest/gtest.h>

#include "battle/board/BoardReservation.h"
#include "battle/board/GenerationHeroInGame.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectCacheAsset.h"
#include "engine/resources/SettingsAssets.h"
#include "foundation/ostrel/ObjectPool.h"
#include "battle/scene/BoardSeams.h"
#include "tests/battle/scene/FormationTestScene.h"

namespace {

// Stands in for the HUD and counts the calls. The position it gives for a hero bound for the
// barrack is simply the origin.
class CountingHud : public IFormationHud {
public:
    void ReloadBattleHeroSelection() override { ++reloads; }
    std::optional<glm::vec3> AscensionPosition() override {
        ++ascensionAsked;
        return glm::vec3(0.f);
    }
    int reloads = 0;
    int ascensionAsked = 0;
};

struct TargetRow {
    const char* name;
    // Used positions are filled with heroes before the scene loads; reserved ones are held after
    // loading and have no hero.
    std::vector<int> used;
    std::vector<int> reserved;
    int expected;  // -1: the barrack
};
const TargetRow TARGET_ROWS[] = {
    {"nothing used: 0", {}, {}, 0},
    {"0, 1 and 3 used: 2", {0, 1, 3}, {}, 2},
    {"0 used, 1 and 2 reserved: 3", {0}, {1, 2}, 3},
    {"all nine used: the barrack", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, -1},
    {"eight used, the ninth reserved: the barrack", {0, 1, 2, 3, 4, 5, 6, 7}, {8}, -1},
};

// The fixture also serves a plain TEST_F, which has no parameter, so its set-up must not call
// GetParam.
class GenerationHeroInGameTest : public FormationTestScene, public ::testing::WithParamInterface<TargetRow> {
protected:
    void SetUp() override {
        FormationTestScene::SetUp();
        // Borrowed, so the service does not own the HUD. It has to be uninstalled before the
        // fixture, which holds it, is destroyed.
        engine::Services::InstallBorrowed<IFormationHud>(&hud);
        // The light of the flight, from a template kept inactive as content keeps it.
        engine::SceneObject* light = engine::SceneObject::Create("collect");
        light->SetActive(false);
        BaseEffect* tpl = light->AddComponent<BaseEffect>();
        // The factory keeps a plain pointer to the template in the scene, so the registration must
        // not outlive this test's scene.
        engine::SettingsAssets::Register(EffectCacheAsset::AssetPath(), [tpl] {
            auto asset = std::make_unique<EffectCacheAsset>();
            asset->effectConfigs = {{GenerationHeroInGame::COLLECT_EFFECT, tpl}};
            return asset;
        });
    }
    // The registered settings and the effect pool are shared by the whole process. Both are
    // emptied so that the next test gets no factory or pooled effect tied to a scene that is gone.
    void TearDown() override {
        engine::Services::Uninstall<IFormationHud>();
        FormationTestScene::TearDown();
        engine::SettingsAssets::Clear();
        Ostrel::ObjectPool<BaseEffect>::Clear(true);
    }
    CountingHud hud;
};

}  // namespace

TEST_P(GenerationHeroInGameTest, ToBoardTakesTheLowestFreePositionAndLandsAfterTheFlight) {
    const TargetRow& row = GetParam();
    SCOPED_TRACE(row.name);
    for (int p : row.used) Own(34, 1, p);
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    for (int p : row.reserved) BoardReservation::Reserve(p);
    // Added to the store after loading, so the new hero has no units on the board and the count
    // below leaves it out.
    std::shared_ptr<HeroData> fresh = AccountRecord::Instance().GetHeroStore().AddDefaultQualityHero(23, 1);
    ASSERT_TRUE(fresh);
    const std::size_t unitsBefore = Live(manager->heroes).size();

    GenerationHeroInGame arrival(fresh);
    bool completed = false;
    arrival.ToBoard(glm::vec3(0.f), [&completed] { completed = true; });
    if (row.expected >= 0) {
        // The line-up is written at once and the position is held; the units come on landing.
        EXPECT_EQ(LineUpRecordAt(row.expected), fresh->Id);
        EXPECT_TRUE(BoardReservation::IsReserved(row.expected));
        EXPECT_TRUE(Slot(row.expected)->IsEmpty());
    } else {
        // A status of 0 means that the hero got no place in the line-up. The HUD is asked once
        // where the flight should end.
        EXPECT_EQ(AccountRecord::Instance().GetHeroStore().GetConfigStatus(fresh->Id, fresh->HeroId), 0);
        EXPECT_EQ(hud.ascensionAsked, 1);
    }
    // The landing falls between 0.5 s and 0.9 s: the first run must not complete the arrival, and
    // the second must.
    Run(0.5f);
    EXPECT_FALSE(completed);
    Run(0.4f);
    EXPECT_TRUE(completed);
    // The selection is reloaded once whichever way the hero went.
    EXPECT_EQ(hud.reloads, 1);
    if (row.expected >= 0) {
        // The hold ends with the landing. If it stayed, later arrivals would skip this position.
        EXPECT_FALSE(BoardReservation::IsReserved(row.expected));
        ASSERT_NE(Slot(row.expected)->heroData(), nullptr);
        EXPECT_EQ(Slot(row.expected)->heroData()->Id, fresh->Id);
        EXPECT_EQ(Live(manager->heroes).size(), unitsBefore + 1);
    } else {
        EXPECT_EQ(Live(manager->heroes).size(), unitsBefore);
    }
}
INSTANTIATE_TEST_SUITE_P(Targets, GenerationHeroInGameTest, ::testing::ValuesIn(TARGET_ROWS));

TEST_F(GenerationHeroInGameTest, UnitsLandOnlyWhileReadyAndWhileTheLineUpStillPutsTheHeroThere) {
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    std::shared_ptr<HeroData> moved = store.AddDefaultQualityHero(23, 1);
    std::shared_ptr<HeroData> late = store.AddDefaultQualityHero(34, 1);

    // The arrival object is a temporary that is gone after this statement, so the flight must not
    // depend on it. A null callback is accepted.
    GenerationHeroInGame(moved).ToBoard(glm::vec3(0.f), nullptr);
    ASSERT_EQ(LineUpRecordAt(0), moved->Id);
    // The line-up is checked again on landing, so the units do not appear for a hero that has lost
    // its place.
    store.RemoveFightHero(0);  // taken off while it flies
    Run(1.f);
    EXPECT_TRUE(Slot(0)->IsEmpty());

    GenerationHeroInGame(late).ToBoard(glm::vec3(0.f), nullptr);
    // Position 0 is handed out again, which shows that the cancelled landing released its hold as
    // well.
    ASSERT_EQ(LineUpRecordAt(0), late->Id);
    // Starting the battle in mid-flight ends the ready phase. The units stay away, but the line-up
    // entry is kept.
    manager->DoBattleStart();
    Run(1.f);
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_EQ(LineUpRecordAt(0), late->Id);  // it fights in the next battle
    EXPECT_TRUE(Live(manager->heroes).empty());
}
