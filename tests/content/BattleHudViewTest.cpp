// The battle HUD mid-fight as a player sees it, by the pixels of a headless frame drawn the way the
// game draws its screenshots: the time left in digits at the top, the skill bar's cells with their
// cool-down shade part-way, the pause button, the HP fills of an own and an enemy unit just hit in
// their sides' colours, and no bar drawn by a unit outside its status bar.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/camera/GameCamera.h"
#include "battle/camera/TimeManager.h"
#include "battle/combat/AttackInfo.h"
#include "battle/combat/DamageResult.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/skillbar/BattleSkillCell.h"
#include "battle/skillbar/BattleSkillSelection.h"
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
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/FrameDrawing.h"
#include "foundation/ostrel/StartupHook.h"
#include "meta/startup/Launcher.h"
#include "skills/bars/HeroStateSlider.h"
#include "skills/bars/HeroStatusBar.h"
#include "skills/hud/GameHUD.h"
#include "tests/content/BattlePicture.h"
#include "tests/content/UnitBarSprites.h"
#include "tests/engine/TempFolder.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr float STEP = 1.f / 60.f;
const glm::ivec3 OWN_FILL{80, 200, 80};  // the status bars' fill sprites, as generated
const glm::ivec3 ENEMY_FILL{220, 60, 50};
const glm::ivec3 PAUSE_PLATE{70, 110, 200};  // the pause sprite's plate

using battlepicture::Draw;
using battlepicture::Frame;
using battlepicture::Near;
using battlepicture::PixelOf;

bool White(glm::ivec3 c) { return c.r > 225 && c.g > 225 && c.b > 225; }
int Brightness(glm::ivec3 c) { return c.r + c.g + c.b; }

// A box of the frame, top-left origin.
struct Box {
    int x0, y0, x1, y1;
};

class BattleHudView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        ASSERT_TRUE(engine::SdlFonts::Init());
        engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
        engine::Engine::SetFixedStep(true, STEP);
        Ostrel::StartupHook::Run();
        LaunchScene::Load();
        for (int i = 0; i < 600 && SceneMag::CurrentName() != Scenes::Home; ++i) engine::Engine::Tick(STEP);
        ASSERT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
        engine::Input::Attach(&input);
    }
    void TearDown() override {
        engine::Input::Reset();
        GameServices::Shutdown();
        engine::TextMetrics::Set(nullptr);
        engine::SdlFonts::Shutdown();
    }
    // The frame box a UI object covers.
    static Box BoxOf(const engine::SceneObject& object) {
        const engine::RectTransform* rect = engine::RectTransform::Of(&object);
        EXPECT_NE(rect, nullptr);
        engine::Canvas::ForceUpdateCanvases();
        const std::array<glm::vec3, 4> corners = rect->WorldCorners();
        const engine::Camera* camera = nullptr;
        if (engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true)) {
            if (engine::Canvas* root = canvas->RootCanvas()) canvas = root;
            if (canvas->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->EventCamera();
        }
        auto screen = [camera](glm::vec3 w) {
            return camera != nullptr ? engine::RectTransform::WorldToScreenPoint(camera, w) : glm::vec2(w);
        };
        const glm::vec2 a = screen(corners[0]), b = screen(corners[2]);
        const int h = engine::Screen::Height();
        return Box{static_cast<int>(std::min(a.x, b.x)), h - 1 - static_cast<int>(std::max(a.y, b.y)),
                   static_cast<int>(std::max(a.x, b.x)), h - 1 - static_cast<int>(std::min(a.y, b.y))};
    }
    template <class Test>
    static int Count(const Frame& frame, Box box, Test test) {
        int n = 0;
        for (int y = std::max(0, box.y0); y < std::min(frame.height, box.y1); ++y) {
            for (int x = std::max(0, box.x0); x < std::min(frame.width, box.x1); ++x) n += test(frame.At(x, y));
        }
        return n;
    }
    static double MeanBrightness(const Frame& frame, Box box) {
        long total = 0, n = 0;
        for (int y = std::max(0, box.y0); y < std::min(frame.height, box.y1); ++y) {
            for (int x = std::max(0, box.x0); x < std::min(frame.width, box.x1); ++x) {
                total += Brightness(frame.At(x, y));
                ++n;
            }
        }
        return n > 0 ? static_cast<double>(total) / static_cast<double>(n) : 0.0;
    }
    // Pixels of the colour along the left third of the unit's HP fill (its left end stays put; a damage
    // number rises over the middle).
    static int FillPixels(const Frame& frame, HeroBase& unit, glm::ivec3 colour) {
        auto* bar = static_cast<Bars::HeroStatusBar*>(unit.heroStatusBar.Get());
        if (bar == nullptr || !bar->hpSlider || !bar->hpSlider->spriteRenderer) return 0;
        const engine::Transform& fill = bar->hpSlider->spriteRenderer->GetTransform();
        const glm::vec3 half = fill.Right() * (bar->hpSlider->originSize.x * fill.LossyScale().x * 0.5f);
        const glm::vec3 centre = bar->hpSlider->GetTransform().Position();
        const std::optional<glm::ivec2> left = PixelOf(centre - half), third = PixelOf(centre - half * 0.35f);
        if (!left || !third) return 0;
        const int y = (left->y + third->y) / 2;
        return Count(frame, Box{std::min(left->x, third->x) + 2, y - 3, std::max(left->x, third->x), y + 4},
                     [&](glm::ivec3 c) { return Near(c, colour); });
    }
    void Tap(engine::SceneObject& object) {
        const std::optional<glm::vec2> at = engine::UiQuery::ScreenCentre(object);
        ASSERT_TRUE(at.has_value());
        input.Push(engine::InputEvent::PointerMove(*at));
        input.Push(engine::InputEvent::PointerDown(*at));
        engine::Engine::Tick(STEP);
        input.Push(engine::InputEvent::PointerUp(*at));
        engine::Engine::Tick(STEP);
    }

    engine::testing::TempFolder folder{"battle-hud-view"};
    engine::QueueInputSource input;
};

