// The guides no flow starts, on the real game and through the engine's input path: the drag-and-drop
// guide darkens the battle scene around the hero to drag, points from its slot to the second-to-last
// one, and gives the light back once however it closes; the free-hero guide adds a drawn hero and
// reveals it in the hero detail dialog, once per level across a restart.

#include "battle/guide/GuideManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "battle/camera/GameCamera.h"
#include "battle/entries/RecruitEntry.h"
#include "battle/guide/CommonGuideDialog.h"
#include "battle/guide/DragGuideDialog.h"
#include "battle/guide/GuideKeys.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/BattleConfigGuideDialog.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "foundation/ostrel/StartupHook.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "meta/startup/Launcher.h"
#include "meta/tavern/CardDialog.h"
#include "tests/content/TapUncovered.h"
#include "tests/engine/TempFolder.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/Dialog.h"
#include "ui/scene/SceneMag.h"

namespace {

// Boots the real game into a temporary save folder, loads the battle scene and plays guides
// through queued pointer events at a fixed 60 ticks a second. The fixture starts the game before a
// test and shuts it down after; tests advance time by ticking frames, so frame counts stand for
// seconds (60 frames are 1 s). State passes between game and test through the account record, the
// stored preferences and the scene objects found by type. A test sets the level and guide keys
// first, since the scene reads them when it loads, then checks colours, slots, dialogs and
// records.
constexpr float STEP = 1.f / 60.f;
// The shader keyword whose state tells dimmed from bright: LitPart switches it on, the guide
// switches it off on the hero to drag, and closing the guide switches it on again.
constexpr const char* KEYWORD = "_Handle_Ambient";

// Holds the save folder and the input queue for one test. gtest runs TearDown before the members
// are destroyed, so the input is reset and the game shut down while the queue and the folder still
// exist.
class GuideManagerScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override {
        engine::Input::Reset();
        GameServices::Shutdown();
    }
    // Kept apart from SetUp so a test can shut the game down and call it again on the same folder,
    // which is how a restart is played. It returns false instead of asserting, so the caller
    // decides how to stop.
    bool Start() {
        if (!GameServices::Boot(BootOptions{folder.Path()})) return false;
        engine::Engine::SetFixedStep(true, STEP);
        engine::Screen::SetSize(540, 960);  // not the reference layout's size: the interface scales
        Ostrel::StartupHook::Run();  // the event system, as the game makes it at start
        LaunchScene::Load();
        // Waits at most 600 ticks (10 s of game time) for the home scene. Running out does not
        // fail here; the launcher's outcome is checked next.
        for (int i = 0; i < 600 && SceneMag::CurrentName() != Scenes::Home; ++i) Frames(1);
        if (Launcher::LastOutcome() != Launcher::Outcome::Home) return false;
        Frames(2);
        Dialog<>::CloseAllDialogs(false);  // whatever the arrival opened
        // The queue is attached last, once the home page has settled and its dialogs are closed,
        // so a test's first press meets a clear screen.
        engine::Input::Attach(&input);
        return true;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    // The battle scene at an overall level past the first (which starts its fight by itself).
    BattleManager* ShowBattle(int level = 2) {
        // The level goes into the record before the scene loads, because the formation and the
        // guides depend on it.
        AccountRecord::Instance().CurrentLevel = level;
        SceneMag::Instance()->LoadScene(Scenes::Battle);
        // Both conditions are needed: the scene's name alone does not show that it has a root
        // object to search. The wait ends after 30 frames either way, so callers check the
        // returned manager for null.
        for (int i = 0; i < 30 && (SceneMag::CurrentName() != Scenes::Battle || SceneMag::CurrentRoot() == nullptr); ++i) {
            Frames(1);
        }
        Frames(2);
        return BattleManager::CachedInstance();
    }
    // Projects a slot into screen pixels and drops the depth, which gives the same space as the
    // pointer events and the hand's measured centre.
    static glm::vec2 SlotOnScreen(BattleManager& manager, int position) {
        return glm::vec2(GameCamera::main->WorldToScreenPoint(manager.Slot(BattleHeroCamp::Self, position)->GetTransform().Position()));
    }
    // A press and release at the object's middle; nothing may cover it.
    void Tap(const engine::SceneObject& object) {
        taptest::TapUncovered(input, object, Frames);
    }
    // Plays a drag over several frames: a move to the start, a press, twelve equal moves with a
    // frame each, then the release. The frames between let the board see the press and the motion
    // as separate steps.
    void Drag(glm::vec2 from, glm::vec2 to) {
        input.Push(engine::InputEvent::PointerMove(from));
        input.Push(engine::InputEvent::PointerDown(from));
        Frames(1);
        for (int i = 1; i <= 12; ++i) {
            // At i = 6 the pointer is halfway, and at i = 12 the factor is 1, so it already rests
            // on the target before the release.
            input.Push(engine::InputEvent::PointerMove(from + (to - from) * (static_cast<float>(i) / 12.f)));
            Frames(1);
        }
        input.Push(engine::InputEvent::PointerUp(to));
        Frames(2);
    }
    // A light-handling renderer on the unit, as the lit hero materials have.
    static engine::SpriteRenderer* LitPart(HeroBase& unit) {
        auto* lit = engine::SceneObject::Create("LitPart", unit.GetSceneObject())->AddComponent<engine::SpriteRenderer>();
        auto material = engine::Material::Create("body", "Unlit/TextureForLight");
        // The keyword starts switched on, so finding it off later shows that the guide changed
        // this material.
        material->EnableKeyword(KEYWORD);
        lit->SetSharedMaterial(material);
        return lit;
    }
    static BattleConfigGuideDialog* Guide() { return engine::FindFirstObjectOfType<BattleConfigGuideDialog>(); }
    // Compares red, green and blue and leaves alpha out. The small tolerance absorbs float
    // rounding from scaling the colour.
    static void ExpectColour(glm::vec4 actual, glm::vec4 expected) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "channel " << i;
    }

