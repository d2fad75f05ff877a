/*
 * Plays the formation phase through pointer events instead of direct calls. SetUp swaps in the
 * test's level-up rule, a queued input source and the templates of the cards and the world;
 * LoadFormation then builds the world and the board. BuildWorld fills the raw pointers that the
 * helpers and tests use, so LoadFormation has to come first, and after `world` is destroyed they
 * must not be used until it has run again. The ScreenOf helpers turn slots and rectangles into
 * screen points, which Tap and Drag feed in one event per frame.
 */
#pragma once
// The battle test scene in its formation phase, played through synthetic input: a battle camera looking
// straight down on the board, a ground collider on the layer "Plane", an event system, the scene
// controller with its board touch, and a HUD canvas with the hero selection list (one card per hero)
// and the quick-entry pop-up. The account stands at level 2 unless a test says otherwise, so the
// battle does not start by itself.

#include <vector>

#include "battle/camera/GameCamera.h"
#include "battle/entries/HeroOperationEntry.h"
#include "battle/scene/BoardSeams.h"
#include "battle/services/BattleSeams.h"
#include "data/DatabaseHelper.h"
#include "battle/scene/GameController.h"
#include "battle/scene/TouchOperationDirector.h"
#include "battle/selection/BattleHeroCardList.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/selection/BattleHeroSelectionItem.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColliderPressSource.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/cards/HeroCardContainer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/manager/BattleTestScene.h"
#include "ui/UiBuilder.h"
#include "ui/anim/FadeAndScanAnimation.h"
#include "ui/buttons/LongPressButton.h"

// The meta layer's level-up as the board meets it, for these tests: below `cap`, paid in coins from
// the cost table, refused (nothing changes) at the cap or when the coins are short.
class TestUpgradeRule : public IHeroUpgrade, public IHeroUpgradeQuote {
public:
    // Logs the call before checking anything, so refused attempts appear in `calls` too.
    bool UpgradeHero(HeroData& heroData, const std::string& additional) override {
        calls.push_back(additional);
        AccountRecord& account = AccountRecord::Instance();
        // The price is taken before the level goes up, because UpgradeCoins looks one level ahead;
        // asked afterwards, it would charge for the level after the one reached.
        const int coins = UpgradeCoins(heroData);
        // Both checks come before the first change, so a refusal leaves level and coins alone.
        // Coins equal to the price are enough.
        if (!CanUpgradeHero(heroData) || account.Coins < coins) return false;
        ++heroData.Lv;
        account.Coins -= coins;
        return DatabaseHelper::Instance().UpdateItem(heroData) && account.Update();
    }
    // With the cap at 30, a hero at level 29 can still rise to 30 and one at 30 is refused.
    bool CanUpgradeHero(const HeroData& heroData) override { return heroData.Lv < cap; }
    // The cost row is that of the level to be reached: a level 1 hero pays the price in row 2.
    // Without such a row the price is 0, and the cap alone limits the level-up.
    int UpgradeCoins(const HeroData& heroData) override {
        const std::optional<UpgradeHeroCost> cost = DatabaseHelper::Instance().GetUpgradeCost(heroData.Lv + 1);
        return cost ? cost->Coins : 0;
    }
    int cap = 30;
    std::vector<std::string> calls;
};

