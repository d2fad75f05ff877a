/*
 * Takes the battle scene from formation to fight. Awake publishes the shared Instance, and Start
 * fills the preparation view and queues the first-time steps for the end of the frame.
 * OnBattleClick checks the line-up and leads to DoBattleStart, which swaps the panels before the
 * battle manager starts. During the fight OnUpdate refreshes the skill bar and the clock. The
 * guides chain dialogs through end-of-frame timers, and callbacks that need the HUD look it up
 * again through a reference, as it may be gone by then.
 */
#include "skills/hud/GameHUD.h"

#include <cmath>
#include <memory>

#include "battle/camera/GameCamera.h"
#include "battle/guide/CommonGuideDialog.h"
#include "battle/guide/GuideManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/scene/BoardSeams.h"
#include "battle/selection/BattleHeroCardList.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/skillbar/BattleSkillGenerator.h"
#include "battle/skillbar/BattleSkillSelection.h"
#include "battle/entries/QuickEntry.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/timer/Timer.h"
#include "skills/hud/BattleHeroCard.h"
#include "skills/hud/ControlStrip.h"
#include "skills/hud/GamePauseDialog.h"
#include "skills/hud/HudSeams.h"
#include "ui/UiSeams.h"
#include "ui/buttons/UiSound.h"
#include "ui/cards/HeroCardCell.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"
#include "ui/scene/SceneMag.h"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// For references to a component: switches the whole scene object that carries it, not just the
// component.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetSceneObject()->SetActive(shown);
}

// The guide dialog's arguments of every HUD step after the close action.
constexpr float GUIDE_TIME_SCALE = 1.f;
constexpr int GUIDE_ORDER = -1;
constexpr float GUIDE_OFFSET_X = 0.f;
constexpr float GUIDE_OFFSET_Y = 400.f;
constexpr float GUIDE_HAND_Z = 90.f;
constexpr float GUIDE_HAND_Y = 0.f;

}  // namespace

// [SECTION] Life

void GameHUD::Awake() {
    Instance = engine::Ref<GameHUD>(this);
    id2battleHeroCard.clear();
    FindUiCamera();
}

void GameHUD::FindUiCamera() {
    auto* canvas = GetComponent<engine::Canvas>();
    // Runs from Awake and again from Start, so a camera that did not exist at first is still
    // picked up. A canvas that already has one is left alone.
    if (canvas == nullptr || canvas->WorldCamera() != nullptr) return;
    engine::Camera* camera = GameCamera::uiCam.Get();
    // The service is asked only when GameCamera holds no UI camera.
    if (camera == nullptr) camera = engine::Services::Get<IUiCamera>().UiCamera();
    if (camera == nullptr) return;
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
}

void GameHUD::Start() {
    FindUiCamera();
    const AccountRecord& account = AccountRecord::Instance();
    if (engine::Text* label = levelText.Get()) {
        // Chapter 2 with level 5 in that chapter reads "2-5".
        label->SetText(std::to_string(account.CurrentChapter) + "-" + std::to_string(account.CurrentLevelByChapter));
    }
    if (BattleHeroSelection* selection = battleHeroSelection.Get()) selection->Load();
    // Shows what earlier runs unlocked. A new unlock comes later, when TryShowGuide runs at the
    // end of the frame.
    SetShown(recruitEntry, CPlayerPrefs::GetBool(recruitEnable, false));
    SetShown(ascensionEntry, CPlayerPrefs::GetBool(ascensionEnable, false));
    Timer::ScheduleEndOfFrame([self = engine::Ref<GameHUD>(this)] {
        if (GameHUD* hud = self.Get()) hud->TryShowGuide();
    }, this);
}

void GameHUD::OnDestroy() {
    // Only the HUD that Instance points at clears it, so an old HUD destroyed after a new one woke
    // does not wipe the new reference.
    if (Instance.Get() == this) Instance.Reset();
}

// [SECTION] Buttons

