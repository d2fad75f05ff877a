/*
 * Decides when each beginner guide or gift is due, starts it and records progress in CPlayerPrefs.
 * The one-time marks come in two senses: FirstRecruit and DragAndDrop are false until done, while
 * FirstMerge and First6Heroes are true until done, so the default passed to each read matters.
 * CommonRecruit is an index into the fixed recruit list and FreeHeroLevel the highest level
 * already served. Marks are mostly written after the guided thing has happened, through callbacks
 * handed to the dialogs, so that an interrupted guide is offered again.
 */
#include "battle/guide/GuideManager.h"

#include <cmath>

#include <algorithm>
#include <iterator>
#include <memory>

#include "battle/camera/GameCamera.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/BattleProgress.h"
#include "battle/unit/HeroBase.h"
#include "battle/guide/CommonGuideDialog.h"
#include "battle/guide/DragGuideDialog.h"
#include "battle/guide/GuideSeams.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/BattleConfigGuideDialog.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/guide/GuideKeys.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "ui/UiBuilder.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/lang/LocalizedText.h"

bool GuideManager::ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp) {
    return ChangeBattleHeroAttr(battleHero, battleHeroCamp, BattleProgress::Current().currentLevel);
}

// Cuts an enemy's stats to 40 % on levels 1 and 2, dropping fractions: 101 Hp becomes 40. The new
// maximum comes from the current Hp, not from the old MaxHp, so the unit ends at full health.
// Nothing remembers the cut, and a second call on the same unit would scale it again.
bool GuideManager::ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp, int currentLevel) {
    if (battleHeroCamp != BattleHeroCamp::Enemy || (currentLevel != 1 && currentLevel != 2)) return false;
    const float hp = std::trunc(battleHero.Hp * 0.4f);
    battleHero.MaxHp = hp;
    battleHero.Hp = hp;
    battleHero.Atk = std::trunc(battleHero.Atk * 0.4f);
    battleHero.Def = std::trunc(battleHero.Def * 0.4f);
    return true;
}

// [SECTION] Guided recruits

namespace {
constexpr int RECRUIT_COUNT = static_cast<int>(sizeof(GuideManager::RecruitHeroes) / sizeof(int));
}  // namespace

// Reads the next guided hero without using it up, so a caller can store the recruit first and call
// AdvanceGuideRecruit afterwards. The index equals the number of guided recruits already taken;
// once it reaches the list's length the answer is false and heroId is 0.
bool GuideManager::PeekGuideRecruitHero(int& heroId) {
    heroId = 0;
    const int index = CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0);
    if (index < 0 || index >= RECRUIT_COUNT) return false;
    heroId = RecruitHeroes[index];
    return true;
}

bool GuideManager::AdvanceGuideRecruit() {
    const int index = CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0);
    // A finished list counts as success because there is nothing left to write; false therefore
    // means only that the save failed.
    if (index < 0 || index >= RECRUIT_COUNT) return true;
    CPlayerPrefs::SetInt(GuideKeys::CommonRecruit, index + 1);
    return CPlayerPrefs::Save();
}

// Peek and advance in one step, for callers that need no gap between them. The result of the save
// is not passed on.
bool GuideManager::GuideForRecruitHero(int& heroId) {
    if (!PeekGuideRecruitHero(heroId)) return false;
    AdvanceGuideRecruit();
    return true;
}

// [SECTION] One-time guides

void GuideManager::TryGuideRecruit(AnimatedButton& recruitButton) {
    TryGuideRecruit(recruitButton.GetSceneObject()->GetTransform(), recruitButton.onClick());
}