class FormationTestScene : public BattleTestScene {
protected:
    void SetUp() override {
        BattleTestScene::SetUp();
        // Has to follow the base SetUp, which installs the game's own upgrade service under the
        // same interface. One object serves both interfaces, so the quoted price and the charged
        // price come from the same function.
        engine::Services::InstallBorrowed<IHeroUpgrade>(&rule);
        engine::Services::InstallBorrowed<IHeroUpgradeQuote>(&rule);
        engine::TweenManager::AttachToEngine();
        engine::Input::Reset();
        engine::Input::Attach(&input);
        // A fixed size keeps the computed screen points the same from run to run; TearDown puts
        // the default size back.
        engine::Screen::SetSize(540, 960);
        AccountRecord::Instance().CurrentLevel = 2;
        // The slot has the same 180 by 200 size as a grid cell in BuildWorld.
        engine::TemplateRegistry::Register(SLOT, [](engine::SceneObject& root) {
            engine::RectTransform::Ensure(&root)->SetSizeDelta({180.f, 200.f});
            root.AddComponent<HeroCardContainer>();
        });
        engine::TemplateRegistry::Register(CARD, [](engine::SceneObject& root) {
            UiBuilder card(root);
            auto* item = root.AddComponent<BattleHeroSelectionItem>();
            // The click handler holds a Ref instead of a raw pointer, so a click arriving after
            // the item is gone finds null and does nothing.
            const engine::Ref<BattleHeroSelectionItem> self(item);
            card.Size(180, 200).Image(UiBuilder::PANEL).Button([self] {
                if (BattleHeroSelectionItem* live = self.Get()) live->OnClickEvent();
            });
            UiBuilder flag = card.Child("flag").Size(30, 30).Image();
            // The flag lies on top of the card; as a raycast target it would catch taps meant for
            // the card's button.
            flag.Get<engine::Image>()->SetRaycastTarget(false);
            flag.Out(item->configureFlag);
        });
        engine::TemplateRegistry::Register(WORLD, [this](engine::SceneObject& root) { BuildWorld(root); });
    }
    // Takes back what refers to this fixture, namely the templates, the lent rule and the input
    // queue, before the base resets the engine and closes the database.
    void TearDown() override {
        engine::TemplateRegistry::Unregister(WORLD);
        engine::TemplateRegistry::Unregister(CARD);
        engine::TemplateRegistry::Unregister(SLOT);
        engine::Services::Uninstall<IHeroUpgrade>();
        engine::Services::Uninstall<IHeroUpgradeQuote>();
        engine::Input::Reset();
        engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
        BattleTestScene::TearDown();
    }

    // The board scene and the formation screen, after their first frame.
    BattleManager* LoadFormation() {
        // The world is created before Load because Load runs a frame: camera, touch handling and
        // board then share their first frame.
        world = engine::SceneObject::Instantiate(WORLD);
        return Load();
    }

    // Needs a loaded board, as the conductor's instance is used without a null check.
    HeroPlaceholder* Slot(int i) { return BattleManager::CachedInstance()->Slot(BattleHeroCamp::Self, i); }
    glm::vec2 ScreenOf(glm::vec3 worldPoint) const { return glm::vec2(GameCamera::main->WorldToScreenPoint(worldPoint)); }
    glm::vec2 ScreenOfSlot(int i) { return ScreenOf(Slot(i)->GetTransform().Position()); }
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre whatever the pivot:
    // (0, 0) and (180, 200) give (90, 100).
    static glm::vec2 ScreenOfRect(const engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    }
    glm::vec2 CardCentre(BattleHeroSelectionItem* card) {
        EXPECT_NE(card, nullptr);
        // EXPECT reports the missing card but does not stop the test, so this returns a point off
        // the screen instead of reading through null.
        if (card == nullptr) return glm::vec2(-1.f);
        return ScreenOfRect(*dynamic_cast<engine::RectTransform*>(&card->GetTransform()));
    }
    // Searches the shown cells by record id, not hero id, and skips cells without hero data. A
    // card that is not shown gives null, which CardCentre reports.
    BattleHeroSelectionItem* CardOf(int recordId) {
        for (BattleHeroSelectionItem* cell : list->ShownCells()) {
            if (cell->heroData && cell->heroData->Id == recordId) return cell;
        }
        return nullptr;
    }