void GameHUD::OnBattleClick() {
    engine::Services::Get<IUiSound>().Button();
    const HeroStore& store = AccountRecord::Instance().GetHeroStore();
    const std::size_t n = store.fightHeroInfos.size();
    if (n == 0) {
        TipsDialog::ShowDialog(LocalizedText::Text(SELECT_HEROES_KEY));
        return;
    }
    // Asks only when the player could have filled the board. From chapter 2, 3 placed with 5
    // collected brings the question, while 3 placed with 4 collected starts at once.
    if (n < static_cast<std::size_t>(MIN_FULL_FORMATION) && AccountRecord::Instance().CurrentChapter >= 2 &&
        store.collectedHeroes.size() >= static_cast<std::size_t>(MIN_FULL_FORMATION)) {
        ConfirmDialog::ShowDialog(LocalizedText::Text(FEW_HEROES_KEY), [self = engine::Ref<GameHUD>(this)] {
            if (GameHUD* hud = self.Get()) hud->DoBattleStart();
        });
        // The fight must wait for the answer, so the start is left to the dialog's callback.
        return;
    }
    DoBattleStart();
}

void GameHUD::OnPauseClick() {
    engine::Services::Get<IUiSound>().Button();
    GamePauseDialog::ShowDialog(nullptr);
}

void GameHUD::OnReturnClick() {
    if (SceneMag* scenes = SceneMag::CachedInstance()) scenes->LoadScene(Scenes::Home);
}

// [SECTION] Battle

void GameHUD::DoBattleStart() {
    BattleManager* manager = BattleManager::CachedInstance();
    // A confirmation answered after the fight started (or ended) starts nothing twice.
    if (manager == nullptr || manager->Status() != GameStatus::Ready) return;
    // The layout goes first, so the skill bar is built and the stored switches are applied before
    // the manager's start runs.
    ChangeBattlePanel();
    manager->DoBattleStart();
}

void GameHUD::ChangeBattlePanel() {
    SetShown(pauseBtn, true);
    SetShown(returnBtn, false);
    SetShown(bottomContainer, false);
    SetShown(fullShadow, false);
    SetShown(cardsContainer, true);
    SetShown(timeText, true);
    SetShown(prepareTopContent, false);
    SetShown(battleTopContent, true);
    UpdateBottomCards();
    // Init hands the stored auto-skill and speed choices to the battle that is about to begin.
    if (ControlStrip* strip = controlStrip.Get()) strip->Init();
}

void GameHUD::UpdateBottomCards() {
    BattleSkillSelection* bar = battleSkillSelection.Get();
    BattleManager* manager = BattleManager::CachedInstance();
    if (bar == nullptr || manager == nullptr) return;
    // Built from the manager's heroes at the time of the call, so a later change to them needs
    // another call.
    bar->Setup(BattleSkillGenerator::GenerationMoInformation(manager->heroes));
}

void GameHUD::OnUpdate() {
    if (BattleSkillSelection* bar = battleSkillSelection.Get()) bar->OnUpdate();
    // The skill bar is updated even without a manager; only the clock depends on one.
    const BattleManager* manager = BattleManager::CachedInstance();
    if (engine::Text* text = timeText.Get(); text != nullptr && manager != nullptr) text->SetText(TimeText(manager->gameTime));
}

void GameHUD::ReloadBattleHeroSelection() {
    if (BattleHeroSelection* selection = battleHeroSelection.Get()) selection->Reload();
}

std::optional<glm::vec3> GameHUD::AscensionPosition() const {
    if (const QuickEntry* entry = ascensionEntry.Get()) return entry->GetTransform().Position();
    return std::nullopt;
}

// [SECTION] Hooks of the battle's units

BattleHeroCard* GameHUD::CardOf(const HeroBase& hero) const {
    // Linear search by address. The reference of a unit that is gone gives null, which cannot
    // equal the address of a live hero.
    for (const auto& [unit, card] : id2battleHeroCard) {
        if (unit.Get() == &hero) return card.Get();
    }
    return nullptr;
}

void GameHUD::ReduceHp(HeroBase& hero, float reduceHp, bool crit) {
    (void)reduceHp;
    (void)crit;
    // The card redraws from the unit's sheet and ignores the amount, so the sheet must already
    // hold the reduced HP when this hook is called.
    if (BattleHeroCard* card = CardOf(hero)) card->ReduceHp(reduceHp);
}

void GameHUD::AddEnergy(HeroBase& hero, float enery) {
    (void)hero;
    (void)enery;
}

void GameHUD::ShowHeroMergeInfo(HeroPlaceholder& placeholder, bool isShow, bool isShowUpgrade) {
    (void)placeholder;
    (void)isShow;
    (void)isShowUpgrade;
}