    // One folder for the whole test: a second Start boots from the save that the first run wrote.
    engine::testing::TempFolder folder{"guide-screen"};
    engine::QueueInputSource input;
};

TEST_F(GuideManagerScreenTest, TheDragGuideDimsTheSceneButTheHeroAndTheBoardsSwapClosesItAndBringsTheLightBack) {
    CPlayerPrefs::SetBool(GuideKeys::FirstRecruit, true);  // the recruit entry's hand was given
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    HeroPlaceholder* start = manager->Slot(BattleHeroCamp::Self, 1);
    ASSERT_NE(start->heroBase(), nullptr) << "a fresh save's first hero stands on slot 1";
    for (int p : {0, 2, 3, 4, 5, 6, 7, 8}) ASSERT_TRUE(manager->Slot(BattleHeroCamp::Self, p)->IsEmpty()) << p;
    // A Ref rather than a raw pointer, so the end of the test can ask whether the unit outlived
    // the swap.
    const engine::Ref<HeroBase> unit(start->heroBase());
    engine::SpriteRenderer* lit = LitPart(*unit);
    const int recordId = start->heroData()->Id;
    // Both colours are read before the guide opens; they are the base for the dimmed values and
    // the values expected back afterwards.
    const glm::vec4 ambient = engine::RenderSettings::AmbientSkyColor();
    const glm::vec4 background = GameCamera::main->BackgroundColor();
    // A black background would pass the dimming check without any dimming, since 0 * 0.4 is still
    // 0.
    ASSERT_GT(background.r + background.g + background.b, 0.f);

    ASSERT_TRUE(GuideManager::DragAndDropGuide());
    // Dimming is a factor on what was there: a channel of 0.5 becomes 0.2.
    ExpectColour(engine::RenderSettings::AmbientSkyColor(), ambient * 0.4f);
    ExpectColour(GameCamera::main->BackgroundColor(), background * 0.4f);
    EXPECT_FALSE(lit->SharedMaterial()->IsKeywordEnabled(KEYWORD)) << "the hero to drag stays bright";
    BattleConfigGuideDialog* guide = Guide();
    ASSERT_NE(guide, nullptr);
    // Once the guide closes its raw pointer must not be used; the Ref turns false instead.
    const engine::Ref<BattleConfigGuideDialog> guideRef(guide);

    // After its pause the hand runs from the hero's slot and rests on the second-to-last slot.
    Frames(13);
    // 13 frames are about 0.22 s, early in the hand's run, so it must still be within a tenth of
    // the way from slot 1 to slot 7.
    const std::optional<glm::vec2> leaving = engine::UiQuery::ScreenCentre(*guide->hand->GetSceneObject());
    ASSERT_TRUE(leaving.has_value());
    EXPECT_LT(glm::length(*leaving - SlotOnScreen(*manager, 1)), 0.1f * glm::length(SlotOnScreen(*manager, 7) - SlotOnScreen(*manager, 1)));
    Frames(60);
    // Another second has passed, 73 frames in all, and the hand must now stand within 3 pixels of
    // slot 7.
    const std::optional<glm::vec2> resting = engine::UiQuery::ScreenCentre(*guide->hand->GetSceneObject());
    ASSERT_TRUE(resting.has_value());
    EXPECT_LT(glm::length(*resting - SlotOnScreen(*manager, 7)), 3.f);

    // The board takes the drag the hand shows; the swap closes the guide.
    Drag(SlotOnScreen(*manager, 1), SlotOnScreen(*manager, 7));
    Frames(30);
    EXPECT_FALSE(guideRef) << "the swap closed the guide";
    // The account's record must have moved too, not just the figure on the board: position 7 now
    // holds the hero that stood on slot 1.
    ASSERT_NE(AccountRecord::Instance().GetHeroStore().GetFightHeroInfoByPosition(7), nullptr);
    EXPECT_EQ(AccountRecord::Instance().GetHeroStore().GetFightHeroInfoByPosition(7)->Id, recordId);
    ExpectColour(engine::RenderSettings::AmbientSkyColor(), ambient);
    ExpectColour(GameCamera::main->BackgroundColor(), background);
    // The lit part is a child of the unit, so its material may be read only if the unit still
    // exists.
    ASSERT_TRUE(unit);
    EXPECT_TRUE(lit->SharedMaterial()->IsKeywordEnabled(KEYWORD));
}