    // [SECTION] Synthetic input: each call is one frame
    void Press(glm::vec2 at) { Frame(engine::InputEvent::PointerDown(at)); }
    void MoveTo(glm::vec2 at) { Frame(engine::InputEvent::PointerMove(at)); }
    void Release(glm::vec2 at) { Frame(engine::InputEvent::PointerUp(at)); }
    // The tick right after the push gives the event a frame of its own, so a press and its release
    // are not handled together.
    void Frame(const engine::InputEvent& e) {
        input.Push(e);
        engine::Engine::Tick(STEP);
    }
    // Takes three frames: press, release and one more in which reactions put off to the next frame
    // can run.
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
        engine::Engine::Tick(STEP);
    }
    // Press, move in steps of 15 pixels, release; then one more frame.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        const glm::vec2 delta = to - from;
        // The count is rounded down, so the steps come out at 15 pixels or a little more: 100
        // pixels make 6 moves of about 16.7. Short drags still get two moves, 20 pixels being
        // split into two of 10.
        const int steps = std::max(2, static_cast<int>(glm::length(delta) / 15.f));
        // Measures each point from the start, so rounding errors do not add up, and the last move
        // already stands on the target before the release.
        for (int i = 1; i <= steps; ++i) MoveTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
        engine::Engine::Tick(STEP);
    }
    // Returns the record id on the position, or 0 when nobody stands there.
    int LineUpRecordAt(int position) {
        const FightHeroInfo* info = AccountRecord::Instance().GetHeroStore().GetFightHeroInfoByPosition(position);
        return info != nullptr ? info->Id : 0;
    }

    static constexpr const char* WORLD = "Tests/FormationWorld";
    static constexpr const char* SLOT = "Tests/FormationCardSlot";
    static constexpr const char* CARD = "Tests/FormationCard";
    // The rule and the input queue are lent to the engine's registries, not handed over, so they
    // have to outlive their use there.
    TestUpgradeRule rule;
    engine::QueueInputSource input;
    engine::SceneObject* world = nullptr;
    GameController* controller = nullptr;
    TouchOperationDirector* director = nullptr;
    BattleHeroSelection* selection = nullptr;
    BattleHeroCardList* list = nullptr;
    HeroOperationEntry* entry = nullptr;
    engine::Canvas* canvas = nullptr;
    // Kept so that a test can find the buttons' centres with ScreenOfRect and press them like a
    // player.
    engine::RectTransform* upgradeButton = nullptr;
    engine::RectTransform* recallButton = nullptr;