void GameHUD::AfterReleaseSkill(HeroBase& hero) {
    if (BattleHeroCard* card = CardOf(hero)) card->AfterReleaseSkill();
}

// [SECTION] First-time steps

void GameHUD::TryShowGuide() {
    // The order decides. An account that qualifies for both gets the recruit entry now, and the
    // ascension entry on a later run, once the recruit flag makes RecruitGuide return false.
    if (RecruitGuide()) return;
    if (AscensionGuide()) return;
    // Reached only when nothing was unlocked. The HUD may go during the delay, so the callback
    // tests the reference before using it.
    Timer::Schedule(UPGRADE_GUIDE_DELAY, [self = engine::Ref<GameHUD>(this)] {
        if (GameHUD* hud = self.Get()) hud->UpgradeHeroGuide();
    }, this);
}

bool GameHUD::RecruitGuide() {
    if (AccountRecord::Instance().CurrentLevel < GuideManager::RecruitUnlockLevel) return false;
    // True is returned only by the call that unlocks the entry. Once the flag is set this gives
    // false and the chain moves on to the next step.
    if (CPlayerPrefs::GetBool(recruitEnable, false)) return false;
    SetShown(recruitEntry, true);
    CPlayerPrefs::SetBool(recruitEnable, true);
    return true;
}

bool GameHUD::AscensionGuide() {
    // Works like RecruitGuide, but is gated by the chapter instead of the overall level and uses
    // its own flag.
    if (AccountRecord::Instance().CurrentChapter < GuideManager::AscensionUnlockChapter) return false;
    if (CPlayerPrefs::GetBool(ascensionEnable, false)) return false;
    SetShown(ascensionEntry, true);
    CPlayerPrefs::SetBool(ascensionEnable, true);
    return true;
}

HeroPlaceholder* GameHUD::UpgradeGuideSlot() const { return upgradeGuideSlot.Get(); }

bool GameHUD::UpgradeHeroGuide() {
    // Cleared before the first early return, so UpgradeGuideSlot never reports a slot from a
    // previous search after this one fails.
    upgradeGuideSlot.Reset();
    if (!engine::Services::Get<IHudGuideState>().IsFailureGuideEnable()) return false;
    const BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return false;
    IHeroUpgradeQuote& quote = engine::Services::Get<IHeroUpgradeQuote>();
    HeroPlaceholder* chosen = nullptr;
    for (const auto& [position, ref] : manager->pointId2Trans_Hero) {
        HeroPlaceholder* slot = ref.Get();
        if (slot == nullptr || slot->heroBase() == nullptr) continue;
        const HeroData* record = slot->heroData();
        // A slot without a record is dropped here, which is why chosen->heroData() can be
        // dereferenced in the comparison below.
        if (record == nullptr || !quote.CanUpgradeHero(*record)) continue;
        // Strictly greater keeps the earlier slot on a tie: qualities 2, 4, 4 end on the second
        // slot.
        if (chosen == nullptr || static_cast<int>(record->Quality) > static_cast<int>(chosen->heroData()->Quality)) {
            chosen = slot;
        }
    }
    if (chosen == nullptr) return false;
    upgradeGuideSlot = engine::Ref<HeroPlaceholder>(chosen);
    UpgradeGuideByHolder(*chosen);
    return true;
}

engine::Transform* GameHUD::HeroCellWith(int heroId) const {
    const BattleHeroSelection* selection = battleHeroSelection.Get();
    const HeroCardList* list = selection != nullptr ? selection->collectedHeroList.Get() : nullptr;
    if (list == nullptr) return nullptr;
    const std::vector<HeroCardList::Model>& data = list->GetDataList();
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Empty models are passed over, but they still count in the index, which must match the
        // one GetItem expects.
        if (!data[i] || data[i]->HeroId != heroId) continue;
        HeroCardCell* cell = list->GetItem(static_cast<int>(i));
        // The first model with this id settles the search. If the list has no cell for it the
        // result is null, and later entries are not tried.
        return cell != nullptr ? &cell->GetTransform() : nullptr;
    }
    return nullptr;
}