TEST_F(GuideManagerScreenTest, ADragGuideClosedAnotherWayGivesTheLightBackOnceAndNothingPointsWithoutAHeroOrOnceDone) {
    CPlayerPrefs::SetBool(GuideKeys::FirstRecruit, true);
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    const glm::vec4 ambient = engine::RenderSettings::AmbientSkyColor();
    const glm::vec4 background = GameCamera::main->BackgroundColor();
    engine::SpriteRenderer* lit = LitPart(*manager->Slot(BattleHeroCamp::Self, 1)->heroBase());

    ASSERT_TRUE(GuideManager::DragAndDropGuide());
    // Five frames are about 0.08 s, so the guide is closed early, before the hand has made its
    // run.
    Frames(5);
    Dialog<>::CloseAllDialogs(false);
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);
    ExpectColour(engine::RenderSettings::AmbientSkyColor(), ambient);
    ExpectColour(GameCamera::main->BackgroundColor(), background);
    EXPECT_TRUE(lit->SharedMaterial()->IsKeywordEnabled(KEYWORD));
    Dialog<>::CloseAllDialogs(false);  // nothing more to give back
    // Catches light given back twice: undoing the 0.4 factor a second time would leave the colour
    // 2.5 times too bright.
    ExpectColour(engine::RenderSettings::AmbientSkyColor(), ambient);

    CPlayerPrefs::SetBool(GuideKeys::DragAndDrop, true);
    EXPECT_FALSE(GuideManager::DragAndDropGuide()) << "done";
    // The key is removed again so that the next refusal can come only from the empty board and not
    // from the guide being done.
    CPlayerPrefs::DeleteKey(GuideKeys::DragAndDrop);

    // An empty board: nothing to drag, the scene as it was.
    HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, 1);
    // The hero is held in two places, the account's line-up and the figure on the slot, and both
    // are cleared so they agree.
    AccountRecord::Instance().GetHeroStore().RemoveFightHero(1);
    slot->RemoveBattleHeroEntity();
    Frames(2);
    ASSERT_TRUE(slot->IsEmpty());
    EXPECT_FALSE(GuideManager::DragAndDropGuide());
    // A frame passes so that a dialog opened in spite of the refusal would have had time to
    // appear.
    Frames(1);
    EXPECT_EQ(Guide(), nullptr);
    ExpectColour(engine::RenderSettings::AmbientSkyColor(), ambient);
    ExpectColour(GameCamera::main->BackgroundColor(), background);
}