private:
    void BuildWorld(engine::SceneObject& root) {
        root.AddComponent<engine::EventSystem>();
        engine::SceneObject* ground = engine::SceneObject::Create("Ground", &root);
        ground->SetLayer(engine::LayerMask::NameToLayer("Plane"));
        // The box is 1 high and centred at -0.5, which puts its top face at y 0, the height of the
        // slots.
        ground->GetTransform().SetPosition(glm::vec3(0.f, -0.5f, 0.f));
        ground->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(400.f, 1.f, 400.f));

        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera", &root);
        cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        // Placed over the own half, whose columns stand at x -10, -22.6 and -35.2. The pitch of 90
        // degrees points the camera straight down, and ScreenOf depends on this view.
        cameraObject->GetTransform().SetPosition(glm::vec3(-20.f, 110.f, 0.f));
        cameraObject->GetTransform().SetEulerAngles(glm::vec3(90.f, 90.f, 0.f));
        cameraObject->AddComponent<engine::Camera>()->SetFieldOfView(50.f);
        cameraObject->AddComponent<GameCamera>();

        engine::SceneObject* controllerObject = engine::SceneObject::Create("Controller", &root);
        controller = controllerObject->AddComponent<GameController>();
        director = controllerObject->AddComponent<TouchOperationDirector>();
        controller->touchOperationDirector = engine::Ref<TouchOperationDirector>(director);
        controllerObject->AddComponent<engine::ColliderPressSource>();

        engine::SceneObject* hud = engine::SceneObject::Create("Hud", &root);
        UiBuilder ui = UiBuilder::CanvasRoot(*hud);
        canvas = hud->GetComponent<engine::Canvas>();
        selection = hud->AddComponent<BattleHeroSelection>();
        // The hero list: a scroll view of two rows over a five-column grid of cards.
        UiBuilder cards = ui.Child("cards").Anchors({0.f, 0.f}, {1.f, 0.f}).Pivot({0.5f, 0.f}).Size(0, 440);
        auto* scroll = cards.Object().AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetViewport(&cards.Rect());
        // The width holds five cards and four gaps: 5 * 180 + 4 * 16 = 964. The height starts at 0
        // because the size fitter below sets it.
        UiBuilder content = cards.Child("content").Anchors({0.5f, 1.f}, {0.5f, 1.f}).Pivot({0.5f, 1.f})
                                .Size(5 * 180 + 4 * 16, 0).Pos(0, 0).Grid({180.f, 200.f}, {16.f, 16.f}, 5);
        // Lets the content grow with its rows. Two rows need 200 + 16 + 200 = 416 and fit the 440
        // high viewport; three need 632 and have to be scrolled.
        content.Object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(&content.Rect());
        list = cards.Object().AddComponent<BattleHeroCardList>();
        // These are the keys registered in SetUp; the list can create its cards only while both
        // templates are registered.
        list->cellContainerPrefab = SLOT;
        list->cellPrefab = CARD;
        list->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
        list->scrollContents.emplace_back(&content.Rect());
        list->layout = engine::Ref<engine::GridLayoutGroup>(content.Get<engine::GridLayoutGroup>());
        selection->collectedHeroList = engine::Ref<BattleHeroCardList>(list);

        entry = hud->AddComponent<HeroOperationEntry>();
        entry->operationCanvas = engine::Ref<engine::Canvas>(canvas);
        entry->battleHeroSelection = engine::Ref<BattleHeroSelection>(selection);
        // Both button handlers capture this Ref and check it, so they do nothing once the entry is
        // gone.
        const engine::Ref<HeroOperationEntry> self(entry);
        ui.Child("panel").Size(420, 150).Out(entry->rectTransform).Children([&](UiBuilder& panel) {
            panel.Child("bg").Stretch().Image(UiBuilder::PANEL).Out(entry->bgRect);
            UiBuilder up = panel.Child("upgrade").Left(16).Size(240, 118).Image(UiBuilder::BUTTON_GREEN);
            auto* press = up.Object().AddComponent<LongPressButton>();
            // The level-up hangs on the long-press button's own event, while recall below uses an
            // ordinary click.
            press->onLongPress.AddListener([self] {
                if (HeroOperationEntry* live = self.Get()) live->OnUpgradeHero();
            });
            entry->upgradeButton = engine::Ref<LongPressButton>(press);
            auto* pulse = up.Object().AddComponent<FadeAndScanAnimation>();
            // Keeps the pulse from starting by itself when the panel wakes.
            pulse->playOnAwake = false;
            pulse->selfRectTransform = engine::Ref<engine::RectTransform>(&up.Rect());
            entry->fadeAndScanAnimation = engine::Ref<FadeAndScanAnimation>(pulse);
            upgradeButton = &up.Rect();
            up.Child("cost").Size(200, 40).Text("", 30).Out(entry->upgradeCostText);
            UiBuilder recall = panel.Child("recall").Right(16).Size(130, 118).Image(UiBuilder::BUTTON_RED).Button([self] {
                if (HeroOperationEntry* live = self.Get()) live->OnRecallHero();
            });
            recallButton = &recall.Rect();
        });
        // Comes after the panel is built, since Out fills rectTransform there. The pop-up starts
        // hidden, so a test has to open it before pressing its buttons.
        entry->rectTransform->GetSceneObject()->SetActive(false);
        director->operationEntry = engine::Ref<HeroOperationEntry>(entry);
    }
};