void GameHUD::GuideToChangeHero() {
    engine::Transform* cell = HeroCellWith(CHANGE_HERO_GUIDE_HERO);
    // Without a cell to point at, the guide is not shown and GuideToAddNewHero does not follow
    // either.
    if (cell == nullptr) return;
    CommonGuideDialog::ShowDialog(cell, cell, LocalizedText::Text(CHANGE_HERO_GUIDE_KEY),
                                  [self = engine::Ref<GameHUD>(this)] {
                                      // After the closing guide has gone: closing it would take a guide
                                      // opened above it along.
                                      if (GameHUD* hud = self.Get()) {
                                          // The reference is copied into the timer and tested a
                                          // second time, since the HUD can also go between the
                                          // dialog's callback and the end of the frame.
                                          Timer::ScheduleEndOfFrame([self] {
                                              if (GameHUD* live = self.Get()) live->GuideToAddNewHero();
                                          }, hud);
                                      }
                                  },
                                  GUIDE_TIME_SCALE, GUIDE_ORDER, GUIDE_OFFSET_X, GUIDE_OFFSET_Y, GUIDE_HAND_Z, GUIDE_HAND_Y);
}

void GameHUD::GuideToAddNewHero() {
    engine::Transform* cell = HeroCellWith(ADD_HERO_GUIDE_HERO);
    if (cell == nullptr) return;
    // Last step of this chain, so no completion callback is passed.
    CommonGuideDialog::ShowDialog(cell, cell, std::string(), nullptr, GUIDE_TIME_SCALE, GUIDE_ORDER, GUIDE_OFFSET_X,
                                  GUIDE_OFFSET_Y, GUIDE_HAND_Z, GUIDE_HAND_Y);
}

bool GameHUD::EquipHeroGuide() {
    // The flag is only read here. It is set at the end of the second guide, so a run broken off
    // earlier leaves the guide available.
    if (CPlayerPrefs::GetBool(firstBattleGuide, false)) return false;
    const BattleHeroSelection* selection = battleHeroSelection.Get();
    const HeroCardList* list = selection != nullptr ? selection->collectedHeroList.Get() : nullptr;
    HeroCardCell* first = list != nullptr ? list->GetItem(0) : nullptr;
    // With no first card to point at, false is returned and the flag stays unset, so a later call
    // can try again.
    if (first == nullptr) return false;
    engine::Transform* cell = &first->GetTransform();
    CommonGuideDialog* dialog = CommonGuideDialog::ShowDialog(
        cell, cell, LocalizedText::Text(FIRST_CARD_GUIDE_KEY),
        [self = engine::Ref<GameHUD>(this)] {
            GameHUD* hud = self.Get();
            if (hud == nullptr) return;
            // After the card's guide has gone (see GuideToChangeHero).
            Timer::ScheduleEndOfFrame([] {
                // Needs no captured HUD: BeginBattleGuide is static and finds the current one
                // through Instance.
                BeginBattleGuide(LocalizedText::Text(BATTLE_GUIDE_KEY), [] {
                    // Runs as the battle button guide's completion callback, so finishing the card
                    // guide alone does not store the flag.
                    CPlayerPrefs::SetBool(firstBattleGuide, true);
                    CPlayerPrefs::Save();
                });
            }, hud);
        },
        GUIDE_TIME_SCALE, GUIDE_ORDER, GUIDE_OFFSET_X, GUIDE_OFFSET_Y, GUIDE_HAND_Z, GUIDE_HAND_Y);
    // Tells only that the card guide opened; the guide on the battle button comes later and its
    // outcome is not reported.
    return dialog != nullptr;
}

void GameHUD::BeginBattleGuide(const std::string& guideContext, std::function<void()> onComplete) {
    GameHUD* hud = Instance.Get();
    engine::Button* button = hud != nullptr ? hud->battleButton.Get() : nullptr;
    // Without a HUD or a battle button, onComplete is dropped without being called. For
    // EquipHeroGuide this means the flag stays unset.
    if (button == nullptr) return;
    // Passes the button's click event as the second argument, where the hero card guides pass the
    // cell itself.
    CommonGuideDialog::ShowDialog(&button->GetTransform(), &button->OnClick(), guideContext, std::move(onComplete),
                                  GUIDE_TIME_SCALE, GUIDE_ORDER, GUIDE_OFFSET_X, GUIDE_OFFSET_Y, GUIDE_HAND_Z, GUIDE_HAND_Y);
}