TEST_F(GuideManagerScreenTest, TheFreeHeroOfLevelTwoIsAddedAndRevealedInTheDetailDialogOnceAcrossARestart) {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    const std::size_t before = store.collectedHeroes.size();
    // The refused level is tried first. The count is compared after both calls, so before + 1 also
    // shows that the refusal added nothing.
    AccountRecord::Instance().CurrentLevel = 3;
    EXPECT_FALSE(GuideManager::GuideFreeHeroes()) << "not a free level";
    AccountRecord::Instance().CurrentLevel = 2;
    ASSERT_TRUE(GuideManager::GuideFreeHeroes());
    ASSERT_EQ(store.collectedHeroes.size(), before + 1);
    const std::shared_ptr<HeroData> given = store.collectedHeroes.back();
    EXPECT_EQ(given->Lv, 1);
    Frames(10);
    HeroDetailDialog* detail = engine::FindFirstObjectOfType<HeroDetailDialog>();
    ASSERT_NE(detail, nullptr);
    // Compares pointers: the dialog shows the very record that was added to the store, not an
    // equal one.
    EXPECT_EQ(detail->heroData, given);
    ASSERT_TRUE(detail->dialogContext);
    EXPECT_TRUE(detail->dialogContext->isNewHeroShow);
    // The account must be written before the shutdown, because the second run knows only what is
    // in the folder.
    ASSERT_TRUE(AccountRecord::Instance().Update());

    engine::Input::Reset();
    GameServices::Shutdown();
    ASSERT_TRUE(Start());
    // Set to the free level again, so the refusal rests on the stored guide key and not on the
    // level.
    AccountRecord::Instance().CurrentLevel = 2;
    EXPECT_FALSE(GuideManager::GuideFreeHeroes());
    // The store is fetched anew; the reference taken at the top belongs to the run that was shut
    // down.
    EXPECT_EQ(AccountRecord::Instance().GetHeroStore().collectedHeroes.size(), before + 1);
    EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::FreeHeroLevel, 0), 2);
}

TEST_F(GuideManagerScreenTest, AtLevelThreeTheRecruitEntryIsGuidedOneTapRecruitsOnceAndTheMergeGuideFollowsFromSlotZeroToOne) {
    // The FirstRecruit key is left unset here, unlike in the drag tests, so the recruit entry
    // still owes its hand.
    BattleManager* manager = ShowBattle(3);
    ASSERT_NE(manager, nullptr);
    RecruitEntry* entry = SceneMag::CurrentRoot()->GetComponentInChildren<RecruitEntry>();
    ASSERT_NE(entry, nullptr);
    Frames(60);  // the entry's pop-in, the hand 0.8 s after it
    CommonGuideDialog* guide = engine::FindFirstObjectOfType<CommonGuideDialog>();
    ASSERT_NE(guide, nullptr) << "the recruit entry is guided";
    // The hand hangs under the entry's own transform, so it follows the entry.
    EXPECT_EQ(guide->hand->Parent(), &entry->GetTransform());
    EXPECT_EQ(guide->textGuide->GetSceneObject()->GetComponentInChildren<engine::Text>()->GetText(), "Click to get more heroes");
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    const std::size_t owned = store.collectedHeroes.size();

    // The tap helper requires an uncovered target, so this also shows that the guide lets the
    // press through to the entry.
    Tap(*entry->GetSceneObject());
    EXPECT_EQ(engine::FindFirstObjectOfType<CommonGuideDialog>(), nullptr);
    ASSERT_EQ(store.collectedHeroes.size(), owned + 1) << "one recruit";
    engine::Ref<CardDialog> card(engine::FindFirstObjectOfType<CardDialog>());
    ASSERT_TRUE(card) << "the reveal shows";
    // The shared pointer keeps the drawn record at hand after the card has closed, for the
    // comparison with slot 0.
    const std::shared_ptr<HeroData> drawn = card->dialogContext->heroData;
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->HeroId, 34) << "the second guided recruit";
    CPlayerPrefs::Open();  // saved: a new run reads it
    EXPECT_TRUE(CPlayerPrefs::GetBool(GuideKeys::FirstRecruit, false));

    Frames(72);  // the card has turned
    Tap(*card->collectBtn->GetSceneObject());
    DragGuideDialog* drag = nullptr;
    // Looks after each frame, for up to 3 s, and stops as soon as the guide exists, so the hand is
    // measured close to its start.
    for (int i = 0; i < 180 && drag == nullptr; ++i) {
        Frames(1);
        drag = engine::FindFirstObjectOfType<DragGuideDialog>();
    }
    ASSERT_NE(drag, nullptr) << "two equal heroes: the merge guide";
    EXPECT_EQ(store.collectedHeroes.size(), owned + 1) << "still one";
    HeroPlaceholder* slot0 = manager->Slot(BattleHeroCamp::Self, 0);
    ASSERT_NE(slot0->heroData(), nullptr) << "the hero landed before the guide";
    // Id names one owned hero while HeroId names its kind, so this proves that the drawn hero
    // itself landed, not its equal from slot 1.
    EXPECT_EQ(slot0->heroData()->Id, drawn->Id) << "the first free slot";
    Frames(2);
    // Slot positions are in the battle world and the hand is in the interface, so both ends are
    // converted before they are compared.
    const glm::vec3 from = DragGuideDialog::WorldToInterface(slot0->GetTransform().Position());
    const glm::vec3 to = DragGuideDialog::WorldToInterface(manager->Slot(BattleHeroCamp::Self, 1)->GetTransform().Position());
    const glm::vec3 at = drag->tempContent->GetTransform().Position();
    // The distance between the slots is the yardstick: both tolerances are 1% of it, whatever the
    // screen size.
    const float span = glm::length(glm::vec2(to - from));
    ASSERT_GT(span, 0.f);
    EXPECT_LT(glm::length(glm::vec2(at - from)), 0.01f * span) << "the hand starts on slot 0";
    ASSERT_TRUE(drag->dialogContext);
    EXPECT_LT(glm::length(glm::vec2(drag->dialogContext->to - to)), 0.01f * span) << "and drags to slot 1";
}