void GuideManager::TryGuideRecruit(engine::Transform& target, engine::BindableEvent& clickEvent) {
    if (CPlayerPrefs::GetBool(GuideKeys::FirstRecruit, false)) return;
    // Not over a dialog (the reveal of a recruit pressed before the hand came): the guide's overlay would
    // leave only the recruit button pressable. It comes again with the next board.
    if (Dialog<>::HasDialogShowing()) return;
    auto context = std::make_shared<CommonGuideDialogContext>();
    // With ClickEventOwner left unset, the dialog takes the target as the owner of the bare event
    // pointer, so clickEvent has to live on the target's object.
    context->GuideTrs = &target;
    context->ClickEvent = &clickEvent;
    context->HandAngleY = 180.f;
    context->GuideText = LocalizedText::Text(RECRUIT_TEXT_KEY);
    // Marked done once the button's own action (the recruit, stored by then) has run; a guide closed
    // another way starts over on the next run.
    context->AfterGuidedClick = [] {
        CPlayerPrefs::SetBool(GuideKeys::FirstRecruit, true);
        CPlayerPrefs::Save();
    };
    CommonGuideDialog::ShowDialog(std::move(context));
}

void GuideManager::MergeGuide() {
    if (!CPlayerPrefs::GetBool(GuideKeys::FirstMerge, true)) return;
    if (Dialog<>::CheckDialogShowing(DragGuideDialog::NAME)) return;
    BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) manager = engine::FindFirstObjectOfType<BattleManager>();
    if (manager == nullptr) return;
    HeroPlaceholder* from = manager->Slot(BattleHeroCamp::Self, 0);
    HeroPlaceholder* to = manager->Slot(BattleHeroCamp::Self, 1);
    if (from == nullptr || to == nullptr) return;
    auto context = std::make_shared<DragGuideDialogContext>();
    // ShowDialog takes points already in the interface camera's world, unlike ShowDragGuide, so
    // the conversion is done here.
    context->from = DragGuideDialog::WorldToInterface(from->GetSceneObject()->GetTransform().Position());
    context->to = DragGuideDialog::WorldToInterface(to->GetSceneObject()->GetTransform().Position());
    // DragGuideDialog runs this on the press of its target, so the mark falls only when the player
    // has answered the guide.
    context->OnCloseAction = [] {
        CPlayerPrefs::SetBool(GuideKeys::FirstMerge, false);
        CPlayerPrefs::Save();
    };
    DragGuideDialog::ShowDialog(std::move(context));
}

// Answers true once: the call that finds six collected heroes with five of them fielded also
// spends the mark. The counts are tested first, so asking too early does not use it up.
bool GuideManager::IsGuideForChangingHero() {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    if (store.collectedHeroes.size() != 6 || store.fightHeroInfos.size() != 5) return false;
    if (!CPlayerPrefs::GetBool(GuideKeys::First6Heroes, true)) return false;
    CPlayerPrefs::SetBool(GuideKeys::First6Heroes, false);
    CPlayerPrefs::Save();
    return true;
}

bool GuideManager::EnableSuperRecruit() {
    return AccountRecord::Instance().CurrentChapter >= SuperRecruitUnlockChapter;
}

// [SECTION] Complete guides no flow starts

namespace {

BattleManager* ShownBattle() {
    BattleManager* manager = BattleManager::CachedInstance();
    return manager != nullptr ? manager : engine::FindFirstObjectOfType<BattleManager>();
}

// A slot as the dialogs' interface places it: its screen point from the screen centre, in the units of
// the dialogs' canvases (they scale with the screen's width against the reference layout).
glm::vec3 InterfacePoint(const HeroPlaceholder& slot) {
    const glm::vec2 screen = GameCamera::WorldToUI(slot.GetSceneObject()->GetTransform());
    const float width = static_cast<float>(engine::Screen::Width());
    // On a screen twice as wide as the reference the scale is 2, and a slot 300 pixels from the
    // centre lies 150 units from it. A width of 0 falls back to 1 to avoid dividing by zero.
    const float scale = width > 0.f ? width / UiBuilder::REFERENCE.x : 1.f;
    return glm::vec3(screen / scale, 0.f);
}

}  // namespace

