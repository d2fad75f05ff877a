// The battle scene's formation screen as the game builds it, played through synthetic input on a fresh
// save: the hero list shows the collection, a card puts its hero on the board, a tap on the unit opens
// the quick-entry pop-up, and the screen leaves when the battle starts.

#include <gtest/gtest.h>

#include "battle/camera/GameCamera.h"
#include "battle/entries/HeroOperationEntry.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/BattleHeroCardList.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/selection/BattleHeroSelectionItem.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ostrel/StartupHook.h"
#include "meta/startup/Launcher.h"
#include "tests/engine/TempFolder.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr float STEP = 1.f / 60.f;

class BoardScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        Ostrel::StartupHook::Run();  // the event system, as the game makes it at start
        LaunchScene::Load();
        for (int i = 0; i < 600 && SceneMag::CurrentName() != Scenes::Home; ++i) engine::Engine::Tick(STEP);
        ASSERT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
        // Past the first level, which starts by itself.
        AccountRecord::Instance().CurrentLevel = 2;
        engine::Input::Attach(&input);
    }
    void TearDown() override {
        engine::Input::Reset();
        GameServices::Shutdown();
    }
    BattleManager* ShowBattle() {
        SceneMag::Instance()->LoadScene(Scenes::Battle);
        for (int i = 0; i < 30 && (SceneMag::CurrentName() != Scenes::Battle || SceneMag::CurrentRoot() == nullptr); ++i) {
            engine::Engine::Tick(STEP);
        }
        engine::Engine::Tick(STEP);
        return BattleManager::CachedInstance();
    }
    void Tap(glm::vec2 at) {
        input.Push(engine::InputEvent::PointerDown(at));
        engine::Engine::Tick(STEP);
        input.Push(engine::InputEvent::PointerUp(at));
        engine::Engine::Tick(STEP);
        engine::Engine::Tick(STEP);
    }
    static glm::vec2 Centre(engine::Transform& t) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&t);
        const auto corners = rect->WorldCorners();
        return engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    }
    engine::testing::TempFolder folder{"board-screen"};
    engine::QueueInputSource input;
};

}  // namespace

TEST_F(BoardScreenTest, ACardPutsItsHeroOnTheBoardAndATapOnTheUnitOpensThePopUp) {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    std::shared_ptr<HeroData> fresh = store.AddDefaultQualityHero(23, 1);
    ASSERT_TRUE(fresh);
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    engine::SceneObject* root = SceneMag::CurrentRoot();
    auto* selection = root->GetComponentInChildren<BattleHeroSelection>();
    auto* entry = root->GetComponentInChildren<HeroOperationEntry>();
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(entry, nullptr);
    BattleHeroCardList* grid = selection->collectedHeroList.Get();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ShownCells().size(), store.collectedHeroes.size());
    BattleHeroSelectionItem* card = nullptr;
    for (BattleHeroSelectionItem* cell : grid->ShownCells()) {
        if (cell->data == fresh) card = cell;
    }
    ASSERT_NE(card, nullptr);

    Tap(Centre(card->GetTransform()));
    int p = -1;
    for (const auto& info : store.fightHeroInfos) {
        if (info->Id == fresh->Id) p = info->boardPosition;
    }
    ASSERT_GE(p, 0) << "the card put the hero in the line-up";
    HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, p);
    ASSERT_NE(slot->heroData(), nullptr);
    EXPECT_EQ(slot->heroData()->Id, fresh->Id);

    engine::Engine::Tick(0.5f);
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(STEP);  // the drop-in ends
    const glm::vec2 unitAt(GameCamera::main->WorldToScreenPoint(slot->GetTransform().Position()));
    Tap(unitAt);
    EXPECT_TRUE(entry->PanelShown()) << "unit at " << unitAt.x << ", " << unitAt.y;
    EXPECT_EQ(entry->heroBase.Get(), slot->heroBase());

    manager->DoBattleStart();
    engine::Engine::Tick(STEP);
    EXPECT_FALSE(entry->PanelShown());
    EXPECT_FALSE(selection->collectedHeroList->GetSceneObject()->ActiveInHierarchy());
}