TEST_F(GuideManagerScreenTest, ARecruitPressedBeforeTheHandComesLeavesItsRevealFreeAndTheHandOwed) {
    BattleManager* manager = ShowBattle(3);
    ASSERT_NE(manager, nullptr);
    RecruitEntry* entry = SceneMag::CurrentRoot()->GetComponentInChildren<RecruitEntry>();
    ASSERT_NE(entry, nullptr);
    Frames(20);  // before the hand
    ASSERT_EQ(engine::FindFirstObjectOfType<CommonGuideDialog>(), nullptr);
    Tap(*entry->GetSceneObject());
    engine::Ref<CardDialog> card(engine::FindFirstObjectOfType<CardDialog>());
    ASSERT_TRUE(card);
    // With the 20 frames before the tap this makes at least 92, well past the 60 after which an
    // untouched entry has its hand.
    Frames(72);
    EXPECT_EQ(engine::FindFirstObjectOfType<CommonGuideDialog>(), nullptr) << "no hand over the reveal";
    Tap(*card->collectBtn->GetSceneObject());  // not covered
    Frames(120);
    EXPECT_FALSE(card);
    // Recruiting without the hand must not count as having been guided, so the key stays unset.
    EXPECT_FALSE(CPlayerPrefs::GetBool(GuideKeys::FirstRecruit, false)) << "the hand is still owed";
}

TEST_F(GuideManagerScreenTest, TheFirstTwoLevelsEnemiesFightAtFortyPercentLaterOnesAtSeventyAndOursAtFull) {
    CPlayerPrefs::SetBool(GuideKeys::FirstRecruit, true);
    // Overall level and the factor expected on enemy stats; level 3 is the first past the weakened
    // ones.
    const std::pair<int, float> rows[] = {{1, 0.4f}, {2, 0.4f}, {3, 0.7f}};
    for (const auto& [level, factor] : rows) {
        SCOPED_TRACE("overall level " + std::to_string(level));
        BattleManager* manager = ShowBattle(level);
        ASSERT_NE(manager, nullptr);
        int enemies = 0;
        for (const engine::Ref<HeroBase>& ref : manager->enemies) {
            HeroBase* unit = ref.Get();
            // Refs may have been cleared, and soldiers are left out of this comparison.
            if (unit == nullptr || unit->IsSoldier()) continue;
            ++enemies;
            // A second BattleHero built from the same data gives the unweakened stats to compare
            // with.
            const BattleHero fresh(unit->heroData);
            // The scaled value loses its fraction: 101 health gives 40 at 0.4 and 70 at 0.7.
            EXPECT_FLOAT_EQ(unit->battleHero->MaxHp, std::trunc(fresh.Hp * factor));
            EXPECT_FLOAT_EQ(unit->battleHero->Hp, unit->battleHero->MaxHp);
            EXPECT_FLOAT_EQ(unit->battleHero->Atk, std::trunc(fresh.Atk * factor));
            EXPECT_FLOAT_EQ(unit->battleHero->Def, std::trunc(fresh.Def * factor));
        }
        // Without this, a formation with no heroes would pass the loop unchecked.
        EXPECT_GT(enemies, 0);
        ASSERT_FALSE(manager->heroes.empty());
        HeroBase* ours = manager->heroes.front().Get();
        ASSERT_NE(ours, nullptr);
        EXPECT_FLOAT_EQ(ours->battleHero->MaxHp, BattleHero(ours->heroData).MaxHp) << "our hero keeps its stats";
    }
}

}  // namespace