bool GuideManager::DragAndDropGuide() {
    if (CPlayerPrefs::GetBool(GuideKeys::DragAndDrop, false)) return false;
    BattleManager* battle = ShownBattle();
    if (battle == nullptr || battle->pointId2Trans_Hero.size() < 2) return false;
    HeroPlaceholder* start = nullptr;
    // There is no break, so the last occupied slot in the map's order becomes the start.
    for (const auto& [point, slot] : battle->pointId2Trans_Hero) {
        if (slot && slot->heroData() != nullptr) start = slot.Get();
    }
    // The second entry from the end; the size check above is what makes stepping back two valid.
    HeroPlaceholder* end = std::prev(battle->pointId2Trans_Hero.end(), 2)->second.Get();
    HeroBase* unit = start != nullptr ? start->heroBase() : nullptr;
    if (unit == nullptr || end == nullptr) return false;

    // The scene darkens; the hero to drag keeps its own light.
    engine::Camera* camera = GameCamera::main.Get();
    // All the checks come before this point, so an early return leaves the light untouched. The
    // colours are multiplied here and divided by the same factor later, with no saved copy, which
    // keeps any change made to them in between.
    engine::RenderSettings::SetAmbientSkyColor(engine::RenderSettings::AmbientSkyColor() * SCENE_DIM);
    if (camera != nullptr) camera->SetBackgroundColor(camera->BackgroundColor() * SCENE_DIM);
    unit->HandleAmbient(false);

    // Once, however the guide ends; a battle already gone has put its light back itself.
    struct Dimmed {
        engine::Ref<BattleManager> battle;
        engine::Ref<engine::Camera> camera;
        engine::Ref<HeroBase> unit;
        bool restored = false;
    };
    // Shared, because the dialog receives a copy of `restore` and the failure path below calls it
    // too. One flag for all copies stops a second division: with a factor of 0.5, say, running it
    // twice would leave the scene at double its brightness.
    auto dimmed = std::make_shared<Dimmed>(Dimmed{battle, camera, unit});
    auto restore = [dimmed] {
        if (dimmed->restored) return;
        dimmed->restored = true;
        if (!dimmed->battle) return;
        engine::RenderSettings::SetAmbientSkyColor(engine::RenderSettings::AmbientSkyColor() / SCENE_DIM);
        if (engine::Camera* cam = dimmed->camera.Get()) cam->SetBackgroundColor(cam->BackgroundColor() / SCENE_DIM);
        if (HeroBase* hero = dimmed->unit.Get()) hero->HandleAmbient(true);
    };
    if (BattleConfigGuideDialog::Show(InterfacePoint(*start), InterfacePoint(*end), restore) == nullptr) {
        restore();  // no guide to show: nothing stays dark
        return false;
    }
    return true;
}

bool GuideManager::GuideFreeHeroes() { return GuideFreeHeroes(BattleProgress::Current().currentLevel); }

bool GuideManager::GuideFreeHeroes(int currentLevel) {
    if (std::find(std::begin(FreeHeroLevels), std::end(FreeHeroLevels), currentLevel) == std::end(FreeHeroLevels)) {
        return false;
    }
    IFreeHeroGuide& guide = engine::Services::Get<IFreeHeroGuide>();
    const int stored = CPlayerPrefs::GetInt(GuideKeys::FreeHeroLevel, 0);
    // Progress is kept in two places and the higher one counts. If the preference says 0 but the
    // guide reports level 5 on level 5, the preference is raised to 5 and no second hero is given.
    // A replay of a lower level gives nothing either.
    const int given = std::max(stored, guide.GivenLevel());
    if (given >= currentLevel) {
        // The database kept a hero whose preference a killed run never wrote: catch up, give none.
        if (stored < given) {
            CPlayerPrefs::SetInt(GuideKeys::FreeHeroLevel, given);
            CPlayerPrefs::Save();
        }
        return false;
    }
    // The hero is given before the preference is written. A run killed in between is caught by the
    // comparison above, while a failed gift leaves the preference as it was, so the level can try
    // again.
    std::shared_ptr<HeroData> hero = guide.GiveFreeHero(currentLevel);
    if (!hero) {
        LOG_WARN("free hero of level ", currentLevel, " not given; it is offered again");
        return false;
    }
    // Recorded before the reveal, so the gift counts as given even if the player never gets to see
    // it.
    CPlayerPrefs::SetInt(GuideKeys::FreeHeroLevel, currentLevel);
    CPlayerPrefs::Save();
    guide.ShowNewHero(hero);
    return true;
}