TEST_F(BattleHudView, MidFightTheHudShowsTimeSkillCellsPauseAndTheHitUnitsFills) {
    // Past the first level; a few heroes with main skills on the board; the entries unlocked before
    // (no first-time guide over the field).
    AccountRecord::Instance().SetCurrentLevel(2);
    AccountRecord::Instance().CalculateChapter();
    LevelManager::Instance().LoadLevelData();
    CPlayerPrefs::SetBool(GameHUD::recruitEnable, true);
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    for (const int id : {23, 2, 3}) {
        std::shared_ptr<HeroData> hero = store.AddDefaultQualityHeroSilently(id, 1);
        ASSERT_TRUE(hero);
        ASSERT_TRUE(store.UpdateFightHero(static_cast<int>(store.fightHeroInfos.size()), hero->Id));
    }
    SceneMag::Instance()->LoadScene(Scenes::Battle);
    for (int i = 0; i < 40 && SceneMag::CurrentName() != Scenes::Battle; ++i) engine::Engine::Tick(STEP);
    for (int i = 0; i < 3; ++i) engine::Engine::Tick(STEP);
    BattleManager* manager = BattleManager::CachedInstance();
    ASSERT_NE(manager, nullptr);
    GameHUD* hud = GameHUD::Instance.Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(*hud->battleButton->GetSceneObject()));
    ASSERT_EQ(manager->Status(), GameStatus::Playing);
    // Part-way into the first cool-downs (drawn between 6 and 10 s).
    for (int i = 0; i < 120; ++i) engine::Engine::Tick(STEP);
    ASSERT_EQ(manager->Status(), GameStatus::Playing);

    // No unit draws a bar outside its status bar.
    HeroList everyone = manager->heroes;
    everyone.insert(everyone.end(), manager->enemies.begin(), manager->enemies.end());
    ASSERT_GE(everyone.size(), 4u);
    for (const engine::Ref<HeroBase>& ref : everyone) {
        if (ref) ExpectBarSpritesOnlyInTheStatusBar(*ref.Get());
    }
    // An own and an enemy unit not hit yet, the furthest from the front of each side: hit them once.
    const Frame before = Draw();
    ASSERT_GT(before.width, 0);
    auto untouched = [&](const HeroList& side, bool enemySide) {
        HeroBase* pick = nullptr;
        for (const engine::Ref<HeroBase>& ref : side) {
            HeroBase* unit = ref.Get();
            if (unit == nullptr || unit->HP() < unit->MaxHP()) continue;
            // Units shown with a status bar (heroes; a soldier's bar is hidden).
            if (unit->heroStatusBar.Get() == nullptr || !unit->heroStatusBar->GetSceneObject()->ActiveInHierarchy()) continue;
            if (FillPixels(before, *unit, enemySide ? ENEMY_FILL : OWN_FILL) >= 5) continue;
            const float x = unit->GetTransform().Position().x;
            if (pick == nullptr || (enemySide ? x > pick->GetTransform().Position().x : x < pick->GetTransform().Position().x)) {
                pick = unit;
            }
        }
        return pick;
    };
    HeroBase* own = untouched(manager->heroes, false);
    HeroBase* enemy = untouched(manager->enemies, true);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(enemy, nullptr);
    // The battle held still (as the pause dialog holds it) so that nobody moves or dies meanwhile.
    TimeManager::Instance().Hold(TimeManager::Freeze::Pause);
    own->Injured(AttackInfo{}, DamageResult{false, 1.f});
    enemy->Injured(AttackInfo{}, DamageResult{false, 1.f});
    for (int i = 0; i < 3; ++i) engine::Engine::Tick(STEP);
    const Frame frame = Draw();
    // The time left: light digits at the top.
    ASSERT_TRUE(hud->timeText->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(hud->timeText->GetText().size(), 5u) << hud->timeText->GetText();
    EXPECT_EQ(hud->timeText->GetText().substr(0, 3), "01:") << "a minute and a half less about 3 s";
    EXPECT_GT(Count(frame, BoxOf(*hud->timeText->GetSceneObject()), White), 200) << "the digits";

    // The pause button: its blue plate with the white bars in the middle.
    const Box pause = BoxOf(*hud->pauseBtn->GetSceneObject());
    EXPECT_GT(Count(frame, pause, [](glm::ivec3 c) { return Near(c, PAUSE_PLATE, 30); }), 500) << "the plate";
    const int cx = (pause.x0 + pause.x1) / 2, cy = (pause.y0 + pause.y1) / 2, w = (pause.x1 - pause.x0) / 8;
    EXPECT_GT(Count(frame, Box{cx - 3 * w, cy - w, cx + 3 * w, cy + w}, White), 50) << "the bars";

    // The skill cells: one per caster; each part-way shaded, the shade's end darker than the rest.
    BattleSkillSelection& bar = *hud->battleSkillSelection.Get();
    ASSERT_GE(bar.battleSkillCells.size(), 1u);
    int shaded = 0;
    for (const auto& ref : bar.battleSkillCells) {
        if (!ref || !ref->cdImage) continue;
        const float fill = ref->cdImage->FillAmount();
        if (fill < 0.15f || fill > 0.85f) continue;
        const Box cell = BoxOf(*ref->cdImage->GetSceneObject());
        const int h = cell.y1 - cell.y0;
        const double top = MeanBrightness(frame, Box{cell.x0, cell.y0, cell.x1, cell.y0 + h / 10});
        const double bottom = MeanBrightness(frame, Box{cell.x0, cell.y1 - h / 10, cell.x1, cell.y1});
        EXPECT_LT(bottom + 40.0, top) << "the cool-down shade covers the cell from the bottom (fill " << fill << ")";
        ++shaded;
    }
    EXPECT_GE(shaded, 1) << "a cell part-way through its cool-down";

    // The hit units: their HP fills in their sides' colours.
    EXPECT_GT(FillPixels(frame, *own, OWN_FILL), 20) << "the own unit's green fill";
    EXPECT_GT(FillPixels(frame, *enemy, ENEMY_FILL), 20) << "the enemy's red fill";
    EXPECT_LT(FillPixels(frame, *own, ENEMY_FILL), 5) << "no enemy colour on the own bar";
    EXPECT_LT(FillPixels(frame, *enemy, OWN_FILL), 5) << "no own colour on the enemy bar";
}

}  // namespace
